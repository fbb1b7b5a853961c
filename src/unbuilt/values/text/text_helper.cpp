/*
 * Turns a call to replace variables in a text into a request to Unbuilt::Result for the declared
 * return type, under the label "TextHelper.ReplaceVariables".
 */
#include "framework/values/text/text_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TextHelper::ReplaceVariables(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0,
    Foundation::Ref<QarnFramework::VariableHandler> a1)
    -> decltype(std::declval<QarnFramework::TextHelper&>().ReplaceVariables(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    // Neither the text nor the handler is passed on, so the string behind a0 stays as the caller
    // gave it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextHelper&>().ReplaceVariables(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("TextHelper.ReplaceVariables");
}
