// Records the trace lines the component writes while it is installed.
#ifndef DATACENTER_TESTS_SUPPORT_TRACE_CAPTURE_H_
#define DATACENTER_TESTS_SUPPORT_TRACE_CAPTURE_H_

#include <string>
#include <vector>

#include "LogModule.h"

namespace dctest {

struct TraceLine {
  qz::TraceLevel level;
  qz::TraceModule module;
  int code;
  std::string text;
};

// Records every line written while it is installed.
class TraceCapture {
 public:
  TraceCapture() { qz::QzLog::SetSink(&TraceCapture::Record, this); }
  ~TraceCapture() { qz::QzLog::SetSink(nullptr, nullptr); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<TraceLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // True when some line reads exactly `text`.
  bool Has(const std::string& text) const {
    for (const TraceLine& line : lines_)
      if (line.text == text) return true;
    return false;
  }

 private:
  static void Record(void* context, qz::TraceLevel level, qz::TraceModule module, int code, const char* line) {
    static_cast<TraceCapture*>(context)->lines_.push_back(TraceLine{level, module, code, line});
  }
  std::vector<TraceLine> lines_;
};

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_TRACE_CAPTURE_H_
