/// @file
/// DataCenterLoader: loads the data center library and creates data centers,
/// for C++ hosts that do not want to write the loading code themselves.
///
///     qz::DataCenterModule module;
///     if (module.Load("C:\\Program Files\\Host\\DataCenter.dll") != qz::LoadError::kNone)
///       fail(module.ErrorText());
///     qz::DataCenterHandle dc;
///     if (module.Create(&dc) != qz::LoadError::kNone) { ... }
///     dc->SetServerTime(...);
///
/// qz::DataCenterModule owns the loaded library and unloads it when
/// destroyed; qz::DataCenterHandle owns one reference to a data center and
/// releases it exactly once. Both are move-only. REQUIRES: the module
/// outlives every handle created from it (declare the module first), since
/// the data center's code lives in the library. Header-only C++11; it adds
/// nothing to the operation tables. Not thread-safe, like the data center
/// itself.
#ifndef DATACENTER_DATACENTERLOADER_H_
#define DATACENTER_DATACENTERLOADER_H_

#include "DataCenter.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <stdio.h>
// Older SDKs lack the search flags; the values are Windows' own.
#ifndef LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100
#endif
#ifndef LOAD_LIBRARY_SEARCH_DEFAULT_DIRS
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000
#endif
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace qz {

/// What DataCenterModule::Load and DataCenterModule::Create report. New
/// values come at the end only.
enum class LoadError {
  kNone = 0,           ///< Success.
  kLibraryNotFound,    ///< The file is missing or cannot be loaded.
  kEntryPointMissing,  ///< The file has no DllGetClassObject.
  kClassNotAvailable,  ///< The library refused the class or the interface.
  kNotLoaded,          ///< Create on a module that holds no library.
  kNoHandle,           ///< Create given a null handle to fill.
  kDependencyMissing,  ///< The file is there but a library it needs is not (LogModule, say).
};

/// A fixed English sentence for `error`; never null.
inline const char* LoadErrorText(LoadError error) {
  switch (error) {
    case LoadError::kNone: return "no error";
    case LoadError::kLibraryNotFound: return "the data center library cannot be loaded";
    case LoadError::kEntryPointMissing: return "the library does not export DllGetClassObject";
    case LoadError::kClassNotAvailable: return "the library does not provide the data center class";
    case LoadError::kNotLoaded: return "no data center library is loaded";
    case LoadError::kNoHandle: return "no handle to receive the data center";
    case LoadError::kDependencyMissing: return "a library that the data center library needs cannot be loaded";
  }
  return "unknown error";
}

#ifdef _WIN32
#define DC_DEFAULT_LIBRARY "DataCenter.dll"  ///< The file name Load looks for by default.
#else
#define DC_DEFAULT_LIBRARY "libDataCenter.so.1"  ///< The file name Load looks for by default: the run-time one, which every install has.
#endif

/// One reference to a data center; releases it when destroyed or reset.
class DataCenterHandle {
 public:
  /// Holds nothing.
  DataCenterHandle() {}
  /// Takes over the reference the caller holds on `center` (may be null).
  explicit DataCenterHandle(IDataCenter* center) : center_(center) {}
  /// Releases the data center it holds.
  ~DataCenterHandle() { reset(); }
  /// Takes the reference of `other`, which is left empty.
  DataCenterHandle(DataCenterHandle&& other) : center_(other.center_) { other.center_ = nullptr; }
  /// Releases what it held, then takes the reference of `other`.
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

  /// The data center held (borrowed: the handle keeps its reference), or null.
  IDataCenter* get() const { return center_; }
  /// The data center held, for calls through the handle; null when empty.
  IDataCenter* operator->() const { return center_; }
  /// Whether the handle holds a data center.
  explicit operator bool() const { return center_ != nullptr; }

  /// Releases the data center now (the last reference destroys it); a
  /// second call releases nothing.
  void reset() {
    IDataCenter* center = center_;
    center_ = nullptr;
    if (center != nullptr) center->Release();
  }
  /// Gives the reference back to the caller, who must Release it.
  IDataCenter* release() {
    IDataCenter* center = center_;
    center_ = nullptr;
    return center;
  }

 private:
  IDataCenter* center_ = nullptr;
};

/// The loaded library.
class DataCenterModule {
 public:
  /// Holds no library.
  DataCenterModule() {}
  /// Unloads the library (see Unload).
  ~DataCenterModule() { Unload(); }
  /// Takes the library of `other`, which is left holding none.
  DataCenterModule(DataCenterModule&& other)
      : library_(other.library_), entry_(other.entry_), error_text_(std::move(other.error_text_)) {
    other.library_ = nullptr;
    other.entry_ = nullptr;
  }
  /// Unloads its own library, then takes the library of `other`.
  DataCenterModule& operator=(DataCenterModule&& other) {
    if (this != &other) {
      Unload();
      library_ = other.library_;
      entry_ = other.entry_;
      error_text_ = std::move(other.error_text_);
      other.library_ = nullptr;
      other.entry_ = nullptr;
    }
    return *this;
  }
  DataCenterModule(const DataCenterModule&) = delete;
  DataCenterModule& operator=(const DataCenterModule&) = delete;

  /// Loads the library at `path` (UTF-8), replacing any library loaded
  /// before. A bare file name (the default, DC_DEFAULT_LIBRARY) is found the
  /// way the platform's loader finds libraries. A path with a folder loads
  /// that file, and on Windows the libraries it needs (LogModule.dll) are
  /// looked for in that file's own folder first, then in the system's:
  /// LoadLibraryExW with LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR |
  /// LOAD_LIBRARY_SEARCH_DEFAULT_DIRS, or LOAD_WITH_ALTERED_SEARCH_PATH
  /// where Windows lacks those flags. Linux finds LogModule through the
  /// library's own run path. On failure ErrorText() names the file that is
  /// missing and the system's error.
  LoadError Load(const char* path = DC_DEFAULT_LIBRARY) {
    Unload();
    error_text_.clear();
    if (path == nullptr || *path == '\0') return Fail(LoadError::kLibraryNotFound, "no library path given");
#ifdef _WIN32
    const std::wstring wide = Widen(path);
    HMODULE library = nullptr;
    const bool has_folder = wide.find_first_of(L"\\/") != std::wstring::npos;
    if (has_folder) {
      // The search flags want an absolute path.
      std::wstring absolute(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
      const DWORD length = absolute.empty() ? 0 : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(absolute.size()), &absolute[0], nullptr);
      absolute = length > 0 && length < absolute.size() ? absolute.substr(0, length) : wide;
      library = LoadLibraryExW(absolute.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
      // Windows before the search flags (7 without KB2533623) refuses them.
      if (library == nullptr && GetLastError() == ERROR_INVALID_PARAMETER)
        library = LoadLibraryExW(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    } else {
      library = LoadLibraryExW(wide.c_str(), nullptr, 0);
    }
    if (library == nullptr) return FailToLoad(path, wide, GetLastError());
    DllGetClassObjectFn entry = reinterpret_cast<DllGetClassObjectFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    if (entry == nullptr) {
      FreeLibrary(library);
      return Fail(LoadError::kEntryPointMissing, std::string(path) + " has no DllGetClassObject");
    }
#else
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      const std::string text = why != nullptr ? why : "dlopen failed";
      // dlerror names the file it could not open: the library, or one it needs.
      const bool present = std::string(path).find('/') != std::string::npos && access(path, F_OK) == 0;
      return Fail(present && text.find("cannot open shared object file") != std::string::npos
                      ? LoadError::kDependencyMissing
                      : LoadError::kLibraryNotFound,
                  text);
    }
    DllGetClassObjectFn entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(library, "DllGetClassObject"));
    if (entry == nullptr) {
      dlclose(library);
      return Fail(LoadError::kEntryPointMissing, std::string(path) + " has no DllGetClassObject");
    }
#endif
    library_ = library;
    entry_ = entry;
    return LoadError::kNone;
  }

  /// What the last failed Load found, naming the file and the system's
  /// error ("" after a Load that succeeded).
  const char* ErrorText() const { return error_text_.c_str(); }

  /// Whether a library is loaded.
  bool loaded() const { return library_ != nullptr; }

  /// Creates a new data center into `*out` (which releases what it held).
  /// A null `out` creates nothing.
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

  /// Unloads the library. REQUIRES: no data center created from this module
  /// is still alive.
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
  LoadError Fail(LoadError error, const std::string& text) {
    error_text_ = text;
    return error;
  }

#ifdef _WIN32
  static std::wstring Widen(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
  }

  // Says which file is missing: the library itself, LogModule.dll beside
  // it, or (when both are there) some other library that it needs.
  LoadError FailToLoad(const char* path, const std::wstring& wide, DWORD code) {
    char number[16];
    snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(code));
    const std::string error = " (error " + std::string(number) + ")";
    if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES)
      return Fail(LoadError::kLibraryNotFound, std::string(path) + " cannot be found" + error);
    if (code != ERROR_MOD_NOT_FOUND) return Fail(LoadError::kLibraryNotFound, std::string(path) + " cannot be loaded" + error);
    const std::wstring::size_type slash = wide.find_last_of(L"\\/");
    const std::wstring beside = (slash == std::wstring::npos ? std::wstring() : wide.substr(0, slash + 1)) + L"LogModule.dll";
    if (GetFileAttributesW(beside.c_str()) == INVALID_FILE_ATTRIBUTES)
      return Fail(LoadError::kDependencyMissing, "LogModule.dll, which " + std::string(path) + " needs, is not beside it" + error);
    return Fail(LoadError::kDependencyMissing, "a DLL that " + std::string(path) + " needs cannot be found" + error);
  }

  HMODULE library_ = nullptr;
#else
  void* library_ = nullptr;
#endif
  DllGetClassObjectFn entry_ = nullptr;
  std::string error_text_;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTERLOADER_H_
