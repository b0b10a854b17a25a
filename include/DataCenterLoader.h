// DataCenterLoader: loads the data center library and creates data centers,
// for hosts that do not want to write the loading code themselves.
//
//   qz::DataCenterModule module;
//   if (module.Load() != qz::LoadError::kNone) { ... }
//   qz::DataCenterHandle dc;
//   if (module.Create(&dc) != qz::LoadError::kNone) { ... }
//   dc->SetServerTime(...);
//
// DataCenterModule owns the loaded library and unloads it when destroyed;
// DataCenterHandle owns one reference to a data center and releases it
// exactly once. Both are move-only. REQUIRES: the module outlives every
// handle created from it (declare the module first), since the data center's
// code lives in the library. Header-only; it adds nothing to the operation
// tables. Not thread-safe, like the data center itself.
#ifndef DATACENTER_DATACENTERLOADER_H_
#define DATACENTER_DATACENTERLOADER_H_

#include "DataCenter.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace qz {

enum class LoadError {
  kNone = 0,
  kLibraryNotFound,    // the file is missing or cannot be loaded
  kEntryPointMissing,  // the file has no DllGetClassObject
  kClassNotAvailable,  // the library refused the class or the interface
  kNotLoaded,          // Create on a module that holds no library
  kNoHandle,           // Create given a null handle to fill
};

inline const char* LoadErrorText(LoadError error) {
  switch (error) {
    case LoadError::kNone: return "no error";
    case LoadError::kLibraryNotFound: return "the data center library cannot be loaded";
    case LoadError::kEntryPointMissing: return "the library does not export DllGetClassObject";
    case LoadError::kClassNotAvailable: return "the library does not provide the data center class";
    case LoadError::kNotLoaded: return "no data center library is loaded";
    case LoadError::kNoHandle: return "no handle to receive the data center";
  }
  return "unknown error";
}

#ifdef _WIN32
#define DC_DEFAULT_LIBRARY "DataCenter.dll"
#else
#define DC_DEFAULT_LIBRARY "libDataCenter.so.1"
#endif

// One reference to a data center; releases it when destroyed or reset.
class DataCenterHandle {
 public:
  DataCenterHandle() {}
  // Takes over the reference the caller holds on `center` (may be null).
  explicit DataCenterHandle(IDataCenter* center) : center_(center) {}
  ~DataCenterHandle() { reset(); }
  DataCenterHandle(DataCenterHandle&& other) : center_(other.center_) { other.center_ = nullptr; }
  DataCenterHandle& operator=(DataCenterHandle&& other) {
    if (this != &other) {
      reset();
      center_ = other.center_;
      other.center_ = nullptr;
    }
    return *this;
  }
  DataCenterHandle(const DataCenterHandle&) = delete;
  DataCenterHandle& operator=(const DataCenterHandle&) = delete;

  IDataCenter* get() const { return center_; }
  IDataCenter* operator->() const { return center_; }
  explicit operator bool() const { return center_ != nullptr; }

  // Releases the data center now (the last reference destroys it).
  void reset() {
    IDataCenter* center = center_;
    center_ = nullptr;
    if (center != nullptr) center->Release();
  }
  // Gives the reference back to the caller, who must Release it.
  IDataCenter* release() {
    IDataCenter* center = center_;
    center_ = nullptr;
    return center;
  }

 private:
  IDataCenter* center_ = nullptr;
};

// The loaded library.
class DataCenterModule {
 public:
  DataCenterModule() {}
  ~DataCenterModule() { Unload(); }
  DataCenterModule(DataCenterModule&& other) : library_(other.library_), entry_(other.entry_) {
    other.library_ = nullptr;
    other.entry_ = nullptr;
  }
  DataCenterModule& operator=(DataCenterModule&& other) {
    if (this != &other) {
      Unload();
      library_ = other.library_;
      entry_ = other.entry_;
      other.library_ = nullptr;
      other.entry_ = nullptr;
    }
    return *this;
  }
  DataCenterModule(const DataCenterModule&) = delete;
  DataCenterModule& operator=(const DataCenterModule&) = delete;

  // Loads the library at `path` (by default the platform's library name,
  // found the way the platform's loader finds libraries), replacing any
  // library loaded before.
  LoadError Load(const char* path = DC_DEFAULT_LIBRARY) {
    Unload();
#ifdef _WIN32
    HMODULE library = LoadLibraryA(path);
    if (library == nullptr) return LoadError::kLibraryNotFound;
    DllGetClassObjectFn entry = reinterpret_cast<DllGetClassObjectFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    if (entry == nullptr) {
      FreeLibrary(library);
      return LoadError::kEntryPointMissing;
    }
#else
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return LoadError::kLibraryNotFound;
    DllGetClassObjectFn entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(library, "DllGetClassObject"));
    if (entry == nullptr) {
      dlclose(library);
      return LoadError::kEntryPointMissing;
    }
#endif
    library_ = library;
    entry_ = entry;
    return LoadError::kNone;
  }

  bool loaded() const { return library_ != nullptr; }

  // Creates a new data center into `*out` (which releases what it held).
  // A null `out` creates nothing.
  LoadError Create(DataCenterHandle* out) const {
    if (out == nullptr) return LoadError::kNoHandle;
    if (entry_ == nullptr) return LoadError::kNotLoaded;
    IClassFactory* factory = nullptr;
    if (entry_(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK || factory == nullptr)
      return LoadError::kClassNotAvailable;
    IDataCenter* center = nullptr;
    const HRESULT created = factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&center));
    factory->Release();
    if (created != S_OK || center == nullptr) return LoadError::kClassNotAvailable;
    *out = DataCenterHandle(center);
    return LoadError::kNone;
  }

  // REQUIRES: no data center created from this module is still alive.
  void Unload() {
    if (library_ != nullptr) {
#ifdef _WIN32
      FreeLibrary(static_cast<HMODULE>(library_));
#else
      dlclose(library_);
#endif
    }
    library_ = nullptr;
    entry_ = nullptr;
  }

 private:
#ifdef _WIN32
  HMODULE library_ = nullptr;
#else
  void* library_ = nullptr;
#endif
  DllGetClassObjectFn entry_ = nullptr;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTERLOADER_H_
