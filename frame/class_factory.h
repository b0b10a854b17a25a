#ifndef DATACENTER_FRAME_CLASS_FACTORY_H_
#define DATACENTER_FRAME_CLASS_FACTORY_H_

#include "dc/Com.h"

namespace qz {

// Creates data centers. Every DllGetClassObject call makes a new factory,
// and every CreateInstance a new, independent data center.
struct CClassFactory : public IClassFactory {
  // Refuses any identifier but IID_IDataCenter with E_NOTIMPL; the outer
  // object is ignored.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;
  virtual ~CClassFactory() = default;
};

// The body of DllGetClassObject.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

}  // namespace qz

#endif  // DATACENTER_FRAME_CLASS_FACTORY_H_
