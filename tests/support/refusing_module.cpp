// A library that exports DllGetClassObject but provides no class: what a
// host meets when it loads some other COM-style library by mistake.
#include "dc/Com.h"

#ifdef _WIN32
// The SDK headers declare DllGetClassObject already; refusing_module.def
// exports it, as cmake/DataCenter.def does for the component.
#define REFUSING_EXPORT extern "C"
#else
#define REFUSING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

REFUSING_EXPORT HRESULT DC_EXPORT_CALL DllGetClassObject(REFCLSID, REFIID, void**) { return E_NOTIMPL; }
