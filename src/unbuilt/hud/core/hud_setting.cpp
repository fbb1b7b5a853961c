/*
 * Defines BaseHUDSetting::CreateInstance and the construction, data loading and toggle methods of
 * HUDSetting. HUDSetting::SetData goes to BaseIndexData::SetData; the remaining methods return
 * Unbuilt::Result under their labels. The two toggle methods share no state here, so neither
 * depends on the other having run.
 */
#include "framework/hud/core/hud_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseHUDSetting::CreateInstance(Foundation::Ref<QarnFramework::HUDSetting> a0)
    -> decltype(std::declval<QarnFramework::BaseHUDSetting&>().CreateInstance(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseHUDSetting&>().CreateInstance(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>()))>("BaseHUDSetting.CreateInstance");
}

// The long type is std::string written out in full with libstdc++'s __cxx11 namespace, which ties
// this signature to that library's newer string ABI.
auto QarnFramework::HUDSetting::EditorAutoSetup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::HUDSetting&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDSetting&>().EditorAutoSetup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "HUDSetting.EditorAutoSetup");
}

// The string is taken by value and not used in the body, unlike EditorAutoSetup, which takes it by
// const reference.
QarnFramework::HUDSetting::HUDSetting(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> a0) {}

auto QarnFramework::HUDSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes to BaseIndexData, not to BaseData as several other SetData methods do, and needs the
    // qualifier to avoid calling itself.
    BaseIndexData::SetData(a0);
}

auto QarnFramework::HUDSetting::CheckToggleKey()
    -> decltype(std::declval<QarnFramework::HUDSetting&>().CheckToggleKey()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDSetting&>().CheckToggleKey())>(
        "HUDSetting.CheckToggleKey");
}

auto QarnFramework::HUDSetting::SetInitialToggleState()
    -> decltype(std::declval<QarnFramework::HUDSetting&>().SetInitialToggleState()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDSetting&>().SetInitialToggleState())>(
        "HUDSetting.SetInitialToggleState");
}
