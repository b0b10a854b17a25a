#include "frame/class_factory.h"

#include <memory>

#include "datacenter/data_center_object.h"
#include "frame/alloc.h"
#include "frame/unknown_object.h"

namespace qz {
namespace {

// Whether construction got everything it needed; only the data center
// can come out short (its default texts need memory).
template <typename T>
bool Complete(const T&) {
  return true;
}
bool Complete(const CDataCenterObject& center) { return center.IsComplete(); }

// Hands a new object to the caller with its first reference. When memory
// runs out there is no distinct result code to give, so the caller gets
// E_NOTIMPL with a null pointer rather than an exception across the ABI.
// A null out-pointer is checked before anything is made: the object would
// have nowhere to go and would leak. The identifiers are checked first, so
// a refused one stays E_NOTIMPL whatever the out-pointer.
template <typename T, typename I>
HRESULT Publish(void** object) {
  if (object == nullptr) return E_POINTER;
  std::unique_ptr<CUnknownObject<T>> created = MakeOwned<CUnknownObject<T>>();
  if (created == nullptr || !Complete(static_cast<const T&>(*created))) {
    *object = nullptr;
    return E_NOTIMPL;
  }
  created->AddRef();
  *object = static_cast<I*>(created.release());
  return S_OK;
}

}  // namespace

HRESULT CClassFactory::CreateInstance(IUnknown*, REFIID iid, void** object) {
  if (iid != IID_IDataCenter) return E_NOTIMPL;
  return Publish<CDataCenterObject, IDataCenter>(object);
}

HRESULT CClassFactory::LockServer(BOOL) { return E_NOTIMPL; }

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (clsid != CLSID_DataCenter) return E_NOTIMPL;
  if (iid != IID_IClassFactory) return E_NOTIMPL;
  return Publish<CClassFactory, IClassFactory>(object);
}

}  // namespace qz
