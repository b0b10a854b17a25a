// A stand-in for the few Windows SDK declarations that DataCenter.h and the
// Microsoft-ABI host use, with the SDK's layout, values and calling
// conventions. The host is built with clang for *-pc-windows-msvc, which
// lays out classes and operation tables exactly as Visual C++ does, on a
// machine that has neither Visual C++ nor the Windows SDK.
#ifndef DC_MSVC_SDK_WINDOWS_H_
#define DC_MSVC_SDK_WINDOWS_H_

typedef long HRESULT;
typedef unsigned long ULONG;
typedef unsigned long DWORD;
typedef int BOOL;
typedef void* HANDLE;
typedef struct HINSTANCE__* HMODULE;
typedef int(__stdcall* FARPROC)();

#define TRUE 1
#define FALSE 0
#define S_OK ((HRESULT)0L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_POINTER ((HRESULT)0x80004003L)
#define STDMETHODCALLTYPE __stdcall
#define STDAPICALLTYPE __stdcall
#define WINAPI __stdcall

typedef struct _GUID {
  unsigned long Data1;
  unsigned short Data2;
  unsigned short Data3;
  unsigned char Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;
#define REFIID const IID&
#define REFCLSID const CLSID&
#define REFGUID const GUID&

inline bool operator==(REFGUID a, REFGUID b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(&a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(&b);
  for (int i = 0; i < 16; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

extern "C" {
__declspec(dllimport) HMODULE WINAPI LoadLibraryA(const char* name);
__declspec(dllimport) FARPROC WINAPI GetProcAddress(HMODULE module, const char* name);
__declspec(dllimport) HANDLE WINAPI GetStdHandle(DWORD which);
__declspec(dllimport) BOOL WINAPI WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written, void* overlapped);
__declspec(dllimport) void WINAPI ExitProcess(unsigned int code);
}
#define STD_OUTPUT_HANDLE ((DWORD)-11)

#endif  // DC_MSVC_SDK_WINDOWS_H_
