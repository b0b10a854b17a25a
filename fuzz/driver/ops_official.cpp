// Official accounts and their messages, compared with a plain map of
// message ids and the documented range queries walked step by step; and
// the group verify requests, compared with a plain multimap searched from
// the front (the store keeps an index by request id).
#include <algorithm>
#include <map>
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

using AccountModel = std::map<uint32_t, IOfficialAccountMsg*>;
using Msgs = std::vector<IOfficialAccountMsg*>;

// Mostly one of 0, 10, up to 70, so ids meet often and have gaps between them for range bounds to
// fall near; 16 byte values in 256 give any 32-bit id instead.
uint32_t MsgId(Input& in) { return in.U8() < 240 ? (in.U8() % 8) * 10 : in.U32(); }

// Walks down from the highest id, so the cap keeps the newest messages in both orders; ascending
// only reverses the result. Ids 10, 20, 30, 40 with cap 2 give 40, 30 descending and 30, 40
// ascending.
Msgs Latest(const AccountModel& m, uint32_t cap, bool desc) {
  Msgs out;
  for (auto it = m.rbegin(); it != m.rend() && out.size() < cap; ++it) out.push_back(it->second);
  if (!desc) std::reverse(out.begin(), out.end());
  return out;
}
// Keeps ids strictly below `low` or strictly above `high`. The cap applies from the end where the
// walk starts, so the two directions can keep different messages: ids 10 to 50 in tens, low 20,
// high 30 and cap 2 give 10, 40 ascending but 50, 40 descending. With low above high, each id
// passes.
Msgs Outside(const AccountModel& m, uint32_t low, uint32_t high, uint32_t cap, bool desc) {
  Msgs out;
  auto outside = [&](uint32_t id) { return id < low || id > high; };
  if (desc) {
    for (auto it = m.rbegin(); it != m.rend() && out.size() < cap; ++it)
      if (outside(it->first)) out.push_back(it->second);
  } else {
    for (auto it = m.begin(); it != m.end() && out.size() < cap; ++it)
      if (outside(it->first)) out.push_back(it->second);
  }
  return out;
}
// The bound itself is included, and the cap keeps the messages nearest to it in both orders. Ids
// 10, 20, 30, 40 with bound 30 and cap 2 give 30, 20 descending and 20, 30 ascending.
Msgs Before(const AccountModel& m, uint32_t bound, uint32_t cap, bool desc) {
  Msgs out;
  for (auto it = m.rbegin(); it != m.rend() && out.size() < cap; ++it)
    if (it->first <= bound) out.push_back(it->second);
  if (!desc) std::reverse(out.begin(), out.end());
  return out;
}

void Same(const Msgs& expected, uint32_t got, const OutArray<IOfficialAccountMsg*>& out) {
  out.Verify(got);
  // With a null array there are no contents to compare, and the count is left to Verify alone.
  if (out.null()) return;
  DCF_CHECK(got == expected.size());
  for (uint32_t i = 0; i < got && i < expected.size(); ++i) DCF_CHECK(out[i] == expected[i]);
}

void CompareAccount(IOfficialAccount* account, const AccountModel& model) {
  DCF_CHECK(account->GetOfficialAccountMsgCount() == model.size());
  DCF_CHECK(account->GetLastOfficialAccountMsg() == (model.empty() ? nullptr : model.rbegin()->second));
  // Looks up by the id a message was filed under, the map key, and not by the id the message
  // itself reports.
  for (const auto& entry : model) DCF_CHECK(account->GetOfficialAccountMsg(entry.first) == entry.second);
}

// Verify requests of one tgroup, in key order and, within a key, in the
// order they came.
using VerifyModel = std::multimap<int64_t, ITgroupVerifyMsg*>;

// Takes the first match in model order: the lowest key, and within one key the earliest added.
// Request ids are read from the messages, so a renumbered request is found under its new id.
ITgroupVerifyMsg* FindRequest(const VerifyModel& model, uint64_t request) {
  for (const auto& entry : model)
    if (entry.second->GetRequestID() == request) return entry.second;
  return nullptr;
}

// Mostly 0 to 5, so requests often repeat an id already in use, including 0.
uint64_t RequestId(Input& in) { return in.U8() < 240 ? in.U8() % 6 : in.U64(); }

const Op kOps[] = {
    // An account's messages through the account itself.
    [](Driver& d) {
      uint32_t account_id = 0;
      IOfficialAccount* account = d.state->accounts.Pick(d.in.U8(), &account_id);
      if (account == nullptr) return;
      AccountModel& model = d.state->account_msgs[account];
      const uint32_t id = MsgId(d.in);
      const uint32_t time = d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8();
      const bool through_store = d.in.Bool();
      // Both routes must reach the same account: one goes through the store by account id, the
      // other through the account object.
      IOfficialAccountMsg* msg = through_store ? d.dc->AddOfficialAccountMsg(account_id, id, time)
                                               : account->AddOfficialAccountMsg(id, time);
      DCF_CHECK(msg != nullptr);
      auto known = model.find(id);
      if (known != model.end()) {
        // Adding a known id must return the message already held. The time is checked only for a
        // new message, as this add may carry a different time.
        DCF_CHECK(known->second == msg);
      } else {
        model[id] = msg;
        DCF_CHECK(msg->GetMessageTime() == time);
      }
      if (d.in.Bool()) msg->AddAccountMsgItem(d.in.Text(), d.in.Text(), d.in.Text());
      CompareAccount(account, model);
    },
    [](Driver& d) {
      uint32_t account_id = 0;
      IOfficialAccount* account = d.state->accounts.Pick(d.in.U8(), &account_id);
      if (account == nullptr) return;
      AccountModel& model = d.state->account_msgs[account];
      // The bounds are drawn independently, so `a` may be above `b`.
      const uint32_t a = MsgId(d.in), b = MsgId(d.in);
      OutArray<IOfficialAccountMsg*> out(d.in);
      const uint32_t cap = out.capacity();
      switch (d.in.U8() % 8) {
        case 0: Same(Latest(model, cap, false), account->GetLatestOfficialAccountMsgs(out.data(), cap), out); break;
        case 1: Same(Latest(model, cap, true), account->GetLatestOfficialAccountMsgsDesc(out.data(), cap), out); break;
        case 2: Same(Outside(model, a, b, cap, false), account->GetOfficialAccountMsgOutside(a, b, out.data(), cap), out); break;
        case 3: Same(Outside(model, a, b, cap, true), account->GetOfficialAccountMsgOutsideDesc(a, b, out.data(), cap), out); break;
        case 4: Same(Before(model, a, cap, false), account->GetOfficialAccountMsgBefore(a, out.data(), cap), out); break;
        case 5: Same(Before(model, a, cap, true), account->GetOfficialAccountMsgBeforeDesc(a, out.data(), cap), out); break;
        // The store's version of this query is compared with the descending order.
        case 6: Same(Outside(model, a, b, cap, true), d.dc->GetOfficialAccountMsgOutside(account_id, a, b, out.data(), cap), out); break;
        default: {
          const bool desc = d.in.Bool();
          // This call takes the array before the bound, unlike the account's own version.
          Same(Before(model, a, cap, desc), d.dc->GetOfficialAccountMsgBefore(account_id, out.data(), a, cap, desc), out);
          break;
        }
      }
    },
    [](Driver& d) {
      uint32_t account_id = 0;
      IOfficialAccount* account = d.state->accounts.Pick(d.in.U8(), &account_id);
      if (account == nullptr) return;
      AccountModel& model = d.state->account_msgs[account];
      const uint32_t id = MsgId(d.in);
      switch (d.in.U8() % 6) {
        case 5: {
          // A run of ids long enough to fill several leaves of the account's
          // tree, so that pages and ranges cross from leaf to leaf.
          const uint32_t run = 65 + d.in.U8();
          // The run is 65 to 320 ids long. Comparing next - id avoids an overflowing end value,
          // and stopping at UINT32_MAX keeps ++next from wrapping to 0: starting three below the
          // maximum adds just three ids.
          for (uint32_t next = id; next - id < run && next != UINT32_MAX; ++next) {
            IOfficialAccountMsg* msg = account->AddOfficialAccountMsg(next, next);
            DCF_CHECK(msg != nullptr);
            // For an id already present, emplace keeps the earlier pointer, so the comparison
            // below fails if the account replaced the message.
            model.emplace(next, msg);
          }
          break;
        }
        case 0:
          // Removal and clearing also go through either the account or the store, with the same
          // effect expected on the model.
          if (d.in.Bool()) account->RemoveOfficialAccountMsg(id); else d.dc->RemoveOfficialAccountMsg(account_id, id);
          model.erase(id);
          break;
        case 1:
          if (d.in.Bool()) account->ClearOfficialAccountMsg(); else d.dc->ClearOfficialAccountMsg(account_id);
          model.clear();
          break;
        case 2:
          // A message renumbered by the host stays filed under its old id.
          if (!model.empty()) std::next(model.begin(), d.in.U8() % model.size())->second->SetAccountMsgID(MsgId(d.in));
          break;
        case 3: {
          IOfficialAccountMsg* msg = account->GetOfficialAccountMsg(id);
          if (msg == nullptr) break;
          msg->SetAccountMsgText1(d.in.Text());
          CheckText(msg->GetAccountMsgItemText1(d.in.U8() % 4 == 0 ? d.in.U32() : d.in.U8() % 3), true);
          msg->SetAccountMsgItemText2(d.in.U8() % 3, d.in.Text());
          if (d.in.Bool()) msg->ClearAccountMsgItems();
          break;
        }
        default:
          account->SetOfficialAccountTextA(d.in.Text());
          account->SetLatestMsgTime(d.in.U32());
          break;
      }
      CompareAccount(account, model);
      DCF_CHECK(d.dc->GetOfficialAccountMsgCount(account_id) == model.size());
    },
    // Group verify requests.
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t key = d.in.Key();
      const uint64_t request = RequestId(d.in);
      VerifyModel& model = d.state->verify[tgroup];
      // The answer is taken from the model before the add, so it rests on the requests held up to
      // then.
      ITgroupVerifyMsg* known = FindRequest(model, request);
      ITgroupVerifyMsg* msg = d.dc->AddTgroupVerifyMsg(tgroup, key, request);
      DCF_CHECK(msg != nullptr);
      if (known != nullptr) {
        DCF_CHECK(msg == known);
      } else {
        // The key is ordered as a signed number, so one with the top bit set sorts before 0. Equal
        // keys keep their order of arrival, as multimap inserts after existing equals.
        model.emplace(static_cast<int64_t>(key), msg);
        DCF_CHECK(msg->GetRequestID() == request && msg->GetMessageTime() == key && msg->GetVerifyTgroupID() == tgroup);
      }
    },
    [](Driver& d) {
      const uint32_t tgroup = d.in.Id();
      const uint64_t request = RequestId(d.in);
      auto model = d.state->verify.find(tgroup);
      ITgroupVerifyMsg* expected =
          request == 0 || model == d.state->verify.end() ? nullptr : FindRequest(model->second, request);
      DCF_CHECK(d.dc->GetTgroupVerifyMsg(tgroup, request) == expected);
    },
    [](Driver& d) {
      // The host renumbers a request: look-ups by request id must follow.
      auto it = d.state->verify.find(d.in.Id());
      if (it == d.state->verify.end() || it->second.empty()) return;
      ITgroupVerifyMsg* msg = std::next(it->second.begin(), d.in.U8() % it->second.size())->second;
      if (d.in.U8() % 3 == 0) {
        msg->SetVerifyText1(d.in.Text());
        CheckText(msg->GetVerifyText8());
      } else {
        // The message stays under its old key in the model. If two requests now share an id, the
        // one earlier in key order is expected.
        msg->SetRequestID(RequestId(d.in));
      }
    },
    [](Driver& d) {
      const uint32_t user = d.in.Id();
      IWatchedByNotifyMsg* msg = d.dc->AddWatchedByNotifyMsg(user, d.in.Key());
      DCF_CHECK(msg != nullptr && msg->GetNotifyUserID() == user);
      msg->SetNotifyFlag(d.in.Byte());
    },
    // Notices, stage properties and medals through their own interfaces.
    [](Driver& d) {
      const char* key = d.in.Text();
      ISysNotice* notice = d.dc->GetSystemNotice(key);
      if (notice == nullptr) return;
      // A notice's own key may change; it stays filed under the old one.
      if (d.in.Bool()) notice->SetSysNoticeKey(d.in.Text());
      notice->SetSysNoticeText1(d.in.Text());
      CheckText(notice->GetSysNoticeKey());
      DCF_CHECK(d.dc->GetSystemNotice(key) == notice);
    },
    [](Driver& d) {
      // Each of the four picks may give null; its block is then skipped along with the input it
      // would have drawn.
      if (ICommonNotice* notice = d.state->common_notices.Pick(d.in.U8())) {
        notice->SetNoticeText1(d.in.Text());
        notice->SetNoticeID(d.in.Id());
        CheckText(notice->GetNoticeText5());
      }
      if (IStagePropertyInfo* info = d.state->properties.Pick(d.in.U8())) {
        info->SetStagePropertyTextA(d.in.Text());
        CheckText(info->GetStagePropertyTextG());
      }
      if (IMedalConfigInfo* medal = d.state->medals.Pick(d.in.U8())) {
        medal->SetMedalName(d.in.Text());
        medal->SetMedalIconUrl(d.in.Text());
      }
      if (IEducationTask* task = d.state->tasks.Pick(d.in.U8())) {
        task->SetTaskFirstValue(d.in.Text(), d.in.U32());
        (void)task->GetTaskSecondValue(d.in.Text());
      }
    },
};

}  // namespace

Family OfficialOps() { return Family{"official", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
