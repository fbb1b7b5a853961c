/*
 * Gives ResearchItem its display texts, identifiers, save methods and research controls, none of
 * which touch the item's fields. Each passes its label to Unbuilt::Result and returns the result
 * in the type the class declares. Starting or cancelling therefore changes nothing that the
 * getters, or SaveGame, could report afterwards through these bodies.
 */
#include "framework/journal/research/research_item.h"

#include "unbuilt/unbuilt.h"

// Content and type content have separate methods and labels, and neither calls the other, so a
// change to one leaves the other as it is.
auto QarnFramework::ResearchItem::GetContent() -> decltype(std::declval<QarnFramework::ResearchItem&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetContent())>(
        "ResearchItem.GetContent");
}

auto QarnFramework::ResearchItem::GetDescription()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetDescription())>(
        "ResearchItem.GetDescription");
}

auto QarnFramework::ResearchItem::GetIcon() -> decltype(std::declval<QarnFramework::ResearchItem&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetIcon())>("ResearchItem.GetIcon");
}

auto QarnFramework::ResearchItem::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetIconTextCode())>(
        "ResearchItem.GetIconTextCode");
}

// The combatant is part of the lookup but is not read, so the info does not vary with it in this
// body.
auto QarnFramework::ResearchItem::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ResearchItem.GetInfo");
}

auto QarnFramework::ResearchItem::GetName() -> decltype(std::declval<QarnFramework::ResearchItem&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetName())>("ResearchItem.GetName");
}

// Two references take part in the lookup, the combatant first and the preview selection second.
// The selection is not filled in or altered, so a caller finds it as it was before the call.
auto QarnFramework::ResearchItem::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("ResearchItem.GetPreview");
}

auto QarnFramework::ResearchItem::GetShortName()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetShortName())>(
        "ResearchItem.GetShortName");
}

auto QarnFramework::ResearchItem::GetTypeContent()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetTypeContent())>(
        "ResearchItem.GetTypeContent");
}

// No costs are collected for the combatant, so the text is not evidence that the research is free
// or affordable.
auto QarnFramework::ResearchItem::GetUseCostText(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ResearchItem&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ResearchItem.GetUseCostText");
}

// The result is not drawn from the item, so it should not be used as an index or as a key for
// finding the item again.
auto QarnFramework::ResearchItem::ID() -> decltype(std::declval<QarnFramework::ResearchItem&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().ID())>("ResearchItem.ID");
}

// Makes no null or empty test of its own, in contrast to ResearchHandler::LoadGame, and copies
// nothing from the data into the item.
auto QarnFramework::ResearchItem::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ResearchItem&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ResearchItem.LoadGame");
}

// Runs with no condition, whereas ResearchHandler::SaveGame depends on HasResearch. The two are
// not linked here: the handler's version does not call this one for its items.
auto QarnFramework::ResearchItem::SaveGame() -> decltype(std::declval<QarnFramework::ResearchItem&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().SaveGame())>("ResearchItem.SaveGame");
}

// The flag is not stored, so passing true and then false leaves the item as it was. The decltype
// lookup needs the bool only for its type.
auto QarnFramework::ResearchItem::SetIsNewContent(bool a0)
    -> decltype(std::declval<QarnFramework::ResearchItem&>().SetIsNewContent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().SetIsNewContent(
        std::declval<bool>()))>("ResearchItem.SetIsNewContent");
}

auto QarnFramework::ResearchItem::TypeID() -> decltype(std::declval<QarnFramework::ResearchItem&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().TypeID())>("ResearchItem.TypeID");
}

// Does not check whether research is running, and gives back no costs. Calling it twice, or
// without StartResearch before it, follows the same path.
auto QarnFramework::ResearchItem::CancelResearch()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().CancelResearch()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().CancelResearch())>(
        "ResearchItem.CancelResearch");
}

// Checks no requirements, takes no costs and records no start, so nothing is left for
// ResearchHandler::Tick to advance as a result of this call. A caller should not treat its return
// as proof that research has begun.
auto QarnFramework::ResearchItem::StartResearch()
    -> decltype(std::declval<QarnFramework::ResearchItem&>().StartResearch()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItem&>().StartResearch())>(
        "ResearchItem.StartResearch");
}
