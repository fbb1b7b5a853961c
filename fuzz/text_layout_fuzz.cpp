// Lays out any text with layout codes in a small box, page after page. Nothing may crash or hang, every page must hand
// back a true rest of its own text, and the labels may hold no character that the page did not have.

#include "framework/core/qarn.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/multi_content.h"
#include "framework_start.h"

namespace {

using namespace QarnFramework;

constexpr int kMostPages = 64;

/// The rest behind the codes that restore the format, which always end with a vertical alignment code.
std::string_view RestOf(std::string_view remaining) {
    std::size_t end = std::string_view::npos;
    for (std::string_view code : {"#text.top", "#text.middle", "#text.bottom"}) {
        const auto at = remaining.find(code);
        if (at != std::string_view::npos && (end == std::string_view::npos || at + code.size() < end)) {
            end = at + code.size();
        }
    }
    if (end == std::string_view::npos) {
        std::abort();
    }
    return remaining.substr(end);
}

/// Lays out one page; the text that is left for the next one.
std::string LayPage(const std::string& page, const Rect& bounds, BoxHeightAdjustment adjustment, int columns) {
    TextFormat format(0, 1);
    format.fontSize = 16;
    auto content =
        Make<MultiContent>(page, nullptr, nullptr, bounds, 2, HorizontalTextAlignment::Center,
                           VerticalTextAlignment::Middle, adjustment, /*oneline=*/false, format, nullptr, columns, 4);
    int placed = 0;
    for (auto label : content->label) {
        if (auto text = As<TextLabel>(label)) {
            placed += text->Length();
        }
    }
    // Each text label adds at most one blank of its own.
    if (placed > Utf8::Length(page) + content->label.Count()) {
        std::abort();
    }
    if (content->remainingText.empty()) {
        return {};
    }
    const std::string_view rest = RestOf(content->remainingText);
    // Bytes that are no UTF-8 come back as replacement characters.
    const std::string readable = Utf8::Encode(Utf8::Decode(page));
    if (rest.empty() || !std::string_view(readable).ends_with(rest)) {
        std::abort();
    }
    return content->remainingText;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (StartFuzzedFramework(Make<QarnProjectAsset>()), true);
    (void)started;
    if (size < 1) {
        return 0;
    }
    // The first byte picks the box: its width, how it treats height, and its columns.
    const float width = static_cast<float>(data[0] % 16) * 12;
    const auto adjustment = static_cast<BoxHeightAdjustment>((data[0] >> 4) % 3);
    const int columns = 1 + (data[0] >> 6);
    std::string page(reinterpret_cast<const char*>(data + 1), size - 1);
    for (int pages = 0; !page.empty() && pages < kMostPages; pages++) {
        page = LayPage(page, Rect(3, 0, width, 48), adjustment, columns);
    }
    Heap::Tidy();
    return 0;
}
