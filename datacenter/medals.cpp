// Medal configurations. The store is loaded once per session and outlives
// ClearAllData; the data center's teardown destroys it.
#include <utility>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

// Makes a medal configuration once per value and hands back the same object on later calls. A null
// entry counts as missing here and is filled by StoreOwned, which also turns a failed allocation
// into null, so one trace line covers both failures.
IMedalConfigInfo* CDataCenterImpl::AddMedalConfigInfo(uint32_t medalValue) {
  if (IMedalConfigInfo* known = FindOwned(medals_, medalValue)) return known;
  std::unique_ptr<CMedalConfigInfo> medal = MakeOwned<CMedalConfigInfo>(medalValue);
  if (medal != nullptr) medal->SetMedalValue(medalValue);
  IMedalConfigInfo* added = StoreOwned(medals_, medalValue, std::move(medal));
  if (added == nullptr) DC_TRACE("%s : new medal config info object failed. value:[%u]", "qz::CDataCenterImpl::AddMedalConfigInfo", medalValue);
  return added;
}

IMedalConfigInfo* CDataCenterImpl::GetMedalConfigInfo(uint32_t medalValue) {
  const auto found = medals_.find(medalValue);
  if (found == medals_.end()) return nullptr;
  // Checked here rather than through FindOwned, which returns null both for a missing value and
  // for a null entry.
  if (found->second == nullptr) {
    DC_TRACE("%s : medal config info object is null. value:[%u]", "qz::CDataCenterImpl::GetMedalConfigInfo", medalValue);
    return nullptr;
  }
  return found->second.get();
}

}  // namespace qz
