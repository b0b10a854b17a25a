// Medal configurations.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IMedalConfigInfo* CDataCenterImpl::AddMedalConfigInfo(uint32_t) { DC_UNBUILT(nullptr); }
IMedalConfigInfo* CDataCenterImpl::GetMedalConfigInfo(uint32_t) { DC_UNBUILT(nullptr); }

}  // namespace qz
