// Calls a host may make with a null out-pointer: an interface probe, or a
// binding generated for another language that passes null for a result it
// ignores. Each must answer instead of writing through the pointer, take no
// reference and create nothing, and leave the library as usable as before.
// (The sanitizer leg also sees anything created and lost on the way.)
#include <gtest/gtest.h>

#include "DataCenterLoader.h"
#include "tests/support/host_fixture.h"

namespace {

const GUID kMadeUp = {0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};

class NullOutPointer : public dctest::HostTest {
 protected:
  void SetUp() override {
    dctest::HostTest::SetUp();
    ASSERT_EQ(dctest::SharedLibrary().entry()(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
  }
  void TearDown() override {
    if (factory != nullptr) {
      EXPECT_EQ(factory->Release(), 0u);
    }
    dctest::HostTest::TearDown();
  }

  IClassFactory* factory = nullptr;
};

TEST_F(NullOutPointer, ComCallsAnswerEPointerAndAWrongIdentifierStaysNotImplemented) {
  using Call = HRESULT (*)(IClassFactory*, IDataCenter*, void**);
  struct Case {
    const char* name;
    Call call;
    HRESULT with_null;
    HRESULT with_pointer;  // S_OK hands out an object with one reference
  } const cases[] = {
      {"DllGetClassObject",
       [](IClassFactory*, IDataCenter*, void** out) {
         return dctest::SharedLibrary().entry()(CLSID_DataCenter, IID_IClassFactory, out);
       },
       E_POINTER, S_OK},
      {"DllGetClassObject, other class",
       [](IClassFactory*, IDataCenter*, void** out) {
         return dctest::SharedLibrary().entry()(kMadeUp, IID_IClassFactory, out);
       },
       E_NOTIMPL, E_NOTIMPL},
      {"DllGetClassObject, other interface",
       [](IClassFactory*, IDataCenter*, void** out) {
         return dctest::SharedLibrary().entry()(CLSID_DataCenter, IID_IUnknown, out);
       },
       E_NOTIMPL, E_NOTIMPL},
      {"CreateInstance",
       [](IClassFactory* f, IDataCenter*, void** out) { return f->CreateInstance(nullptr, IID_IDataCenter, out); },
       E_POINTER, S_OK},
      {"CreateInstance, other interface",
       [](IClassFactory* f, IDataCenter*, void** out) { return f->CreateInstance(nullptr, IID_IUnknown, out); },
       E_NOTIMPL, E_NOTIMPL},
      {"QueryInterface on the factory",
       [](IClassFactory* f, IDataCenter*, void** out) { return f->QueryInterface(IID_IClassFactory, out); },
       E_POINTER, S_OK},
      {"QueryInterface on the factory, made-up identifier",
       [](IClassFactory* f, IDataCenter*, void** out) { return f->QueryInterface(kMadeUp, out); }, E_POINTER, S_OK},
      {"QueryInterface on the data center",
       [](IClassFactory*, IDataCenter* center, void** out) { return center->QueryInterface(IID_IDataCenter, out); },
       E_POINTER, S_OK},
      {"QueryInterface on the data center, made-up identifier",
       [](IClassFactory*, IDataCenter* center, void** out) { return center->QueryInterface(kMadeUp, out); },
       E_POINTER, S_OK},
  };
  static_assert(E_POINTER == static_cast<HRESULT>(0x80004003), "the platform's value");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(factory, dc, nullptr), c.with_null);
    // No reference was taken on either object.
    EXPECT_EQ(factory->AddRef(), 2u);
    EXPECT_EQ(factory->Release(), 1u);
    EXPECT_EQ(dc->AddRef(), 2u);
    EXPECT_EQ(dc->Release(), 1u);

    void* out = &out;
    EXPECT_EQ(c.call(factory, dc, &out), c.with_pointer);
    if (c.with_pointer == S_OK) {
      ASSERT_NE(out, nullptr);
      ASSERT_NE(out, &out);
      static_cast<IUnknown*>(out)->Release();
    } else {
      EXPECT_EQ(out, &out);
    }
  }
  // Both still work as before.
  dc->SetServerTime(5);
  EXPECT_GE(dc->GetServerTime(), 5u);
  IDataCenter* another = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&another)), S_OK);
  EXPECT_EQ(another->Release(), 0u);
}

// Whether the key holds a value, is absent or is 0, a null value pointer
// gives false; the stored value is still there for a real pointer.
TEST_F(NullOutPointer, ExtensionGettersReportFalseAndWriteNothing) {
  ISingleMsg* single = dc->AddSingleMsg(2, uint64_t{5} << 32);
  ITgroupMsg* group = dc->AddTgroupMsg(3, uint64_t{5} << 32);
  ASSERT_NE(single, nullptr);
  ASSERT_NE(group, nullptr);
  for (IExDataInfo* ex : {static_cast<IExDataInfo*>(single), static_cast<IExDataInfo*>(group)}) {
    ex->SetExUInt(1, 7);
    ex->SetExDouble(1, 2.5);
    for (int32_t key : {1, 2, 0}) {
      SCOPED_TRACE(key);
      EXPECT_FALSE(ex->GetExUInt(key, nullptr));
      EXPECT_FALSE(ex->GetExInt(key, nullptr));
      EXPECT_FALSE(ex->GetExDouble(key, nullptr));
    }
    uint32_t unsigned_value = 0;
    int32_t signed_value = 0;
    double real = 0;
    EXPECT_TRUE(ex->GetExUInt(1, &unsigned_value));
    EXPECT_TRUE(ex->GetExInt(1, &signed_value));
    EXPECT_TRUE(ex->GetExDouble(1, &real));
    EXPECT_EQ(unsigned_value, 7u);
    EXPECT_EQ(signed_value, 7);
    EXPECT_EQ(real, 2.5);
  }
}

// The loader's Create writes the handle it is given: without one it makes
// no data center.
TEST(NullOutPointerLoader, CreateWithoutAHandleCreatesNothing) {
  qz::DataCenterModule module;
  EXPECT_EQ(module.Create(nullptr), qz::LoadError::kNoHandle);
  ASSERT_EQ(module.Load(DC_LIBRARY_PATH), qz::LoadError::kNone);
  EXPECT_EQ(module.Create(nullptr), qz::LoadError::kNoHandle);
  EXPECT_STRNE(qz::LoadErrorText(qz::LoadError::kNoHandle), "unknown error");
  qz::DataCenterHandle handle;
  EXPECT_EQ(module.Create(&handle), qz::LoadError::kNone);
  EXPECT_TRUE(handle);
}

}  // namespace
