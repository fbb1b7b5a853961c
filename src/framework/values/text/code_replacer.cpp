/*
 * Replaces marker codes that are followed by arguments, in place. The index forms all go through
 * one left-to-right scan, which cuts out the raw arguments, asks a callback for the replacement
 * and resumes behind what it wrote. Between the two, the index layer turns arguments into ints and
 * refuses those not in plain form. A refusal at either layer travels back as an empty optional and
 * leaves the typed text as it is.
 */
#include "framework/values/text/code_replacer.h"

#include "framework/values/text/text_helper.h"

namespace QarnFramework {

namespace {

/// The arguments after the code at `position`, and where the last one ends; nothing when one lacks its "#".
std::optional<List<std::string>> ArgumentsAt(std::string_view text, int position, int count, int& end) {
    List<std::string> arguments;
    int start = position;
    // In "3#5#" read from 0 with a count of 2, the marks at 1 and 3 give "3" and "5", and `end`
    // becomes 4.
    for (int i = 0; i < count; i++) {
        const int close = Text::IndexOf(text, "#", start);
        if (close < 0) {
            return std::nullopt;
        }
        arguments.Add(std::string(text.substr(start, close - start)));
        start = close + 1;
    }
    end = start;
    return arguments;
}

}  // namespace

void CodeReplacer::ReplaceArguments(std::string& text, std::string_view code, int count, TextValue value) {
    // An empty code could match without taking up any characters, so the scan might never move on.
    if (code.empty()) {
        return;
    }
    int search = 0;
    while (true) {
        const int position = Text::IndexOf(text, code, search);
        if (position < 0) {
            return;
        }
        const int argumentStart = position + static_cast<int>(code.size());
        int end = argumentStart;
        auto arguments = ArgumentsAt(text, argumentStart, count, end);
        std::optional<std::string> replacement = arguments ? value(*arguments) : std::nullopt;
        if (replacement) {
            // For "#actor.name2#" at 0 the arguments start at 11 and end at 13; with "Ann" as the
            // value, 13 characters go and the search resumes at 3.
            text.replace(position, end - position, *replacement);
            search = position + static_cast<int>(replacement->size());
        } else {
            // Resuming right behind the code, not behind its arguments, still finds a code that
            // the failed arguments swallowed.
            search = argumentStart;
        }
    }
}

std::optional<int> CodeReplacer::ReadIndex(std::string_view argument, std::string_view code) {
    auto index = ParseInt(argument);
    if (!index) {
        LogWarning("Wrong use of text code: " + std::string(code));
    }
    return index;
}

void CodeReplacer::ReplaceIndices(std::string& text, std::string_view code, int count, IndexValue value,
                                  int* lastIndex) {
    ReplaceArguments(text, code, count, [&](const List<std::string>& arguments) -> std::optional<std::string> {
        // There is room for two, so `count` must not exceed 2; with one argument the callback gets
        // 0 as its second index.
        int indices[2] = {0, 0};
        for (int i = 0; i < arguments.Count(); i++) {
            // A second index belongs to the code with its first index.
            const std::string read = i == 0 ? std::string(code) : std::string(code) + arguments[0] + "#";
            auto index = ReadIndex(arguments[i], read);
            // Only the plain decimal form is the code; a sign, blanks or leading zeros leave it as typed.
            if (!index || *index == TextHelper::kNoCode || ToString(*index) != arguments[i]) {
                return std::nullopt;
            }
            indices[i] = *index;
        }
        auto replacement = value(indices[0], indices[1]);
        // Without a replacement the caller's value stays, so it must be set before the call.
        if (replacement && lastIndex) {
            *lastIndex = indices[0];
        }
        return replacement;
    });
}

void CodeReplacer::ReplaceIndex(std::string& text, std::string_view code, FunctionRef<std::string(int index)> value,
                                int* lastIndex) {
    ReplaceIndices(
        text, code, 1, [&](int index, int) -> std::optional<std::string> { return value(index); }, lastIndex);
}

void CodeReplacer::ReplaceIndex2(std::string& text, std::string_view code,
                                 FunctionRef<std::string(int index, int index2)> value) {
    ReplaceIndices(text, code, 2,
                   [&](int index, int index2) -> std::optional<std::string> { return value(index, index2); });
}

}  // namespace QarnFramework
