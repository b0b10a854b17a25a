// Whole-store operations and the session values: clock, URL templates, flag
// tables, match patterns, stored texts and text lists.
#include <map>
#include <string>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// Every slot here is built; the flag stays for slots still to come.
constexpr bool kStoredTextsBuilt = true;

// One URL template: its setter and getter.
struct UrlSlot {
  void (STDMETHODCALLTYPE IDataCenter::*set)(const char*);
  const char* (STDMETHODCALLTYPE IDataCenter::*get)();
  bool modelled;
};
const UrlSlot kUrls[] = {
    {&IDataCenter::SetTransferTokenUrl, &IDataCenter::GetTransferTokenUrl, true},
    {&IDataCenter::SetRefreshTokenUrl, &IDataCenter::GetRefreshTokenUrl, true},
    {&IDataCenter::SetClubAuthUrl, &IDataCenter::GetClubAuthUrl, true},
    {&IDataCenter::SetAccessTokenUrl, &IDataCenter::GetAccessTokenUrl, true},
    {&IDataCenter::SetStoredTextA, &IDataCenter::GetStoredTextA, kStoredTextsBuilt},
    {&IDataCenter::SetStoredTextB, &IDataCenter::GetStoredTextB, kStoredTextsBuilt},
};

// A set text reads back as stored; a null one changes nothing.
void SetAndReadText(Driver& d) {
  const UrlSlot& slot = kUrls[d.in.U8() % (sizeof kUrls / sizeof kUrls[0])];
  const char* before = (d.dc->*slot.get)();
  CheckText(before);
  const std::string old = before;
  const char* text = d.in.Text();
  (d.dc->*slot.set)(text);
  const char* after = (d.dc->*slot.get)();
  CheckText(after);
  if (slot.modelled) DCF_CHECK(std::string(after) == (text != nullptr ? std::string(text) : old));
}

void ClearAll(Driver& d) {
  if (d.in.Bool()) {
    d.dc->ClearAllData();
  } else {
    DCF_CHECK(d.dc->Uninit() == 0);
  }
  d.ClearedAll();
}

const Op kOps[] = {
    [](Driver& d) { DCF_CHECK(d.dc->Init(d.in.U32()) == 0); },
    ClearAll,
    [](Driver& d) { d.dc->ResetAllUserStatus(); },
    [](Driver& d) { d.dc->ResetAllHistoryGetFlag(); },
    [](Driver& d) { (void)d.dc->GetMyselfUser(); },
    [](Driver& d) { (void)d.dc->GetNetworkRoutingParam(); },
    [](Driver& d) { (void)d.dc->GetVoiceSession(); },
    [](Driver& d) { d.dc->SetServerTime(d.in.U32()); },
    [](Driver& d) { (void)d.dc->GetServerTime(); },
    [](Driver& d) {
      const int8_t zone = d.dc->GetTimeZone();
      DCF_CHECK(zone >= -12 && zone <= 12);
    },
    SetAndReadText,
    [](Driver& d) { (void)d.dc->GetIdFlag(d.in.Id(), d.in.Byte()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint8_t value = d.in.Byte();
      d.dc->SetIdFlag(id, value);
    },
    [](Driver& d) { d.dc->RemoveIdFlag(d.in.Id()); },
    [](Driver& d) {
      std::vector<uint32_t> ids(d.in.Count() % 20);
      for (uint32_t& id : ids) id = d.in.Id();
      const uint32_t n = d.dc->ResetMarkedIds(ids);
      (void)n;
    },
    [](Driver& d) { (void)d.dc->GetMarkedIdFlag(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->SetMarkedIdFlag(id, d.in.Byte());
    },
    [](Driver& d) { (void)d.dc->IsMatchPattern(d.in.Text()); },
    [](Driver& d) { d.dc->ClearMatchPattern(); },
    [](Driver& d) { d.dc->AddMatchPattern(d.in.Text()); },
    [](Driver& d) {
      // Short values: a long value for a one-letter name multiplies every
      // pattern's length, which is the host's choice, not a fault.
      const char* name = d.in.Text();
      std::string value;
      const uint32_t length = d.in.U8() % 8;
      for (uint32_t i = 0; i < length; ++i) value.push_back(static_cast<char>(d.in.U8()));
      d.dc->SetMatchPatternVariable(name, d.in.Bool() ? nullptr : value.c_str());
    },
    [](Driver& d) {
      const char* text = d.in.Text();
      if (d.in.Bool()) {
        d.dc->AddTextListA(text);
      } else {
        d.dc->AddTextListB(text);
      }
    },
    [](Driver& d) { (void)d.dc->GetTextListACount(); },
    [](Driver& d) { (void)d.dc->GetTextListBCount(); },
    [](Driver& d) { d.dc->ClearTextLists(); },
    [](Driver& d) { (void)d.dc->IsInTextListA(d.in.Text()); },
    [](Driver& d) { (void)d.dc->IsInTextListB(d.in.Text()); },
};

}  // namespace

Family SessionOps() { return Family{"session", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
