#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace Benchmarks {

namespace {

int heard = 0;

void Hear(int value) {
    heard += value;
}

}  // namespace

/// A call of a callback of N entries, each a free function, as a component's or a variable's listeners are called.
void CallbackCall(benchmark::State& state) {
    Engine::Runtime runtime;
    Foundation::Callback<void(int)> callback;
    for (int i = 0; i < state.range(0); ++i) {
        callback += &Hear;
    }
    for (auto _ : state) {
        callback(1);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(CallbackCall)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

}  // namespace Benchmarks
