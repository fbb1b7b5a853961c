/*
 * Hands a text replacement call to Unbuilt::Result, which receives the method's return type and
 * the label "CustomTextCode.Replace" but not the text.
 */
#include "framework/values/text/custom_text_code.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CustomTextCode::Replace(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::CustomTextCode&>().Replace(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    // a0 is neither read nor assigned here, so the caller's string keeps its content.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomTextCode&>().Replace(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "CustomTextCode.Replace");
}
