// CStagePropertyInfo: the catalogue entry of one gift item of the live
// classroom. The data center's stage-property registry creates it on the
// first look-up of its id and deletes it.
#ifndef DATACENTER_GROUPS_STAGE_PROPERTY_INFO_H_
#define DATACENTER_GROUPS_STAGE_PROPERTY_INFO_H_

#include <cstdint>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

class CStagePropertyInfo : public IStagePropertyInfo {
 public:
  CStagePropertyInfo();

  uint32_t GetStagePropertyID() override;
  void SetStagePropertyID(uint32_t id) override;
  uint8_t GetStagePropertyFlag() override;
  void SetStagePropertyFlag(uint8_t flag) override;
  double GetStagePropertyReal() override;
  void SetStagePropertyReal(double value) override;
  const char* GetStagePropertyTextA() override;
  void SetStagePropertyTextA(const char* text) override;
  const char* GetStagePropertyTextB() override;
  void SetStagePropertyTextB(const char* text) override;
  const char* GetStagePropertyTextC() override;
  void SetStagePropertyTextC(const char* text) override;
  const char* GetStagePropertyTextD() override;
  void SetStagePropertyTextD(const char* text) override;
  const char* GetStagePropertyTextE() override;
  void SetStagePropertyTextE(const char* text) override;
  const char* GetStagePropertyTextF() override;
  void SetStagePropertyTextF(const char* text) override;
  const char* GetStagePropertyTextG() override;
  void SetStagePropertyTextG(const char* text) override;
  const char* GetStagePropertyTextH() override;
  void SetStagePropertyTextH(const char* text) override;
  const char* GetStagePropertyTextI() override;
  void SetStagePropertyTextI(const char* text) override;

  ~CStagePropertyInfo() override;

 private:
  uint32_t property_id_ = 0;
  uint8_t property_flag_ = 0;
  double real_value_ = 0.0;
  CText text_a_;
  CText text_b_;
  CText text_c_;
  CText text_d_;
  CText text_e_;
  CText text_f_;
  CText text_g_;
  CText text_h_;
  CText text_i_;
};

}  // namespace qz

#endif  // DATACENTER_GROUPS_STAGE_PROPERTY_INFO_H_
