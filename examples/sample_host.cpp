// A host in miniature: load the library, create a data center, put
// something into each store and print what comes back.
//
//   sample_host [path/to/libDataCenter.so]
#include <cstdio>

#include "DataCenter.h"
#include "LogModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
const char* const kDefaultLibrary = "DataCenter.dll";
#else
const char* const kDefaultLibrary = "./libDataCenter.so";
#endif

void PrintTrace(void*, qz::TraceLevel level, qz::TraceModule, int, const char* line) {
  std::printf("  trace(%u): %s\n", static_cast<unsigned>(level), line);
}

DllGetClassObjectFn LoadEntry(const char* path) {
#ifdef _WIN32
  HMODULE module = LoadLibraryA(path);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<DllGetClassObjectFn>(reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
#else
  void* module = dlopen(path, RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  return reinterpret_cast<DllGetClassObjectFn>(dlsym(module, "DllGetClassObject"));
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : kDefaultLibrary;
  qz::QzLog::SetSink(PrintTrace, nullptr);

  DllGetClassObjectFn get_class_object = LoadEntry(path);
  if (get_class_object == nullptr) {
    std::fprintf(stderr, "cannot load %s\n", path);
    return 1;
  }
  IClassFactory* factory = nullptr;
  if (get_class_object(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) return 1;
  IDataCenter* dc = nullptr;
  const HRESULT created = factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc));
  factory->Release();
  if (created != S_OK) return 1;
  std::printf("data center created from %s\n", path);

  // The session: the server's clock and the service URL templates.
  dc->SetServerTime(1767225600u);
  std::printf("server time %u, local zone UTC%+d\n", dc->GetServerTime(), dc->GetTimeZone());
  std::printf("token transfer url: %s\n", dc->GetTransferTokenUrl());
  std::printf("club auth url:      %s\n", dc->GetClubAuthUrl());

  dc->Uninit();
  // ULONG is unsigned long in the Windows SDK and 32 bits wide everywhere.
  std::printf("released, count %u\n", static_cast<uint32_t>(dc->Release()));
  return 0;
}
