/*
 * Routes layout setup and layout creation to Unbuilt::Result, with no direct call between the two
 * methods.
 */
#include "framework/gui/layouts/gui_layouts_settings.h"

#include "unbuilt/unbuilt.h"

// The string is spelled with the __cxx11 namespace of libstdc++, which ties this signature to that
// library's newer string ABI.
auto QarnFramework::QarnGUILayout::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::QarnGUILayout&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnGUILayout&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "QarnGUILayout.EditorAutoSetup");
}

// The label leaves out the QarnFramework namespace, as the other labels do, so it identifies the
// method by class and name alone.
auto QarnFramework::GUILayoutsSettings::CreateLayouts()
    -> decltype(std::declval<QarnFramework::GUILayoutsSettings&>().CreateLayouts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUILayoutsSettings&>().CreateLayouts())>(
        "GUILayoutsSettings.CreateLayouts");
}
