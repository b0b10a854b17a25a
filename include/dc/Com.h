/// @file
/// The COM layer the data center's contract is written in.
///
/// On Windows this is the SDK's own <windows.h>/<unknwn.h>. Elsewhere it is
/// this small stand-in, which gives the same names with the same layout and
/// values, so that a host written against the SDK types compiles unchanged:
/// GUID is 16 bytes (32 + 16 + 16 bits + 8 bytes), HRESULT and ULONG are 32
/// bits, and IUnknown and IClassFactory have the SDK's operation tables.
/// What is documented below is the stand-in; the SDK's declarations of the
/// same names behave the same for every call the data center answers.
#ifndef DATACENTER_DC_COM_H_
#define DATACENTER_DC_COM_H_

#include <stdint.h>

#ifdef _WIN32

#include <windows.h>
#include <unknwn.h>

#define DC_EXPORT_CALL STDAPICALLTYPE

#else  // !_WIN32

#include <string.h>

typedef int32_t HRESULT;  ///< A result code: S_OK, or a failure with the top bit set.
typedef uint32_t ULONG;   ///< A reference count.
typedef int BOOL;         ///< The SDK's four-byte boolean; the data center's tables use one-byte `bool`.

#ifndef TRUE
#define TRUE 1  ///< The SDK's BOOL true.
#endif
#ifndef FALSE
#define FALSE 0  ///< The SDK's BOOL false.
#endif

// The module entry, the class factory and QueryInterface return only these.
#define S_OK ((HRESULT)0)                   ///< Success.
#define E_NOTIMPL ((HRESULT)0x80004001)     ///< A refused class or interface identifier; LockServer; no memory.
#define E_POINTER ((HRESULT)0x80004003)     ///< A null out-pointer: nothing was created and no reference taken.

/// The COM calling convention of every table entry; the platform's one
/// calling form off Windows, `__stdcall` on 32-bit Windows.
#define STDMETHODCALLTYPE
/// The calling convention of the exported DllGetClassObject: STDAPICALLTYPE
/// on Windows, the default here.
#define DC_EXPORT_CALL

/// A 16-byte identifier of a class or an interface, laid out as the SDK's.
/// Identifiers compare equal when all 16 bytes do.
struct GUID {
  uint32_t Data1;    ///< The first group of 8 hex digits.
  uint16_t Data2;    ///< The second group of 4.
  uint16_t Data3;    ///< The third group of 4.
  uint8_t Data4[8];  ///< The last 16 hex digits, byte by byte in written order.
};

typedef GUID IID;                ///< An interface identifier.
typedef GUID CLSID;              ///< A class identifier.
typedef const GUID& REFGUID;     ///< An identifier passed by reference.
typedef const IID& REFIID;       ///< An interface identifier passed by reference.
typedef const CLSID& REFCLSID;   ///< A class identifier passed by reference.

/// Whether two identifiers hold the same 16 bytes (the SDK's IsEqualGUID).
inline bool operator==(REFGUID a, REFGUID b) { return memcmp(&a, &b, sizeof(GUID)) == 0; }
/// Whether two identifiers differ in some byte.
inline bool operator!=(REFGUID a, REFGUID b) { return !(a == b); }

/// The SDK's identifier of IUnknown; DllGetClassObject and CreateInstance refuse it.
static const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
/// The SDK's identifier of IClassFactory, the one interface DllGetClassObject hands out.
static const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

/// The reference-counting base of the two counted objects: the class
/// factory and the data center. Every other entity is owned by the data
/// center, has no IUnknown and is never counted. An object is destroyed
/// by the Release that brings its count to 0; the factory and the data
/// centers it made live and die independently.
struct IUnknown {
  /// Answers every identifier, known or not, with the object itself and
  /// takes one reference: S_OK. A null `object` gives E_POINTER and takes
  /// no reference.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) = 0;
  /// Takes one reference; returns the new count (atomic).
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  /// Drops one reference; returns the new count (atomic). At 0 the object
  /// destroys itself: the data center destroys every entity it still holds.
  virtual ULONG STDMETHODCALLTYPE Release() = 0;
};

/// The class factory DllGetClassObject hands out, with one reference. Each
/// call of DllGetClassObject makes a new one; none is shared or cached.
struct IClassFactory : public IUnknown {
  /// Makes a new, independent data center with one reference and stores it
  /// in `object`: S_OK. `outer` is ignored (no aggregation). Any `riid`
  /// other than IID_IDataCenter (IID_IUnknown included) gives E_NOTIMPL
  /// and leaves `object` untouched; a null `object` gives E_POINTER and
  /// creates nothing. When memory runs out: E_NOTIMPL with `object` null.
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  /// Always E_NOTIMPL; changes nothing.
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) = 0;
};

#endif  // _WIN32

/// The signature of the library's class-object entry point, for hosts that
/// look it up by name ("DllGetClassObject", with GetProcAddress or dlsym).
/// With CLSID_DataCenter and IID_IClassFactory it stores a new class
/// factory with one reference in `object` and returns S_OK. Any other
/// class or interface identifier gives E_NOTIMPL and leaves `object`
/// untouched; a null `object` gives E_POINTER and creates nothing.
typedef HRESULT(DC_EXPORT_CALL* DllGetClassObjectFn)(REFCLSID clsid, REFIID iid, void** object);

#endif  // DATACENTER_DC_COM_H_
