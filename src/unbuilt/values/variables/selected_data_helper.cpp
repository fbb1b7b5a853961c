/*
 * Asks Unbuilt::Result for the selected data of a key and an object, under one label for every
 * call.
 */
#include "framework/values/variables/selected_data_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SelectedDataHelper::CreateSelectedData(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::SelectedDataHelper&>().CreateSelectedData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    // Neither the string nor the Managed reference is passed on, so an empty string or an empty
    // Ref takes the same path as a filled one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataHelper&>().CreateSelectedData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("SelectedDataHelper.CreateSelectedData");
}
