/*
 * Defines the project settings entry points, each of which asks Unbuilt::Result for a value under
 * its own label. Three of them take a container by non-const reference, yet the bodies neither
 * fill nor clear it. LoadProject does not go through GetLoadData, and no state passes between the
 * methods here.
 */
#include "framework/core/project/core_settings.h"

#include "unbuilt/unbuilt.h"

// The list is not emptied first: a caller that passes one with two names still has those two as
// far as this body is concerned.
auto QarnFramework::CoreSettings::GetGameVariables(
    Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>& a0)
    -> decltype(std::declval<QarnFramework::CoreSettings&>().GetGameVariables(
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CoreSettings&>().GetGameVariables(
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>&>()))>(
        "CoreSettings.GetGameVariables");
}

// The map must be an lvalue of exactly this key and value type, because a non-const reference
// accepts no converted temporary. The project asset is taken by value as a Ref, and a null one is
// not checked for here.
auto QarnFramework::CoreSettings::GetLoadData(
    Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                           Foundation::Ref<QarnFramework::QarnDataFile>>& a0,
    Foundation::Ref<QarnFramework::QarnProjectAsset> a1)
    -> decltype(std::declval<QarnFramework::CoreSettings&>().GetLoadData(
        std::declval<
            Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                                   Foundation::Ref<QarnFramework::QarnDataFile>>&>(),
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CoreSettings&>().GetLoadData(
        std::declval<
            Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                                   Foundation::Ref<QarnFramework::QarnDataFile>>&>(),
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>()))>("CoreSettings.GetLoadData");
}

// The first parameter has the same map type as in GetLoadData, so one map variable can be passed
// to either; the second is a bool instead of an asset.
auto QarnFramework::CoreSettings::GetSaveData(
    Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                           Foundation::Ref<QarnFramework::QarnDataFile>>& a0,
    bool a1)
    -> decltype(std::declval<QarnFramework::CoreSettings&>().GetSaveData(
        std::declval<
            Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                                   Foundation::Ref<QarnFramework::QarnDataFile>>&>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CoreSettings&>().GetSaveData(
        std::declval<
            Foundation::OrderedMap<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>,
                                   Foundation::Ref<QarnFramework::QarnDataFile>>&>(),
        std::declval<bool>()))>("CoreSettings.GetSaveData");
}

// The asset is not inspected before the label is forwarded, so a null Ref takes the same path as a
// set one.
auto QarnFramework::CoreSettings::LoadProject(Foundation::Ref<QarnFramework::QarnProjectAsset> a0)
    -> decltype(std::declval<QarnFramework::CoreSettings&>().LoadProject(
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CoreSettings&>().LoadProject(
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>()))>("CoreSettings.LoadProject");
}
