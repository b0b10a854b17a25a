// CQZUser, CCompanyInfo and CWatchingUser: the records of the data center's
// colleague directory, company list and watching-user store.
#ifndef DATACENTER_PEOPLE_COLLEAGUE_USER_H_
#define DATACENTER_PEOPLE_COLLEAGUE_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

// Declares three records, each made from an id and filled in afterwards through the setters of the
// interface it implements. Only the id is needed at construction; everything else has a default,
// so a record can be read before it is filled. CQZUser and CWatchingUser share the same basic user
// fields, and CQZUser adds a number, two texts, a history flag and a working mark. The two user
// ids can be changed later, while a company's id cannot.
class CQZUser : public IQZUser {
 public:
  explicit CQZUser(uint32_t userId) : user_id_(userId) {}

  uint32_t STDMETHODCALLTYPE GetUserID() override;
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override;
  const char* STDMETHODCALLTYPE GetUserAccount() override;
  void STDMETHODCALLTYPE SetUserAccount(const char* account) override;
  const char* STDMETHODCALLTYPE GetUserNickname() override;
  void STDMETHODCALLTYPE SetUserNickname(const char* nickname) override;
  const char* STDMETHODCALLTYPE GetUserInfoText() override;
  void STDMETHODCALLTYPE SetUserInfoText(const char* text) override;
  uint8_t STDMETHODCALLTYPE GetUserStatus() override;
  void STDMETHODCALLTYPE SetUserStatus(uint8_t status) override;
  const char* STDMETHODCALLTYPE GetUserOtherText() override;
  void STDMETHODCALLTYPE SetUserOtherText(const char* text) override;
  bool STDMETHODCALLTYPE IsUserMarked() override;
  void STDMETHODCALLTYPE SetUserMarked(bool marked) override;

  uint32_t STDMETHODCALLTYPE GetQZUserNumber() override;
  void STDMETHODCALLTYPE SetQZUserNumber(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetQZUserText1() override;
  void STDMETHODCALLTYPE SetQZUserText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetQZUserText2() override;
  void STDMETHODCALLTYPE SetQZUserText2(const char* text) override;
  bool STDMETHODCALLTYPE GetHistoryGetFlag() override;
  void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) override;

  virtual ~CQZUser();

 private:
  // Set by the constructor and replaced by SetUserID; the record keeps no trace of the former id.
  uint32_t user_id_;
  CText text1_;
  CText account_;
  CText nickname_;
  CText info_text_;
  CText other_text_;
  CText text2_;
  // A new colleague reports status 6, not 0, until SetUserStatus is called, so 0 cannot be taken
  // for a status not yet set.
  uint8_t status_ = 6;
  uint32_t number_ = 0;
  bool history_get_flag_ = false;
  bool marked_ = false;
};

// A company entry: five texts and a number under an id that is settled at construction.
class CCompanyInfo : public ICompany {
 public:
  explicit CCompanyInfo(uint32_t companyId) : company_id_(companyId) {}

  uint32_t STDMETHODCALLTYPE GetCompanyID() override;
  const char* STDMETHODCALLTYPE GetCompanyText1() override;
  void STDMETHODCALLTYPE SetCompanyText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetCompanyText2() override;
  void STDMETHODCALLTYPE SetCompanyText2(const char* text) override;
  const char* STDMETHODCALLTYPE GetCompanyText3() override;
  void STDMETHODCALLTYPE SetCompanyText3(const char* text) override;
  const char* STDMETHODCALLTYPE GetCompanyText4() override;
  void STDMETHODCALLTYPE SetCompanyText4(const char* text) override;
  uint32_t STDMETHODCALLTYPE GetCompanyNumber() override;
  void STDMETHODCALLTYPE SetCompanyNumber(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetCompanyText5() override;
  void STDMETHODCALLTYPE SetCompanyText5(const char* text) override;

  virtual ~CCompanyInfo();

 private:
  // Being const, it also rules out assigning one company record to another; new contents go in
  // through the setters.
  const uint32_t company_id_;
  CText text1_;
  CText text2_;
  CText text3_;
  CText text4_;
  uint32_t number_ = 0;
  CText text5_;
};

// Keeps the same basic user fields as CQZUser, but without a member for the mark.
class CWatchingUser : public IWatchingUser {
 public:
  explicit CWatchingUser(uint32_t userId) : user_id_(userId) {}

  uint32_t STDMETHODCALLTYPE GetUserID() override;
  void STDMETHODCALLTYPE SetUserID(uint32_t userId) override;
  const char* STDMETHODCALLTYPE GetUserAccount() override;
  void STDMETHODCALLTYPE SetUserAccount(const char* account) override;
  const char* STDMETHODCALLTYPE GetUserNickname() override;
  void STDMETHODCALLTYPE SetUserNickname(const char* nickname) override;
  const char* STDMETHODCALLTYPE GetUserInfoText() override;
  void STDMETHODCALLTYPE SetUserInfoText(const char* text) override;
  uint8_t STDMETHODCALLTYPE GetUserStatus() override;
  void STDMETHODCALLTYPE SetUserStatus(uint8_t status) override;
  const char* STDMETHODCALLTYPE GetUserOtherText() override;
  void STDMETHODCALLTYPE SetUserOtherText(const char* text) override;
  // A watching user carries no mark.
  bool STDMETHODCALLTYPE IsUserMarked() override;
  // Part of the user interface, so it must exist, but the value passed is dropped.
  void STDMETHODCALLTYPE SetUserMarked(bool marked) override;

  virtual ~CWatchingUser();

 private:
  uint32_t user_id_;
  CText account_;
  CText nickname_;
  CText info_text_;
  CText other_text_;
  // Same starting value as in CQZUser, so a user of either kind who has not been given a status
  // reads alike.
  uint8_t status_ = 6;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_COLLEAGUE_USER_H_
