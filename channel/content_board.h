// CTgroupContentBoard: the items pinned to a classroom, and
// CTgroupBoardItemInfo, one of them.
#ifndef DATACENTER_CHANNEL_CONTENT_BOARD_H_
#define DATACENTER_CHANNEL_CONTENT_BOARD_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "dc/ChannelLists.h"
#include "frame/text.h"

namespace qz {

class CTgroupBoardItemInfo : public ITgroupBoardItemInfo {
 public:
  uint64_t STDMETHODCALLTYPE GetItemKey() override { return key_; }
  void STDMETHODCALLTYPE SetItemKey(uint64_t key) override { key_ = key; }
  const char* STDMETHODCALLTYPE GetItemText() override { return text_.c_str(); }
  void STDMETHODCALLTYPE SetItemText(const char* text) override { text_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetItemKind() override { return kind_; }
  void STDMETHODCALLTYPE SetItemKind(uint32_t kind) override { kind_ = kind; }

  virtual ~CTgroupBoardItemInfo() = default;

  // SetItemText that reports whether the copy could be made.
  bool StoreText(const char* text) { return text_.Set(text); }

 private:
  uint64_t key_ = 0;
  uint32_t kind_ = 0;
  CText text_;
};

class CTgroupContentBoard : public ITgroupContentBoard {
 public:
  CTgroupContentBoard() = default;
  CTgroupContentBoard(const CTgroupContentBoard&) = delete;
  CTgroupContentBoard& operator=(const CTgroupContentBoard&) = delete;

  void STDMETHODCALLTYPE ClearBoardItems() override { items_.clear(); }
  uint32_t STDMETHODCALLTYPE GetBoardItemCount() override { return static_cast<uint32_t>(items_.size()); }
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

 private:
  using Items = std::vector<std::unique_ptr<CTgroupBoardItemInfo>>;

  Items::iterator FindItem(uint64_t key, uint32_t kind);
  ITgroupBoardItemInfo* AddBoardItem(uint64_t key, uint32_t kind, const char* text, bool atFront);

  // Board order, front first.
  Items items_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_CONTENT_BOARD_H_
