/* A host written in C: loads the library as any C caller would and drives
 * it through the generated binding (DataCenterC.h) alone. Each check reads a
 * real result back, so an entry at the wrong table slot, a wrong calling
 * convention or a list in the wrong layout fails here: the operations right
 * after each kind of destructor entry, both overload groups, the three
 * vector operations and the variadic permission check. */
#include <stdio.h>
#include <string.h>

#include "DataCenterC.h"
#include "dc/Version.h"

#ifdef _WIN32
#define DC_OPEN(path) ((void*)LoadLibraryA(path))
#define DC_SYMBOL(lib, name) ((void*)GetProcAddress((HMODULE)(lib), name))
#else
#include <dlfcn.h>
#define DC_OPEN(path) dlopen(path, RTLD_NOW)
#define DC_SYMBOL(lib, name) dlsym(lib, name)
#endif

static int passed;
static int failed;

/* What the trace sink has seen. */
static int trace_lines;
static unsigned int last_level;

static void CountLine(void* context, unsigned int level, unsigned int module, int code, const char* line) {
  (void)context;
  (void)code;
  (void)line;
  if (module == 12) {
    ++trace_lines;
    last_level = level;
  }
}

static void Check(int ok, const char* what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    printf("FAILED: %s\n", what);
  }
}

#define CHECK(expr) Check((expr) ? 1 : 0, #expr)

static void Contacts(IDataCenter* dc) {
  IFriendUser* a;
  IFriendUser* b;
  IFriendUser* c;
  CHECK(IDataCenter_AddFriendGroup(dc, 5) != NULL);
  a = IDataCenter_AddFriend(dc, 5, 101);
  b = IDataCenter_AddFriend(dc, 5, 102);
  c = IDataCenter_AddFriend(dc, 5, 103);
  CHECK(a != NULL && b != NULL && c != NULL);
  IFriendUser_SetUserStatus(a, 1);
  IFriendUser_SetUserStatus(b, 2);
  IFriendUser_SetUserStatus(c, 3);
  CHECK(IFriendUser_GetUserStatus(b) == 2);
  /* Each form of the two overload groups answers its own question. */
  CHECK(IDataCenter_GetAllFriendCountByStatus1(dc, 1, false, false) == 1);
  CHECK(IDataCenter_GetAllFriendCountByStatus2(dc, 1, 2, false, false) == 2);
  CHECK(IDataCenter_GetAllFriendCountByStatus3(dc, 1, 2, 3, false, false) == 3);
  CHECK(IDataCenter_GetAllFriendCountByStatus1(dc, 1, true, false) == 2);
  CHECK(IDataCenter_GetFriendCountByGroupAndStatus1(dc, 5, 3, false) == 1);
  CHECK(IDataCenter_GetFriendCountByGroupAndStatus2(dc, 5, 2, 3, false) == 2);
  CHECK(IDataCenter_GetFriendCountByGroupAndStatus3(dc, 5, 1, 2, 3, true) == 0);
  CHECK(IDataCenter_GetFriendCountByGroup(dc, 5) == 3);
}

static void Messages(IDataCenter* dc) {
  ISingleMsg* message = IDataCenter_AddSingleMsg(dc, 7, 0x0000003200000000ull);
  IExDataInfo* extension;
  uint32_t value = 0;
  CHECK(message != NULL);
  if (message == NULL) return;
  /* IMessage: the entries on both sides of its destructor entry. */
  CHECK(ISingleMsg_GetMessageType(message) == 0);
  ISingleMsg_SetMessageTime(message, 1767225600ull);
  CHECK(ISingleMsg_GetMessageTime(message) == 1767225600ull);
  ISingleMsg_SetMsgText(message, "hello from C");
  CHECK(strcmp(ISingleMsg_GetMsgText(message), "hello from C") == 0);
  CHECK(ISingleMsg_GetMsgKey(message) == 0x0000003200000000ull);
  ISingleMsg_SetMsgFlag2(message, 9);
  CHECK(ISingleMsg_GetMsgFlag2(message) == 9);
  /* IExDataInfo, the second table, whose destructor entry comes first. */
  extension = DcChatMsgExData(message);
  IExDataInfo_SetExUInt(extension, 4, 44);
  CHECK(IExDataInfo_GetExUInt(extension, 4, &value) && value == 44);
  IExDataInfo_SetExString(extension, 5, "five");
  CHECK(strcmp(IExDataInfo_GetExString(extension, 5), "five") == 0);
  CHECK(IDataCenter_GetSingleMsg(dc, 7, 0x0000003200000000ull) == message);
}

static void Notices(IDataCenter* dc) {
  ISysNotice* notice = IDataCenter_AddSystemNotice(dc, "key");
  IRecentAccess* recent = IDataCenter_AddRecentUser(dc, 101, 77);
  IStagePropertyInfo* property = IDataCenter_AddStagePropertyId(dc, 3);
  CHECK(notice != NULL && recent != NULL && property != NULL);
  if (notice == NULL || recent == NULL || property == NULL) return;
  CHECK(ISysNotice_GetNoticeType(notice) == 1);
  ISysNotice_SetSysNoticeText1(notice, "notice");
  CHECK(strcmp(ISysNotice_GetSysNoticeText1(notice), "notice") == 0);
  CHECK(IRecentAccess_GetRecentKey(recent) == ((1ull << 32) | 101));
  CHECK(IRecentAccess_GetAccessValue(recent) == 77);
  IStagePropertyInfo_SetStagePropertyTextA(property, "prop");
  CHECK(strcmp(IStagePropertyInfo_GetStagePropertyTextA(property), "prop") == 0);
}

static void Channel(IDataCenter* dc) {
  static const uint32_t ids[] = {9, 8, 7};
  DcUInt32Vector list;
  uint32_t read[4] = {0, 0, 0, 0};
  uint32_t words[1];
  ITgroupChannel* channel = IDataCenter_AddTgroupChannel(dc, 42);
  ITgroupMicListUser* mic;
  CHECK(channel != NULL);
  if (channel == NULL) return;
  CHECK(ITgroupChannel_GetTgroupID(channel) == 42);
  /* The entries on both sides of the channel's destructor entry. */
  ITgroupChannel_SetChannelValueZ(channel, 26);
  CHECK(ITgroupChannel_GetChannelValueZ(channel) == 26);
  ITgroupChannel_SetKeyedValue(channel, 1, 11);
  CHECK(ITgroupChannel_GetKeyedValue(channel, 1) == 11);
  ITgroupChannel_ClearKeyedValues(channel);
  CHECK(ITgroupChannel_GetKeyedValue(channel, 1) == 0);
  CHECK(IDataCenter_GetTgroupChannel(dc, 42) == channel);
  /* A list in the vector layout. */
  list.first = ids;
  list.last = ids + 3;
  list.end_of_storage = ids + 3;
  ITgroupChannel_SetIdListA(channel, &list);
  CHECK(ITgroupChannel_GetIdListACount(channel) == 3);
  CHECK(ITgroupChannel_GetIdListA(channel, read, 4) == 3 && read[0] == 9 && read[2] == 7);
  ITgroupChannel_SetIdListB(channel, &list);
  CHECK(ITgroupChannel_GetIdListBCount(channel) == 3);
  CHECK(IDataCenter_ResetMarkedIds(dc, &list) == 3);
  CHECK(IDataCenter_GetMarkedIdFlag(dc, 8) == 1 && IDataCenter_GetMarkedIdFlag(dc, 6) == 0);
  /* The variadic check, __cdecl on every platform. */
  words[0] = (1u << 3) | (1u << 5);
  ITgroupChannel_SetBasicPermissionBits(channel, words, 1);
  CHECK(ITgroupChannel_CheckPermissions(channel, true, 2, 3u, 5u));
  CHECK(!ITgroupChannel_CheckPermissions(channel, true, 2, 3u, 4u));
  CHECK(ITgroupChannel_CheckPermissions(channel, false, 3, 1u, 2u, 5u));
  /* The mic-list user: its two operations after its destructor entry. */
  mic = ITGroupMicList_AddMicUser(ITgroupChannel_GetMicList(channel), 555);
  CHECK(mic != NULL);
  if (mic != NULL) {
    ITgroupMicListUser_SetMicFlag(mic, 7);
    CHECK(ITgroupMicListUser_GetMicFlag(mic) == 7);
    CHECK(ITgroupMicListUser_GetUserID(mic) == 555);
  }
}

/* The host's sink for a saved state: a growing buffer in memory. */
typedef struct Bytes {
  unsigned char data[1 << 16];
  uint32_t size;
} Bytes;

static HRESULT STDMETHODCALLTYPE KeepBytes(void* context, const void* bytes, uint32_t size) {
  Bytes* kept = (Bytes*)context;
  if (size > sizeof kept->data - kept->size) return E_OUTOFMEMORY;
  memcpy(kept->data + kept->size, bytes, size);
  kept->size += size;
  return S_OK;
}

static Bytes saved;
static Bytes dumped;
static Bytes dumped_again;

/* The saved state through the C tables: reached with QueryInterface at a
 * pointer of its own, saved at sign-out and restored at the next start into
 * a new data center, which then answers alike. */
static void State(IDataCenter* dc, IClassFactory* factory) {
  IDataCenterState* state = NULL;
  IDataCenter* next = NULL;
  IDataCenterState* next_state = NULL;
  CHECK(IDataCenter_QueryInterface(dc, &IID_IDataCenterState, (void**)&state) == S_OK);
  CHECK(state != NULL && (void*)state != (void*)dc);
  if (state == NULL || (void*)state == (void*)dc) return;
  IFriendUser_SetUserNickname(IDataCenter_AddFriend(dc, 8, 801), "kept");
  CHECK(IDataCenterState_SaveState(state, KeepBytes, &saved) == S_OK);
  CHECK(IDataCenterState_DumpState(state, KeepBytes, &dumped) == S_OK);
  CHECK(IDataCenterState_RestoreState(state, saved.data, 3) == DC_E_STATE_MALFORMED);
  CHECK(factory->lpVtbl->CreateInstance(factory, NULL, &IID_IDataCenter, (void**)&next) == S_OK);
  if (next != NULL) {
    CHECK(IDataCenter_QueryInterface(next, &IID_IDataCenterState, (void**)&next_state) == S_OK);
    CHECK(IDataCenterState_RestoreState(next_state, saved.data, saved.size) == S_OK);
    CHECK(IDataCenterState_DumpState(next_state, KeepBytes, &dumped_again) == S_OK);
    CHECK(dumped.size == dumped_again.size && memcmp(dumped.data, dumped_again.data, dumped.size) == 0);
    CHECK(strcmp(IFriendUser_GetUserNickname(IDataCenter_GetFriend(next, 801)), "kept") == 0);
    CHECK(IDataCenterState_Release(next_state) == 1);
    CHECK(IDataCenter_Release(next) == 0);
  }
  CHECK(IDataCenterState_Release(state) == 1);
}

int main(void) {
  void* library = DC_OPEN(DC_LIBRARY_PATH);
  DcDllGetClassObjectFn get_class_object;
  IClassFactory* factory = NULL;
  IDataCenter* dc = NULL;
  if (library == NULL) {
    printf("cannot load %s\n", DC_LIBRARY_PATH);
    return 1;
  }
  get_class_object = (DcDllGetClassObjectFn)DC_SYMBOL(library, "DllGetClassObject");
  CHECK(get_class_object != NULL);
  if (get_class_object == NULL) return 1;
  CHECK(get_class_object(&CLSID_DataCenter, &IID_IClassFactory, (void**)&factory) == S_OK);
  CHECK(factory->lpVtbl->CreateInstance(factory, NULL, &IID_IDataCenter, (void**)&dc) == S_OK);
  if (dc == NULL) return 1;

  /* The trace sink, through LogModule's C entry point: removing a friend
   * that is not there writes one level-2 line. */
  {
    void* log_module = DC_OPEN(DC_LOGMODULE_PATH);
    DcLogSetSinkFn set_sink = log_module != NULL ? (DcLogSetSinkFn)DC_SYMBOL(log_module, "QzLogSetSinkC") : NULL;
    CHECK(set_sink != NULL);
    if (set_sink != NULL) {
      set_sink(CountLine, NULL);
      CHECK(!IDataCenter_RemoveFriend(dc, 999));
      CHECK(trace_lines == 1 && last_level == 2);
      set_sink(NULL, NULL);
      IDataCenter_RemoveFriend(dc, 999);
      CHECK(trace_lines == 1);
    }
  }

  IDataCenter_SetServerTime(dc, 1767225600u);
  CHECK(IDataCenter_GetServerTime(dc) == 1767225600u);
  Contacts(dc);
  Messages(dc);
  Notices(dc);
  Channel(dc);
  State(dc, factory);
  factory->lpVtbl->Release(factory);
  IDataCenter_ClearAllData(dc);
  CHECK(IDataCenter_GetFriend(dc, 101) == NULL);
  CHECK(IDataCenter_Release(dc) == 0);

  printf("c host (DataCenter %s): %d passed, %d failed\n", DC_VERSION_STRING, passed, failed);
  return failed == 0 ? 0 : 1;
}
