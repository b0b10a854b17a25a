// CUserRecord<I, kHasMark>: the IUser operations, written once for every
// user record outside a classroom (a friend or stranger, a colleague, a
// watching user, the signed-in user).
//
// I is the record's interface (IUser or one derived from it). A record
// without a mark (kHasMark false) answers IsUserMarked with false and
// ignores SetUserMarked, as the signed-in user and a watching user do. The
// record class derives from CUserRecord<ItsInterface, ...> and adds its own
// fields; one that must see a change before it happens (the friend tells its
// store about a status change) overrides that setter and calls this one.
#ifndef DATACENTER_PEOPLE_USER_RECORD_H_
#define DATACENTER_PEOPLE_USER_RECORD_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

// Every user record starts with this status, and the data center's reset of
// all statuses writes it back.
constexpr uint8_t kInitialUserStatus = 6;

template <typename I, bool kHasMark>
class CUserRecord : public I {
 public:
  explicit CUserRecord(uint32_t userId = 0) noexcept : user_id_(userId) {}

  uint32_t STDMETHODCALLTYPE GetUserID() override { return user_id_; }
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override { user_id_ = userId; }
  const char* STDMETHODCALLTYPE GetUserAccount() override { return account_.c_str(); }
  void STDMETHODCALLTYPE SetUserAccount(const char* account) override { account_.Set(account); }
  const char* STDMETHODCALLTYPE GetUserNickname() override { return nickname_.c_str(); }
  void STDMETHODCALLTYPE SetUserNickname(const char* nickname) override { nickname_.Set(nickname); }
  const char* STDMETHODCALLTYPE GetUserInfoText() override { return info_text_.c_str(); }
  void STDMETHODCALLTYPE SetUserInfoText(const char* text) override { info_text_.Set(text); }
  uint8_t STDMETHODCALLTYPE GetUserStatus() override { return status_; }
  void STDMETHODCALLTYPE SetUserStatus(uint8_t status) override { status_ = status; }
  const char* STDMETHODCALLTYPE GetUserOtherText() override { return other_text_.c_str(); }
  void STDMETHODCALLTYPE SetUserOtherText(const char* text) override { other_text_.Set(text); }
  bool STDMETHODCALLTYPE IsUserMarked() override { return kHasMark && marked_; }
  void STDMETHODCALLTYPE SetUserMarked(bool marked) override {
    if (kHasMark) marked_ = marked;
  }

  // The IUser fields, once, for every description that walks a record; a
  // record without a mark has no mark to describe.
  template <class V>
  static void VisitFields(V&& v) {
    v("UserID", &IUser::GetUserID, &IUser::SetUserID);
    v("UserAccount", &IUser::GetUserAccount, &IUser::SetUserAccount);
    v("UserNickname", &IUser::GetUserNickname, &IUser::SetUserNickname);
    v("UserInfoText", &IUser::GetUserInfoText, &IUser::SetUserInfoText);
    v("UserStatus", &IUser::GetUserStatus, &IUser::SetUserStatus);
    v("UserOtherText", &IUser::GetUserOtherText, &IUser::SetUserOtherText);
    if (kHasMark) v("UserMarked", &IUser::IsUserMarked, &IUser::SetUserMarked);
  }
  // The members behind them, which a restore fills directly (see
  // FreshFields in datacenter/state_archive.h): every setter here only
  // stores its value.
  template <class V>
  static void VisitMembers(V&& v) {
    v(&CUserRecord::user_id_);
    v(&CUserRecord::status_);
    v(&CUserRecord::marked_);
    v(&CUserRecord::account_);
    v(&CUserRecord::nickname_);
    v(&CUserRecord::info_text_);
    v(&CUserRecord::other_text_);
  }

 protected:
  ~CUserRecord() = default;

  // For records whose own setter wraps the base's (the value before it).
  uint8_t Status() const { return status_; }

 private:
  uint32_t user_id_;
  uint8_t status_ = kInitialUserStatus;
  bool marked_ = false;
  // Every contact has an account and a nickname, most of them short: kept
  // in place, a store of a hundred thousand contacts reads and restores
  // without two allocations per record.
  CInlineText account_;
  CInlineText nickname_;
  CText info_text_;
  CText other_text_;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_USER_RECORD_H_
