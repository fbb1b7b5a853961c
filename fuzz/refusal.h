// What a fuzzer holds of an input that a reader refuses: the refusal tells a person what is wrong with the file, in
// the reader's own words. Every mistake of the code throws the same `Error` (an index out of range, an empty
// reference followed, a key missing from a map), so a fuzzer that took any `Error` for a refusal would pass a reader
// that goes wrong on a file as one that refuses it.

#pragma once

#include <cstdio>
#include <exception>
#include <regex>

namespace FuzzRefusal {

/// The forms of the foundation's mistakes. A place that a reader gives (a file, a line, a key) may stand before one,
/// and a refusal may quote the file's own bytes after its place, so a mistake is a whole message, or all of one after a
/// ": ", of one of these forms: quoted bytes end with their quote.
inline bool IsMistake(std::string_view message) {
    static const std::regex kMistakes(
        R"(Index -?\d+ is out of range \(count \d+\)|Followed an empty reference to [\w:<>, ]+|)"
        R"(Used a [\w:<>, ]+ whose construction failed|The key is not in the map|The key is already in the map|)"
        R"(The value is not a [\w:<>, ]+|Division by zero|A map cannot make room for \d+ entries)");
    for (std::size_t from = 0; from != std::string_view::npos;) {
        const std::string_view tail = message.substr(from);
        // Each form begins with one of these letters; the others are not matched at all, which is quicker.
        if (!tail.empty() && std::string_view("IFUTDA").find(tail[0]) != std::string_view::npos &&
            std::regex_match(tail.begin(), tail.end(), kMistakes)) {
            return true;
        }
        const std::size_t next = message.find(": ", from);
        from = next == std::string_view::npos ? next : next + 2;
    }
    return false;
}

[[noreturn]] inline void Broken(std::string_view why, std::string_view message) {
    std::fprintf(stderr, "%.*s: \"%.*s\"\n", static_cast<int>(why.size()), why.data(), static_cast<int>(message.size()),
                 message.data());
    __builtin_trap();
}

/// The message is no mistake and no empty text.
inline void ExpectTold(const std::exception& error) {
    const std::string_view message = error.what();
    if (message.empty()) {
        Broken("a refusal without a message", message);
    }
    if (IsMistake(message)) {
        Broken("a mistake of the code, taken for a refusal", message);
    }
}

/// The message is told and opens as one of the reader's refusals does.
inline void ExpectTold(const std::exception& error, std::initializer_list<std::string_view> openings) {
    ExpectTold(error);
    const std::string_view message = error.what();
    for (const std::string_view opening : openings) {
        if (message.starts_with(opening)) {
            return;
        }
    }
    Broken("a message that is none of the reader's refusals", message);
}

}  // namespace FuzzRefusal
