// Runs the scale cases and ends with one table: each operation's time per
// call at every n and its growth per 10x n (the ratio of successive times;
// about 1 for O(1), a little above for O(log n), 10 for a linear walk).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const std::size_t slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      const std::string op = name.substr(0, slash);
      if (times_.find(op) == times_.end()) order_.push_back(op);
      times_[op][std::stol(name.substr(slash + 1))] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-52s %10s %10s %10s %10s   growth per 10x n\n", "ns per call at n =", "1e3", "1e4", "1e5", "1e6");
    for (const std::string& op : order_) {
      const std::map<long, double>& t = times_[op];
      std::printf("%-52s", op.c_str());
      for (long n : {1000L, 10000L, 100000L, 1000000L}) {
        auto it = t.find(n);
        if (it == t.end()) {
          std::printf(" %10s", "-");
        } else {
          std::printf(" %10.1f", it->second);
        }
      }
      std::printf("  ");
      for (auto it = t.begin(); it != t.end(); ++it) {
        auto next = std::next(it);
        if (next == t.end()) break;
        std::printf(" %5.2f", it->second > 0 ? next->second / it->second : 0.0);
      }
      std::printf("\n");
    }
  }

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::map<long, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
