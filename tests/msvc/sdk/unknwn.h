// IUnknown and IClassFactory with the SDK's tables (see windows.h here).
#ifndef DC_MSVC_SDK_UNKNWN_H_
#define DC_MSVC_SDK_UNKNWN_H_

#include <windows.h>

// Internal linkage gives each including source its own copy, so the program links without an SDK
// library of identifiers.
static const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Declaration order fixes the slots: QueryInterface 0, AddRef 1, Release 2.
struct IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;
};

// The inherited slots come first, so CreateInstance is slot 3 and LockServer slot 4.
struct IClassFactory : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) = 0;
};

#endif  // DC_MSVC_SDK_UNKNWN_H_
