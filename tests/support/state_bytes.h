// Saved states as bytes in memory, for the tests of IDataCenterState.
#ifndef DATACENTER_TESTS_SUPPORT_STATE_BYTES_H_
#define DATACENTER_TESTS_SUPPORT_STATE_BYTES_H_

#include <cstdint>
#include <string>

#include "DataCenter.h"

namespace dctest {

// A DcStateWriteFn that appends to the std::string its context points to.
inline HRESULT STDMETHODCALLTYPE AppendBytes(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

// The state interface of `dc`, or null when the library has none.
inline IDataCenterState* StateOf(IDataCenter* dc) {
  void* state = nullptr;
  if (dc->QueryInterface(IID_IDataCenterState, &state) != S_OK) return nullptr;
  if (state == static_cast<void*>(dc)) {  // an older library: itself
    dc->Release();
    return nullptr;
  }
  return static_cast<IDataCenterState*>(state);
}

inline std::string Saved(IDataCenterState* state) {
  std::string bytes;
  if (state->SaveState(AppendBytes, &bytes) != S_OK) bytes.clear();
  return bytes;
}

inline std::string Dumped(IDataCenterState* state) {
  std::string json;
  if (state->DumpState(AppendBytes, &json) != S_OK) json.clear();
  return json;
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_STATE_BYTES_H_
