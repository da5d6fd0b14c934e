// Times ZQ_Import and ZQ_Export. Each case reports the unpacked bytes of its package per second,
// and as `floors` how many times longer it takes than the floor. A case is named
// DIRECTION/WORKLOAD/PERCENT OF THE FULL SIZE.
#include <benchmark/benchmark.h>
#include <zqdox/filter.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "floor.h"
#include "workloads.h"

namespace zq {
namespace {

struct Case {
  const char* name = nullptr;
  Workload workload{};
  // The version that the import is asked for. The table leaves it at the highest, except for
  // table1600, which runs the table workload at 1600.
  uint16_t hostVersion = ZQ_MAX_HOST_VERSION;
};

constexpr Case kCases[] = {{"prose", Workload::Prose},       {"formats", Workload::Formats},
                           {"lists", Workload::Lists},       {"links", Workload::Links},
                           {"table", Workload::Table},       {"table1600", Workload::Table, 1600},
                           {"pictures", Workload::Pictures}, {"page", Workload::OnePage}};

using Handle = std::unique_ptr<void, decltype(&ZQ_FreeHandle)>;

// Takes ownership of a handle and throws on null, so that no failed conversion is timed. The
// exception ends the run in main.
Handle Own(void* handle) {
  if (!handle) throw std::runtime_error("a conversion gave no result");
  return {handle, ZQ_FreeHandle};
}

MutableByteSpan BytesIn(const Handle& handle) {
  return {static_cast<uint8_t*>(ZQ_LockHandle(handle.get())), ZQ_HandleSize(handle.get())};
}

Handle MakePackage(const Case& which, int64_t percent) {
  const ByteVector bytes = MakeWorkload(which.workload, static_cast<int>(percent));
  Handle package = Own(ZQ_AllocHandle(bytes.size()));
  std::ranges::copy(bytes, BytesIn(package).begin());
  return package;
}

Handle Import(const Handle& package, uint16_t hostVersion) {
  // The slot goes in holding the host version and comes back holding the block's handle, so it is
  // read as a handle only when the code is ZQ_OK.
  uint64_t slot = hostVersion;
  const uint16_t code = ZQ_Import(package.get(), ZQ_NO_FILE, nullptr, &slot, nullptr, nullptr);
  return Own(code == ZQ_OK ? reinterpret_cast<void*>(slot) : nullptr);
}

Handle Export(const Handle& block) {
  void* package = nullptr;
  const uint16_t code = ZQ_Export(block.get(), ZQ_NO_FILE, &package, nullptr, nullptr);
  return Own(code == ZQ_OK ? package : nullptr);
}

double ProcessorTimeOf(const auto& action) {
  // Ticks of processor time. They stay unconverted, because Measure only divides one sum of them
  // by another.
  const std::clock_t start = std::clock();
  action();
  return static_cast<double>(std::clock() - start);
}

// The two take turns, so that whatever else the machine does weighs on both alike.
void Measure(benchmark::State& state, size_t bytes, const auto& conversion, const auto& floor) {
  double conversionTime = 0;
  double floorTime = 0;
  while (state.KeepRunning()) {
    conversionTime += ProcessorTimeOf(conversion);
    // The floor runs outside the benchmark's own clock, so the reported time and bytes per second
    // belong to the conversion alone.
    state.PauseTiming();
    floorTime += ProcessorTimeOf(floor);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  // A ratio of sums over the same number of turns: 600 ticks of conversion against 200 of floor
  // give 3.
  state.counters["floors"] = conversionTime / floorTime;
}

void MeasureImport(benchmark::State& state, const Case& which) {
  const Handle package = MakePackage(which, state.range());
  const Floor floor(BytesIn(package));
  // The handle that Import returns is dropped inside the timed call, so freeing the block is part
  // of the measured time.
  Measure(
      state, floor.UnpackedSize(), [&] { Import(package, which.hostVersion); },
      [&] { floor.Read(); });
}

void MeasureExport(benchmark::State& state, const Case& which) {
  const Handle block = Import(MakePackage(which, state.range()), which.hostVersion);
  // The exported package lives only to the end of this statement. That is enough, since Floor
  // keeps its own copies of the parts.
  const Floor floor(BytesIn(Export(block)));
  Measure(
      state, floor.UnpackedSize(), [&] { Export(block); }, [&] { floor.Write(); });
}

// The smallest size is for a quick check; a quarter and the whole show how the time grows.
void Register(const std::string& direction, void (*measure)(benchmark::State&, const Case&)) {
  for (const Case& which : kCases) {
    auto* family =
        benchmark::RegisterBenchmark((direction + "/" + which.name).c_str(), measure, which);
    family->Unit(benchmark::kMillisecond)->Arg(1);
    // The single page ignores the percentage, so larger arguments would only repeat it. The other
    // seven cases run at three sizes, which makes 22 benchmarks for each direction.
    if (which.workload != Workload::OnePage) family->Arg(25)->Arg(100);
  }
}

}  // namespace
}  // namespace zq

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zq::Register("import", zq::MeasureImport);
  zq::Register("export", zq::MeasureExport);
  try {
    // A filter that matches no benchmark ends with status 1.
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "zqdox_bench: %s\n", failure.what());
    return 1;
  }
}
