// A library that exports DllGetClassObject but provides no class: what a
// host meets when it loads some other COM-style library by mistake.
#include "dc/Com.h"

#ifdef _WIN32
#define REFUSING_EXPORT extern "C" __declspec(dllexport)
#else
#define REFUSING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

REFUSING_EXPORT HRESULT DC_EXPORT_CALL DllGetClassObject(REFCLSID, REFIID, void**) { return E_NOTIMPL; }
