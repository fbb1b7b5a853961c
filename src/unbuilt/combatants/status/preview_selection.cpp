/*
 * Routes the display texts, icon, identifiers and target checks of a preview selection to
 * Unbuilt::Result, each under its own label. The methods are independent: none calls another,
 * caches a result or reads a member. They can therefore be called in any order as far as this code
 * goes, and a change to one does not reach the others.
 */
#include "framework/combatants/status/preview_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PreviewSelection::GetContent()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetContent()) {
    // decltype keeps the declared type exactly, so a method declared to return a reference still
    // returns one, and not a copy.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetContent())>(
        "PreviewSelection.GetContent");
}

auto QarnFramework::PreviewSelection::GetDescription()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetDescription()) {
    // Makes no use of GetName or GetContent as a fallback for a description.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetDescription())>(
        "PreviewSelection.GetDescription");
}

auto QarnFramework::PreviewSelection::GetIcon()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetIcon())>(
        "PreviewSelection.GetIcon");
}

auto QarnFramework::PreviewSelection::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetIconTextCode()) {
    // Asked for separately from GetIcon, so the icon and its text code are not tied together here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetIconTextCode())>(
        "PreviewSelection.GetIconTextCode");
}

auto QarnFramework::PreviewSelection::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // a0 is not passed on; the label does not show which combatant was asked about.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PreviewSelection.GetInfo");
}

auto QarnFramework::PreviewSelection::GetName()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetName())>(
        "PreviewSelection.GetName");
}

auto QarnFramework::PreviewSelection::GetShortName()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetShortName()) {
    // The short name is not cut from the result of GetName, so a change to the full name does not
    // carry over.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetShortName())>(
        "PreviewSelection.GetShortName");
}

auto QarnFramework::PreviewSelection::GetTypeContent()
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().GetTypeContent()) {
    // Has its own label, apart from GetContent, and does not look up content by the result of
    // TypeID.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().GetTypeContent())>(
        "PreviewSelection.GetTypeContent");
}

auto QarnFramework::PreviewSelection::ID() -> decltype(std::declval<QarnFramework::PreviewSelection&>().ID()) {
    // Gives no fixed value for an empty selection; the result comes from Unbuilt::Result alone.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().ID())>("PreviewSelection.ID");
}

auto QarnFramework::PreviewSelection::TypeID() -> decltype(std::declval<QarnFramework::PreviewSelection&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().TypeID())>(
        "PreviewSelection.TypeID");
}

auto QarnFramework::PreviewSelection::ContainsTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().ContainsTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // No target list is searched in this method, and a0 is not compared with anything.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().ContainsTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PreviewSelection.ContainsTarget");
}

auto QarnFramework::PreviewSelection::IsSelectedTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PreviewSelection&>().IsSelectedTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Does not call ContainsTarget first, so being selected is not checked here against being
    // contained.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PreviewSelection&>().IsSelectedTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PreviewSelection.IsSelectedTarget");
}
