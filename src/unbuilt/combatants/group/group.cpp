#include "framework/combatants/group/group.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Group::FireAfterTargetChange()
    -> decltype(std::declval<QarnFramework::Group&>().FireAfterTargetChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().FireAfterTargetChange())>(
        "Group.FireAfterTargetChange");
}

auto QarnFramework::Group::FireBeforeTargetChange()
    -> decltype(std::declval<QarnFramework::Group&>().FireBeforeTargetChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().FireBeforeTargetChange())>(
        "Group.FireBeforeTargetChange");
}

QarnFramework::Group::Group() {}

auto QarnFramework::Group::Join(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::Group&>().Join(std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                           std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "Group.Join");
}

auto QarnFramework::Group::Leave(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Group&>().Leave(std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                            std::declval<bool>(), std::declval<bool>(),
                                                            std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().Leave(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("Group.Leave");
}

auto QarnFramework::Group::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Group&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Group.LoadGame");
}

auto QarnFramework::Group::MarkHUDUpdateShortcuts()
    -> decltype(std::declval<QarnFramework::Group&>().MarkHUDUpdateShortcuts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().MarkHUDUpdateShortcuts())>(
        "Group.MarkHUDUpdateShortcuts");
}

auto QarnFramework::Group::OnConstructed() -> decltype(std::declval<QarnFramework::Group&>().OnConstructed()) {
    Managed::OnConstructed();
}

auto QarnFramework::Group::Regenerate(bool a0, bool a1)
    -> decltype(std::declval<QarnFramework::Group&>().Regenerate(std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().Regenerate(
        std::declval<bool>(), std::declval<bool>()))>("Group.Regenerate");
}

auto QarnFramework::Group::Remove(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::Group&>().Remove(std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                             std::declval<bool>(), std::declval<bool>(),
                                                             std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>()))>("Group.Remove");
}

auto QarnFramework::Group::SaveGame() -> decltype(std::declval<QarnFramework::Group&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().SaveGame())>("Group.SaveGame");
}

auto QarnFramework::Group::SetGUID(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::Group&>().SetGUID(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().SetGUID(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "Group.SetGUID");
}

auto QarnFramework::Group::SwitchGroup(Foundation::Ref<QarnFramework::Combatant> a0,
                                       Foundation::Ref<QarnFramework::Combatant> a1,
                                       Foundation::Ref<QarnFramework::Group> a2)
    -> decltype(std::declval<QarnFramework::Group&>().SwitchGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Group&>().SwitchGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("Group.SwitchGroup");
}
