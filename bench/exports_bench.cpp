// Times every line of the table of exports on a frame of 1080 rows, 1920 pixels wide unless
// --width says otherwise: the time of one call, and pixels a second. Choose lines with
// --benchmark_filter=PATTERN (see scripts/bench).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "support/trial.h"

namespace {

using namespace ovk::test;

constexpr int DefaultWidth = 1920;
constexpr int Height = 1080;

void TimeExport(benchmark::State& state, const Export& line, ImageSize frame) {
  Trial trial(line, frame, Placement::Aligned, Dice(1));
  // A width that is no whole number of chroma blocks is timed on the blocks that it converts.
  const Status expected = trial.ExpectedStatus();
  if (expected < StatusOk) return state.SkipWithError("the frame is too small for it");
  const Arguments arguments = trial.BuildArguments();
  for ([[maybe_unused]] auto iteration : state) {
    if (line.function(arguments) != expected) return state.SkipWithError("the call failed");
  }
  state.counters["pixels"] = {double{1} * frame.width * frame.height,
                              benchmark::Counter::kIsIterationInvariantRate};
}

// Takes `--width N` or `--width=N` out of the arguments and gives N; nothing if N is not a width.
std::optional<int> TakeWidth(int& argc, char** argv) {
  int width = DefaultWidth, kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string_view value;
    if (argument == "--width") {
      if (++i == argc) return std::nullopt;
      value = argv[i];
    } else if (argument.starts_with("--width=")) {
      value = argument.substr(argument.find('=') + 1);
    } else {
      argv[kept++] = argv[i];
      continue;
    }
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
    if (error != std::errc{} || end != value.data() + value.size() || width < 1) {
      return std::nullopt;
    }
  }
  argv[argc = kept] = nullptr;
  return width;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<int> width = TakeWidth(argc, argv);
  if (!width) {
    std::fputs("--width takes a number of pixels, 1 or more\n", stderr);
    return 1;
  }
  const ImageSize frame{*width, Height};
  for (const Export& line : ExportTable()) {
    benchmark::RegisterBenchmark(line.Label().c_str(), TimeExport, line, frame)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("frame",
                              std::to_string(frame.width) + " x " + std::to_string(frame.height));
  // The framework only warns when the filter matches no export.
  const size_t timed = benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return timed == 0 ? 1 : 0;
}
