#include "framework/core/data/out_of_step.h"

#include "framework/core/data/xml_name.h"

namespace QarnFramework {
namespace {

std::string_view NameIn(std::string_view inside) {
    return inside.substr(0, inside.find_first_of(" \t\r\n/>"));
}

}  // namespace

std::optional<XMLFault> FirstOutOfStep(std::string_view text, const std::vector<XMLFault>& mismatches) {
    // The names of the open elements as the reader sees them, walked up to each mismatch in turn.
    std::vector<std::string_view> open;
    std::size_t at = 0;
    for (const XMLFault& mismatch : mismatches) {
        const auto offset = static_cast<std::size_t>(mismatch.offset);
        if (offset >= text.size() || !text.substr(offset).starts_with("</") || offset < at) {
            continue;
        }
        while ((at = text.find('<', at)) != std::string_view::npos && at < offset) {
            if (text.substr(at).starts_with(XMLName::CDATA_OPEN)) {
                const auto close = text.find(XMLName::CDATA_CLOSE, at);
                at = close == std::string_view::npos ? text.size() : close + XMLName::CDATA_CLOSE.size();
                continue;
            }
            const auto end = text.find('>', at);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view inside = text.substr(at + 1, end - at - 1);
            if (inside.starts_with('/')) {
                if (!open.empty()) {
                    open.pop_back();
                }
            } else if (!inside.ends_with('/')) {
                open.push_back(NameIn(inside));
            }
            at = end + 1;
        }
        const std::string_view closing = NameIn(text.substr(offset + 2));
        // The innermost open element is the one that the tag ends; the reader has gone out of step when the tag's
        // name is that of one further out.
        if (open.size() > 1 && std::find(open.begin(), open.end() - 1, closing) != open.end() - 1) {
            return mismatch;
        }
        at = offset;
    }
    return std::nullopt;
}

}  // namespace QarnFramework
