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

// CRC-32C (Castagnoli, reflected), bit by bit: the snapshot's checksum,
// written out here apart from the library's own so that a test that forges
// bytes checks the library against the format, not against itself.
inline uint32_t Crc32cOf(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0x82F63B78u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `bytes` with its last four bytes replaced by the checksum of the rest, so
// that a forged body reaches the section walks.
inline std::string Resealed(std::string bytes) {
  if (bytes.size() < 4) return bytes;
  bytes.resize(bytes.size() - 4);
  const uint32_t crc = Crc32cOf(bytes);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
  return bytes;
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_STATE_BYTES_H_
