// CTgroupContentBoard: the items pinned to a classroom, and
// CTgroupBoardItemInfo, one of them.
#ifndef DATACENTER_CHANNEL_CONTENT_BOARD_H_
#define DATACENTER_CHANNEL_CONTENT_BOARD_H_

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dc/ChannelLists.h"
#include "channel/indexed_order.h"
#include "frame/text.h"

namespace qz {

// Keeps a classroom's pinned items in one ordered sequence that can also be searched by key and
// kind. The board owns its items through unique_ptr values in a CIndexedOrder, while callers work
// with raw interface pointers to them. An item points back to its board because the order files it
// under its own copy of the key: a key or kind changed on the item has to reach that copy through
// ItemRekeyed, or lookups would go on using the old one. Text plays no part in lookup, so it
// changes on the item alone.
class CTgroupContentBoard;

// What identifies a board item.
struct CBoardKey {
  uint64_t key;
  uint32_t kind;
  // Both parts must match: (7, 1) and (7, 2) are different items.
  bool operator==(const CBoardKey& other) const { return key == other.key && kind == other.kind; }
};
struct CBoardKeyHash {
  std::size_t operator()(const CBoardKey& k) const {
    // The shift by 47 drops all but the low 17 bits of the kind, so the kind is also mixed in
    // unshifted. The upper half of the product is kept because the order picks a place from the
    // low bits of this result.
    return static_cast<std::size_t>(((k.key ^ (uint64_t{k.kind} << 47) ^ k.kind) * 0x9E3779B97F4A7C15ull) >> 32);
  }
};

class CTgroupBoardItemInfo : public ITgroupBoardItemInfo {
 public:
  explicit CTgroupBoardItemInfo(CTgroupContentBoard* board) : board_(board) {}

  template <class V>
  static void VisitFields(V&& v) {
    v("ItemKey", &ITgroupBoardItemInfo::GetItemKey, &ITgroupBoardItemInfo::SetItemKey);
    v("ItemText", &ITgroupBoardItemInfo::GetItemText, &ITgroupBoardItemInfo::SetItemText);
    v("ItemKind", &ITgroupBoardItemInfo::GetItemKind, &ITgroupBoardItemInfo::SetItemKind);
  }

  uint64_t STDMETHODCALLTYPE GetItemKey() override { return key_; }
  // The board finds items by key and kind, so it hears of every change.
  void STDMETHODCALLTYPE SetItemKey(uint64_t key) override;
  const char* STDMETHODCALLTYPE GetItemText() override { return text_.c_str(); }
  // The result of Set is dropped, since this signature has no way to return it; StoreText passes
  // it on.
  void STDMETHODCALLTYPE SetItemText(const char* text) override { text_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetItemKind() override { return kind_; }
  void STDMETHODCALLTYPE SetItemKind(uint32_t kind) override;

  virtual ~CTgroupBoardItemInfo() = default;

  // SetItemText that reports whether the copy could be made.
  bool StoreText(const char* text) { return text_.Set(text); }
  CBoardKey Key() const { return CBoardKey{key_, kind_}; }
  // Both parts at once, before the item is on the board or by the board.
  void SetKey(const CBoardKey& key) {
    // Writes the item's own fields only and tells the board nothing, so for an item already on the
    // board the caller must bring the order's copy of the key into step.
    key_ = key.key;
    kind_ = key.kind;
  }

 private:
  // Not owned; the board owns the item, not the other way round.
  CTgroupContentBoard* board_;
  uint64_t key_ = 0;
  uint32_t kind_ = 0;
  CText text_;
};

class CTgroupContentBoard : public ITgroupContentBoard {
 public:
  CTgroupContentBoard() = default;
  CTgroupContentBoard(const CTgroupContentBoard&) = delete;
  CTgroupContentBoard& operator=(const CTgroupContentBoard&) = delete;

  // Destroys the items as well as their places, so pointers handed out earlier become invalid.
  void STDMETHODCALLTYPE ClearBoardItems() override { items_.Clear(); }
  uint32_t STDMETHODCALLTYPE GetBoardItemCount() override { return items_.Size(); }
  uint32_t STDMETHODCALLTYPE GetAllBoardItems(ITgroupBoardItemInfo** items, uint32_t capacity) override;
  ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemBack(uint64_t key, uint32_t kind, const char* text) override {
    return AddBoardItem(key, kind, text, false);
  }
  ITgroupBoardItemInfo* STDMETHODCALLTYPE AddBoardItemFront(uint64_t key, uint32_t kind, const char* text) override {
    return AddBoardItem(key, kind, text, true);
  }
  ITgroupBoardItemInfo* STDMETHODCALLTYPE UpdateBoardItem(uint64_t key, uint32_t kind, uint64_t newKey, const char* newText,
                                        uint32_t newKind) override;
  ITgroupBoardItemInfo* STDMETHODCALLTYPE FindBoardItem(uint64_t key, uint32_t kind) override;
  void STDMETHODCALLTYPE RemoveBoardItem(uint64_t key, uint32_t kind) override;

  virtual ~CTgroupContentBoard() = default;

  // From an item the host rekeys.
  void ItemRekeyed(CTgroupBoardItemInfo* item, const CBoardKey& key);

 private:
  // Growing or squeezing the order moves the unique_ptr, not the item, so an item's address holds
  // until it is erased.
  ITgroupBoardItemInfo* AddBoardItem(uint64_t key, uint32_t kind, const char* text, bool atFront);
  void EraseFirst(const CBoardKey& key);

  // Board order, front first.
  CIndexedOrder<CBoardKey, std::unique_ptr<CTgroupBoardItemInfo>, CBoardKeyHash> items_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_CONTENT_BOARD_H_
