#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace Benchmarks {

namespace {

int heard = 0;
Foundation::Callback<void(int)>* leaving = nullptr;

void Hear(int value) {
    heard += value;
}

/// Takes itself out of `leaving` and joins it again, at its end.
void LeaveAndJoin(int) {
    *leaving -= &LeaveAndJoin;
    *leaving += &LeaveAndJoin;
}

Foundation::Callback<void(int)> Hearing(int count) {
    Foundation::Callback<void(int)> callback;
    for (int i = 0; i < count; ++i) {
        callback += &Hear;
    }
    return callback;
}

}  // namespace

/// A call of a callback of N entries, each a free function, as a component's or a variable's listeners are called.
void CallbackCall(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto callback = Hearing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        callback(1);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(CallbackCall)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

/// A call of a callback of N entries and one more that takes itself out during the call and joins again, as a
/// listener that answers once and listens anew does. The call goes on over the entries that it began with, so the
/// change copies them.
void CallbackTakeOutDuringCall(benchmark::State& state) {
    Engine::Runtime runtime;
    auto callback = Hearing(static_cast<int>(state.range(0)));
    callback += &LeaveAndJoin;
    leaving = &callback;
    for (auto _ : state) {
        callback(1);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(CallbackTakeOutDuringCall)->Arg(100)->Arg(1000)->Arg(10000);

/// The last of N + 1 entries taken out and added again, outside a call.
void CallbackTakeOutAndBack(benchmark::State& state) {
    Engine::Runtime runtime;
    auto callback = Hearing(static_cast<int>(state.range(0)));
    callback += &LeaveAndJoin;
    for (auto _ : state) {
        callback -= &LeaveAndJoin;
        callback += &LeaveAndJoin;
    }
    benchmark::DoNotOptimize(callback.Count());
}
BENCHMARK(CallbackTakeOutAndBack)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace Benchmarks
