// Shared by the allocation-failure and soak tests: a data center made the
// way the factory makes it, and a trace recorder that stays out of the
// allocation counts.
#ifndef DATACENTER_TESTS_ALLOC_ALLOC_HARNESS_H_
#define DATACENTER_TESTS_ALLOC_ALLOC_HARNESS_H_

#include <string>
#include <vector>

#include "LogModule.h"
#include "counting_new.h"
#include "datacenter/data_center.h"
#include "frame/unknown_object.h"

namespace dcalloc {

// Owns one reference to a fresh data center.
class Center {
 public:
  Center() : center_(new qz::CUnknownObject<qz::CDataCenterImpl>()) { center_->AddRef(); }
  ~Center() { center_->Release(); }
  Center(const Center&) = delete;
  Center& operator=(const Center&) = delete;
  IDataCenter* get() const { return center_; }
  IDataCenter* operator->() const { return center_; }

 private:
  IDataCenter* center_;
};

// Records trace lines while installed; its own allocations are not counted.
class Lines {
 public:
  Lines() { qz::QzLog::SetSink(&Lines::Record, this); }
  ~Lines() { qz::QzLog::SetSink(nullptr, nullptr); }
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  bool Has(const std::string& text) const {
    for (const std::string& line : lines_)
      if (line == text) return true;
    return false;
  }
  void clear() {
    Paused paused;
    lines_.clear();
    lines_.shrink_to_fit();
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  static void Record(void* context, qz::TraceLevel, qz::TraceModule, int, const char* line) {
    Paused paused;
    static_cast<Lines*>(context)->lines_.push_back(line);
  }
  std::vector<std::string> lines_;
};

}  // namespace dcalloc

#endif  // DATACENTER_TESTS_ALLOC_ALLOC_HARNESS_H_
