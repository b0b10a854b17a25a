// CQZUser, CCompanyInfo and CWatchingUser: the records of the data center's
// colleague directory, company list and watching-user store.
#ifndef DATACENTER_PEOPLE_COLLEAGUE_USER_H_
#define DATACENTER_PEOPLE_COLLEAGUE_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

class CQZUser : public IQZUser {
 public:
  explicit CQZUser(uint32_t userId) : user_id_(userId) {}

  uint32_t GetUserID() override;
  void SetUserID(uint32_t userId) override;
  const char* GetUserAccount() override;
  void SetUserAccount(const char* account) override;
  const char* GetUserNickname() override;
  void SetUserNickname(const char* nickname) override;
  const char* GetUserInfoText() override;
  void SetUserInfoText(const char* text) override;
  uint8_t GetUserStatus() override;
  void SetUserStatus(uint8_t status) override;
  const char* GetUserOtherText() override;
  void SetUserOtherText(const char* text) override;
  bool IsUserMarked() override;
  void SetUserMarked(bool marked) override;

  uint32_t GetQZUserNumber() override;
  void SetQZUserNumber(uint32_t value) override;
  const char* GetQZUserText1() override;
  void SetQZUserText1(const char* text) override;
  const char* GetQZUserText2() override;
  void SetQZUserText2(const char* text) override;
  bool GetHistoryGetFlag() override;
  void SetHistoryGetFlag(bool fetched) override;

  virtual ~CQZUser();

 private:
  uint32_t user_id_;
  CText text1_;
  CText account_;
  CText nickname_;
  CText info_text_;
  CText other_text_;
  CText text2_;
  uint8_t status_ = 6;
  uint32_t number_ = 0;
  bool history_get_flag_ = false;
  bool marked_ = false;
};

class CCompanyInfo : public ICompany {
 public:
  explicit CCompanyInfo(uint32_t companyId) : company_id_(companyId) {}

  uint32_t GetCompanyID() override;
  const char* GetCompanyText1() override;
  void SetCompanyText1(const char* text) override;
  const char* GetCompanyText2() override;
  void SetCompanyText2(const char* text) override;
  const char* GetCompanyText3() override;
  void SetCompanyText3(const char* text) override;
  const char* GetCompanyText4() override;
  void SetCompanyText4(const char* text) override;
  uint32_t GetCompanyNumber() override;
  void SetCompanyNumber(uint32_t value) override;
  const char* GetCompanyText5() override;
  void SetCompanyText5(const char* text) override;

  virtual ~CCompanyInfo();

 private:
  const uint32_t company_id_;
  CText text1_;
  CText text2_;
  CText text3_;
  CText text4_;
  uint32_t number_ = 0;
  CText text5_;
};

class CWatchingUser : public IWatchingUser {
 public:
  explicit CWatchingUser(uint32_t userId) : user_id_(userId) {}

  uint32_t GetUserID() override;
  void SetUserID(uint32_t userId) override;
  const char* GetUserAccount() override;
  void SetUserAccount(const char* account) override;
  const char* GetUserNickname() override;
  void SetUserNickname(const char* nickname) override;
  const char* GetUserInfoText() override;
  void SetUserInfoText(const char* text) override;
  uint8_t GetUserStatus() override;
  void SetUserStatus(uint8_t status) override;
  const char* GetUserOtherText() override;
  void SetUserOtherText(const char* text) override;
  // A watching user carries no mark.
  bool IsUserMarked() override;
  void SetUserMarked(bool marked) override;

  virtual ~CWatchingUser();

 private:
  uint32_t user_id_;
  CText account_;
  CText nickname_;
  CText info_text_;
  CText other_text_;
  uint8_t status_ = 6;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_COLLEAGUE_USER_H_
