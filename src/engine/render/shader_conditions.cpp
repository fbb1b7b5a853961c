#include "engine/render/shader_conditions.h"

#include "engine/render/shader_arrays.h"

namespace Engine {
namespace {

/// The words that a condition may expand to, and the macros that may expand one inside another in it, at most, for it
/// to be told.
constexpr std::size_t kMostConditionWords = 4096;
constexpr std::size_t kMostConditionDepth = 64;

bool IsName(std::string_view word) {
    const char c = word.front();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// A name whose definition the driver gives: its extensions' names are defined as it supports them.
bool IsDrivers(std::string_view name) {
    return name.starts_with("GL_") || name.starts_with("__");
}

}  // namespace

ShaderConditions::ShaderConditions(std::size_t work) : work(work) {
    static const std::string_view kOne[] = {"1"}, kVersion[] = {"300"};
    names["GL_ES"] = {Name::Kind::Defined, false, {std::begin(kOne), std::end(kOne)}};
    names["GL_FRAGMENT_PRECISION_HIGH"] = {Name::Kind::Defined, false, {std::begin(kOne), std::end(kOne)}};
    names["__VERSION__"] = {Name::Kind::Defined, false, {std::begin(kVersion), std::end(kVersion)}};
}

ShaderConditions::Lines ShaderConditions::Here() const {
    return branches[static_cast<int>(Lines::LeftOut)] > 0   ? Lines::LeftOut
           : branches[static_cast<int>(Lines::Unknown)] > 0 ? Lines::Unknown
                                                            : Lines::Kept;
}

void ShaderConditions::Push(Group group) {
    groups.push_back(group);
    ++branches[static_cast<int>(group.branch)];
}

ShaderConditions::Group ShaderConditions::Pop() {
    const Group group = groups.back();
    groups.pop_back();
    --branches[static_cast<int>(group.branch)];
    return group;
}

void ShaderConditions::Directive(std::string_view name, std::span<const std::string_view> words) {
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        if (Here() == Lines::LeftOut) {
            Push({Lines::LeftOut, Truth::Yes});  // No branch of it is kept.
            return;
        }
        Truth truth = Truth::Unknown;
        if (name == "if") {
            truth = Test(words);
        } else if (words.size() == 1 && IsName(words[0])) {
            const Name::Kind kind = Find(words[0]).kind;
            truth = kind == Name::Kind::Unknown                          ? Truth::Unknown
                    : (kind == Name::Kind::Defined) == (name == "ifdef") ? Truth::Yes
                                                                         : Truth::No;
        }
        Open(truth);
    } else if ((name == "elif" || name == "else") && !groups.empty()) {
        const Truth taken = Pop().taken;
        if (taken == Truth::Yes) {
            Push({Lines::LeftOut, Truth::Yes});
            return;
        }
        const Truth truth = name == "else" ? Truth::Yes : Test(words);
        if (taken == Truth::No) {
            Open(truth);
            return;
        }
        // Where it is unknown whether an earlier branch was taken, this one may be taken only where it is true.
        Push({truth == Truth::No ? Lines::LeftOut : Lines::Unknown, truth == Truth::Yes ? truth : taken});
    } else if (name == "endif" && !groups.empty()) {
        Pop();
    } else if ((name == "define" || name == "undef") && !words.empty() && IsName(words[0])) {
        Change(name, words);
    }
}

void ShaderConditions::Open(Truth truth) {
    const Lines branch = truth == Truth::Yes ? Lines::Kept : truth == Truth::No ? Lines::LeftOut : Lines::Unknown;
    Push({branch, truth});
}

void ShaderConditions::Change(std::string_view name, std::span<const std::string_view> words) {
    const Lines lines = Here();
    if (lines == Lines::LeftOut) {
        return;
    }
    Name& changed = names[words[0]];
    if (lines == Lines::Unknown || IsDrivers(words[0])) {
        changed = {Name::Kind::Unknown};
    } else if (name == "undef") {
        changed = {Name::Kind::Undefined};
    } else {
        // A macro with arguments opens its parameters right after its name, or after lines joined there.
        const bool called =
            words.size() > 1 && words[1] == "(" &&
            std::string_view(words[0].data() + words[0].size(), words[1].data()).find_first_not_of("\\\n") ==
                std::string_view::npos;
        changed = {Name::Kind::Defined, called, {words.begin() + 1, words.end()}};
    }
}

const ShaderConditions::Name& ShaderConditions::Find(std::string_view name) const {
    static const Name kUndefined, kUnknown{Name::Kind::Unknown};
    const auto found = names.find(name);
    return found != names.end() ? found->second : IsDrivers(name) ? kUnknown : kUndefined;
}

ShaderConditions::Truth ShaderConditions::Test(std::span<const std::string_view> words) {
    const std::optional<std::vector<std::string>> expanded = Expanded(words);
    // The driver's conditions are of whole numbers, so that a division or a number with a point may give another
    // value than this reads.
    if (!expanded || expanded->empty() || std::ranges::any_of(*expanded, [](const std::string& word) {
            return word == "/" || word.find('.') != std::string::npos;
        })) {
        return Truth::Unknown;
    }
    const std::optional<double> value = ConstantValue(*expanded);
    return !value ? Truth::Unknown : *value != 0 ? Truth::Yes : Truth::No;
}

std::optional<std::vector<std::string>> ShaderConditions::Expanded(std::span<const std::string_view> words) {
    std::vector<std::string> out;
    std::vector<std::string_view> expanding;
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (words[at] != "defined") {
            if (!Expand(words[at], expanding, out)) {
                return std::nullopt;
            }
            continue;
        }
        const bool parenthesized = at + 1 < words.size() && words[at + 1] == "(";
        const std::size_t name = at + (parenthesized ? 2 : 1);
        if (name >= words.size() || !IsName(words[name]) ||
            (parenthesized && (name + 1 >= words.size() || words[name + 1] != ")"))) {
            return std::nullopt;
        }
        const Name::Kind kind = Find(words[name]).kind;
        if (kind == Name::Kind::Unknown) {
            return std::nullopt;
        }
        out.emplace_back(kind == Name::Kind::Defined ? "1" : "0");
        at = name + (parenthesized ? 1 : 0);
    }
    return out;
}

/// Puts a word in, or what a macro without arguments expands it to, and an undefined name as 0, as the driver does.
bool ShaderConditions::Expand(std::string_view word, std::vector<std::string_view>& expanding,
                              std::vector<std::string>& out) {
    if (work == 0 || out.size() >= kMostConditionWords || expanding.size() >= kMostConditionDepth ||
        word == "defined") {
        return false;
    }
    --work;
    if (!IsName(word) || std::ranges::find(expanding, word) != expanding.end()) {
        out.emplace_back(IsName(word) ? "0" : word);
        return true;
    }
    const Name& name = Find(word);
    if (name.kind == Name::Kind::Undefined) {
        out.emplace_back("0");
        return true;
    }
    if (name.kind == Name::Kind::Unknown || name.called) {
        return false;
    }
    expanding.push_back(word);
    for (const std::string_view part : name.body) {
        if (!Expand(part, expanding, out)) {
            return false;
        }
    }
    expanding.pop_back();
    return true;
}

}  // namespace Engine
