// COfficialAccount: an official account the user follows, with the
// messages it pushed, filed by message id in a BTreeMap: an account may
// hold a million pushed messages, and a page of them is then a walk along
// a few leaves instead of one cache miss per message. The data center's
// official-account store creates and deletes accounts; each account
// creates and deletes its own messages.
#ifndef DATACENTER_GROUPS_OFFICIAL_ACCOUNT_H_
#define DATACENTER_GROUPS_OFFICIAL_ACCOUNT_H_

#include <cstdint>
#include <memory>

#include "DataCenter.h"
#include "frame/btree_map.h"
#include "frame/text.h"
#include "messages/official_account_msg.h"

namespace qz {

class COfficialAccount final : public IOfficialAccount {
 public:
  // Only the id is passed in; the other fields start from their initialisers below, and the
  // account starts without messages.
  explicit COfficialAccount(uint32_t account_id);

  uint32_t STDMETHODCALLTYPE GetOfficialAccountID() override;
  void STDMETHODCALLTYPE SetOfficialAccountID(uint32_t id) override;
  const char* STDMETHODCALLTYPE GetOfficialAccountTextA() override;
  void STDMETHODCALLTYPE SetOfficialAccountTextA(const char* text) override;
  const char* STDMETHODCALLTYPE GetOfficialAccountTextB() override;
  void STDMETHODCALLTYPE SetOfficialAccountTextB(const char* text) override;
  uint8_t STDMETHODCALLTYPE GetOfficialAccountFlagA() override;
  void STDMETHODCALLTYPE SetOfficialAccountFlagA(uint8_t flag) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountValueA() override;
  void STDMETHODCALLTYPE SetOfficialAccountValueA(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountValueB() override;
  void STDMETHODCALLTYPE SetOfficialAccountValueB(uint32_t value) override;
  uint32_t STDMETHODCALLTYPE GetLatestMsgTime() override;
  void STDMETHODCALLTYPE SetLatestMsgTime(uint32_t time) override;
  uint8_t STDMETHODCALLTYPE GetOfficialAccountFlagB() override;
  void STDMETHODCALLTYPE SetOfficialAccountFlagB(uint8_t flag) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE AddOfficialAccountMsg(uint32_t messageId, uint32_t messageTime) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE GetOfficialAccountMsg(uint32_t messageId) override;
  IOfficialAccountMsg* STDMETHODCALLTYPE GetLastOfficialAccountMsg() override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgCount() override;
  uint32_t STDMETHODCALLTYPE GetLatestOfficialAccountMsgs(IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutside(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBefore(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetLatestOfficialAccountMsgsDesc(IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgOutsideDesc(uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) override;
  uint32_t STDMETHODCALLTYPE GetOfficialAccountMsgBeforeDesc(uint32_t bound, IOfficialAccountMsg** array, uint32_t capacity) override;
  void STDMETHODCALLTYPE RemoveOfficialAccountMsg(uint32_t messageId) override;
  void STDMETHODCALLTYPE ClearOfficialAccountMsg() override;
  template <class V>
  static void VisitFields(V&& v) {
    v("OfficialAccountID", &IOfficialAccount::GetOfficialAccountID, &IOfficialAccount::SetOfficialAccountID);
    v("OfficialAccountTextA", &IOfficialAccount::GetOfficialAccountTextA, &IOfficialAccount::SetOfficialAccountTextA);
    v("OfficialAccountTextB", &IOfficialAccount::GetOfficialAccountTextB, &IOfficialAccount::SetOfficialAccountTextB);
    v("OfficialAccountFlagA", &IOfficialAccount::GetOfficialAccountFlagA, &IOfficialAccount::SetOfficialAccountFlagA);
    v("OfficialAccountValueA", &IOfficialAccount::GetOfficialAccountValueA, &IOfficialAccount::SetOfficialAccountValueA);
    v("OfficialAccountValueB", &IOfficialAccount::GetOfficialAccountValueB, &IOfficialAccount::SetOfficialAccountValueB);
    v("LatestMsgTime", &IOfficialAccount::GetLatestMsgTime, &IOfficialAccount::SetLatestMsgTime);
    v("OfficialAccountFlagB", &IOfficialAccount::GetOfficialAccountFlagB, &IOfficialAccount::SetOfficialAccountFlagB);
  }

  ~COfficialAccount();

  using MessageMap = BTreeMap<uint32_t, std::unique_ptr<CMessageOfficialAccountItem>>;

  // The messages in id order, for saving the account.
  const MessageMap& messages() const { return messages_; }
  // Files `message` under `id` as it is, for restoring an account; false,
  // changing nothing (the message is then freed), when the id is taken or
  // memory runs out. Leaves the account's clock alone: that is restored
  // with the account's own fields.
  bool AppendMessage(uint32_t id, std::unique_ptr<CMessageOfficialAccountItem> message);

 private:

  uint32_t account_id_;
  CText text_a_;
  CText text_b_;
  uint8_t flag_a_ = 0;
  uint32_t value_a_ = 0;
  uint32_t value_b_ = 0;
  uint32_t latest_msg_time_ = 0;
  // Starts at 1, unlike flag_a_, so a new account reports this flag as set.
  uint8_t flag_b_ = 1;
  // The key order is what the range queries rely on. The unique_ptr values make erasing an entry
  // delete its message.
  MessageMap messages_;
};

}  // namespace qz

#endif  // DATACENTER_GROUPS_OFFICIAL_ACCOUNT_H_
