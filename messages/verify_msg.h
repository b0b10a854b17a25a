// The request records: group verify messages and watched-by notices, and
// the per-tgroup container of verify messages that finds them by request id.
#ifndef DATACENTER_MESSAGES_VERIFY_MSG_H_
#define DATACENTER_MESSAGES_VERIFY_MSG_H_

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CTgroupVerifyMsgList;

namespace state {
class CStateCodec;
}  // namespace state

class CTgroupVerifyMsgItem final : public ITgroupVerifyMsg {
 public:
  CTgroupVerifyMsgItem();

  uint32_t STDMETHODCALLTYPE GetMessageType() override;
  template <class V>
  static void VisitFields(V&& v) {
    v("MessageTime", &ITgroupVerifyMsg::GetMessageTime, &ITgroupVerifyMsg::SetMessageTime);
    v("MessageValue", &ITgroupVerifyMsg::GetMessageValue, &ITgroupVerifyMsg::SetMessageValue);
    v("RequestID", &ITgroupVerifyMsg::GetRequestID, &ITgroupVerifyMsg::SetRequestID);
    v("VerifyNumber1", &ITgroupVerifyMsg::GetVerifyNumber1, &ITgroupVerifyMsg::SetVerifyNumber1);
    v("VerifyText1", &ITgroupVerifyMsg::GetVerifyText1, &ITgroupVerifyMsg::SetVerifyText1);
    v("VerifyText2", &ITgroupVerifyMsg::GetVerifyText2, &ITgroupVerifyMsg::SetVerifyText2);
    v("VerifyText3", &ITgroupVerifyMsg::GetVerifyText3, &ITgroupVerifyMsg::SetVerifyText3);
    v("VerifyTgroupID", &ITgroupVerifyMsg::GetVerifyTgroupID, &ITgroupVerifyMsg::SetVerifyTgroupID);
    v("VerifyNumber2", &ITgroupVerifyMsg::GetVerifyNumber2, &ITgroupVerifyMsg::SetVerifyNumber2);
    v("VerifyText4", &ITgroupVerifyMsg::GetVerifyText4, &ITgroupVerifyMsg::SetVerifyText4);
    v("VerifyText5", &ITgroupVerifyMsg::GetVerifyText5, &ITgroupVerifyMsg::SetVerifyText5);
    v("VerifyNumber3", &ITgroupVerifyMsg::GetVerifyNumber3, &ITgroupVerifyMsg::SetVerifyNumber3);
    v("VerifyText6", &ITgroupVerifyMsg::GetVerifyText6, &ITgroupVerifyMsg::SetVerifyText6);
    v("VerifyText7", &ITgroupVerifyMsg::GetVerifyText7, &ITgroupVerifyMsg::SetVerifyText7);
    v("VerifyText8", &ITgroupVerifyMsg::GetVerifyText8, &ITgroupVerifyMsg::SetVerifyText8);
    v("VerifyNumber4", &ITgroupVerifyMsg::GetVerifyNumber4, &ITgroupVerifyMsg::SetVerifyNumber4);
    v("VerifyNumber5", &ITgroupVerifyMsg::GetVerifyNumber5, &ITgroupVerifyMsg::SetVerifyNumber5);
    v("VerifyNumber6", &ITgroupVerifyMsg::GetVerifyNumber6, &ITgroupVerifyMsg::SetVerifyNumber6);
  }

  ~CTgroupVerifyMsgItem();
  uint64_t STDMETHODCALLTYPE GetMessageTime() override;
  void STDMETHODCALLTYPE SetMessageTime(uint64_t time) override;
  void STDMETHODCALLTYPE SetMessageValue(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetMessageValue() override;
  uint64_t STDMETHODCALLTYPE GetRequestID() override;
  void STDMETHODCALLTYPE SetRequestID(uint64_t requestId) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber1() override;
  void STDMETHODCALLTYPE SetVerifyNumber1(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetVerifyText1() override;
  void STDMETHODCALLTYPE SetVerifyText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetVerifyText2() override;
  void STDMETHODCALLTYPE SetVerifyText2(const char* text) override;
  const char* STDMETHODCALLTYPE GetVerifyText3() override;
  void STDMETHODCALLTYPE SetVerifyText3(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetVerifyTgroupID() override;
  void STDMETHODCALLTYPE SetVerifyTgroupID(uint32_t tgroupId) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber2() override;
  void STDMETHODCALLTYPE SetVerifyNumber2(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetVerifyText4() override;
  void STDMETHODCALLTYPE SetVerifyText4(const char* text) override;
  const char* STDMETHODCALLTYPE GetVerifyText5() override;
  void STDMETHODCALLTYPE SetVerifyText5(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber3() override;
  void STDMETHODCALLTYPE SetVerifyNumber3(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetVerifyText6() override;
  void STDMETHODCALLTYPE SetVerifyText6(const char* text) override;
  const char* STDMETHODCALLTYPE GetVerifyText7() override;
  void STDMETHODCALLTYPE SetVerifyText7(const char* text) override;
  const char* STDMETHODCALLTYPE GetVerifyText8() override;
  void STDMETHODCALLTYPE SetVerifyText8(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber4() override;
  void STDMETHODCALLTYPE SetVerifyNumber4(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber5() override;
  void STDMETHODCALLTYPE SetVerifyNumber5(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetVerifyNumber6() override;
  void STDMETHODCALLTYPE SetVerifyNumber6(uint32_t value) override;

 private:
  friend class CTgroupVerifyMsgList;

  uint64_t message_time_ = 0;
  uint64_t request_id_ = 0;
  uint32_t number1_ = 0;
  CText text1_;
  CText text2_;
  CText text3_;
  uint32_t tgroup_id_ = 0;
  uint32_t number2_ = 0;
  uint32_t number3_ = 0;
  CText text4_;
  CText text5_;
  CText text6_;
  CText text7_;
  CText text8_;
  uint32_t number4_ = 0;
  uint32_t message_value_ = 0;
  uint32_t number5_ = 0;
  uint32_t number6_ = 0;

  // Where the list that owns this message filed it; the list is told of
  // every change of the request id so that its index follows.
  CTgroupVerifyMsgList* list_ = nullptr;
  int64_t filed_key_ = 0;
  uint64_t filed_order_ = 0;
};

class CWatchedByNotifyMsgItem final : public IWatchedByNotifyMsg {
 public:
  CWatchedByNotifyMsgItem();

  uint32_t STDMETHODCALLTYPE GetMessageType() override;
  template <class V>
  static void VisitFields(V&& v) {
    v("MessageTime", &IWatchedByNotifyMsg::GetMessageTime, &IWatchedByNotifyMsg::SetMessageTime);
    v("MessageValue", &IWatchedByNotifyMsg::GetMessageValue, &IWatchedByNotifyMsg::SetMessageValue);
    v("NotifyUserID", &IWatchedByNotifyMsg::GetNotifyUserID, &IWatchedByNotifyMsg::SetNotifyUserID);
    v("NotifyFlag", &IWatchedByNotifyMsg::GetNotifyFlag, &IWatchedByNotifyMsg::SetNotifyFlag);
  }

  ~CWatchedByNotifyMsgItem();
  uint64_t STDMETHODCALLTYPE GetMessageTime() override;
  void STDMETHODCALLTYPE SetMessageTime(uint64_t time) override;
  void STDMETHODCALLTYPE SetMessageValue(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetMessageValue() override;
  uint32_t STDMETHODCALLTYPE GetNotifyUserID() override;
  void STDMETHODCALLTYPE SetNotifyUserID(uint32_t userId) override;
  void STDMETHODCALLTYPE SetNotifyFlag(uint8_t flag) override;
  uint8_t STDMETHODCALLTYPE GetNotifyFlag() override;

 private:
  uint32_t user_id_ = 0;
  uint32_t message_value_ = 0;
  uint64_t message_time_ = 0;
  uint8_t flag_ = 0;
};

// The verify messages of one tgroup: a multimap from a signed 64-bit key
// to owned messages (several may share a key, kept in the order they were
// added), with an index by request id so that the first message of a
// request id in key order is found without a scan.
class CTgroupVerifyMsgList {
 public:
  CTgroupVerifyMsgList();
  ~CTgroupVerifyMsgList();
  CTgroupVerifyMsgList(const CTgroupVerifyMsgList&) = delete;
  CTgroupVerifyMsgList& operator=(const CTgroupVerifyMsgList&) = delete;

  // The first message in key order whose request id is `request_id`, or
  // null.
  CTgroupVerifyMsgItem* Find(uint64_t request_id) const;
  // Files a new, empty message under `key`, after those already there;
  // null when it cannot be created.
  CTgroupVerifyMsgItem* Add(int64_t key);
  size_t size() const { return messages_.size(); }

 private:
  friend class CTgroupVerifyMsgItem;
  friend class state::CStateCodec;  // a saved state walks the messages in order

  struct IndexEntry {
    uint64_t request_id;
    int64_t key;
    uint64_t order;
    CTgroupVerifyMsgItem* message;
    bool operator<(const IndexEntry& other) const {
      if (request_id != other.request_id) return request_id < other.request_id;
      if (key != other.key) return key < other.key;
      return order < other.order;
    }
  };

  static IndexEntry EntryOf(CTgroupVerifyMsgItem& message);
  void RequestIdChanging(CTgroupVerifyMsgItem& message, uint64_t request_id);

  std::multimap<int64_t, std::unique_ptr<CTgroupVerifyMsgItem>> messages_;
  std::set<IndexEntry> by_request_id_;
  // False once the index could not be kept up (memory ran out); Find then
  // scans the messages instead.
  bool index_valid_ = true;
  uint64_t next_order_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_VERIFY_MSG_H_
