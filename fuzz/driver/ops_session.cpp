// Whole-store operations and the session values: clock, URL templates, flag
// tables, match patterns, stored texts and text lists.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "frame/class_factory.h"
#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// An identifier: mostly a made-up one, sometimes one the module knows.
GUID Identifier(Input& in) {
  switch (in.U8() % 8) {
    case 0: return IID_IUnknown;
    case 1: return IID_IClassFactory;
    case 2: return IID_IDataCenter;
    case 3: return CLSID_DataCenter;
    case 4: return IID_IDataCenterState;
    default: break;
  }
  GUID id;
  id.Data1 = in.U32();
  id.Data2 = in.U16();
  id.Data3 = in.U16();
  for (uint8_t& byte : id.Data4) byte = in.U8();
  return id;
}

// One stored text (a URL template or a stored text): its setter and getter.
struct UrlSlot {
  // The calling convention is part of the member pointer's type, so it has to be repeated here for
  // the table below to compile.
  void (STDMETHODCALLTYPE IDataCenter::*set)(const char*);
  const char* (STDMETHODCALLTYPE IDataCenter::*get)();
};
// Each row must pair a setter with the getter of the same text, because SetAndReadText takes both
// from one row and compares them.
const UrlSlot kUrls[] = {
    {&IDataCenter::SetTransferTokenUrl, &IDataCenter::GetTransferTokenUrl},
    {&IDataCenter::SetRefreshTokenUrl, &IDataCenter::GetRefreshTokenUrl},
    {&IDataCenter::SetClubAuthUrl, &IDataCenter::GetClubAuthUrl},
    {&IDataCenter::SetAccessTokenUrl, &IDataCenter::GetAccessTokenUrl},
    {&IDataCenter::SetStoredTextA, &IDataCenter::GetStoredTextA},
    {&IDataCenter::SetStoredTextB, &IDataCenter::GetStoredTextB},
};

// A set text reads back as stored; a null one changes nothing.
void SetAndReadText(Driver& d) {
  const UrlSlot& slot = kUrls[d.in.U8() % (sizeof kUrls / sizeof kUrls[0])];
  const char* before = (d.dc->*slot.get)();
  CheckText(before);
  // The old text is copied before the setter runs, so the check for a null text doesn't depend on
  // the earlier pointer staying valid.
  const std::string old = before;
  const char* text = d.in.Text();
  (d.dc->*slot.set)(text);
  const char* after = (d.dc->*slot.get)();
  CheckText(after);
  DCF_CHECK(std::string(after) == (text != nullptr ? std::string(text) : old));
}

// The match patterns as documented, with plain strings.
std::string Lowered(const char* text) {
  // The text must not be null, which the callers check first. Just the ASCII capitals change, so
  // bytes above 127 stay as they are and the locale has no say.
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// Every occurrence, left to right, going on after each value written. An
// empty name is left alone (taken literally it would never end).
void Substitute(std::string& pattern, const std::string& name, const std::string& value) {
  if (name.empty()) return;
  // Going on at the end of the written value keeps a value that contains its own name from being
  // expanded again: with name "a" and value "aa", "ba" becomes "baa" and the search resumes at 3.
  // Text that closes up around an empty value isn't rescanned either: removing "ab" from "aabb"
  // leaves "ab".
  for (std::size_t at = pattern.find(name); at != std::string::npos; at = pattern.find(name, at + value.size()))
    pattern.replace(at, name.size(), value);
}

// "$1$" splits the pattern into pieces, and each piece's first occurrence in the whole text must
// start after the start of the piece before it. Only starts are compared, so pieces may overlap:
// "ab$1$b" matches "ab", with starts 0 and 1. Callers begin with -1 so that a first piece at
// position 0 counts.
bool Matches(const std::string& pattern, const std::string& text, long long lower_bound) {
  const std::size_t dollar = pattern.find('$');
  // Only the first '$' is looked at. If "1$" doesn't follow it, the rest of the pattern is
  // searched for literally, including any later "$1$". A '$' at the very end is fine, as compare
  // accepts a position equal to the length.
  if (dollar != std::string::npos && pattern.compare(dollar + 1, 2, "1$") == 0) {
    const std::size_t at = text.find(pattern.substr(0, dollar));
    if (at == std::string::npos || static_cast<long long>(at) <= lower_bound) return false;
    // An empty piece is found at 0. In front it passes, so "$1$ab" needs "ab" to start at 1 or
    // later; at the end it can't exceed the previous start, so a pattern ending in "$1$" matches
    // nothing.
    return Matches(pattern.substr(dollar + 3), text, static_cast<long long>(at));
  }
  const std::size_t at = text.find(pattern);
  return at != std::string::npos && static_cast<long long>(at) > lower_bound;
}

void ClearAll(Driver& d) {
  if (d.in.Bool()) {
    d.dc->ClearAllData();
  } else {
    DCF_CHECK(d.dc->Uninit() == 0);
  }
  // The driver's own records follow only after the store has been cleared, and in the same way for
  // both calls, so later operations expect the same state from either.
  d.ClearedAll();
  d.TouchRemembered();  // what survives: the medals
}

const Op kOps[] = {
    [](Driver& d) { DCF_CHECK(d.dc->Init(d.in.U32()) == 0); },
    [](Driver& d) {
      // Any identifier gives the object itself with one more reference,
      // except IDataCenterState's, which gives its tear-off (sharing the
      // count, and handing the data center back) where there is one; a
      // null out-pointer gives E_POINTER and no reference.
      const GUID iid = Identifier(d.in);
      const bool null_out = d.in.U8() % 4 == 0;
      void* object = nullptr;
      const ULONG before = d.dc->AddRef() - 1;
      d.dc->Release();
      if (null_out) {
        DCF_CHECK(d.dc->QueryInterface(iid, nullptr) == E_POINTER);
        DCF_CHECK(d.dc->AddRef() == before + 1);
      } else {
        DCF_CHECK(d.dc->QueryInterface(iid, &object) == S_OK);
        if (iid == IID_IDataCenterState && object != d.dc) {
          void* back = nullptr;
          DCF_CHECK(static_cast<IDataCenterState*>(object)->QueryInterface(IID_IDataCenter, &back) == S_OK && back == d.dc);
          DCF_CHECK(d.dc->Release() == before + 1);
        } else {
          DCF_CHECK(object == d.dc);
        }
        DCF_CHECK(d.dc->AddRef() == before + 2);
        DCF_CHECK(d.dc->Release() == before + 1);
      }
      DCF_CHECK(d.dc->Release() == before);
    },
    [](Driver& d) {
      // The module's entry and the factory, each with a null or a real
      // out-pointer: a refused identifier is refused first, then a null
      // out-pointer; only a real one gets an object (the sanitizer sees any
      // object made and dropped on the way).
      const GUID clsid = d.in.Bool() ? CLSID_DataCenter : Identifier(d.in);
      const GUID iid = d.in.Bool() ? IID_IClassFactory : Identifier(d.in);
      const bool known = clsid == CLSID_DataCenter && iid == IID_IClassFactory;
      if (d.in.Bool()) {
        DCF_CHECK(qz::GetClassObject(clsid, iid, nullptr) == (known ? E_POINTER : E_NOTIMPL));
        return;
      }
      IClassFactory* factory = nullptr;
      const HRESULT got = qz::GetClassObject(clsid, iid, reinterpret_cast<void**>(&factory));
      DCF_CHECK(got == (known ? S_OK : E_NOTIMPL));
      if (factory == nullptr) {
        DCF_CHECK(!known);
        return;
      }
      const GUID wanted = d.in.Bool() ? IID_IDataCenter : Identifier(d.in);
      // CreateInstance judges the identifier before the pointer, so a null pointer gives E_POINTER
      // just for the wanted interface. QueryInterface below gives E_POINTER for any identifier.
      const HRESULT refused = wanted == IID_IDataCenter ? E_POINTER : E_NOTIMPL;
      DCF_CHECK(factory->CreateInstance(nullptr, wanted, nullptr) == refused);
      DCF_CHECK(factory->QueryInterface(wanted, nullptr) == E_POINTER);
      if (d.in.Bool()) {
        IDataCenter* center = nullptr;
        if (factory->CreateInstance(nullptr, wanted, reinterpret_cast<void**>(&center)) == S_OK) {
          DCF_CHECK(center != nullptr && center != d.dc);
          // The new object must be separate from the store under test and hold a single reference,
          // so one Release ends it.
          DCF_CHECK(center->Release() == 0);
        }
      }
      // Reaching zero here also shows that the calls above left no extra reference on the factory.
      DCF_CHECK(factory->Release() == 0);
    },
    ClearAll,
    [](Driver& d) { d.SaveAndRestore(); },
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
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The fallback varies with the input, so an answer that ignores it for an unknown id can't
      // pass by matching a constant.
      const uint8_t fallback = d.in.Byte();
      const auto& flags = d.state->id_flags;
      const auto found = flags.find(id);
      DCF_CHECK(d.dc->GetIdFlag(id, fallback) == (found != flags.end() ? found->second : fallback));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint8_t value = d.in.Byte();
      d.dc->SetIdFlag(id, value);
      d.state->id_flags[id] = value;
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.dc->RemoveIdFlag(id);
      d.state->id_flags.erase(id);
    },
    [](Driver& d) {
      std::vector<uint32_t> ids(d.in.Count() % 20);
      for (uint32_t& id : ids) id = d.in.Id();
      // The result counts the ids as given, duplicates included: 7, 7, 9 must return 3 although
      // the model ends up with two entries. An empty list returns 0 and still drops the earlier
      // marks.
      DCF_CHECK(d.dc->ResetMarkedIds(ids) == ids.size());
      d.state->marked_ids.clear();
      for (uint32_t id : ids) d.state->marked_ids[id] = 1;
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const auto& marked = d.state->marked_ids;
      const auto found = marked.find(id);
      DCF_CHECK(d.dc->GetMarkedIdFlag(id) == (found != marked.end() ? found->second : 0));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint8_t value = d.in.Byte();
      d.dc->SetMarkedIdFlag(id, value);
      d.state->marked_ids[id] = value;
    },
    [](Driver& d) {
      const char* text = d.in.Text();
      DCF_CHECK(d.dc->IsMatchPattern(text) == MatchesAnyPattern(*d.state, text));
    },
    [](Driver& d) {
      d.dc->ClearMatchPattern();
      d.state->patterns.clear();
    },
    [](Driver& d) {
      const char* text = d.in.Text();
      d.dc->AddMatchPattern(text);
      // The length is taken before variables are filled in: "abcd" is dropped even if a variable
      // would lengthen it, while "abcde" is kept.
      if (text == nullptr || std::strlen(text) < 5) return;
      std::string pattern = Lowered(text);
      for (const auto& variable : d.state->pattern_variables) Substitute(pattern, variable.first, variable.second);
      d.state->patterns.push_back(pattern);
    },
    [](Driver& d) {
      // Short values: a long value for a one-letter name multiplies every
      // pattern's length, which is the host's choice, not a fault.
      const char* name = d.in.Text();
      std::string value;
      const uint32_t length = d.in.U8() % 8;
      // A zero byte may land in the value. Both the store and the model receive it through the
      // same C string, so both see it end there.
      for (uint32_t i = 0; i < length; ++i) value.push_back(static_cast<char>(d.in.U8()));
      const char* given = d.in.Bool() ? nullptr : value.c_str();
      d.dc->SetMatchPatternVariable(name, given);
      if (name == nullptr || given == nullptr) return;
      const std::string lowered_name = Lowered(name);
      const std::string lowered_value = Lowered(given);
      // Patterns already stored are rewritten at once; the variable is also recorded for patterns
      // added later. Names and values are lowered because the stored patterns are.
      for (std::string& pattern : d.state->patterns) Substitute(pattern, lowered_name, lowered_value);
      // Using emplace means that setting a name again doesn't overwrite the value recorded first,
      // although the stored patterns above were just given the new one.
      d.state->pattern_variables.emplace(lowered_name, lowered_value);
    },
    [](Driver& d) {
      const char* text = d.in.Text();
      const bool a = d.in.Bool();
      if (a) {
        d.dc->AddTextListA(text);
      } else {
        d.dc->AddTextListB(text);
      }
      if (text != nullptr) (a ? d.state->text_list_a : d.state->text_list_b).push_back(text);
      // Both counts are checked after either add, so a text that lands in the wrong list is
      // noticed. Duplicates count again, and a null text adds nothing.
      DCF_CHECK(d.dc->GetTextListACount() == d.state->text_list_a.size());
      DCF_CHECK(d.dc->GetTextListBCount() == d.state->text_list_b.size());
    },
    [](Driver& d) {
      d.dc->ClearTextLists();
      d.state->text_list_a.clear();
      d.state->text_list_b.clear();
    },
    [](Driver& d) {
      const char* text = d.in.Text();
      const bool a = d.in.Bool();
      const std::vector<std::string>& list = a ? d.state->text_list_a : d.state->text_list_b;
      // The null test must come first, since a std::string can't be built from null. Unlike the
      // patterns, list entries are compared whole and with their case.
      const bool listed = text != nullptr && std::find(list.begin(), list.end(), std::string(text)) != list.end();
      DCF_CHECK((a ? d.dc->IsInTextListA(text) : d.dc->IsInTextListB(text)) == listed);
    },
};

}  // namespace

bool MatchesAnyPattern(const Driver::State& s, const char* text) {
  if (text == nullptr) return false;
  const std::string lowered = Lowered(text);
  for (const std::string& pattern : s.patterns)
    if (Matches(pattern, lowered, -1)) return true;
  return false;
}

Family SessionOps() { return Family{"session", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
