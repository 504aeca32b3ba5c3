// Times every line of the table of exports on a 1920 x 1080 frame: the time of one call, and
// pixels a second. Choose lines with --benchmark_filter=PATTERN (see scripts/bench).

#include <benchmark/benchmark.h>

#include "support/trial.h"

namespace {

using namespace ovk::test;

constexpr ImageSize Frame{1920, 1080};

void TimeExport(benchmark::State& state, const Export& line) {
  Trial trial(line, Frame, Placement::Aligned, Dice(1));
  const Arguments arguments = trial.BuildArguments();
  for ([[maybe_unused]] auto iteration : state) {
    if (line.function(arguments) != StatusOk) return state.SkipWithError("the call failed");
  }
  state.counters["pixels"] = {Frame.width * Frame.height,
                              benchmark::Counter::kIsIterationInvariantRate};
}

}  // namespace

int main(int argc, char** argv) {
  for (const Export& line : ExportTable()) {
    benchmark::RegisterBenchmark(line.Label().c_str(), TimeExport, line)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
