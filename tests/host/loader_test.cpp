// The header-only loader a host can use instead of its own loading code.
#include "DataCenterLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace {

// The tests load a library into a DataCenterModule, have it create data centers and check who owns
// the reference afterwards. Load must succeed before Create can fill a DataCenterHandle, and a
// failure of either comes back as a LoadError. A handle owns one reference, which is why it must
// not be copyable: two copies would release the same one. In each test the module is declared
// before its handles, so the handles are destroyed first.
static_assert(!std::is_copy_constructible<qz::DataCenterHandle>::value, "move-only");
static_assert(!std::is_copy_assignable<qz::DataCenterModule>::value, "move-only");

TEST(Loader, LoadsTheLibraryAndCreatesIndependentDataCenters) {
  qz::DataCenterModule module;
  ASSERT_EQ(module.Load(DC_LIBRARY_PATH), qz::LoadError::kNone);
  EXPECT_TRUE(module.loaded());
  qz::DataCenterHandle a;
  qz::DataCenterHandle b;
  ASSERT_EQ(module.Create(&a), qz::LoadError::kNone);
  ASSERT_EQ(module.Create(&b), qz::LoadError::kNone);
  EXPECT_TRUE(a);
  EXPECT_NE(a.get(), b.get());
  a->SetTransferTokenUrl("x");
  EXPECT_STREQ(a->GetTransferTokenUrl(), "x");
  // The text set on a must not show up in b: the templates belong to each data center, not to the
  // library.
  EXPECT_STRNE(b->GetTransferTokenUrl(), "x");
}

TEST(Loader, TheHandleReleasesExactlyOnce) {
  qz::DataCenterModule module;
  ASSERT_EQ(module.Load(DC_LIBRARY_PATH), qz::LoadError::kNone);
  qz::DataCenterHandle handle;
  ASSERT_EQ(module.Create(&handle), qz::LoadError::kNone);
  IDataCenter* center = handle.get();
  // The count is now 2. The moves leave it there, the first reset takes it to 1, and the final
  // Release reaches 0. Were the second reset to release as well, the object would be gone before
  // that last call.
  center->AddRef();  // the test's own reference, to watch the count

  qz::DataCenterHandle moved(std::move(handle));
  EXPECT_FALSE(handle);
  EXPECT_EQ(moved.get(), center);
  qz::DataCenterHandle assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.get(), center);
  assigned.reset();
  EXPECT_FALSE(assigned);
  assigned.reset();  // a second reset releases nothing
  EXPECT_EQ(center->Release(), 0u);
}

TEST(Loader, ReleaseHandsTheReferenceBack) {
  qz::DataCenterModule module;
  ASSERT_EQ(module.Load(DC_LIBRARY_PATH), qz::LoadError::kNone);
  qz::DataCenterHandle handle;
  ASSERT_EQ(module.Create(&handle), qz::LoadError::kNone);
  // Unlike reset, release empties the handle without lowering the count, so the caller must call
  // Release itself or the data center leaks.
  IDataCenter* center = handle.release();
  EXPECT_FALSE(handle);
  EXPECT_EQ(center->Release(), 0u);
}

TEST(Loader, ReportsEachKindOfFailure) {
  qz::DataCenterModule module;
  qz::DataCenterHandle handle;
  EXPECT_EQ(module.Create(&handle), qz::LoadError::kNotLoaded);
  EXPECT_EQ(module.Load("no-such-directory/no-such-library"), qz::LoadError::kLibraryNotFound);
  // A failed Load leaves the module unloaded, and the same module can then try another path.
  EXPECT_FALSE(module.loaded());
  EXPECT_EQ(module.Load(DC_LOGMODULE_PATH), qz::LoadError::kEntryPointMissing);
  EXPECT_FALSE(module.loaded());
  // This library has the entry point, so Load succeeds and the refusal shows only in Create.
  ASSERT_EQ(module.Load(DC_REFUSING_MODULE_PATH), qz::LoadError::kNone);
  EXPECT_EQ(module.Create(&handle), qz::LoadError::kClassNotAvailable);
  EXPECT_FALSE(handle);
  // The list is written by hand: a new LoadError value is checked for its own text only once it is
  // added here.
  for (qz::LoadError error : {qz::LoadError::kNone, qz::LoadError::kLibraryNotFound, qz::LoadError::kEntryPointMissing,
                              qz::LoadError::kClassNotAvailable, qz::LoadError::kNotLoaded, qz::LoadError::kNoHandle,
                              qz::LoadError::kDependencyMissing})
    EXPECT_STRNE(qz::LoadErrorText(error), "unknown error");
}

// A host that ships the libraries in a folder of their own loads them by
// full path, from wherever it runs.
TEST(Loader, LoadsByFullPathFromAnotherFolder) {
  qz::DataCenterModule module;
  ASSERT_EQ(module.Load(DC_ELSEWHERE_PATH), qz::LoadError::kNone) << module.ErrorText();
  EXPECT_STREQ(module.ErrorText(), "");
  qz::DataCenterHandle handle;
  ASSERT_EQ(module.Create(&handle), qz::LoadError::kNone);
  handle->SetServerTime(1767225600u);
  EXPECT_EQ(handle->GetServerTime(), 1767225600u);
}

// The host must learn which file is missing: the library, or one it needs.
TEST(Loader, NamesTheMissingFile) {
  qz::DataCenterModule module;
  EXPECT_EQ(module.Load("no-such-directory/no-such-library"), qz::LoadError::kLibraryNotFound);
  EXPECT_NE(std::string(module.ErrorText()).find("no-such-library"), std::string::npos) << module.ErrorText();
  // Here the library itself exists but one it depends on does not, which must be told apart from
  // the case above.
  EXPECT_EQ(module.Load(DC_NEEDS_ABSENT_PATH), qz::LoadError::kDependencyMissing) << module.ErrorText();
  EXPECT_FALSE(module.loaded());
#ifdef _WIN32
  // On Windows the text is checked for system error 126, module not found; elsewhere it must name
  // the absent dependency.
  EXPECT_NE(std::string(module.ErrorText()).find("(error 126)"), std::string::npos) << module.ErrorText();
#else
  EXPECT_NE(std::string(module.ErrorText()).find("dc_absent"), std::string::npos) << module.ErrorText();
#endif
}

TEST(Loader, AMovedModuleKeepsTheLibraryLoaded) {
  qz::DataCenterModule first;
  ASSERT_EQ(first.Load(DC_LIBRARY_PATH), qz::LoadError::kNone);
  qz::DataCenterModule second(std::move(first));
  // The moved-from module must give up its claim, while Create through the second shows that the
  // entry point moved along.
  EXPECT_FALSE(first.loaded());
  qz::DataCenterHandle handle;
  EXPECT_EQ(second.Create(&handle), qz::LoadError::kNone);
}

}  // namespace
