#pragma once

namespace QarnFramework {

/// Replaces the codes that take arguments, each closed by "#".
///
/// Occurrences are visited from left to right and each is replaced once: what a value puts into the text is never
/// searched again for the same code, so a value that holds its own code cannot grow the text for ever. A code whose
/// arguments are missing or malformed stays as it was typed.
class CodeReplacer {
public:
    /// The replacement for the arguments as typed, or nothing to leave the code alone.
    using TextValue = FunctionRef<std::optional<std::string>(const List<std::string>& arguments)>;
    using IndexValue = FunctionRef<std::optional<std::string>(int index, int index2)>;

    static void ReplaceArguments(std::string& text, std::string_view code, int count, TextValue value);
    /// Indices are plain decimal; -2, which the scanners answer for no code, is never one. `lastIndex`, when given,
    /// receives the first index of the last code replaced.
    static void ReplaceIndices(std::string& text, std::string_view code, int count, IndexValue value,
                               int* lastIndex = nullptr);
    static void ReplaceIndex(std::string& text, std::string_view code, FunctionRef<std::string(int index)> value,
                             int* lastIndex = nullptr);
    static void ReplaceIndex2(std::string& text, std::string_view code,
                              FunctionRef<std::string(int index, int index2)> value);

    /// Reads an argument as an int, warning when it is none.
    static std::optional<int> ReadIndex(std::string_view argument, std::string_view code);
};

}  // namespace QarnFramework
