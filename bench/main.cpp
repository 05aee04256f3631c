// The entry of kalvo_bench; the benchmarks register themselves.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
