// Cost of building the page call for a long HTTP answer, by what the answer holds: letters stand as
// they are, each quote takes a backslash and each '%' becomes %25. Linear cost shows as the same bytes
// per second at every length, and as a small error (RMS) of the fit to N.
// Run by hand, in a Release build: build/bench/page_call_bench
#include <benchmark/benchmark.h>

#include <string>

#include "PageCall.h"

namespace {

void BM_HttpAnswerCall(benchmark::State& state, char character) {
  const std::string answer(static_cast<size_t>(state.range(0)), character);
  for (auto _ : state) {
    std::string url = PageCall::GetHttpInfo(1, answer);
    benchmark::DoNotOptimize(url);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void AnswerLengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Arg(196608);
  benchmark->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_HttpAnswerCall, letters, 'a')->Apply(AnswerLengths);
BENCHMARK_CAPTURE(BM_HttpAnswerCall, percent, '%')->Apply(AnswerLengths);
BENCHMARK_CAPTURE(BM_HttpAnswerCall, quotes, '\'')->Apply(AnswerLengths);

}  // namespace

BENCHMARK_MAIN();
