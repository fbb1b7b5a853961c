// What a fuzzer holds of an input that a reader refuses: the refusal tells a person what is wrong with the file, in
// the reader's own words. Every mistake of the code throws the same `Error` (an index out of range, an empty
// reference followed, a key missing from a map), so a fuzzer that took any `Error` for a refusal would pass a reader
// that goes wrong on a file as one that refuses it.

#pragma once

#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string_view>

namespace FuzzRefusal {

/// The openings of the foundation's mistakes, which no reader's refusal shares.
constexpr std::string_view kMistakes[] = {
    "Index ",          "Followed an empty reference", "Used a ",          "The key is not in the map",
    "The key is already in the map", "The value is not a ", "Division by zero", "A map cannot make room",
};

inline bool IsMistake(std::string_view message) {
    for (const std::string_view mistake : kMistakes) {
        if (message.starts_with(mistake)) {
            return true;
        }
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
