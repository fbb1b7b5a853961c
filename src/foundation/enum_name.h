#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Foundation {
namespace Detail {

/// The compiler spells the enumerator out in the function's own signature.
template <auto Enumerator>
consteval const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

/// Where the enumerator's name begins in its signature, which ends in "Colour::Red]" or, for a number without a name,
/// in "(Colour)7]".
constexpr std::size_t NameStart(std::string_view signature) {
    return signature.find_last_of(":) ") + 1;
}

constexpr bool NamesItsEnumerator(std::string_view signature) {
    return signature[NameStart(signature) - 1] != ')';
}

template <class E, int... Values>
consteval int CountNamedAmong(std::integer_sequence<int, Values...>) {
    constexpr std::string_view kSignatures[] = {SignatureWith<static_cast<E>(Values)>()...};
    int count = 0;
    while (count < std::ssize(kSignatures) && NamesItsEnumerator(kSignatures[count])) {
        ++count;
    }
    return count;
}

std::string EnumNameIn(std::span<const char* const> signatures, int value);

template <class E, int... Values>
std::string EnumNameAmong(E value, std::integer_sequence<int, Values...>, int first = 0) {
    static constexpr const char* kSignatures[] = {SignatureWith<static_cast<E>(Values)>()...};
    return EnumNameIn(kSignatures, static_cast<int>(value) - first);
}

}  // namespace Detail

/// The numbers among which an enumeration's names lie, from `first` up to but not including `end`.
struct EnumNumbers {
    int first = 0;
    int end = 64;
    /// Numbers from this one on that name nothing are read all the same, as the engine takes them, and only told by
    /// the project check; below it the reader of scenes refuses them.
    int unnamedReadFrom = std::numeric_limits<int>::max();
    /// Whether the enumeration says where its names end, so that a number past them names nothing for certain.
    bool declared = false;
};

/// An enumeration with names outside 0 to 63 says so beside itself, in a function that argument lookup finds:
/// `constexpr EnumNumbers NamedNumbers(QarnDataType) { return {.end = GUILayout + 1}; }`.
template <class E>
constexpr EnumNumbers NamedNumbersOf() {
    if constexpr (requires { NamedNumbers(E{}); }) {
        EnumNumbers numbers = NamedNumbers(E{});
        numbers.declared = true;
        return numbers;
    } else {
        return {};
    }
}

/// The name of any enumerator among its enumeration's named numbers, else its number.
template <class E>
std::string EnumNameAmongNamed(E value) {
    constexpr EnumNumbers kNumbers = NamedNumbersOf<E>();
    return [&]<int... Offsets>(std::integer_sequence<int, Offsets...>) {
        return Detail::EnumNameAmong(value, std::integer_sequence<int, kNumbers.first + Offsets...>(), kNumbers.first);
    }
    (std::make_integer_sequence<int, kNumbers.end - kNumbers.first>());
}

/// How many values an enumeration names from 0 on, up to the first number that it does not name: the length of a table
/// with an entry for each of its values. One that names every number from 0 to 63 is refused, since it may name more.
template <class E>
consteval int EnumCount() {
    constexpr int kCount = Detail::CountNamedAmong<E>(std::make_integer_sequence<int, 64>());
    static_assert(kCount < 64, "an enumeration of 64 values or more is counted only so far");
    return kCount;
}

/// The name of an enumerator from 0 to 63, else its number.
template <class E>
std::string EnumName(E value) {
    return Detail::EnumNameAmong(value, std::make_integer_sequence<int, 64>());
}

}  // namespace Foundation
