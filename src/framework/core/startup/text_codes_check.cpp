#include "framework/core/startup/text_codes_check.h"

#include "foundation/spelling.h"
#include "framework/values/text/text_code.h"

namespace QarnFramework {
namespace {

constexpr std::size_t kShortest = 3;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordPart(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

/// The name of each family of codes: "varfloat", "item", "w".
const List<std::string>& FamilyNames() {
    static const List<std::string> names = [] {
        List<std::string> found;
        for (const char* code : TextCode::Families) {
            found.Add(TextCodeWordOf(code));
        }
        return found;
    }();
    return names;
}

}  // namespace

std::string TextCodeWordOf(std::string_view text) {
    if (text.size() < 2 || text[0] != '#' || !IsLetter(text[1])) {
        return {};
    }
    std::size_t end = 1;
    while (end < text.size() && IsWordPart(text[end])) {
        ++end;
    }
    return std::string(text.substr(1, end - 1));
}

List<MisspeltTextCode> MisspeltTextCodesIn(std::string_view text) {
    List<MisspeltTextCode> found;
    for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        const std::string word = TextCodeWordOf(text.substr(at));
        // A family's code is its name and whatever follows it: "#varfloatgold#", "#item.name3#". A word of a letter
        // or two is near too many names to be judged: "#A" is one edit from "#x".
        if (word.size() < kShortest ||
            std::ranges::any_of(FamilyNames(), [&](const std::string& name) { return word.starts_with(name); })) {
            continue;
        }
        if (auto meant = NearestSpelling(word, FamilyNames())) {
            found.Add({word, *meant});
        }
    }
    return found;
}

}  // namespace QarnFramework
