// The exported entry points, the class factory and reference counting.
#include <gtest/gtest.h>

#include "tests/support/host_fixture.h"

namespace {

using dctest::SharedLibrary;

// Checks the library's COM-style surface as a host sees it: the exported entry point hands out
// factories, a factory hands out data centers, and each object lives by its own reference count.
// Release returns the count that is left, so the tests read ownership from those numbers, and 0
// means the last reference is gone.
const GUID kMadeUp = {0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};

// The caller owns the one reference that comes back. gtest's ASSERT macros need a void function,
// so a failure is only recorded here and the result may be null.
IClassFactory* NewFactory() {
  IClassFactory* factory = nullptr;
  EXPECT_EQ(SharedLibrary().entry()(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  return factory;
}

TEST(Module, ExportsBothEntryPoints) {
  ASSERT_TRUE(SharedLibrary().loaded());
  EXPECT_NE(SharedLibrary().Symbol("DllGetClassObject"), nullptr);
  EXPECT_NE(SharedLibrary().Symbol("DllMain"), nullptr);
}

TEST(Module, DllMainReturnsTrueForEveryReason) {
#ifdef _WIN32
  using DllMainFn = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);
#else
  using DllMainFn = BOOL (*)(void*, uint32_t, void*);
#endif
  auto dll_main = reinterpret_cast<DllMainFn>(SharedLibrary().Symbol("DllMain"));
  ASSERT_NE(dll_main, nullptr);
  // 0 to 3 are the four reasons Windows defines: attach and detach, for a process and for a
  // thread.
  for (uint32_t reason = 0; reason < 4; ++reason) EXPECT_EQ(dll_main(nullptr, reason, nullptr), TRUE);
}

TEST(Module, GetClassObjectRefusesOtherIdentifiersAndLeavesTheOutPointer) {
  struct Case {
    const GUID* clsid;
    const GUID* iid;
  } const cases[] = {
      {&kMadeUp, &IID_IClassFactory},
      {&IID_IDataCenter, &IID_IClassFactory},
      {&CLSID_DataCenter, &IID_IUnknown},
      {&CLSID_DataCenter, &IID_IDataCenter},
      {&CLSID_DataCenter, &kMadeUp},
  };
  for (const Case& c : cases) {
    // `out` starts as its own address, so finding it unchanged proves that a refusal wrote
    // nothing, not even null.
    void* out = &out;
    EXPECT_EQ(SharedLibrary().entry()(*c.clsid, *c.iid, &out), E_NOTIMPL);
    EXPECT_EQ(out, &out);
  }
}

TEST(Module, EveryCallMakesANewFactoryWithOneReference) {
  IClassFactory* first = NewFactory();
  IClassFactory* second = NewFactory();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->AddRef(), 2u);
  EXPECT_EQ(first->Release(), 1u);
  EXPECT_EQ(first->Release(), 0u);
  EXPECT_EQ(second->Release(), 0u);
}

TEST(Module, CreateInstanceAcceptsOnlyTheDataCenterIdentifier) {
  IClassFactory* factory = NewFactory();
  for (const GUID* iid : {&IID_IUnknown, &IID_IClassFactory, &kMadeUp}) {
    void* out = &out;
    EXPECT_EQ(factory->CreateInstance(nullptr, *iid, &out), E_NOTIMPL);
    EXPECT_EQ(out, &out);
  }
  IDataCenter* a = nullptr;
  IDataCenter* b = nullptr;
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&a)), S_OK);
  // A non-null outer object is accepted, and no reference to it is kept: the factory's count still
  // falls to 0 below.
  EXPECT_EQ(factory->CreateInstance(factory, IID_IDataCenter, reinterpret_cast<void**>(&b)), S_OK);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  // Data centers outlive the factory that made them.
  EXPECT_EQ(factory->Release(), 0u);
  EXPECT_EQ(a->Release(), 0u);
  EXPECT_EQ(b->Release(), 0u);
}

TEST(Module, LockServerIsNotImplemented) {
  IClassFactory* factory = NewFactory();
  EXPECT_EQ(factory->LockServer(TRUE), E_NOTIMPL);
  EXPECT_EQ(factory->LockServer(FALSE), E_NOTIMPL);
  // A count of 2 here means the two refused calls took no reference.
  EXPECT_EQ(factory->AddRef(), 2u);
  factory->Release();
  factory->Release();
}

class ReferenceCount : public dctest::HostTest {};

TEST_F(ReferenceCount, StartsAtOneAndCountsEveryAddRefAndRelease) {
  EXPECT_EQ(dc->AddRef(), 2u);
  EXPECT_EQ(dc->Release(), 1u);
}

TEST_F(ReferenceCount, QueryInterfaceAnswersAnyIdentifierWithTheObject) {
  for (const GUID* iid : {&IID_IDataCenter, &IID_IUnknown, &kMadeUp}) {
    void* out = nullptr;
    EXPECT_EQ(dc->QueryInterface(*iid, &out), S_OK);
    EXPECT_EQ(out, static_cast<void*>(dc));
  }
  // One reference from the start, three from the queries and this one make 5. The loop below then
  // gives back four and leaves the fixture its own.
  EXPECT_EQ(dc->AddRef(), 5u);
  for (ULONG expected = 4; expected >= 1; --expected) EXPECT_EQ(dc->Release(), expected);
}

TEST(FactoryReferences, QueryInterfaceOnTheFactoryAlsoAnswersAnything) {
  IClassFactory* factory = NewFactory();
  void* out = nullptr;
  EXPECT_EQ(factory->QueryInterface(kMadeUp, &out), S_OK);
  EXPECT_EQ(out, static_cast<void*>(factory));
  // The query took a second reference, even for an unknown identifier.
  EXPECT_EQ(factory->Release(), 1u);
  EXPECT_EQ(factory->Release(), 0u);
}

}  // namespace
