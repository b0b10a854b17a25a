// The room message queue.
#include "channel/tgroup_channel.h"
#include "datacenter/unbuilt.h"

namespace qz {

ITgroupMsg* CTgroupChannel::PushBackRoomMessage(uint32_t) { DC_UNBUILT(nullptr); }
ITgroupMsg* CTgroupChannel::PushFrontRoomMessage(uint32_t) { DC_UNBUILT(nullptr); }
ITgroupMsg* CTgroupChannel::PeekRoomMessage() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsRoomMessageEmpty() { DC_UNBUILT(false); }
uint32_t CTgroupChannel::GetRoomMessageCount() { DC_UNBUILT(0); }
void CTgroupChannel::PopOneRoomMessage() { DC_UNBUILT(); }
void CTgroupChannel::ClearRoomMessages() { DC_UNBUILT(); }

}  // namespace qz
