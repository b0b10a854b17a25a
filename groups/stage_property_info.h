// CStagePropertyInfo: the catalogue entry of one gift item of the live
// classroom. The data center's stage-property registry creates it on the
// first look-up of its id and deletes it.
#ifndef DATACENTER_GROUPS_STAGE_PROPERTY_INFO_H_
#define DATACENTER_GROUPS_STAGE_PROPERTY_INFO_H_

#include <cstdint>

#include "DataCenter.h"
#include "frame/text.h"

namespace qz {

// A plain record behind IStagePropertyInfo: one id, one flag byte, one floating-point value and
// nine texts, each with its own getter and setter. VisitFields lists the same properties by name,
// so generic code can go through them without knowing the class.
class CStagePropertyInfo final : public IStagePropertyInfo {
 public:
  CStagePropertyInfo();

  uint32_t STDMETHODCALLTYPE GetStagePropertyID() override;
  // The id is an ordinary settable property here; the declaration ties it to no key under which an
  // owner may have filed the entry.
  void STDMETHODCALLTYPE SetStagePropertyID(uint32_t id) override;
  uint8_t STDMETHODCALLTYPE GetStagePropertyFlag() override;
  void STDMETHODCALLTYPE SetStagePropertyFlag(uint8_t flag) override;
  double STDMETHODCALLTYPE GetStagePropertyReal() override;
  void STDMETHODCALLTYPE SetStagePropertyReal(double value) override;
  // The nine texts, A to I, share one pattern: C strings at the interface, a CText member each
  // inside.
  const char* STDMETHODCALLTYPE GetStagePropertyTextA() override;
  void STDMETHODCALLTYPE SetStagePropertyTextA(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextB() override;
  void STDMETHODCALLTYPE SetStagePropertyTextB(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextC() override;
  void STDMETHODCALLTYPE SetStagePropertyTextC(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextD() override;
  void STDMETHODCALLTYPE SetStagePropertyTextD(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextE() override;
  void STDMETHODCALLTYPE SetStagePropertyTextE(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextF() override;
  void STDMETHODCALLTYPE SetStagePropertyTextF(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextG() override;
  void STDMETHODCALLTYPE SetStagePropertyTextG(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextH() override;
  void STDMETHODCALLTYPE SetStagePropertyTextH(const char* text) override;
  const char* STDMETHODCALLTYPE GetStagePropertyTextI() override;
  void STDMETHODCALLTYPE SetStagePropertyTextI(const char* text) override;

  // Calls v once per property with its name, getter and setter. It is static and passes interface
  // member pointers, so the visitor supplies the object to apply them to. The value types differ,
  // so v must accept uint32_t, uint8_t, double and const char* accessors.
  template <class V>
  static void VisitFields(V&& v) {
    v("StagePropertyID", &IStagePropertyInfo::GetStagePropertyID, &IStagePropertyInfo::SetStagePropertyID);
    v("StagePropertyFlag", &IStagePropertyInfo::GetStagePropertyFlag, &IStagePropertyInfo::SetStagePropertyFlag);
    // The one property of type double; a visitor that handles only integers and text would not
    // compile here.
    v("StagePropertyReal", &IStagePropertyInfo::GetStagePropertyReal, &IStagePropertyInfo::SetStagePropertyReal);
    v("StagePropertyTextA", &IStagePropertyInfo::GetStagePropertyTextA, &IStagePropertyInfo::SetStagePropertyTextA);
    v("StagePropertyTextB", &IStagePropertyInfo::GetStagePropertyTextB, &IStagePropertyInfo::SetStagePropertyTextB);
    v("StagePropertyTextC", &IStagePropertyInfo::GetStagePropertyTextC, &IStagePropertyInfo::SetStagePropertyTextC);
    v("StagePropertyTextD", &IStagePropertyInfo::GetStagePropertyTextD, &IStagePropertyInfo::SetStagePropertyTextD);
    v("StagePropertyTextE", &IStagePropertyInfo::GetStagePropertyTextE, &IStagePropertyInfo::SetStagePropertyTextE);
    v("StagePropertyTextF", &IStagePropertyInfo::GetStagePropertyTextF, &IStagePropertyInfo::SetStagePropertyTextF);
    v("StagePropertyTextG", &IStagePropertyInfo::GetStagePropertyTextG, &IStagePropertyInfo::SetStagePropertyTextG);
    v("StagePropertyTextH", &IStagePropertyInfo::GetStagePropertyTextH, &IStagePropertyInfo::SetStagePropertyTextH);
    // A property added to the class needs its own call here as well, or visitors will pass it
    // over.
    v("StagePropertyTextI", &IStagePropertyInfo::GetStagePropertyTextI, &IStagePropertyInfo::SetStagePropertyTextI);
  }

  // Public, so an owner can delete an entry through its concrete type.
  ~CStagePropertyInfo();

 private:
  // The numeric members start at zero, so an entry has defined values before any setter has run.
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
