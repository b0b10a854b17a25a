/// @file
/// DataCenter: the in-process client state store, as its host sees it.
///
/// Load the library (libDataCenter.so / DataCenter.dll), look up
/// DllGetClassObject, ask it for the class factory of CLSID_DataCenter with
/// IID_IClassFactory, and ask the factory's CreateInstance for
/// IID_IDataCenter. The data center arrives with one reference; the host's
/// last Release destroys it together with every entity it still holds.
/// Both calls refuse any other identifier with E_NOTIMPL. They, and
/// QueryInterface on the factory or the data center, answer a null
/// out-pointer with E_POINTER and then create nothing and take no reference.
/// The library exports nothing else but DllMain, which does nothing and
/// returns TRUE.
///
/// Every interface below is a pure operation table whose order is fixed: a
/// host compiled against these headers calls operations by table slot, and
/// entry N is the same entry for Visual C++ (x64 and x86), GCC, Clang and C
/// (DataCenterC.h). Everything hangs off IDataCenter (dc/IDataCenter.h);
/// each subsystem has its header under dc/, all included here. Diagnostics
/// go to the trace log of LogModule.h.
#ifndef DATACENTER_DATACENTER_H_
#define DATACENTER_DATACENTER_H_

#include "dc/Com.h"
#include "dc/Fwd.h"
#include "dc/IDataCenter.h"
#include "dc/People.h"
#include "dc/Messages.h"
#include "dc/Notices.h"
#include "dc/Groups.h"
#include "dc/Accounts.h"
#include "dc/Participants.h"
#include "dc/Roles.h"
#include "dc/Channel.h"
#include "dc/ChannelLists.h"
#include "dc/Programs.h"
#include "dc/State.h"

#endif  // DATACENTER_DATACENTER_H_
