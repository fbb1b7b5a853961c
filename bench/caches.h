#pragma once

#include <benchmark/benchmark.h>

namespace Benchmarks {

/// Reads through a buffer four times the size of the largest cache, so that nothing touched before is left in one.
inline void PushOutOfTheCaches() {
    static std::vector<unsigned char> buffer = [] {
        std::size_t largest = 8 << 20;
        for (const auto& cache : benchmark::CPUInfo::Get().caches) {
            largest = std::max(largest, static_cast<std::size_t>(cache.size));
        }
        return std::vector<unsigned char>(4 * largest, 1);
    }();
    unsigned sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 64) {
        sum += buffer[i];
    }
    benchmark::DoNotOptimize(sum);
}

}  // namespace Benchmarks
