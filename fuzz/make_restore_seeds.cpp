// Writes seeds for the restore fuzzer: the snapshot of the state that each
// given input of the main fuzzer leaves behind, prefixed with the byte that
// tells the restore fuzzer to keep the checksum as it is.
//   dc_restore_seeds OUT_DIR INPUT...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LogModule.h"
#include "datacenter/data_center_object.h"
#include "frame/unknown_object.h"
#include "fuzz/driver/driver.h"

namespace {

void DropLine(void*, qz::TraceLevel, qz::TraceModule, int, const char*) {}

HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR INPUT...\n", argv[0]);
    return 2;
  }
  qz::QzLog::SetSink(DropLine, nullptr);
  for (int i = 2; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const std::vector<uint8_t> input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto* center = new qz::CUnknownObject<qz::CDataCenterObject>();
    center->AddRef();
    {
      dcfuzz::Input in(input.data(), input.size());
      dcfuzz::Driver driver(center, in);
      driver.Run();
    }
    std::string seed(1, '\x01');
    if (center->SaveState(Append, &seed) == S_OK) {
      const std::string name = std::string(argv[1]) + "/seed-" + std::to_string(i - 1);
      std::ofstream(name, std::ios::binary) << seed;
    }
    center->Release();
  }
  return 0;
}
