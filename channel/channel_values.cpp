// The classroom values: single values the host writes from the classroom's
// description. Only the mask, flag H (read by CheckPermission) and the
// counters mean anything to the channel; the rest are stored as given.
#include "channel/tgroup_channel.h"

#include "frame/trace.h"

namespace qz {

// Flags are kept as the byte they are given, not folded to 0 or 1: after SetChannelFlagF(2) this
// returns 2. Callers should therefore test a flag for nonzero rather than compare it with 1; the
// other flag getters behave the same way.
uint8_t CTgroupChannel::IsChannelFlagF() { return flag_f_; }
void CTgroupChannel::SetChannelFlagF(uint8_t flag) { flag_f_ = flag; }
uint32_t CTgroupChannel::GetChannelMask() { return channel_mask_; }
// Replaces the whole mask. To add a bit, read the mask, OR the bit in and store the result: with
// 0x5 stored, SetChannelMask(0x2) leaves 0x2, not 0x7.
void CTgroupChannel::SetChannelMask(uint32_t mask) { channel_mask_ = mask; }
uint32_t CTgroupChannel::GetChannelValueA() { return value_a_; }
void CTgroupChannel::SetChannelValueA(uint32_t value) { value_a_ = value; }
uint32_t CTgroupChannel::GetChannelValueB() { return value_b_; }
void CTgroupChannel::SetChannelValueB(uint32_t value) { value_b_ = value; }
uint32_t CTgroupChannel::GetChannelValueC() { return value_c_; }
void CTgroupChannel::SetChannelValueC(uint32_t value) { value_c_ = value; }
uint32_t CTgroupChannel::GetChannelValueD() { return value_d_; }
void CTgroupChannel::SetChannelValueD(uint32_t value) { value_d_ = value; }
uint32_t CTgroupChannel::GetChannelValueE() { return value_e_; }
void CTgroupChannel::SetChannelValueE(uint32_t value) { value_e_ = value; }
uint32_t CTgroupChannel::GetChannelValueF() { return value_f_; }
void CTgroupChannel::SetChannelValueF(uint32_t value) { value_f_ = value; }
uint32_t CTgroupChannel::GetChannelValueG() { return value_g_; }
void CTgroupChannel::SetChannelValueG(uint32_t value) { value_g_ = value; }
uint32_t CTgroupChannel::GetChannelValueH() { return value_h_; }
void CTgroupChannel::SetChannelValueH(uint32_t value) { value_h_ = value; }
uint32_t CTgroupChannel::GetChannelValueI() { return value_i_; }
void CTgroupChannel::SetChannelValueI(uint32_t value) { value_i_ = value; }
uint8_t CTgroupChannel::IsChannelFlagG() { return flag_g_; }
void CTgroupChannel::SetChannelFlagG(uint8_t flag) { flag_g_ = flag; }
uint32_t CTgroupChannel::GetChannelValueJ() { return value_j_; }
void CTgroupChannel::SetChannelValueJ(uint32_t value) { value_j_ = value; }
void CTgroupChannel::SetChannelValueK(uint32_t value) { value_k_ = value; }
uint32_t CTgroupChannel::GetChannelValueK() { return value_k_; }
uint32_t CTgroupChannel::GetChannelValueL() { return value_l_; }
void CTgroupChannel::SetChannelValueL(uint32_t value) { value_l_ = value; }
uint8_t CTgroupChannel::GetMediaFlag() { return media_flag_; }
void CTgroupChannel::SetMediaFlag(uint8_t flag) { media_flag_ = flag; }
uint32_t CTgroupChannel::GetMediaValueA() { return media_value_a_; }
void CTgroupChannel::SetMediaValueA(uint32_t value) { media_value_a_ = value; }
const char* CTgroupChannel::GetMediaIP() { return media_ip_.c_str(); }
uint32_t CTgroupChannel::GetMediaValueB() { return media_value_b_; }
void CTgroupChannel::SetMediaValueB(uint32_t value) { media_value_b_ = value; }
// The pointer comes from text_a_ itself and not from a copy made for the caller, who must not free
// it and should copy the string before the text is next set or cleared. The same holds for the
// other text getters and GetMediaIP.
const char* CTgroupChannel::GetChannelTextA() { return text_a_.c_str(); }
// The result of Set is dropped, so the caller gets no sign of whether the text was stored;
// StoreText in the content board is the pattern to follow where that matters. A null is handed on
// to Set as it is, unlike in SetMediaIP.
void CTgroupChannel::SetChannelTextA(const char* text) { text_a_.Set(text); }
uint32_t CTgroupChannel::GetChannelValueM() { return value_m_; }
void CTgroupChannel::SetChannelValueM(uint32_t value) { value_m_ = value; }
const char* CTgroupChannel::GetChannelTextB() { return text_b_.c_str(); }
void CTgroupChannel::SetChannelTextB(const char* text) { text_b_.Set(text); }
uint32_t CTgroupChannel::GetChannelValueN() { return value_n_; }
void CTgroupChannel::SetChannelValueN(uint32_t value) { value_n_ = value; }
uint32_t CTgroupChannel::GetChannelValueO() { return value_o_; }
void CTgroupChannel::SetChannelValueO(uint32_t value) { value_o_ = value; }
uint32_t CTgroupChannel::GetChannelValueP() { return value_p_; }
void CTgroupChannel::SetChannelValueP(uint32_t value) { value_p_ = value; }
uint32_t CTgroupChannel::GetChannelValueQ() { return value_q_; }
void CTgroupChannel::SetChannelValueQ(uint32_t value) { value_q_ = value; }
const char* CTgroupChannel::GetChannelTextC() { return text_c_.c_str(); }
void CTgroupChannel::SetChannelTextC(const char* text) { text_c_.Set(text); }
uint32_t CTgroupChannel::GetChannelValueR() { return value_r_; }
void CTgroupChannel::SetChannelValueR(uint32_t value) { value_r_ = value; }
const char* CTgroupChannel::GetChannelTextD() { return text_d_.c_str(); }
void CTgroupChannel::SetChannelTextD(const char* text) { text_d_.Set(text); }
uint8_t CTgroupChannel::IsChannelFlagH() { return flag_h_; }
void CTgroupChannel::SetChannelFlagH(uint8_t flag) { flag_h_ = flag; }
const char* CTgroupChannel::GetChannelTextE() { return text_e_.c_str(); }
void CTgroupChannel::SetChannelTextE(const char* text) { text_e_.Set(text); }
uint32_t CTgroupChannel::GetChannelValueS() { return value_s_; }
void CTgroupChannel::SetChannelValueS(uint32_t value) { value_s_ = value; }
uint8_t CTgroupChannel::IsChannelFlagI() { return flag_i_; }
void CTgroupChannel::SetChannelFlagI(uint8_t flag) { flag_i_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagJ() { return flag_j_; }
void CTgroupChannel::SetChannelFlagJ(uint8_t flag) { flag_j_ = flag; }
const char* CTgroupChannel::GetChannelTextF() { return text_f_.c_str(); }
void CTgroupChannel::SetChannelTextF(const char* text) { text_f_.Set(text); }
uint8_t CTgroupChannel::IsChannelFlagK() { return flag_k_; }
void CTgroupChannel::SetChannelFlagK(uint8_t flag) { flag_k_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagL() { return flag_l_; }
void CTgroupChannel::SetChannelFlagL(uint8_t flag) { flag_l_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagM() { return flag_m_; }
void CTgroupChannel::SetChannelFlagM(uint8_t flag) { flag_m_ = flag; }
uint32_t CTgroupChannel::GetChannelValueT() { return value_t_; }
void CTgroupChannel::SetChannelValueT(uint32_t value) { value_t_ = value; }
uint64_t CTgroupChannel::GetLiveValue64() { return live_value64_; }
void CTgroupChannel::SetLiveValue64(uint64_t value) { live_value64_ = value; }
uint8_t CTgroupChannel::IsChannelFlagN() { return flag_n_; }
uint32_t CTgroupChannel::GetChannelValueU() { return value_u_; }
void CTgroupChannel::SetChannelFlagN(uint8_t flag) { flag_n_ = flag; }
void CTgroupChannel::SetChannelValueU(uint32_t value) { value_u_ = value; }
void CTgroupChannel::SetChannelFlagO(uint8_t flag) { flag_o_ = flag; }
uint8_t CTgroupChannel::IsChannelFlagO() { return flag_o_; }
// This value needs all 64 bits: passing it through a uint32_t would turn 0x100000002 into 2. It
// shares nothing with live_value64_, so setting one leaves the other alone.
uint64_t CTgroupChannel::GetChannelValue64() { return value64_; }
void CTgroupChannel::SetChannelValue64(uint64_t value) { value64_ = value; }
const char* CTgroupChannel::GetChannelTextG() { return text_g_.c_str(); }
void CTgroupChannel::SetChannelTextG(const char* text) { text_g_.Set(text); }
uint8_t CTgroupChannel::IsChannelFlagP() { return flag_p_; }
void CTgroupChannel::SetChannelFlagP(uint8_t flag) { flag_p_ = flag; }
uint32_t CTgroupChannel::GetChannelValueV() { return value_v_; }
void CTgroupChannel::SetChannelValueV(uint32_t value) { value_v_ = value; }
uint32_t CTgroupChannel::GetChannelValueW() { return value_w_; }
void CTgroupChannel::SetChannelValueW(uint32_t value) { value_w_ = value; }
uint32_t CTgroupChannel::GetChannelValueX() { return value_x_; }
void CTgroupChannel::SetChannelValueX(uint32_t value) { value_x_ = value; }
uint32_t CTgroupChannel::GetChannelValueY() { return value_y_; }
void CTgroupChannel::SetChannelValueY(uint32_t value) { value_y_ = value; }
uint32_t CTgroupChannel::GetChannelValueZ() { return value_z_; }
void CTgroupChannel::SetChannelValueZ(uint32_t value) { value_z_ = value; }

// True when at least one of the asked bits is set, not when all are: with mask 0x6, bits 0x3 gives
// 0x2 and so true, although bit 0x1 is clear. To require every bit, compare the AND with `bits`
// instead. Asking for 0 is false whatever the mask.
bool CTgroupChannel::TestChannelMask(uint32_t bits) { return (channel_mask_ & bits) != 0; }

// An index of 4 or more reads as 0, so the result alone does not tell a bad index from a counter
// that stands at 0.
uint32_t CTgroupChannel::GetCounterAt(uint32_t index) { return index < 4 ? counters_[index] : 0; }

void CTgroupChannel::SetCounterAt(uint32_t index, uint32_t value) {
  // An index past the end is ignored without a report. Because the index is unsigned, a -1 passed
  // by mistake becomes 0xFFFFFFFF and is dropped too, instead of writing in front of the array.
  if (index < 4) counters_[index] = value;
}

// For example, counters 0xFFFFFFFF, 2, 0 and 0 give 1. Since wrapping can also end at 0, a sum of
// 0 does not prove that every counter is 0.
uint32_t CTgroupChannel::GetCounterSum() {
  // Unsigned arithmetic: the sum wraps modulo 2^32.
  return counters_[0] + counters_[1] + counters_[2] + counters_[3];
}

void CTgroupChannel::ClearCounters() {
  // The loop variable has to be a reference; by value, the loop would zero copies and leave the
  // counters as they were.
  for (uint32_t& counter : counters_) counter = 0;
}

void CTgroupChannel::SetMediaIP(const char* address) {
  // A null leaves the previous address in place and is only traced, so null cannot be used to
  // clear the address. An empty string is not null and goes on to Set.
  if (address == nullptr) {
    DC_TRACE("%s media ip string is NULL.", "qz::CTgroupChannel::SetMediaIP");
    return;
  }
  media_ip_.Set(address);
}

// The two nulls tell GetQuad to skip the second pair, so the caller needs no dummy variables.
void CTgroupChannel::GetQuadFirstPair(uint32_t* a, uint32_t* b) { GetQuad(a, b, nullptr, nullptr); }

// Each pointer may be null on its own, and that value is then left out. GetQuad(nullptr, nullptr,
// &c, &d) reads just the second pair.
void CTgroupChannel::GetQuad(uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d) {
  // The order here must match that of quad_, because one index serves both arrays in the loop.
  uint32_t* const out[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    if (out[i] != nullptr) *out[i] = quad_[i];
  }
}

// The second pair keeps its values: {1, 2, 3, 4} becomes {9, 8, 3, 4} after SetQuadFirstPair(9,
// 8).
void CTgroupChannel::SetQuadFirstPair(uint32_t a, uint32_t b) {
  quad_[0] = a;
  quad_[1] = b;
}

// Overwrites all four, and there is no setter for the second pair alone: to change only that, read
// the first pair with GetQuadFirstPair and pass it back in. ResetClassroomValues does not touch
// the quad, so it stays until it is set again.
void CTgroupChannel::SetQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  quad_[0] = a;
  quad_[1] = b;
  quad_[2] = c;
  quad_[3] = d;
}

// What Reset bit 0x10 returns to its defaults among the classroom values.
// The media values and the live 64-bit value have bits of their own; the
// counters, value L, value H, value R, flags L and M, value T and everything
// from flag N on outlive every classroom.
void CTgroupChannel::ResetClassroomValues() {
  // The fields are listed by hand, so a new classroom value survives the reset until it gets a
  // line here. The assignments do not depend on each other, and their order carries no meaning.
  flag_f_ = 0;
  channel_mask_ = 0;
  value_b_ = 0;
  value_a_ = 0;
  value_e_ = 0;
  flag_i_ = 0;
  text_a_.Clear();
  value_m_ = 0;
  text_b_.Clear();
  value_n_ = 0;
  value_o_ = 0;
  value_s_ = 0;
  value_p_ = 0;
  value_f_ = 0;
  value_g_ = 0;
  value_q_ = 0;
  text_c_.Clear();
  text_d_.Clear();
  flag_h_ = 0;
  text_e_.Clear();
  // Values C and D are the two that do not go back to 0. Zeroing them with the rest would leave a
  // state that differs from a reset one. The default of C is above the int32_t maximum, so it must
  // be kept and compared as unsigned.
  value_c_ = 0x80000001u;
  value_d_ = 1;
  flag_j_ = 0;
  text_f_.Clear();
  flag_k_ = 0;
}

}  // namespace qz
