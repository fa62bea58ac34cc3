// di1-bench: the Google Benchmark figures, or one event case run a given
// number of times for callgrind:
//
//   di1-bench [benchmark options]
//   di1-bench --events CASE N

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "bench/event_cases.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--events") == 0) {
    if (argc != 4) {
      std::cerr << "usage: di1-bench --events CASE N  (cases: " << di1::bench::EventCaseNames() << ")\n";
      return 2;
    }
    if (!di1::bench::RunEventCase(argv[2], std::atoi(argv[3]))) {
      std::cerr << "unknown case or no data files: " << argv[2] << " (cases: " << di1::bench::EventCaseNames()
                << ")\n";
      return 1;
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
