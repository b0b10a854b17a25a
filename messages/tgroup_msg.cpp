/*
 * Implements the group message's linked flag pair and its lists of related users and items.
 * Lookups, counts and the clear go through RelationsIfAny and treat a missing block as empty
 * lists, so reading never allocates. Only the two add operations go through EnsureRelations, which
 * creates the block.
 */
#include "messages/tgroup_msg.h"

#include <cstring>

namespace qz {

uint32_t CMessageTgroupItem::GetMessageType() { return kMessageType; }

// The fields hold the block as a bare pointer, so it has to be deleted here; the users and item
// texts go with it.
CMessageTgroupItem::~CMessageTgroupItem() { delete RelationsIfAny(); }

void CMessageTgroupItem::SetTgFlagA(bool flag) {
  // A set flag A implies flag B; clearing A leaves B alone. When either
  // cannot be stored for lack of memory, both stay as they were (taking
  // B back to false removes its field, which cannot fail).
  const bool had_b = GetTgFlagB();
  // B is stored before A, so a failure here returns with A untouched.
  if (flag && !fields_.SetNumber(kTgFlagB, 1, 0)) return;
  // With both flags clear, SetTgFlagA(true) has already set B to 1; if storing A then fails, B
  // goes back to 0. A B that was set beforehand is kept.
  if (!fields_.SetNumber(kTgFlagA, flag, 0) && !had_b) fields_.SetNumber(kTgFlagB, 0, 0);
}

CMessageTgroupItem::Relations* CMessageTgroupItem::EnsureRelations() {
  if (Relations* relations = RelationsIfAny()) return relations;
  std::unique_ptr<Relations> created = MakeOwned<Relations>();
  // Ownership passes to the fields only once the pointer is filed; until then the unique_ptr frees
  // the block on failure.
  if (created == nullptr || !fields_.SetPointer(kTgRelations, created.get())) return nullptr;
  return created.release();
}

ITgroupUser* CMessageTgroupItem::FindRelatedUserByAccount(const char* account) {
  Relations* relations = RelationsIfAny();
  if (account == nullptr || relations == nullptr) return nullptr;
  for (const std::unique_ptr<CTgroupUser>& user : relations->users)
    if (std::strcmp(user->GetUserAccount(), account) == 0) return user.get();
  return nullptr;
}

// Linear scan in the order of adding; the first match wins.
ITgroupUser* CMessageTgroupItem::FindRelatedUser(uint32_t userId) {
  Relations* relations = RelationsIfAny();
  if (relations == nullptr) return nullptr;
  for (const std::unique_ptr<CTgroupUser>& user : relations->users)
    if (user->GetUserID() == userId) return user.get();
  return nullptr;
}

ITgroupUser* CMessageTgroupItem::GetRelatedUserAt(uint32_t index) {
  Relations* relations = RelationsIfAny();
  if (relations == nullptr || index >= relations->users.size()) return nullptr;
  // The vector holds pointers, so a returned user stays at its address when later additions grow
  // the list.
  return relations->users[index].get();
}

// Adding an id already present returns the existing record, not a second one.
ITgroupUser* CMessageTgroupItem::AddRelatedUser(uint32_t userId) {
  if (ITgroupUser* existing = FindRelatedUser(userId)) return existing;
  Relations* relations = EnsureRelations();
  std::unique_ptr<CTgroupUser> user = MakeOwned<CTgroupUser>(userId);
  if (relations == nullptr || user == nullptr) return nullptr;
  // Taken before the move below empties the unique_ptr.
  CTgroupUser* added = user.get();
  if (!TryInsert([&] { relations->users.push_back(std::move(user)); })) return nullptr;
  return added;
}

uint32_t CMessageTgroupItem::GetRelatedUserCount() {
  Relations* relations = RelationsIfAny();
  return relations != nullptr ? static_cast<uint32_t>(relations->users.size()) : 0;
}

uint32_t CMessageTgroupItem::GetRelatedItemCount() {
  Relations* relations = RelationsIfAny();
  return relations != nullptr ? static_cast<uint32_t>(relations->items.size()) : 0;
}

uint32_t CMessageTgroupItem::GetRelatedItemID(uint32_t index) {
  Relations* relations = RelationsIfAny();
  // An index out of range reads as id 0, which an item stored with id 0 also returns.
  if (relations == nullptr || index >= relations->items.size()) return 0;
  return relations->items[index].id;
}

const char* CMessageTgroupItem::GetRelatedItemText(uint32_t index) {
  Relations* relations = RelationsIfAny();
  if (relations == nullptr || index >= relations->items.size()) return nullptr;
  return relations->items[index].text.c_str();
}

void CMessageTgroupItem::AddRelatedItem(uint32_t id, const char* text) {
  // An item that cannot be stored for lack of memory is dropped: there is
  // no result to report it through.
  Relations* relations = EnsureRelations();
  if (relations == nullptr) return;
  CText copy;
  // The text is copied before the list is touched, so no item is filed without its text.
  if (!copy.Set(text)) return;
  TryInsert([&] { relations->items.push_back(Item{id, std::move(copy)}); });
}

void CMessageTgroupItem::ClearRelatedItems() {
  Relations* relations = RelationsIfAny();
  // Swapping with an empty vector also releases the capacity, which clear() would keep; the block
  // and its users stay.
  if (relations != nullptr) std::vector<Item>().swap(relations->items);
}

}  // namespace qz
