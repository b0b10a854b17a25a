// CQZUser, CCompanyInfo and CWatchingUser: the records of the data center's
// colleague directory, company list and watching-user store.
#ifndef DATACENTER_PEOPLE_COLLEAGUE_USER_H_
#define DATACENTER_PEOPLE_COLLEAGUE_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"
#include "people/user_record.h"

namespace qz {

class CQZUser final : public CUserRecord<IQZUser, true> {
 public:
  explicit CQZUser(uint32_t userId) : CUserRecord(userId) {}

  uint32_t STDMETHODCALLTYPE GetQZUserNumber() override;
  void STDMETHODCALLTYPE SetQZUserNumber(uint32_t value) override;
  const char* STDMETHODCALLTYPE GetQZUserText1() override;
  void STDMETHODCALLTYPE SetQZUserText1(const char* text) override;
  const char* STDMETHODCALLTYPE GetQZUserText2() override;
  void STDMETHODCALLTYPE SetQZUserText2(const char* text) override;
  bool STDMETHODCALLTYPE GetHistoryGetFlag() override;
  void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) override;

  template <class V>
  static void VisitFields(V&& v) {
    CUserRecord::VisitFields(v);
    v("QZUserNumber", &IQZUser::GetQZUserNumber, &IQZUser::SetQZUserNumber);
    v("QZUserText1", &IQZUser::GetQZUserText1, &IQZUser::SetQZUserText1);
    v("QZUserText2", &IQZUser::GetQZUserText2, &IQZUser::SetQZUserText2);
    v("HistoryGetFlag", &IQZUser::GetHistoryGetFlag, &IQZUser::SetHistoryGetFlag);
  }
  template <class V>
  static void VisitMembers(V&& v) {
    CUserRecord::VisitMembers(v);
    v(&CQZUser::number_);
    v(&CQZUser::history_get_flag_);
    v(&CQZUser::text1_);
    v(&CQZUser::text2_);
  }

  virtual ~CQZUser();

 private:
  uint32_t number_ = 0;
  bool history_get_flag_ = false;
  CText text1_;
  CText text2_;
};

class CCompanyInfo final : public ICompany {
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

  // The company id is its key, fixed at creation: no setter, not a field.
  template <class V>
  static void VisitFields(V&& v) {
    v("CompanyText1", &ICompany::GetCompanyText1, &ICompany::SetCompanyText1);
    v("CompanyText2", &ICompany::GetCompanyText2, &ICompany::SetCompanyText2);
    v("CompanyText3", &ICompany::GetCompanyText3, &ICompany::SetCompanyText3);
    v("CompanyText4", &ICompany::GetCompanyText4, &ICompany::SetCompanyText4);
    v("CompanyNumber", &ICompany::GetCompanyNumber, &ICompany::SetCompanyNumber);
    v("CompanyText5", &ICompany::GetCompanyText5, &ICompany::SetCompanyText5);
  }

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

// A watching user carries no mark.
class CWatchingUser final : public CUserRecord<IWatchingUser, false> {
 public:
  explicit CWatchingUser(uint32_t userId) : CUserRecord(userId) {}

  virtual ~CWatchingUser();
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_COLLEAGUE_USER_H_
