#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/gui/text/multi_content.h"

namespace Benchmarks {

using namespace QarnFramework;

/// Dialogue-like text of `length` characters: words of mixed lengths, a few format codes, line feeds now and then.
std::string DialogueText(int length) {
    static constexpr std::string_view kWords[] = {"the",  "knight", "rode",  "north", "#text.color1#through#!color",
                                                  "snow", "and",    "élan,", "never", "looking\nback"};
    std::string text;
    for (int word = 0; Utf8::Length(text) < length; word++) {
        text += kWords[word % std::size(kWords)];
        text += ' ';
    }
    return Utf8::Substring(text, 0, length);
}

/// Lays `text` out into a dialogue box that grows to fit it, once a round, and counts the labels of a layout.
void LayOutEachRound(benchmark::State& state, const std::string& text) {
    TextFormat format(0, 1);
    format.fontSize = 20;
    int labels = 0;
    for (auto _ : state) {
        auto content = Make<MultiContent>(text, nullptr, nullptr, Rect(0, 0, 600, 200), 2,
                                          HorizontalTextAlignment::Left, VerticalTextAlignment::Top,
                                          BoxHeightAdjustment::Auto, /*oneline=*/false, format, nullptr);
        labels = content->label.Count();
        benchmark::DoNotOptimize(content);
        Heap::Tidy();
    }
    state.counters["labels"] = labels;
}

/// One layout of a long text into a dialogue box that grows to fit it.
void TextLayout(benchmark::State& state) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(Make<QarnProjectAsset>());
    const std::string text = DialogueText(ToInt(state.range(0)));
    LayOutEachRound(state, text);
    Qarn::Reset();
}
BENCHMARK(TextLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// One layout of a long text that no code or line feed breaks up, as a changed save can give a slot: each of its lines
/// costs what the line holds, not what is left of the text.
void UnbrokenTextLayout(benchmark::State& state) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(Make<QarnProjectAsset>());
    std::string text;
    while (Utf8::Length(text) < state.range(0)) {
        text += "lorem ipsum dolor sit amet ";
    }
    text = Utf8::Substring(text, 0, ToInt(state.range(0)));
    LayOutEachRound(state, text);
    Qarn::Reset();
}
BENCHMARK(UnbrokenTextLayout)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
