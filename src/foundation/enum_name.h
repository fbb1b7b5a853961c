#pragma once

#include <span>
#include <string>
#include <utility>

namespace Foundation {
namespace Detail {

/// The compiler spells the enumerator out in the function's own signature.
template <auto Enumerator>
consteval const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

std::string EnumNameIn(std::span<const char* const> signatures, int value);

template <class E, int... Values>
std::string EnumNameAmong(E value, std::integer_sequence<int, Values...>) {
    static constexpr const char* kSignatures[] = {SignatureWith<static_cast<E>(Values)>()...};
    return EnumNameIn(kSignatures, static_cast<int>(value));
}

}  // namespace Detail

/// The name of an enumerator from 0 to 63, else its number.
template <class E>
std::string EnumName(E value) {
    return Detail::EnumNameAmong(value, std::make_integer_sequence<int, 64>());
}

}  // namespace Foundation
