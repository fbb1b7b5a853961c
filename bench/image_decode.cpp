#include <benchmark/benchmark.h>

#include "engine/render/image_file.h"
#include "engine/runtime/runtime.h"

namespace Benchmarks {

/// Decodes a packed PNG of `n` by `n` pixels, colours that vary as a painted texture's do.
void ImageDecode(benchmark::State& state) {
    Engine::Runtime runtime;
    const int side = static_cast<int>(state.range(0));
    std::vector<Engine::Pixel> pixels;
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side, y = i / side;
        pixels.push_back({static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                          static_cast<std::uint8_t>((x * 31 + y * 17) % 8 + y), 255});
    }
    const std::string png = Engine::EncodePng(side, pixels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::DecodeImage(png));
    }
    state.counters["png bytes"] = static_cast<double>(png.size());
}
BENCHMARK(ImageDecode)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
