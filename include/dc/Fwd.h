/// @file
/// Forward declarations of every interface of the data center, so that each
/// subsystem header can name the others' pointer types without including
/// them, and the macro that places an interface's destructor entry.
///
/// Every operation uses the COM calling convention (STDMETHODCALLTYPE:
/// __stdcall on 32-bit x86, the platform's one convention elsewhere), so
/// that Visual C++, GCC, Clang and a C caller pass arguments the same way.
/// The one exception is the variadic CheckPermissions, which C requires to
/// be __cdecl (the caller pops what it pushed).
#ifndef DATACENTER_DC_FWD_H_
#define DATACENTER_DC_FWD_H_

#include "dc/Com.h"

/// DC_DESTRUCTOR_ENTRY(Interface) marks the one table entry where an
/// interface has its destructor. Visual C++ gives a virtual destructor one
/// entry; the Itanium C++ ABI (GCC, Clang, MinGW-w64) gives it two, which
/// would move every later operation one slot on. So Visual C++ sees the
/// destructor there and every other compiler one placeholder entry
/// (`InterfaceDestructor`, which does nothing) and a destructor that is not
/// virtual. Both are protected: a host never deletes an entity nor calls
/// the placeholder; the library destroys each entity through its own type.
#if defined(_MSC_VER)
#define DC_DESTRUCTOR_ENTRY(Interface) \
 protected:                            \
  virtual ~Interface() {}              \
                                       \
 public:
#else
#define DC_DESTRUCTOR_ENTRY(Interface)                     \
 public:                                                   \
  virtual void STDMETHODCALLTYPE Interface##Destructor() {} \
                                                           \
 protected:                                                \
  ~Interface() {}                                          \
                                                           \
 public:
#endif

struct IUser;
struct IFriendUser;
struct IFriendGroup;
struct IMyselfUser;
struct IQzClassUser;
struct IQZUser;
struct ICompany;
struct IWatchingUser;
struct IMedalConfigInfo;
struct IEducationTask;
struct INetworkRoutingParam;
struct IVoiceSession;
struct IMessage;
struct IExDataInfo;
struct IChatMsg;
struct ISingleMsg;
struct ITgroupMsg;
struct IOfficialAccountMsg;
struct ITgroupVerifyMsg;
struct IRequest;
struct IWatchedByNotifyMsg;
struct INotice;
struct ICommonNotice;
struct ISysNotice;
struct IRecentAccess;
struct ITgroupSimpleInfo;
struct IOfficialAccount;
struct IStagePropertyInfo;
struct ITgroupChannel;
struct ITGroupHandupList;
struct ITGroupMicList;
struct ITgroupMicListOrderInfo;
struct ITgroupDoubleVideoUserList;
struct ITgroupInvitedVideoUserList;
struct ITgroupInvitedMicUserList;
struct ITgroupLiveInfo;
struct ITgroupContentBoard;
struct ITgroupBoardItemInfo;
struct ITgroupUserBasePorfile;
struct ITgroupUser;
struct ITgroupMyself;
struct ITgroupLSUser;
struct ITgroupPptUser;
struct ITgroupWBUser;
struct ITgroupDSUser;
struct ITgroupVSUser;
struct ITgroupVFileUser;
struct ITgroupVRUser;
struct ITgroupMPUser;
struct ITgroupACUser;
struct ITgroupHandupListUser;
struct ITgroupMicListUser;
struct ITgroupDoubleVideoUser;
struct ITgroupInvitedVideoUser;
struct ITgroupInvitedMicUser;
struct ITgroupLecturer;
struct ITgroupProgramManager;
struct ITgroupProgramItemMgr;
struct ITgroupProgramItem;
struct ITgroupRecentProgramItemList;
struct ITgroupTotalProgramItemList;
struct ITgroupProgramTopic;
struct ITgroupProgramTopicList;
struct ITgroupMyselfTopicList;
struct ITgroupProgramUnit;

#endif  // DATACENTER_DC_FWD_H_
