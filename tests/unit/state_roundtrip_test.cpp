// Every record a host can reach, with every field of its description (the
// fields the tables name, checked in record_fields_test.cpp) set to a value
// other than its default through its setter, saved, restored into another
// data center, found there again and compared field by field: a field that
// a save or a restore forgets fails here by name.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "channel/content_board.h"
#include "channel/function_holders.h"
#include "channel/hand_list.h"
#include "channel/live_info.h"
#include "channel/mic_list.h"
#include "channel/tgroup_channel.h"
#include "channel/video_lists.h"
#include "datacenter/data_center_object.h"
#include "frame/unknown_object.h"
#include "groups/official_account.h"
#include "groups/stage_property_info.h"
#include "groups/tgroup_simple_info.h"
#include "messages/notices.h"
#include "messages/recent_access.h"
#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"
#include "messages/verify_msg.h"
#include "participants/role_users.h"
#include "participants/tgroup_myself.h"
#include "participants/tgroup_user.h"
#include "people/colleague_user.h"
#include "people/friend_user.h"
#include "people/myself_user.h"
#include "people/session_records.h"
#include "programs/program_item.h"
#include "programs/program_manager.h"
#include "programs/program_topics.h"
#include "support/record_fields_check.h"

namespace {

using dctest::OtherValue;

// The sink SaveState writes through: `context` is the std::string passed beside it, and each call
// appends its piece at the end, so the snapshot may arrive in any number of calls. It always
// reports success, so a failed save in the test comes from elsewhere.
HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

using Object = qz::CUnknownObject<qz::CDataCenterObject>;

// Lets a unique_ptr hold a reference-counted object: the end of its scope gives back one reference
// instead of deleting the object outright.
struct Release {
  void operator()(Object* o) const { o->Release(); }
};
using Center = std::unique_ptr<Object, Release>;

// Takes the one reference that Release gives back, so every Center owns exactly one.
Center NewCenter() {
  Object* object = new Object();
  object->AddRef();
  return Center(object);
}

// Sets every described field of `record` to another value than it has,
// each field told apart by a running salt (the same salt for the same
// field every time, so two records set alike hold alike).
template <class R, class Obj>
void SetEveryField(Obj& record, unsigned& salt) {
  // The visitor gets each field's getter and setter as member pointers; the getter's return type
  // picks the branch below.
  R::VisitFields([&](const char*, auto get, auto set) {
    using T = decltype((record.*get)());
    // Raised before use and passed by reference through the whole test: the first field of the
    // first record gets 1, and the next record goes on where this one stopped, so equal fields of
    // two records still get different salts.
    ++salt;
    if constexpr (std::is_same<T, const char*>::value) {
      // Declared outside the setter call so that a text built in it is still there while the
      // setter reads the pointer.
      std::string keep;
      (record.*set)(OtherValue((record.*get)(), salt, &keep));
    } else {
      (record.*set)(OtherValue((record.*get)(), salt));
    }
  });
}

// A record as made in the saved data center and as found in the restored
// one, compared once the restore is done.
class Pairs {
 public:
  // Queues a comparison instead of making it, since the restored data center does not exist yet. R
  // is named by the caller because it appears in no argument. A null `saved` fails here and queues
  // nothing, and the test goes on with the next record.
  template <class R, class Obj, class Find>
  void Expect(const char* what, Obj* saved, Find find) {
    ASSERT_NE(saved, nullptr) << what;
    // Captures by copy, because the check runs long after this call has returned. The copy of
    // `saved` is a bare pointer: the record must stay alive in the saved data center until then.
    checks_.push_back([=](IDataCenter* restored) {
      Obj* found = find(restored);
      ASSERT_NE(found, nullptr) << what;
      // Both getters run now, at check time, so a saved record that a later step changed is
      // compared by what it holds at the end. The failure message reads like "friend.Name".
      R::VisitFields([&](const char* name, auto get, auto) {
        EXPECT_TRUE(qz::FieldValuesEqual((saved->*get)(), (found->*get)())) << what << "." << name;
      });
    });
  }
  void Check(IDataCenter* restored) {
    // A record that is not found ends its own check only; the ones after it still run.
    for (auto& check : checks_) check(restored);
  }

 private:
  // Each entry hides its record's types behind one signature, which lets records of unrelated
  // classes share the list.
  std::vector<std::function<void(IDataCenter*)>> checks_;
};

// Looks the channel up by its store key 40 in whichever data center is given, so one expression
// serves the saved and the restored side.
ITgroupChannel* Channel(IDataCenter* dc) { return dc->GetTgroupChannel(40); }

// Three steps whose order matters: make and fill every record, save and restore once, then
// compare. `saved` lives to the end of the test because the queued checks point into it.
TEST(StateRoundTrip, EveryDescribedFieldOfEveryRecordComesBack) {
  Center saved = NewCenter();
  IDataCenter* dc = saved.get();
  unsigned salt = 0;
  Pairs pairs;

  // Records found again by their store keys (kept even when the record's
  // own id field changes).
#define DC_RECORD(R, what, make, find)                                                   \
  do {                                                                                     \
    auto* record = make;                                                                   \
    if (record != nullptr) SetEveryField<R>(*record, salt);                                \
    pairs.Expect<R>(what, record, [](IDataCenter* d) { return find; });                  \
  } while (0)

  // The macro evaluates `make` once, so an Add call runs a single time. `find` sits in a lambda
  // that captures nothing: it can use only `d`, which keeps a lookup from reaching into the saved
  // data center by mistake.
  DC_RECORD(qz::CMySelfUser, "myself", dc->GetMyselfUser(), d->GetMyselfUser());
  DC_RECORD(qz::CNetworkRoutingParam, "routing", dc->GetNetworkRoutingParam(), d->GetNetworkRoutingParam());
  DC_RECORD(qz::CVoiceSession, "voice", dc->GetVoiceSession(), d->GetVoiceSession());
  DC_RECORD(qz::CFriendGroup, "friend group", dc->AddFriendGroup(3), d->GetFriendGroup(3));
  DC_RECORD(qz::CFriendUser, "friend", dc->AddFriend(3, 10), d->GetFriend(10));
  DC_RECORD(qz::CQZUser, "colleague", dc->AddQZUser(11), d->GetQZUser(11));
  DC_RECORD(qz::CWatchingUser, "watching user", dc->AddWatchingUser(12), d->GetWatchingUser(12));
  DC_RECORD(qz::CCompanyInfo, "company", dc->AddCompany(13, true), d->GetCompany(13));
  DC_RECORD(qz::CMedalConfigInfo, "medal", dc->AddMedalConfigInfo(14), d->GetMedalConfigInfo(14));
  DC_RECORD(qz::CEducationTask, "task", dc->AddEducationTask(15), d->GetEducationTask(15));
  DC_RECORD(qz::CRecentAccessUser, "recent", dc->AddRecentNotify(1), d->GetRecentAccessByType(4, 0));
  DC_RECORD(qz::CCommonNotice, "common notice", dc->AddCommonNotice(16), d->GetCommonNotice(16));
  DC_RECORD(qz::CSystemNotice, "system notice", dc->AddSystemNotice("k"), d->GetSystemNotice("k"));
  DC_RECORD(qz::CStagePropertyInfo, "stage property", dc->AddStagePropertyId(17), d->GetStagePropertyInfo(17));
  DC_RECORD(qz::CTgroupSimpleInfo, "group profile", dc->AddTgroupSimpleInfo(18), d->GetTgroupSimpleInfo(18, false));
  DC_RECORD(qz::COfficialAccount, "official account", dc->AddOfficialAccount(19), d->GetOfficialAccount(19));
  // The account it belongs to, 19, is made by the line before, and the lookup goes through the
  // restored account, then by 5.
  DC_RECORD(qz::CMessageOfficialAccountItem, "official-account message", dc->AddOfficialAccountMsg(19, 5, 6),
            d->GetOfficialAccount(19)->GetOfficialAccountMsg(5));
  // 7 << 32 is 0x700000000, whose low 32 bits are all zero: a key cut to 32 bits on the way would
  // become 0 and the lookup would miss. The group message below does the same with 8.
  DC_RECORD(qz::CMessageSingleItem, "single message", dc->AddSingleMsg(20, 7ull << 32),
            d->GetSingleMsg(20, 7ull << 32));
  DC_RECORD(qz::CMessageTgroupItem, "group message", dc->AddTgroupMsg(21, 8ull << 32), d->GetTgroupMsg(21, 8ull << 32));

  // The request id and the notify user are how the stores find these two:
  // they are set, then the rest.
  ITgroupVerifyMsg* verify = dc->AddTgroupVerifyMsg(22, 3, 99);
  SetEveryField<qz::CTgroupVerifyMsgItem>(*verify, salt);
  // Read after the fields are set, since the setters may have replaced the id. The macro's lookup
  // could not capture this value, so this record is compared by hand at the end.
  const uint64_t request = verify->GetRequestID();

  // The channel and everything it embeds or lists.
  ITgroupChannel* channel = dc->AddTgroupChannel(40);
  DC_RECORD(qz::CTgroupChannel, "channel", channel, Channel(d));
  DC_RECORD(qz::CTgroupMyself, "channel myself", Channel(dc)->GetMyself(), Channel(d)->GetMyself());
  DC_RECORD(qz::CTgroupUser, "roster user", Channel(dc)->AddChannelUser(41), Channel(d)->GetChannelUser(41));
  DC_RECORD(qz::CTgroupPptUser, "ppt holder", Channel(dc)->GetPptUser(), Channel(d)->GetPptUser());
  DC_RECORD(qz::CTgroupWBUser, "wb holder", Channel(dc)->GetWBUser(), Channel(d)->GetWBUser());
  DC_RECORD(qz::CTgroupDSUser, "ds holder", Channel(dc)->GetDSUser(), Channel(d)->GetDSUser());
  DC_RECORD(qz::CTgroupLSUser, "ls holder", Channel(dc)->GetLSUser(), Channel(d)->GetLSUser());
  DC_RECORD(qz::CTgroupVSUser, "vs holder", Channel(dc)->GetVSUser(), Channel(d)->GetVSUser());
  DC_RECORD(qz::CTgroupVFileUser, "vfile holder", Channel(dc)->GetVFileUser(), Channel(d)->GetVFileUser());
  DC_RECORD(qz::CTgroupVRUser, "vr holder", Channel(dc)->GetVRUser(), Channel(d)->GetVRUser());
  DC_RECORD(qz::CTgroupMPUser, "mp holder", Channel(dc)->GetMPUser(), Channel(d)->GetMPUser());
  DC_RECORD(qz::CTgroupACUser, "ac holder", Channel(dc)->GetACUser(), Channel(d)->GetACUser());
  DC_RECORD(qz::CTgroupChannelHandList, "hand-up list", Channel(dc)->GetHandupList(), Channel(d)->GetHandupList());
  DC_RECORD(qz::CTgroupHandUser, "hand-up user", Channel(dc)->GetHandupList()->AddHandupUser(42),
            Channel(d)->GetHandupList()->GetHandupUser(42));
  DC_RECORD(qz::CTgroupChannelMicList, "mic list", Channel(dc)->GetMicList(), Channel(d)->GetMicList());
  DC_RECORD(qz::CTgroupMicUser, "mic user", Channel(dc)->GetMicList()->AddMicUser(43), Channel(d)->GetMicList()->GetMicUser(43));
  // Found by position, as are the two kinds of invited users below: each list gets a single user
  // here, so it must be entry 0.
  DC_RECORD(qz::CTgroupDoubleVideoUser, "double-video user", Channel(dc)->GetDoubleVideoUserList()->AddDoubleVideoUser(44),
            Channel(d)->GetDoubleVideoUserList()->GetDoubleVideoUserAt(0));
  DC_RECORD(qz::CTgroupInvitedVideoUser, "invited video user", Channel(dc)->GetInvitedVideoUserList()->AddInvitedVideoUser(45),
            Channel(d)->GetInvitedVideoUserList()->GetInvitedVideoUserAt(0));
  DC_RECORD(qz::CTgroupInvitedMicUser, "invited mic user", Channel(dc)->GetInvitedMicUserList()->AddInvitedMicUser(46),
            Channel(d)->GetInvitedMicUserList()->GetInvitedMicUserAt(0));
  DC_RECORD(qz::CLiveInfoImpl, "live info", Channel(dc)->GetLiveInfo(), Channel(d)->GetLiveInfo());
  DC_RECORD(qz::CTgroupLecturer, "lecturer", Channel(dc)->GetLecturer(), Channel(d)->GetLecturer());
  // Added through the total list, which then holds a reference: an item without a holder is
  // retired and would be left out of the snapshot. The lookup by key is called on the concrete
  // manager, hence the cast.
  DC_RECORD(qz::CTgroupProgramItem, "programme item", Channel(dc)->GetProgramManager()->GetTotalProgramItemList()->AddProgramItem(47),
            static_cast<qz::CTgroupProgramManager*>(Channel(d)->GetProgramManager())->GetProgramItem(47));
#undef DC_RECORD

  std::string bytes;
  // Every record must be filled by now. A failed save or restore ends the test here, before any
  // comparison could report misleading differences.
  ASSERT_EQ(saved->SaveState(Append, &bytes), S_OK);
  Center restored = NewCenter();
  ASSERT_EQ(restored->RestoreState(bytes.data(), bytes.size()), S_OK);
  pairs.Check(restored.get());
  // Looked up by the id the saved request holds now, so this also checks that the restore files it
  // under that id.
  ITgroupVerifyMsg* found = restored->GetTgroupVerifyMsg(22, request);
  ASSERT_NE(found, nullptr);
  qz::CTgroupVerifyMsgItem::VisitFields([&](const char* name, auto get, auto) {
    EXPECT_TRUE(qz::FieldValuesEqual((verify->*get)(), (found->*get)())) << "verify request." << name;
  });
}

}  // namespace
