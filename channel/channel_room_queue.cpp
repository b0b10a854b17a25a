// The room message queue: messages said in the open classroom, queued until
// the host has drawn them. The channel creates and owns every message; the
// queue keeps at most kRoomMessageLimit of them, giving up the far end when
// a push would pass the bound.
#include "channel/tgroup_channel.h"

#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

ITgroupMsg* CTgroupChannel::PushBackRoomMessage(uint32_t userId) {
  return PushRoomMessage("qz::CTgroupChannel::PushBackRoomMessage", userId, false);
}

ITgroupMsg* CTgroupChannel::PushFrontRoomMessage(uint32_t userId) {
  return PushRoomMessage("qz::CTgroupChannel::PushFrontRoomMessage", userId, true);
}

ITgroupMsg* CTgroupChannel::PushRoomMessage(const char* operation, uint32_t userId, bool atFront) {
  std::unique_ptr<CMessageTgroupItem> message = room_pool_.New();
  CMessageTgroupItem* const pushed = message.get();
  if (message != nullptr) message->SetMsgUserID(userId);
  if (message == nullptr || !TryInsert([&] {
        if (atFront) {
          room_messages_.push_front(std::move(message));
        } else {
          room_messages_.push_back(std::move(message));
        }
      })) {
    DC_TRACE("%s new message of user[%u] failed.", operation, userId);
    return nullptr;
  }
  // The far end gives way. Behind a push at the back that is the oldest
  // message, the one the host can best do without; a message put first is
  // meant to be drawn next, so it displaces the one at the back, the last
  // the host would reach. Either way the new message stays queued.
  while (room_messages_.size() > kRoomMessageLimit) {
    if (atFront) {
      room_messages_.pop_back();
    } else {
      room_messages_.pop_front();
    }
  }
  return pushed;
}

ITgroupMsg* CTgroupChannel::PeekRoomMessage() {
  if (room_messages_.empty()) return nullptr;
  if (room_messages_.front() == nullptr) {
    DC_TRACE("%s the first message is null.", "qz::CTgroupChannel::PeekRoomMessage");
    return nullptr;
  }
  return room_messages_.front().get();
}

bool CTgroupChannel::IsRoomMessageEmpty() { return room_messages_.empty(); }

uint32_t CTgroupChannel::GetRoomMessageCount() { return static_cast<uint32_t>(room_messages_.size()); }

void CTgroupChannel::PopOneRoomMessage() {
  if (room_messages_.empty()) return;
  if (room_messages_.front() == nullptr) {
    DC_TRACE("%s the first message is null.", "qz::CTgroupChannel::PopOneRoomMessage");
  }
  // A null entry goes too, or it would block the queue for good.
  room_messages_.pop_front();
}

void CTgroupChannel::ClearRoomMessages() { room_messages_.clear(); }

}  // namespace qz
