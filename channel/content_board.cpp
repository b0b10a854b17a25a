#include "channel/content_board.h"

#include <algorithm>
#include <utility>

#include "channel/user_records.h"
#include "frame/alloc.h"

namespace qz {

CTgroupContentBoard::Items::iterator CTgroupContentBoard::FindItem(uint64_t key, uint32_t kind) {
  return std::find_if(items_.begin(), items_.end(), [key, kind](const std::unique_ptr<CTgroupBoardItemInfo>& item) {
    return item->GetItemKey() == key && item->GetItemKind() == kind;
  });
}

uint32_t CTgroupContentBoard::GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) {
  return CopyOut(items, capacity, items_.size(), [this](uint32_t i) -> ITgroupBoardItemInfo* { return items_[i].get(); });
}

ITgroupBoardItemInfo* CTgroupContentBoard::AddBoardItem(uint64_t key, uint32_t kind, const char* text, bool atFront) {
  // The new item and the room for it are had before the old item with the
  // same pair goes, so a failed add leaves the board as it was.
  std::unique_ptr<CTgroupBoardItemInfo> item = MakeOwned<CTgroupBoardItemInfo>();
  if (item == nullptr) return nullptr;
  if (!ReserveOneMore(items_)) return nullptr;
  item->SetItemKey(key);
  if (!item->StoreText(text)) return nullptr;
  item->SetItemKind(kind);

  RemoveBoardItem(key, kind);
  CTgroupBoardItemInfo* added = item.get();
  items_.insert(atFront ? items_.begin() : items_.end(), std::move(item));
  return added;
}

ITgroupBoardItemInfo* CTgroupContentBoard::UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey,
                                                           const char* newText, uint32_t newKind) {
  const Items::iterator it = FindItem(key, kind);
  if (it == items_.end()) return nullptr;
  CTgroupBoardItemInfo* item = it->get();
  item->SetItemKey(newKey);
  item->SetItemKind(newKind);
  item->SetItemText(newText);
  return item;
}

ITgroupBoardItemInfo* CTgroupContentBoard::FindBoardItem(uint64_t key, uint32_t kind) {
  const Items::iterator it = FindItem(key, kind);
  return it == items_.end() ? nullptr : it->get();
}

void CTgroupContentBoard::RemoveBoardItem(uint64_t key, uint32_t kind) {
  const Items::iterator it = FindItem(key, kind);
  if (it != items_.end()) items_.erase(it);
}

}  // namespace qz
