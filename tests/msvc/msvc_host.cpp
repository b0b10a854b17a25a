// A host laid out by the Microsoft C++ ABI, as Visual C++ builds it: compiled
// with clang for x86_64-pc-windows-msvc or i686-pc-windows-msvc from the
// public headers, linked with lld-link against kernel32 only, and run under
// Wine beside the real DataCenter.dll (a MinGW build). No Visual C++ runtime
// exists here, so the program has its own entry point, writes through
// WriteFile and brings the few pieces of a runtime it needs (sdk/ beside it:
// the SDK declarations and a release-layout std::vector).
//
// Each check reads a real result back through a C++ virtual call, so an
// operation at another slot than Visual C++ expects, or another calling
// convention (x86), fails: the operations right after each destructor entry,
// both overload groups, the vector operations and the variadic check.
#include "DataCenter.h"
#ifdef DC_LINKED_LOGMODULE
#include "LogModule.h"
#endif

extern "C" {
// What the compiler may call for copies and clears, and the marker of a
// program that uses floating point, normally all from the C runtime.
void* memset(void* d, int c, decltype(sizeof 0) n) {
  unsigned char* p = static_cast<unsigned char*>(d);
  while (n-- != 0) *p++ = static_cast<unsigned char>(c);
  return d;
}
void* memcpy(void* d, const void* s, decltype(sizeof 0) n) {
  unsigned char* p = static_cast<unsigned char*>(d);
  const unsigned char* q = static_cast<const unsigned char*>(s);
  while (n-- != 0) *p++ = *q++;
  return d;
}
int _fltused = 0;
}

namespace {

int g_passed = 0;
int g_failed = 0;

void Write(const char* text) {
  DWORD length = 0;
  while (text[length] != 0) ++length;
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, nullptr);
}

void WriteNumber(int value) {
  char digits[12];
  int i = 11;
  digits[i] = 0;
  do {
    digits[--i] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  Write(digits + i);
}

bool Same(const char* a, const char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

void Check(bool ok, const char* what) {
  if (ok) {
    ++g_passed;
    return;
  }
  ++g_failed;
  Write("FAILED: ");
  Write(what);
  Write("\n");
}

#define CHECK(expr) Check((expr), #expr)

// What the trace sink has seen.
int g_trace_lines = 0;
unsigned int g_last_level = 0;

void CountLine(void*, unsigned int level, unsigned int module, int, const char*) {
  if (module == 12) {
    ++g_trace_lines;
    g_last_level = level;
  }
}

// Visual C++ cannot call LogModule's C++ entry (its names belong to the
// library's own C++ ABI); the C one installs the same sink. Built with
// DC_LINKED_LOGMODULE, the host links the package's LogModule.lib and calls
// it through the import, as a Visual C++ project that links LogModule does.
void TraceSink(IDataCenter* dc) {
  typedef void (*SinkFn)(void*, unsigned int, unsigned int, int, const char*);
  typedef void (*SetSinkFn)(SinkFn, void*);
#ifdef DC_LINKED_LOGMODULE
  SetSinkFn set_sink = &QzLogSetSinkC;
#else
  HMODULE log_module = LoadLibraryA("LogModule.dll");
  SetSinkFn set_sink =
      log_module != nullptr ? reinterpret_cast<SetSinkFn>(reinterpret_cast<void*>(GetProcAddress(log_module, "QzLogSetSinkC")))
                            : nullptr;
#endif
  CHECK(set_sink != nullptr);
  if (set_sink == nullptr) return;
  set_sink(CountLine, nullptr);
  CHECK(!dc->RemoveFriend(999));
  CHECK(g_trace_lines == 1 && g_last_level == 2);
  set_sink(nullptr, nullptr);
}

void Contacts(IDataCenter* dc) {
  CHECK(dc->AddFriendGroup(5) != nullptr);
  IFriendUser* a = dc->AddFriend(5, 101);
  IFriendUser* b = dc->AddFriend(5, 102);
  IFriendUser* c = dc->AddFriend(5, 103);
  CHECK(a != nullptr && b != nullptr && c != nullptr);
  if (a == nullptr || b == nullptr || c == nullptr) return;
  a->SetUserStatus(1);
  b->SetUserStatus(2);
  c->SetUserStatus(3);
  // Each form of the two overload groups answers its own question.
  CHECK(dc->GetAllFriendCountByStatus(1, false, false) == 1);
  CHECK(dc->GetAllFriendCountByStatus(1, 2, false, false) == 2);
  CHECK(dc->GetAllFriendCountByStatus(1, 2, 3, false, false) == 3);
  CHECK(dc->GetAllFriendCountByStatus(1, true, false) == 2);
  CHECK(dc->GetFriendCountByGroupAndStatus(5, 3, false) == 1);
  CHECK(dc->GetFriendCountByGroupAndStatus(5, 2, 3, false) == 2);
  CHECK(dc->GetFriendCountByGroupAndStatus(5, 1, 2, 3, true) == 0);
  CHECK(dc->GetFriendCountByGroup(5) == 3);
}

void Messages(IDataCenter* dc) {
  ISingleMsg* message = dc->AddSingleMsg(7, 0x0000003200000000ull);
  CHECK(message != nullptr);
  if (message == nullptr) return;
  // IMessage: the operations on both sides of its destructor entry.
  CHECK(message->GetMessageType() == 0);
  message->SetMessageTime(1767225600ull);
  CHECK(message->GetMessageTime() == 1767225600ull);
  message->SetMsgText("hello from a Visual C++ layout");
  CHECK(Same(message->GetMsgText(), "hello from a Visual C++ layout"));
  CHECK(message->GetMsgKey() == 0x0000003200000000ull);
  message->SetMsgFlag2(9);
  CHECK(message->GetMsgFlag2() == 9);
  // The second table, reached by the compiler's own base conversion.
  IExDataInfo* extension = message;
  extension->SetExUInt(4, 44);
  uint32_t value = 0;
  CHECK(extension->GetExUInt(4, &value) && value == 44);
  extension->SetExDouble(6, 2.5);
  double real = 0;
  CHECK(extension->GetExDouble(6, &real) && real == 2.5);
  CHECK(dc->GetSingleMsg(7, 0x0000003200000000ull) == message);
}

void Notices(IDataCenter* dc) {
  ISysNotice* notice = dc->AddSystemNotice("key");
  IRecentAccess* recent = dc->AddRecentUser(101, 77);
  IStagePropertyInfo* property = dc->AddStagePropertyId(3);
  CHECK(notice != nullptr && recent != nullptr && property != nullptr);
  if (notice == nullptr || recent == nullptr || property == nullptr) return;
  CHECK(notice->GetNoticeType() == 1);
  notice->SetSysNoticeText1("notice");
  CHECK(Same(notice->GetSysNoticeText1(), "notice"));
  CHECK(recent->GetRecentKey() == ((1ull << 32) | 101));
  CHECK(recent->GetAccessValue() == 77);
  property->SetStagePropertyTextA("prop");
  CHECK(Same(property->GetStagePropertyTextA(), "prop"));
}

void Channel(IDataCenter* dc) {
  ITgroupChannel* channel = dc->AddTgroupChannel(42);
  CHECK(channel != nullptr);
  if (channel == nullptr) return;
  CHECK(channel->GetTgroupID() == 42);
  // The operations on both sides of the channel's destructor entry.
  channel->SetChannelValueZ(26);
  CHECK(channel->GetChannelValueZ() == 26);
  channel->SetKeyedValue(1, 11);
  CHECK(channel->GetKeyedValue(1) == 11);
  channel->ClearKeyedValues();
  CHECK(channel->GetKeyedValue(1) == 0);
  CHECK(dc->GetTgroupChannel(42) == channel);
  // A release-layout vector.
  uint32_t ids[] = {9, 8, 7};
  std::vector<uint32_t> list(ids, ids + 3);
  channel->SetIdListA(list);
  uint32_t read[4] = {0, 0, 0, 0};
  CHECK(channel->GetIdListA(read, 4) == 3 && read[0] == 9 && read[2] == 7);
  channel->SetIdListB(list);
  CHECK(channel->GetIdListBCount() == 3);
  CHECK(dc->ResetMarkedIds(list) == 3);
  CHECK(dc->GetMarkedIdFlag(8) == 1 && dc->GetMarkedIdFlag(6) == 0);
  // The variadic check, __cdecl.
  uint32_t words[1] = {(1u << 3) | (1u << 5)};
  channel->SetBasicPermissionBits(words, 1);
  CHECK(channel->CheckPermissions(true, 2, 3u, 5u));
  CHECK(!channel->CheckPermissions(true, 2, 3u, 4u));
  // The mic-list user: its two operations after its destructor entry.
  ITgroupMicListUser* mic = channel->GetMicList()->AddMicUser(555);
  CHECK(mic != nullptr);
  if (mic != nullptr) {
    mic->SetMicFlag(7);
    CHECK(mic->GetMicFlag() == 7);
    CHECK(mic->GetUserID() == 555);
  }
}

// A buffer the saved state goes into, as a host's file would.
struct Bytes {
  unsigned char data[1 << 16];
  uint32_t size = 0;
};
Bytes g_saved;
Bytes g_dumped;
Bytes g_dumped_again;

HRESULT STDMETHODCALLTYPE KeepBytes(void* context, const void* bytes, uint32_t size) {
  Bytes& kept = *static_cast<Bytes*>(context);
  if (size > sizeof kept.data - kept.size) return E_OUTOFMEMORY;
  memcpy(kept.data + kept.size, bytes, size);
  kept.size += size;
  return S_OK;
}

bool SameBytes(const Bytes& a, const Bytes& b) {
  if (a.size != b.size) return false;
  for (uint32_t i = 0; i < a.size; ++i)
    if (a.data[i] != b.data[i]) return false;
  return true;
}

// The saved state through Visual C++'s tables: found at a pointer of its
// own, saved, refused when torn, restored whole into a new data center.
void State(IDataCenter* dc, IClassFactory* factory) {
  IDataCenterState* state = nullptr;
  CHECK(dc->QueryInterface(IID_IDataCenterState, reinterpret_cast<void**>(&state)) == S_OK);
  CHECK(state != nullptr && static_cast<void*>(state) != static_cast<void*>(dc));
  if (state == nullptr || static_cast<void*>(state) == static_cast<void*>(dc)) return;
  dc->AddFriend(8, 801)->SetUserNickname("kept");
  CHECK(state->SaveState(KeepBytes, &g_saved) == S_OK);
  CHECK(state->DumpState(KeepBytes, &g_dumped) == S_OK);
  CHECK(state->RestoreState(g_saved.data, g_saved.size - 1) == DC_E_STATE_MALFORMED);
  IDataCenter* next = nullptr;
  CHECK(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&next)) == S_OK);
  if (next != nullptr) {
    IDataCenterState* nextState = nullptr;
    CHECK(next->QueryInterface(IID_IDataCenterState, reinterpret_cast<void**>(&nextState)) == S_OK);
    CHECK(nextState->RestoreState(g_saved.data, g_saved.size) == S_OK);
    CHECK(nextState->DumpState(KeepBytes, &g_dumped_again) == S_OK);
    CHECK(SameBytes(g_dumped, g_dumped_again));
    CHECK(Same(next->GetFriend(801)->GetUserNickname(), "kept"));
    CHECK(nextState->Release() == 1);
    CHECK(next->Release() == 0);
  }
  CHECK(state->Release() == 1);
}

int Run() {
  HMODULE library = LoadLibraryA("DataCenter.dll");
  if (library == nullptr) {
    Write("cannot load DataCenter.dll\n");
    return 1;
  }
  DllGetClassObjectFn get_class_object =
      reinterpret_cast<DllGetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
  CHECK(get_class_object != nullptr);
  if (get_class_object == nullptr) return 1;
  IClassFactory* factory = nullptr;
  CHECK(get_class_object(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) == S_OK);
  if (factory == nullptr) return 1;
  IDataCenter* dc = nullptr;
  CHECK(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)) == S_OK);
  if (dc == nullptr) return 1;

  TraceSink(dc);
  dc->SetServerTime(1767225600u);
  CHECK(dc->GetServerTime() == 1767225600u);
  Contacts(dc);
  Messages(dc);
  Notices(dc);
  Channel(dc);
  State(dc, factory);
  factory->Release();
  dc->ClearAllData();
  CHECK(dc->GetFriend(101) == nullptr);
  CHECK(dc->Release() == 0);

  Write("msvc host: ");
  WriteNumber(g_passed);
  Write(" passed, ");
  WriteNumber(g_failed);
  Write(" failed\n");
  return g_failed == 0 ? 0 : 1;
}

}  // namespace

extern "C" void __stdcall HostMain() { ExitProcess(static_cast<unsigned int>(Run())); }
