#include "framework/journal/research/research_tree.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ResearchTree::GetContent() -> decltype(std::declval<QarnFramework::ResearchTree&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetContent())>(
        "ResearchTree.GetContent");
}

auto QarnFramework::ResearchTree::GetDescription()
    -> decltype(std::declval<QarnFramework::ResearchTree&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetDescription())>(
        "ResearchTree.GetDescription");
}

auto QarnFramework::ResearchTree::GetIcon() -> decltype(std::declval<QarnFramework::ResearchTree&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetIcon())>("ResearchTree.GetIcon");
}

auto QarnFramework::ResearchTree::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ResearchTree&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetIconTextCode())>(
        "ResearchTree.GetIconTextCode");
}

auto QarnFramework::ResearchTree::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ResearchTree&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ResearchTree.GetInfo");
}

auto QarnFramework::ResearchTree::GetName() -> decltype(std::declval<QarnFramework::ResearchTree&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetName())>("ResearchTree.GetName");
}

auto QarnFramework::ResearchTree::GetShortName()
    -> decltype(std::declval<QarnFramework::ResearchTree&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetShortName())>(
        "ResearchTree.GetShortName");
}

auto QarnFramework::ResearchTree::GetTypeContent()
    -> decltype(std::declval<QarnFramework::ResearchTree&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().GetTypeContent())>(
        "ResearchTree.GetTypeContent");
}

auto QarnFramework::ResearchTree::ID() -> decltype(std::declval<QarnFramework::ResearchTree&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().ID())>("ResearchTree.ID");
}

auto QarnFramework::ResearchTree::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ResearchTree&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ResearchTree.LoadGame");
}

auto QarnFramework::ResearchTree::SaveGame() -> decltype(std::declval<QarnFramework::ResearchTree&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().SaveGame())>("ResearchTree.SaveGame");
}

auto QarnFramework::ResearchTree::SetIsNewContent(bool a0)
    -> decltype(std::declval<QarnFramework::ResearchTree&>().SetIsNewContent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().SetIsNewContent(
        std::declval<bool>()))>("ResearchTree.SetIsNewContent");
}

auto QarnFramework::ResearchTree::TypeID() -> decltype(std::declval<QarnFramework::ResearchTree&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTree&>().TypeID())>("ResearchTree.TypeID");
}
