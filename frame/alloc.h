// Non-throwing creation of owned entities: a failed allocation gives null,
// which every creating operation turns into its documented failure result
// and trace line instead of an exception crossing the interface.
#ifndef DATACENTER_FRAME_ALLOC_H_
#define DATACENTER_FRAME_ALLOC_H_

#include <memory>
#include <new>
#include <utility>

namespace qz {

// A constructor that itself runs out of memory (a member container that
// allocates as it is built) counts as a failed creation too: its exception
// must not reach the noexcept boundary, where it would end the process.
template <typename T, typename... Args>
std::unique_ptr<T> MakeOwned(Args&&... args) noexcept {
  try {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Runs `insert` (a container insertion that may allocate) and reports
// whether it completed; std::bad_alloc never leaves the component.
template <typename F>
bool TryInsert(F&& insert) noexcept {
  try {
    insert();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace qz

#endif  // DATACENTER_FRAME_ALLOC_H_
