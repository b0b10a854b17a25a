/*
 * Keeps pinned items in one order that can also be searched by the pair of key and kind. The order
 * owns the items, so a pointer handed out is valid only until its item is erased or the board
 * cleared. The pair is stored both in the item and in the index, and every change has to reach
 * both.
 */
#include "channel/content_board.h"

#include <utility>

#include "frame/alloc.h"

namespace qz {

void CTgroupBoardItemInfo::SetItemKey(uint64_t key) {
  const CBoardKey rekeyed{key, kind_};
  // The board must hear first: it looks the item up by the old pair, which SetKey overwrites.
  board_->ItemRekeyed(this, rekeyed);
  SetKey(rekeyed);
}

void CTgroupBoardItemInfo::SetItemKind(uint32_t kind) {
  const CBoardKey rekeyed{key_, kind};
  board_->ItemRekeyed(this, rekeyed);
  SetKey(rekeyed);
}

void CTgroupContentBoard::ItemRekeyed(CTgroupBoardItemInfo* item, const CBoardKey& key) {
  // Rekeying can give two items the same pair, so the chain is walked until the pointer matches.
  // The item must be on the board, or the walk has no valid end.
  uint32_t slot = items_.First(item->Key());
  while (items_.ValueAt(slot).get() != item) slot = items_.NextSame(slot);
  items_.Rekey(slot, key);
}

uint32_t CTgroupContentBoard::GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) {
  return CopyOrder(items, capacity, items_,
                   [this](uint32_t slot) -> ITgroupBoardItemInfo* { return items_.ValueAt(slot).get(); });
}

ITgroupBoardItemInfo* CTgroupContentBoard::AddBoardItem(uint64_t key, uint32_t kind, const char* text, bool atFront) {
  // The new item and the room for it are had before the old item with the
  // same pair goes, so a failed add leaves the board as it was.
  std::unique_ptr<CTgroupBoardItemInfo> item = MakeOwned<CTgroupBoardItemInfo>(this);
  if (item == nullptr) return nullptr;
  if (!items_.Reserve(atFront)) return nullptr;
  if (!item->StoreText(text)) return nullptr;
  const CBoardKey pair{key, kind};
  item->SetKey(pair);

  // Must come before Push, or an add at the front would find and erase the new item. The text is
  // already copied, so it may point into the item erased here.
  EraseFirst(pair);
  CTgroupBoardItemInfo* added = item.get();
  items_.Push(atFront, pair, std::move(item));
  return added;
}

ITgroupBoardItemInfo* CTgroupContentBoard::UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey,
                                                           const char* newText, uint32_t newKind) {
  const uint32_t slot = items_.First(CBoardKey{key, kind});
  if (slot == items_.kNone) return nullptr;
  CTgroupBoardItemInfo* item = items_.ValueAt(slot).get();
  const CBoardKey rekeyed{newKey, newKind};
  // The item keeps its place, and another item that already has the new pair stays too.
  items_.Rekey(slot, rekeyed);
  item->SetKey(rekeyed);
  item->SetItemText(newText);
  return item;
}

ITgroupBoardItemInfo* CTgroupContentBoard::FindBoardItem(uint64_t key, uint32_t kind) {
  const uint32_t slot = items_.First(CBoardKey{key, kind});
  return slot == items_.kNone ? nullptr : items_.ValueAt(slot).get();
}

void CTgroupContentBoard::EraseFirst(const CBoardKey& key) {
  const uint32_t slot = items_.First(key);
  if (slot != items_.kNone) items_.Erase(slot);
}

void CTgroupContentBoard::RemoveBoardItem(uint64_t key, uint32_t kind) {
  EraseFirst(CBoardKey{key, kind});
  // May move entries, so slot numbers must not be kept across it. With 10 items left, it squeezes
  // once there are 43 gaps.
  items_.Tidy();
}

}  // namespace qz
