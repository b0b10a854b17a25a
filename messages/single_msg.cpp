/*
 * Defines the type getter, which returns 0, and the destructor.
 */
#include "messages/single_msg.h"

namespace qz {

uint32_t CMessageSingleItem::GetMessageType() { return kMessageType; }

CMessageSingleItem::~CMessageSingleItem() = default;

}  // namespace qz
