// The programme manager's holders' side as documented: reference counts,
// retirement and the purge, with plain maps, for comparison with the
// manager after every operation.
#ifndef DATACENTER_FUZZ_DRIVER_PROGRAMME_MODEL_H_
#define DATACENTER_FUZZ_DRIVER_PROGRAMME_MODEL_H_

#include <cstdint>
#include <map>

#include "DataCenter.h"

namespace dcfuzz {

struct ProgramModel {
  struct Live {
    ITgroupProgramItem* item;
    uint32_t count;
  };
  struct Retired {
    uint64_t tick;
    ITgroupProgramItem* item;
  };
  std::map<uint64_t, Live> live;
  std::map<uint64_t, Retired> retired;
  uint64_t last_purge = 0;

  void Purge(uint64_t now) {
    if (last_purge >= now) last_purge = now;
    if (now - last_purge < 60000) return;
    for (auto it = retired.begin(); it != retired.end();) {
      if (it->second.tick >= now) it->second.tick = now;
      if (now - it->second.tick >= 5000) {
        it = retired.erase(it);
      } else {
        ++it;
      }
    }    // A walk restarts the interval (the manager's choice where the
    // documented algorithm leaves it open).
    last_purge = now;
  }
};

}  // namespace dcfuzz

#endif  // DATACENTER_FUZZ_DRIVER_PROGRAMME_MODEL_H_
