// libFuzzer entry: each input is one data center's life, from creation by
// the factory's code to the Release that destroys it with all it holds.
#include <cstddef>
#include <cstdint>

#include "LogModule.h"
#include "datacenter/data_center.h"
#include "frame/unknown_object.h"
#include "fuzz/driver/driver.h"

namespace {

// Trace lines are expected on many paths; formatting them is exercised,
// printing them would only slow the run down.
void DropLine(void*, qz::TraceLevel, qz::TraceModule, int, const char*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qz::QzLog::SetSink(DropLine, nullptr);
  auto* center = new qz::CUnknownObject<qz::CDataCenterImpl>();
  center->AddRef();
  {
    dcfuzz::Input in(data, size);
    dcfuzz::Driver driver(center, in);
    driver.Run();
  }
  center->Release();
  return 0;
}
