// Loads the built library the way a host does and creates data centers
// through its class factory.
#ifndef DATACENTER_TESTS_SUPPORT_LIBRARY_H_
#define DATACENTER_TESTS_SUPPORT_LIBRARY_H_

#include "DataCenter.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace dctest {

// Owns one load of the library for its lifetime; data centers made from it must be released before
// it is destroyed, as their code lives in the library.
class Library {
 public:
  explicit Library(const char* path) {
#ifdef _WIN32
    handle_ = LoadLibraryA(path);
    if (handle_ != nullptr)
      entry_ = reinterpret_cast<DllGetClassObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(handle_, "DllGetClassObject")));
#else
    // RTLD_NOW resolves function references at load time, so an unresolved one fails here and
    // leaves the handle null instead of failing in a later call.
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) entry_ = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle_, "DllGetClassObject"));
#endif
  }
  ~Library() {
#ifdef _WIN32
    if (handle_ != nullptr) FreeLibrary(handle_);
#else
    if (handle_ != nullptr) dlclose(handle_);
#endif
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Says nothing about the entry point: a library without DllGetClassObject still counts as
  // loaded, and CreateDataCenter then returns null.
  bool loaded() const { return handle_ != nullptr; }
  DllGetClassObjectFn entry() const { return entry_; }

  void* Symbol(const char* name) const {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(handle_, name));
#else
    return dlsym(handle_, name);
#endif
  }

  // A new data center with one reference, or null.
  IDataCenter* CreateDataCenter() const {
    if (entry_ == nullptr) return nullptr;
    IClassFactory* factory = nullptr;
    if (entry_(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) return nullptr;
    IDataCenter* center = nullptr;
    if (factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&center)) != S_OK) center = nullptr;
    // The factory is needed only for the one creation, so its reference is dropped whether or not
    // that succeeded.
    factory->Release();
    return center;
  }

 private:
#ifdef _WIN32
  HMODULE handle_ = nullptr;
#else
  void* handle_ = nullptr;
#endif
  DllGetClassObjectFn entry_ = nullptr;
};

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_LIBRARY_H_
