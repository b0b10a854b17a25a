#include "frame/class_factory.h"

#include <new>

#include "datacenter/data_center.h"
#include "frame/unknown_object.h"

namespace qz {
namespace {

// Hands `object` to the caller with its first reference. When memory runs
// out there is no distinct result code to give, so the caller gets
// E_NOTIMPL with a null pointer rather than an exception across the ABI.
template <typename T, typename I>
HRESULT Publish(void** object) {
  auto* created = new (std::nothrow) CUnknownObject<T>();
  if (created == nullptr) {
    *object = nullptr;
    return E_NOTIMPL;
  }
  created->AddRef();
  *object = static_cast<I*>(created);
  return S_OK;
}

}  // namespace

HRESULT CClassFactory::CreateInstance(IUnknown*, REFIID iid, void** object) {
  if (iid != IID_IDataCenter) return E_NOTIMPL;
  return Publish<CDataCenterImpl, IDataCenter>(object);
}

HRESULT CClassFactory::LockServer(BOOL) { return E_NOTIMPL; }

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (clsid != CLSID_DataCenter) return E_NOTIMPL;
  if (iid != IID_IClassFactory) return E_NOTIMPL;
  return Publish<CClassFactory, IClassFactory>(object);
}

}  // namespace qz
