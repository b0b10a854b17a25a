// The library's two exports. Everything else is hidden (a version script on
// Linux, an explicit export list on Windows).
#include "frame/class_factory.h"

#ifdef _WIN32
// The SDK headers declare both already; cmake/DataCenter.def exports them.
#define DC_EXPORT extern "C"
#else
#define DC_EXPORT extern "C" __attribute__((visibility("default")))
typedef void* HINSTANCE;
typedef uint32_t DWORD;
typedef void* LPVOID;
#define WINAPI
#endif

DC_EXPORT HRESULT DC_EXPORT_CALL DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return qz::GetClassObject(clsid, iid, object);
}

// No per-process or per-thread set-up: the data center has no global state
// beyond the module clock.
DC_EXPORT BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
