// Channel operations over the course programme, which arrive with the
// programme manager.
#include "channel/tgroup_channel.h"
#include "datacenter/unbuilt.h"

namespace qz {

ITgroupProgramManager* CTgroupChannel::GetProgramManager() { DC_UNBUILT(nullptr); }

}  // namespace qz
