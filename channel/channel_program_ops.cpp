// Channel operations over the course programme.
#include "channel/tgroup_channel.h"

namespace qz {

ITgroupProgramManager* CTgroupChannel::GetProgramManager() { return &program_manager_; }

}  // namespace qz
