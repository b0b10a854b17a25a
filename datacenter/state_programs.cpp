// Stand-in until the programme walk lands: a channel's programme is not
// saved yet.
#include "datacenter/state_codec.h"

namespace qz {
namespace state {

template <class Out>
void CStateCodec::SaveProgramme(Out&, CTgroupProgramManager&) {}
template void CStateCodec::SaveProgramme(BinaryOut&, CTgroupProgramManager&);
template void CStateCodec::SaveProgramme(JsonOut&, CTgroupProgramManager&);

void CStateCodec::LoadProgramme(ByteSource&, CTgroupProgramManager&) {}

}  // namespace state
}  // namespace qz
