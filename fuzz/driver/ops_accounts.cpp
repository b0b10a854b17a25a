// Official accounts and their messages, medals and stage properties.
#include <vector>

#include "fuzz/driver/driver.h"
#include "fuzz/driver/state.h"

namespace dcfuzz {
namespace {

// Exercises official accounts, their messages, stage properties and medals. An entry decodes its
// arguments from d.in and calls the data center through d.dc; entries that add or clear entities
// also update the models in d.state. Message models are keyed by account pointer, not by id, so an
// entry that touches them first looks the account up. AccountOps wraps the table into the family
// named "accounts".
const Op kOps[] = {
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->accounts.Added(id, d.dc->AddOfficialAccount(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The result goes to the model without a null check, so Looked has to cope with an id that
      // is not there.
      d.state->accounts.Looked(id, d.dc->GetOfficialAccount(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The message model hangs on the account's pointer, so the pointer has to be fetched while
      // the id still leads to it, before the removal.
      if (IOfficialAccount* account = d.dc->GetOfficialAccount(id)) d.state->account_msgs.erase(account);
      d.dc->RemoveOfficialAccount(id);
      d.state->accounts.Forget(id);
    },
    [](Driver& d) {
      d.dc->RemoveAllOfficialAccount();
      d.state->accounts.Clear();
      d.state->account_msgs.clear();
      d.TouchRemembered();
    },
    [](Driver& d) { (void)d.dc->GetOfficialAccountCount(); },
    [](Driver& d) {
      OutArray<IOfficialAccount*> out(d.in);
      out.Verify(d.dc->GetAllOfficialAccount(out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint32_t message = d.in.Id();
      IOfficialAccountMsg* msg = d.dc->AddOfficialAccountMsg(id, message, d.in.Seq());
      IOfficialAccount* account = d.dc->GetOfficialAccount(id);
      // A message comes back exactly when the account exists: an unknown account must give null,
      // and a known one must give a message even for a repeated message id.
      DCF_CHECK((msg != nullptr) == (account != nullptr));
      // The message models go by account, which a restore finds by its id.
      d.state->accounts.Looked(id, account);
      if (msg != nullptr) d.state->account_msgs[account].emplace(message, msg);
    },
    [](Driver& d) { (void)d.dc->GetLastOfficialAccountMsg(d.in.Id()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      // The two declarators are evaluated in order, so low takes its bytes first. Nothing sorts
      // them: low may exceed high.
      const uint32_t low = d.in.Seq(), high = d.in.Seq();
      OutArray<IOfficialAccountMsg*> out(d.in);
      out.Verify(d.dc->GetOfficialAccountMsgOutside(id, low, high, out.data(), out.capacity()));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint32_t bound = d.in.Seq();
      OutArray<IOfficialAccountMsg*> out(d.in);
      const bool variant = d.in.Bool();
      // The array comes before the bound here, unlike in GetOfficialAccountMsgOutside.
      out.Verify(d.dc->GetOfficialAccountMsgBefore(id, out.data(), bound, out.capacity(), variant));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      (void)d.dc->GetOfficialAccountMsg(id, d.in.Id());
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      const uint32_t message = d.in.Id();
      if (IOfficialAccount* account = d.dc->GetOfficialAccount(id)) {
        d.state->accounts.Looked(id, account);
        d.state->account_msgs[account].erase(message);
      }
      // Runs for an unknown account too, so the call is also tried with ids that lead nowhere.
      d.dc->RemoveOfficialAccountMsg(id, message);
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      if (IOfficialAccount* account = d.dc->GetOfficialAccount(id)) {
        d.state->accounts.Looked(id, account);
        // Empties the account's message model but keeps its entry; removing the account erases the
        // entry itself.
        d.state->account_msgs[account].clear();
      }
      d.dc->ClearOfficialAccountMsg(id);
    },
    [](Driver& d) { (void)d.dc->GetOfficialAccountMsgCount(d.in.Id()); },

    // Stage properties.
    [](Driver& d) { d.dc->SetStagePropertyText(d.in.Text()); },
    [](Driver& d) { CheckText(d.dc->GetStagePropertyText()); },
    [](Driver& d) { d.dc->SetStagePropertyTag(d.in.Text()); },
    [](Driver& d) { (void)d.dc->IsSameStagePropertyTag(d.in.Text()); },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->properties.Added(id, d.dc->AddStagePropertyId(id));
    },
    [](Driver& d) { (void)d.dc->GetStagePropertyInfo(d.in.Id()); },
    [](Driver& d) { (void)d.dc->GetStagePropertyIdCount(); },
    [](Driver& d) {
      OutArray<IStagePropertyInfo*> out(d.in);
      out.Verify(d.dc->GetAllStagePropertyInfo(out.data(), out.capacity()));
    },
    [](Driver& d) {
      d.dc->ClearStagePropertyId();
      d.state->properties.Clear();
    },

    // Medals (kept across ClearAllData).
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->medals.Added(id, d.dc->AddMedalConfigInfo(id));
    },
    [](Driver& d) {
      const uint32_t id = d.in.Id();
      d.state->medals.Looked(id, d.dc->GetMedalConfigInfo(id));
    },
};

}  // namespace

// The bounds come from the array, so a new entry needs no count changed.
Family AccountOps() { return Family{"accounts", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
