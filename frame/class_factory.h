#ifndef DATACENTER_FRAME_CLASS_FACTORY_H_
#define DATACENTER_FRAME_CLASS_FACTORY_H_

#include "dc/Com.h"

namespace qz {

// Creates data centers. Every DllGetClassObject call makes a new factory,
// and every CreateInstance a new, independent data center.
struct CClassFactory : public IClassFactory {
  // Refuses any identifier but IID_IDataCenter with E_NOTIMPL, then a null
  // out-pointer with E_POINTER; the outer object is ignored.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;
  virtual ~CClassFactory() = default;
};

// The body of DllGetClassObject: E_NOTIMPL for any identifier but
// CLSID_DataCenter with IID_IClassFactory, then E_POINTER for a null
// out-pointer.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

}  // namespace qz

#endif  // DATACENTER_FRAME_CLASS_FACTORY_H_
