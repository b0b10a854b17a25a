// CDataCenterObject: the object a host holds. It answers IDataCenter by
// handing every operation to the stores (a CDataCenterImpl it owns through
// one pointer) and IDataCenterState through a tear-off that shares its
// reference count.
//
// The stores sit behind a pointer so that RestoreState can build a whole new
// state aside and swap it in with one pointer exchange: a restore that fails
// at any point leaves the stores the host had untouched, and nothing inside
// the stores (records that point at their store's indexes, channels that
// point at the registry) has to be re-pointed.
#ifndef DATACENTER_DATACENTER_DATA_CENTER_OBJECT_H_
#define DATACENTER_DATACENTER_DATA_CENTER_OBJECT_H_

#include <memory>

#include "dc/State.h"
#include "datacenter/data_center.h"

namespace qz {

// The stores as an object of their own: CDataCenterImpl without the
// reference count, which belongs to the object the host holds. Nobody
// reaches these IUnknown operations (no entity hands its data center out).
class CDataCenterStores final : public CDataCenterImpl {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOTIMPL; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

class CDataCenterObject : public IDataCenter {
 public:
  CDataCenterObject() noexcept;
  ~CDataCenterObject();

  CDataCenterObject(const CDataCenterObject&) = delete;
  CDataCenterObject& operator=(const CDataCenterObject&) = delete;

  // False when the stores could not be made with their defaults: the
  // factory then hands out nothing.
  bool IsComplete() const { return stores_ != nullptr && stores_->IsComplete(); }

  // The interface QueryInterface answers with something other than the data
  // center itself: IDataCenterState's tear-off, for its identifier; null for
  // every other identifier.
  void* TearOff(REFIID iid) { return iid == IID_IDataCenterState ? &state_ : nullptr; }

  // The whole state (datacenter/state.cpp).
  HRESULT SaveState(DcStateWriteFn write, void* context);
  HRESULT RestoreState(const void* bytes, uint64_t size);
  HRESULT DumpState(DcStateWriteFn write, void* context);

  CDataCenterImpl& stores() { return *stores_; }

#include "datacenter/data_center_forward.inc"

 private:
  class CStateTearOff final : public IDataCenterState {
   public:
    explicit CStateTearOff(CDataCenterObject& outer) : outer_(outer) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
      return outer_.QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return outer_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return outer_.Release(); }
    HRESULT STDMETHODCALLTYPE SaveState(DcStateWriteFn write, void* context) override {
      return outer_.SaveState(write, context);
    }
    HRESULT STDMETHODCALLTYPE RestoreState(const void* bytes, uint64_t size) override {
      return outer_.RestoreState(bytes, size);
    }
    HRESULT STDMETHODCALLTYPE DumpState(DcStateWriteFn write, void* context) override {
      return outer_.DumpState(write, context);
    }

   private:
    CDataCenterObject& outer_;
  };

  std::unique_ptr<CDataCenterStores> stores_;
  CStateTearOff state_{*this};
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_DATA_CENTER_OBJECT_H_
