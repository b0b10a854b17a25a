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
  static constexpr uint32_t kDefaultValueA = 2;
  static constexpr uint32_t kDefaultValueN = 180;
  static constexpr uint32_t kDefaultValueO = 900;
  static constexpr uint32_t kDefaultValueP = 0xFFFFFFFFu;

  CLiveInfoImpl() = default;
  CLiveInfoImpl(const CLiveInfoImpl&) = delete;
  CLiveInfoImpl& operator=(const CLiveInfoImpl&) = delete;

  void ResetLiveInfo(uint8_t withLecturer) override;
  const char* GetLiveTextA() override { return text_a_.c_str(); }
  void SetLiveTextA(const char* text) override { text_a_.Set(text); }
  uint32_t GetLiveValueA() override { return value_a_; }
  void SetLiveValueA(uint32_t value) override { value_a_ = value; }
  const char* GetLiveTextB() override { return text_b_.c_str(); }
  void SetLiveTextB(const char* text) override { text_b_.Set(text); }
  const char* GetLiveTextC() override { return text_c_.c_str(); }
  void SetLiveTextC(const char* text) override { text_c_.Set(text); }
  const char* GetLiveTextD() override { return text_d_.c_str(); }
  void SetLiveTextD(const char* text) override { text_d_.Set(text); }
  uint32_t GetLiveValueB() override { return value_b_; }
  void SetLiveValueB(uint32_t value) override { value_b_ = value; }
  uint32_t GetLiveValueC() override { return value_c_; }
  void SetLiveValueC(uint32_t value) override { value_c_ = value; }
  uint32_t GetLiveValueD() override { return value_d_; }
  void SetLiveValueD(uint32_t value) override { value_d_ = value; }
  uint32_t GetLiveValueE() override { return value_e_; }
  void SetLiveValueE(uint32_t value) override { value_e_ = value; }
  uint32_t GetLiveValueF() override { return value_f_; }
  void SetLiveValueF(uint32_t value) override { value_f_ = value; }
  uint32_t GetLiveValueG() override { return value_g_; }
  void SetLiveValueG(uint32_t value) override { value_g_ = value; }
  uint32_t GetLiveValueH() override { return value_h_; }
  void SetLiveValueH(uint32_t value) override { value_h_ = value; }
  uint32_t GetLiveValueI() override { return value_i_; }
  void SetLiveValueI(uint32_t value) override { value_i_ = value; }
  uint32_t GetLiveValueJ() override { return value_j_; }
  void SetLiveValueJ(uint32_t value) override { value_j_ = value; }
  uint8_t IsLiveFlagA() override { return flag_a_; }
  void SetLiveFlagA() override { flag_a_ = 1; }
  void ClearLiveFlagA() override { flag_a_ = 0; }
  uint32_t GetLiveValueK() override { return value_k_; }
  void SetLiveValueK(uint32_t value) override { value_k_ = value; }
  uint32_t GetLiveValueL() override { return value_l_; }
  void SetLiveValueL(uint32_t value) override { value_l_ = value; }
  uint32_t GetLiveValueM() override { return value_m_; }
  void SetLiveValueM(uint32_t value) override { value_m_ = value; }
  ITgroupLecturer* GetLecturer() override { return &lecturer_; }
  uint32_t GetLiveValueN() override { return value_n_; }
  void SetLiveValueN(uint32_t value) override { value_n_ = value; }
  uint32_t GetLiveValueO() override { return value_o_; }
  void SetLiveValueO(uint32_t value) override { value_o_ = value; }
  void SetLiveByteA(uint8_t value) override { byte_a_ = value; }
  uint8_t GetLiveByteA() override { return byte_a_; }
  void SetLiveValueP(uint32_t value) override { value_p_ = value; }
  uint32_t GetLiveValueP() override { return value_p_; }
  void SetLiveFlagB(uint8_t flag) override { flag_b_ = flag; }
  uint8_t IsLiveFlagB() override { return flag_b_; }
  uint8_t IsLiveFlagC() override { return flag_c_; }
  void SetLiveFlagC(uint8_t flag) override { flag_c_ = flag; }
  uint32_t GetLiveValueQ() override { return value_q_; }
  void SetLiveValueQ(uint32_t value) override { value_q_ = value; }
  uint32_t GetLiveValueR() override { return value_r_; }
  void SetLiveValueR(uint32_t value) override { value_r_ = value; }
  uint32_t GetLiveValueS() override { return value_s_; }
  void SetLiveValueS(uint32_t value) override { value_s_ = value; }
  uint32_t GetLiveValueT() override { return value_t_; }
  void SetLiveValueT(uint32_t value) override { value_t_ = value; }
  uint32_t GetLiveValueU() override { return value_u_; }
  void SetLiveValueU(uint32_t value) override { value_u_ = value; }
  const char* GetLiveTextE() override { return text_e_.c_str(); }
  void SetLiveTextE(const char* text) override { text_e_.Set(text); }
  const char* GetLiveTextF() override { return text_f_.c_str(); }
  void SetLiveTextF(const char* text) override { text_f_.Set(text); }
  uint32_t GetLiveValueV() override { return value_v_; }
  void SetLiveValueV(uint32_t value) override { value_v_ = value; }
  uint32_t GetLiveValueW() override { return value_w_; }
  void SetLiveValueW(uint32_t value) override { value_w_ = value; }

  // The lecturer's user id; 0 while the lesson has no lecturer.
  uint32_t GetLecturerID() { return lecturer_.GetUserID(); }

 private:
  // Texts A to D, values A to M and flag A describe the lesson and go with
  // ResetLiveInfo; byte A and the members from value P on outlast it.
  uint8_t byte_a_ = 0;
  CText text_a_;
  uint32_t value_a_ = kDefaultValueA;
  CText text_b_;
  CText text_c_;
  CText text_d_;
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
  uint32_t value_p_ = kDefaultValueP;
  CTgroupLecturer lecturer_;
  uint8_t flag_b_ = 1;
  uint8_t flag_c_ = 0;
  uint32_t value_q_ = 0;
  uint32_t value_r_ = 0;
  uint32_t value_s_ = 0;
  uint32_t value_t_ = 0;
  uint32_t value_u_ = 0;
  CText text_e_;
  uint32_t value_n_ = kDefaultValueN;
  uint32_t value_o_ = kDefaultValueO;
  CText text_f_;
  uint32_t value_v_ = 0;
  uint32_t value_w_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_LIVE_INFO_H_
