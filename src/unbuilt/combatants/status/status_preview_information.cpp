/*
 * Routes saving and loading of AttributeChange and the bonus texts of StatusPreviewInformation to
 * Unbuilt::Result. The two classes do not use each other here.
 */
#include "framework/combatants/status/status_preview_information.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AttributeChange::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AttributeChange&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttributeChange&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AttributeChange.LoadGame");
}

auto QarnFramework::AttributeChange::SaveGame()
    -> decltype(std::declval<QarnFramework::AttributeChange&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttributeChange&>().SaveGame())>(
        "AttributeChange.SaveGame");
}

// With an empty body and no initialiser list, a0 is not kept by this constructor.
QarnFramework::StatusPreviewInformation::StatusPreviewInformation(Foundation::Ref<QarnFramework::Combatant> a0) {}

// The const reference also accepts a temporary or a literal, unlike the string parameter of
// CheckLevelUp in CombatantStatus. The spelled-out type is std::string under the newer libstdc++
// ABI.
auto QarnFramework::StatusPreviewInformation::GetBonusTexts(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::StatusPreviewInformation&>().GetBonusTexts(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusPreviewInformation&>().GetBonusTexts(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "StatusPreviewInformation.GetBonusTexts");
}
