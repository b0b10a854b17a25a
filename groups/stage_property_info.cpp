/*
 * Plain storage for one entry: each setter passes its argument to a single field and the matching
 * getter reads that field back, with no checks and no effect on the other fields.
 */
#include "groups/stage_property_info.h"

namespace qz {

// The starting values come from the member initialisers in the header.
CStagePropertyInfo::CStagePropertyInfo() = default;
CStagePropertyInfo::~CStagePropertyInfo() = default;

uint32_t CStagePropertyInfo::GetStagePropertyID() { return property_id_; }
// Changes the field only; an entry filed elsewhere under the old id is not moved by this call.
void CStagePropertyInfo::SetStagePropertyID(uint32_t id) { property_id_ = id; }
uint8_t CStagePropertyInfo::GetStagePropertyFlag() { return property_flag_; }
// Keeps the byte as given, so a 2 comes back as 2 rather than as 1.
void CStagePropertyInfo::SetStagePropertyFlag(uint8_t flag) { property_flag_ = flag; }
double CStagePropertyInfo::GetStagePropertyReal() { return real_value_; }
// Negative values and NaN are stored like any other.
void CStagePropertyInfo::SetStagePropertyReal(double value) { real_value_ = value; }
// Hands out the pointer that text_a_ itself supplies, with no copy made here for the caller; the
// other text getters work alike.
const char* CStagePropertyInfo::GetStagePropertyTextA() { return text_a_.c_str(); }
// The pointer goes on to CText::Set as received, null included.
void CStagePropertyInfo::SetStagePropertyTextA(const char* text) { text_a_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextB() { return text_b_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextB(const char* text) { text_b_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextC() { return text_c_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextC(const char* text) { text_c_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextD() { return text_d_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextD(const char* text) { text_d_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextE() { return text_e_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextE(const char* text) { text_e_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextF() { return text_f_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextF(const char* text) { text_f_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextG() { return text_g_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextG(const char* text) { text_g_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextH() { return text_h_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextH(const char* text) { text_h_.Set(text); }
const char* CStagePropertyInfo::GetStagePropertyTextI() { return text_i_.c_str(); }
void CStagePropertyInfo::SetStagePropertyTextI(const char* text) { text_i_.Set(text); }

}  // namespace qz
