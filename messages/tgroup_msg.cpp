/*
 * Implements the related users and related items of a group message, along with the link between
 * its two flags. Both lists sit in one block that EnsureRelations creates on the first add, so
 * every reader first checks for a missing block and treats it as empty lists. Users are unique by
 * id and stay until the message is destroyed; items may repeat and can be cleared together.
 */
#include "messages/tgroup_msg.h"

#include <cstring>

namespace qz {

uint32_t CMessageTgroupItem::GetMessageType() { return kMessageType; }

CMessageTgroupItem::~CMessageTgroupItem() = default;

void CMessageTgroupItem::SetTgFlagA(bool flag) {
  flag_a_ = flag;
  // A set flag A implies flag B; clearing A leaves B alone.
  if (flag) flag_b_ = true;
}

// Gives null when the block cannot be allocated, so callers must test the result; a later call
// tries again.
CMessageTgroupItem::Relations* CMessageTgroupItem::EnsureRelations() {
  if (relations_ == nullptr) relations_ = MakeOwned<Relations>();
  return relations_.get();
}

ITgroupUser* CMessageTgroupItem::FindRelatedUserByAccount(const char* account) {
  // strcmp needs a real string, so a null account is turned away first.
  if (account == nullptr || relations_ == nullptr) return nullptr;
  for (const std::unique_ptr<CTgroupUser>& user : relations_->users)
    if (std::strcmp(user->GetUserAccount(), account) == 0) return user.get();
  return nullptr;
}

ITgroupUser* CMessageTgroupItem::FindRelatedUser(uint32_t userId) {
  if (relations_ == nullptr) return nullptr;
  for (const std::unique_ptr<CTgroupUser>& user : relations_->users)
    if (user->GetUserID() == userId) return user.get();
  return nullptr;
}

ITgroupUser* CMessageTgroupItem::GetRelatedUserAt(uint32_t index) {
  if (relations_ == nullptr || index >= relations_->users.size()) return nullptr;
  return relations_->users[index].get();
}

// Adding an id twice gives back the first record. Null means that memory ran out.
ITgroupUser* CMessageTgroupItem::AddRelatedUser(uint32_t userId) {
  if (ITgroupUser* existing = FindRelatedUser(userId)) return existing;
  Relations* relations = EnsureRelations();
  std::unique_ptr<CTgroupUser> user = MakeOwned<CTgroupUser>(userId);
  if (relations == nullptr || user == nullptr) return nullptr;
  // Taken before the move empties user. It stays valid as the vector grows, since only the owning
  // pointers move, not the record.
  CTgroupUser* added = user.get();
  if (!TryInsert([&] { relations->users.push_back(std::move(user)); })) return nullptr;
  return added;
}

uint32_t CMessageTgroupItem::GetRelatedUserCount() {
  return relations_ != nullptr ? static_cast<uint32_t>(relations_->users.size()) : 0;
}

uint32_t CMessageTgroupItem::GetRelatedItemCount() {
  return relations_ != nullptr ? static_cast<uint32_t>(relations_->items.size()) : 0;
}

// An index out of range gives 0, which may also be a stored id; GetRelatedItemCount settles which
// it is.
uint32_t CMessageTgroupItem::GetRelatedItemID(uint32_t index) {
  if (relations_ == nullptr || index >= relations_->items.size()) return 0;
  return relations_->items[index].id;
}

// Out of range gives null here, unlike the "" of an official account item.
const char* CMessageTgroupItem::GetRelatedItemText(uint32_t index) {
  if (relations_ == nullptr || index >= relations_->items.size()) return nullptr;
  return relations_->items[index].text.c_str();
}

void CMessageTgroupItem::AddRelatedItem(uint32_t id, const char* text) {
  // An item that cannot be stored for lack of memory is dropped: there is
  // no result to report it through.
  Relations* relations = EnsureRelations();
  if (relations == nullptr) return;
  CText copy;
  if (!copy.Set(text)) return;
  TryInsert([&] { relations->items.push_back(Item{id, std::move(copy)}); });
}

void CMessageTgroupItem::ClearRelatedItems() {
  // Swapping with an empty temporary also frees the vector's storage, which clear() would keep.
  // The block and its users stay.
  if (relations_ != nullptr) std::vector<Item>().swap(relations_->items);
}

}  // namespace qz
