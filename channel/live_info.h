// CLiveInfoImpl: the current live lesson of a classroom and its lecturer.
#ifndef DATACENTER_CHANNEL_LIVE_INFO_H_
#define DATACENTER_CHANNEL_LIVE_INFO_H_

#include <cstdint>

#include "dc/ChannelLists.h"
#include "frame/text.h"
#include "participants/role_users.h"

namespace qz {

// Embedded in its channel, which destroys it directly: its table has no
// destructor, and final keeps anyone from deleting it through a base.
class CLiveInfoImpl final : public ITgroupLiveInfo {
 public:
  // The defaults that are not 0 are named here and used by the member initializers below, so a new
  // object already reports them.
  static constexpr uint32_t kDefaultValueA = 2;
  static constexpr uint32_t kDefaultValueN = 180;
  static constexpr uint32_t kDefaultValueO = 900;
  // The largest uint32_t, which leaves 0 free as an ordinary value; a host that stores 0xFFFFFFFF
  // itself cannot be told from one that stored nothing.
  static constexpr uint32_t kDefaultValueP = 0xFFFFFFFFu;

  CLiveInfoImpl() = default;
  // Deleting the copies also keeps the compiler from supplying moves. GetLecturer hands out the
  // address of a member, so the object has to stay where it was built.
  CLiveInfoImpl(const CLiveInfoImpl&) = delete;
  CLiveInfoImpl& operator=(const CLiveInfoImpl&) = delete;

  // Flag A has a setter and a clearer instead of a pair, and the lecturer
  // is a record of its own: both are walked beside this description.
  template <class V>
  static void VisitFields(V&& v) {
    // Each call passes a name with a getter and setter of the interface, so a visitor can read or
    // write through any ITgroupLiveInfo. The accessor types differ between texts, 32-bit values
    // and bytes, so the visitor must accept all three. A new field needs a line here, or walks
    // over the description will pass it by.
    v("LiveTextA", &ITgroupLiveInfo::GetLiveTextA, &ITgroupLiveInfo::SetLiveTextA);
    v("LiveValueA", &ITgroupLiveInfo::GetLiveValueA, &ITgroupLiveInfo::SetLiveValueA);
    v("LiveTextB", &ITgroupLiveInfo::GetLiveTextB, &ITgroupLiveInfo::SetLiveTextB);
    v("LiveTextC", &ITgroupLiveInfo::GetLiveTextC, &ITgroupLiveInfo::SetLiveTextC);
    v("LiveTextD", &ITgroupLiveInfo::GetLiveTextD, &ITgroupLiveInfo::SetLiveTextD);
    v("LiveValueB", &ITgroupLiveInfo::GetLiveValueB, &ITgroupLiveInfo::SetLiveValueB);
    v("LiveValueC", &ITgroupLiveInfo::GetLiveValueC, &ITgroupLiveInfo::SetLiveValueC);
    v("LiveValueD", &ITgroupLiveInfo::GetLiveValueD, &ITgroupLiveInfo::SetLiveValueD);
    v("LiveValueE", &ITgroupLiveInfo::GetLiveValueE, &ITgroupLiveInfo::SetLiveValueE);
    v("LiveValueF", &ITgroupLiveInfo::GetLiveValueF, &ITgroupLiveInfo::SetLiveValueF);
    v("LiveValueG", &ITgroupLiveInfo::GetLiveValueG, &ITgroupLiveInfo::SetLiveValueG);
    v("LiveValueH", &ITgroupLiveInfo::GetLiveValueH, &ITgroupLiveInfo::SetLiveValueH);
    v("LiveValueI", &ITgroupLiveInfo::GetLiveValueI, &ITgroupLiveInfo::SetLiveValueI);
    v("LiveValueJ", &ITgroupLiveInfo::GetLiveValueJ, &ITgroupLiveInfo::SetLiveValueJ);
    v("LiveValueK", &ITgroupLiveInfo::GetLiveValueK, &ITgroupLiveInfo::SetLiveValueK);
    v("LiveValueL", &ITgroupLiveInfo::GetLiveValueL, &ITgroupLiveInfo::SetLiveValueL);
    v("LiveValueM", &ITgroupLiveInfo::GetLiveValueM, &ITgroupLiveInfo::SetLiveValueM);
    v("LiveValueN", &ITgroupLiveInfo::GetLiveValueN, &ITgroupLiveInfo::SetLiveValueN);
    v("LiveValueO", &ITgroupLiveInfo::GetLiveValueO, &ITgroupLiveInfo::SetLiveValueO);
    // The first of the uint8_t pairs, visited between values O and P; the walk follows neither the
    // alphabet nor the order of the members below.
    v("LiveByteA", &ITgroupLiveInfo::GetLiveByteA, &ITgroupLiveInfo::SetLiveByteA);
    v("LiveValueP", &ITgroupLiveInfo::GetLiveValueP, &ITgroupLiveInfo::SetLiveValueP);
    // Unlike flag A, flags B and C have setters that take the value, so they fit the getter and
    // setter pattern.
    v("LiveFlagB", &ITgroupLiveInfo::IsLiveFlagB, &ITgroupLiveInfo::SetLiveFlagB);
    v("LiveFlagC", &ITgroupLiveInfo::IsLiveFlagC, &ITgroupLiveInfo::SetLiveFlagC);
    v("LiveValueQ", &ITgroupLiveInfo::GetLiveValueQ, &ITgroupLiveInfo::SetLiveValueQ);
    v("LiveValueR", &ITgroupLiveInfo::GetLiveValueR, &ITgroupLiveInfo::SetLiveValueR);
    v("LiveValueS", &ITgroupLiveInfo::GetLiveValueS, &ITgroupLiveInfo::SetLiveValueS);
    v("LiveValueT", &ITgroupLiveInfo::GetLiveValueT, &ITgroupLiveInfo::SetLiveValueT);
    v("LiveValueU", &ITgroupLiveInfo::GetLiveValueU, &ITgroupLiveInfo::SetLiveValueU);
    v("LiveTextE", &ITgroupLiveInfo::GetLiveTextE, &ITgroupLiveInfo::SetLiveTextE);
    v("LiveTextF", &ITgroupLiveInfo::GetLiveTextF, &ITgroupLiveInfo::SetLiveTextF);
    v("LiveValueV", &ITgroupLiveInfo::GetLiveValueV, &ITgroupLiveInfo::SetLiveValueV);
    v("LiveValueW", &ITgroupLiveInfo::GetLiveValueW, &ITgroupLiveInfo::SetLiveValueW);
  }

  // Member initializers run only at construction, so a field that should go with the lesson must
  // be put back by this method explicitly, value A to kDefaultValueA rather than 0.
  void STDMETHODCALLTYPE ResetLiveInfo(uint8_t withLecturer) override;
  // The pointer comes from the member itself, not from a copy made for the caller, so do not hold
  // it across a later change of the text.
  const char* STDMETHODCALLTYPE GetLiveTextA() override { return text_a_.c_str(); }
  void STDMETHODCALLTYPE SetLiveTextA(const char* text) override { text_a_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetLiveValueA() override { return value_a_; }
  // Stored without a range check, as in the other value setters; storing 0 gives 0 back, not the
  // default of 2.
  void STDMETHODCALLTYPE SetLiveValueA(uint32_t value) override { value_a_ = value; }
  const char* STDMETHODCALLTYPE GetLiveTextB() override { return text_b_.c_str(); }
  void STDMETHODCALLTYPE SetLiveTextB(const char* text) override { text_b_.Set(text); }
  const char* STDMETHODCALLTYPE GetLiveTextC() override { return text_c_.c_str(); }
  void STDMETHODCALLTYPE SetLiveTextC(const char* text) override { text_c_.Set(text); }
  const char* STDMETHODCALLTYPE GetLiveTextD() override { return text_d_.c_str(); }
  void STDMETHODCALLTYPE SetLiveTextD(const char* text) override { text_d_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetLiveValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetLiveValueB(uint32_t value) override { value_b_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueC() override { return value_c_; }
  void STDMETHODCALLTYPE SetLiveValueC(uint32_t value) override { value_c_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueD() override { return value_d_; }
  void STDMETHODCALLTYPE SetLiveValueD(uint32_t value) override { value_d_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueE() override { return value_e_; }
  void STDMETHODCALLTYPE SetLiveValueE(uint32_t value) override { value_e_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueF() override { return value_f_; }
  void STDMETHODCALLTYPE SetLiveValueF(uint32_t value) override { value_f_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueG() override { return value_g_; }
  void STDMETHODCALLTYPE SetLiveValueG(uint32_t value) override { value_g_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueH() override { return value_h_; }
  void STDMETHODCALLTYPE SetLiveValueH(uint32_t value) override { value_h_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueI() override { return value_i_; }
  void STDMETHODCALLTYPE SetLiveValueI(uint32_t value) override { value_i_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueJ() override { return value_j_; }
  void STDMETHODCALLTYPE SetLiveValueJ(uint32_t value) override { value_j_ = value; }
  // The setter and the clearer store only 1 and 0. To restore a saved flag, a caller has to choose
  // between the two calls: SetLiveFlagA for 1, ClearLiveFlagA for 0.
  uint8_t STDMETHODCALLTYPE IsLiveFlagA() override { return flag_a_; }
  void STDMETHODCALLTYPE SetLiveFlagA() override { flag_a_ = 1; }
  void STDMETHODCALLTYPE ClearLiveFlagA() override { flag_a_ = 0; }
  uint32_t STDMETHODCALLTYPE GetLiveValueK() override { return value_k_; }
  void STDMETHODCALLTYPE SetLiveValueK(uint32_t value) override { value_k_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueL() override { return value_l_; }
  void STDMETHODCALLTYPE SetLiveValueL(uint32_t value) override { value_l_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueM() override { return value_m_; }
  void STDMETHODCALLTYPE SetLiveValueM(uint32_t value) override { value_m_ = value; }
  // Never null, and not the caller's to delete: the record is a member and lives as long as this
  // object. Changes made through the pointer act on the same record that GetLecturerID reads.
  ITgroupLecturer* STDMETHODCALLTYPE GetLecturer() override { return &lecturer_; }
  uint32_t STDMETHODCALLTYPE GetLiveValueN() override { return value_n_; }
  // Replaces the starting 180; storing 0 does not bring that default back.
  void STDMETHODCALLTYPE SetLiveValueN(uint32_t value) override { value_n_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueO() override { return value_o_; }
  void STDMETHODCALLTYPE SetLiveValueO(uint32_t value) override { value_o_ = value; }
  // Some setters here stand before their getters. That has no effect on callers, because an
  // override takes the place its interface gave it, whatever the order in this class.
  void STDMETHODCALLTYPE SetLiveByteA(uint8_t value) override { byte_a_ = value; }
  uint8_t STDMETHODCALLTYPE GetLiveByteA() override { return byte_a_; }
  void STDMETHODCALLTYPE SetLiveValueP(uint32_t value) override { value_p_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueP() override { return value_p_; }
  // The byte is kept as given, not reduced to 0 or 1: after SetLiveFlagB(2) the getter returns 2,
  // so test for nonzero rather than for 1.
  void STDMETHODCALLTYPE SetLiveFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t STDMETHODCALLTYPE IsLiveFlagB() override { return flag_b_; }
  uint8_t STDMETHODCALLTYPE IsLiveFlagC() override { return flag_c_; }
  // Keeps the whole byte too, as flag B does.
  void STDMETHODCALLTYPE SetLiveFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint32_t STDMETHODCALLTYPE GetLiveValueQ() override { return value_q_; }
  void STDMETHODCALLTYPE SetLiveValueQ(uint32_t value) override { value_q_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueR() override { return value_r_; }
  void STDMETHODCALLTYPE SetLiveValueR(uint32_t value) override { value_r_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueS() override { return value_s_; }
  void STDMETHODCALLTYPE SetLiveValueS(uint32_t value) override { value_s_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueT() override { return value_t_; }
  void STDMETHODCALLTYPE SetLiveValueT(uint32_t value) override { value_t_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueU() override { return value_u_; }
  void STDMETHODCALLTYPE SetLiveValueU(uint32_t value) override { value_u_ = value; }
  const char* STDMETHODCALLTYPE GetLiveTextE() override { return text_e_.c_str(); }
  // Set's result is dropped in the text setters, so a caller that must know whether the text
  // arrived has to read it back.
  void STDMETHODCALLTYPE SetLiveTextE(const char* text) override { text_e_.Set(text); }
  const char* STDMETHODCALLTYPE GetLiveTextF() override { return text_f_.c_str(); }
  void STDMETHODCALLTYPE SetLiveTextF(const char* text) override { text_f_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetLiveValueV() override { return value_v_; }
  void STDMETHODCALLTYPE SetLiveValueV(uint32_t value) override { value_v_ = value; }
  uint32_t STDMETHODCALLTYPE GetLiveValueW() override { return value_w_; }
  void STDMETHODCALLTYPE SetLiveValueW(uint32_t value) override { value_w_ = value; }

  // The lecturer's user id; 0 while the lesson has no lecturer.
  uint32_t GetLecturerID() { return lecturer_.GetUserID(); }
  // The lecturer's id can change through the pointer from GetLecturer without a call to this
  // class, so the watch is handed to the record itself. This class keeps no copy of the watch
  // pointer.
  void WatchLecturerId(CUserIdWatch* watch) { lecturer_.WatchUserId(watch); }

 private:
  // Texts A to D, values A to M and flag A describe the lesson and go with
  // ResetLiveInfo; byte A and the members from value P on outlast it.
  uint8_t byte_a_ = 0;
  CText text_a_;
  // The one value of the lesson's group that does not start at 0.
  uint32_t value_a_ = kDefaultValueA;
  CText text_b_;
  CText text_c_;
  CText text_d_;
  // Values B to M start at 0, so a reader cannot tell a value never set from one set to 0.
  uint32_t value_b_ = 0;
  uint32_t value_c_ = 0;
  uint32_t value_d_ = 0;
  uint32_t value_e_ = 0;
  uint32_t value_f_ = 0;
  uint32_t value_g_ = 0;
  uint32_t value_h_ = 0;
  uint32_t value_i_ = 0;
  uint32_t value_j_ = 0;
  uint8_t flag_a_ = 0;
  uint32_t value_k_ = 0;
  uint32_t value_l_ = 0;
  uint32_t value_m_ = 0;
  // The group that outlasts the lesson starts here and goes by place, not by letter: values N and
  // O stand further down and belong to it. Put a new member on the side that matches what a reset
  // should do to it.
  uint32_t value_p_ = kDefaultValueP;
  // Held by value, so the record exists even while the lesson has no lecturer; an id of 0 marks
  // that state, not a missing object.
  CTgroupLecturer lecturer_;
  // The only flag that starts set; flags A and C start at 0.
  uint8_t flag_b_ = 1;
  uint8_t flag_c_ = 0;
  uint32_t value_q_ = 0;
  uint32_t value_r_ = 0;
  uint32_t value_s_ = 0;
  uint32_t value_t_ = 0;
  uint32_t value_u_ = 0;
  CText text_e_;
  // Declared after text E, and so among the members that outlast a reset, although its accessors
  // stand next to those of value M.
  uint32_t value_n_ = kDefaultValueN;
  uint32_t value_o_ = kDefaultValueO;
  CText text_f_;
  // Values V and W start at 0, as Q to U do, and are the last fields VisitFields passes on.
  uint32_t value_v_ = 0;
  uint32_t value_w_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_LIVE_INFO_H_
