// CUnknownObject<T>: IUnknown for a class T that declares it but leaves it
// abstract. The factory and the data center are the only reference-counted
// objects of the component; everything else is owned by its store.
#ifndef DATACENTER_FRAME_UNKNOWN_OBJECT_H_
#define DATACENTER_FRAME_UNKNOWN_OBJECT_H_

#include <atomic>

#include "dc/Com.h"

namespace qz {

template <typename T>
class CUnknownObject final : public T {
 public:
  using T::T;

  // Answers every identifier with the object itself (the host only ever
  // asks for the interface it already holds), except those for which T
  // offers a tear-off of its own (T::TearOff). Without a place to put it (a
  // null out-pointer) nothing is handed out, so no reference is taken.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    void* tearOff = TearOffOf(static_cast<T*>(this), iid, 0);
    *object = tearOff != nullptr ? tearOff : static_cast<T*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG count = --count_;
    if (count == 0) delete this;
    return count;
  }

 private:
  template <typename U>
  static auto TearOffOf(U* self, REFIID iid, int) -> decltype(self->TearOff(iid)) {
    return self->TearOff(iid);
  }
  template <typename U>
  static void* TearOffOf(U*, REFIID, long) {
    return nullptr;
  }

  std::atomic<uint32_t> count_{0};
};

}  // namespace qz

#endif  // DATACENTER_FRAME_UNKNOWN_OBJECT_H_
