// The COM layer the data center's contract is written in.
//
// On Windows this is the SDK's own <windows.h>/<unknwn.h>. Elsewhere it is
// this small stand-in, which gives the same names with the same layout and
// values, so that a host written against the SDK types compiles unchanged:
// GUID is 16 bytes (32 + 16 + 16 bits + 8 bytes), HRESULT and ULONG are 32
// bits, and IUnknown and IClassFactory have the SDK's operation tables.
#ifndef DATACENTER_DC_COM_H_
#define DATACENTER_DC_COM_H_

#include <stdint.h>

#ifdef _WIN32

#include <windows.h>
#include <unknwn.h>

#define DC_EXPORT_CALL STDAPICALLTYPE

#else  // !_WIN32

#include <string.h>

typedef int32_t HRESULT;
typedef uint32_t ULONG;
typedef int BOOL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define S_OK ((HRESULT)0)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_POINTER ((HRESULT)0x80004003)

// The COM calling convention; the platform's default calling form here.
#define STDMETHODCALLTYPE
#define DC_EXPORT_CALL

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

inline bool operator==(REFGUID a, REFGUID b) { return memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(REFGUID a, REFGUID b) { return !(a == b); }

static const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;
};

struct IClassFactory : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) = 0;
};

#endif  // _WIN32

// The signature of the library's class-object entry point, for hosts that
// look it up by name (GetProcAddress / dlsym).
typedef HRESULT(DC_EXPORT_CALL* DllGetClassObjectFn)(REFCLSID clsid, REFIID iid, void** object);

#endif  // DATACENTER_DC_COM_H_
