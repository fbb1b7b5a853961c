/*
 * Provides method bodies for two classes, CombatantShortcuts and CombatantShortcutList, whose
 * definitions are interleaved. Each body is one call to Unbuilt::Result with the return type found
 * in the class declaration and a label that starts with the class name. The classes do not call
 * each other here: loading or saving a CombatantShortcuts does not go through the list class, and
 * GetList does not lead to Get.
 */
#include "framework/items/slots/combatant_shortcuts.h"

#include "unbuilt/unbuilt.h"

// Both classes have LoadGame and SaveGame, so the class prefix in the label is what separates
// "CombatantShortcutList.LoadGame" from "CombatantShortcuts.LoadGame".
auto QarnFramework::CombatantShortcutList::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcutList&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcutList&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantShortcutList.LoadGame");
}

auto QarnFramework::CombatantShortcutList::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantShortcutList&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcutList&>().SaveGame())>(
        "CombatantShortcutList.SaveGame");
}

auto QarnFramework::CombatantShortcuts::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantShortcuts.LoadGame");
}

auto QarnFramework::CombatantShortcuts::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().SaveGame())>(
        "CombatantShortcuts.SaveGame");
}

// Result gets no pointer to this object, so the call cannot empty any of its fields; the label
// identifies the method but not the instance.
auto QarnFramework::CombatantShortcuts::Clear()
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().Clear())>(
        "CombatantShortcuts.Clear");
}

// Class is the type QarnFramework::Class, distinct from the C++ keyword by its capital letter. The
// bool does not select a branch: true and false take the same path.
auto QarnFramework::CombatantShortcuts::Init(Foundation::Ref<QarnFramework::Class> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().Init(
        std::declval<Foundation::Ref<QarnFramework::Class>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().Init(
        std::declval<Foundation::Ref<QarnFramework::Class>>(), std::declval<bool>()))>("CombatantShortcuts.Init");
}

auto QarnFramework::CombatantShortcuts::RegisterChanges()
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().RegisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().RegisterChanges())>(
        "CombatantShortcuts.RegisterChanges");
}

// No flag records an earlier RegisterChanges, so this body runs the same way with or without one
// and when called twice in a row.
auto QarnFramework::CombatantShortcuts::UnregisterChanges()
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().UnregisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().UnregisterChanges())>(
        "CombatantShortcuts.UnregisterChanges");
}

// Neither Ref is stored, so the call does not extend the lifetime of the combatant or the shortcut
// beyond its own parameters.
auto QarnFramework::CombatantShortcuts::AutoAdd(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().AutoAdd(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().AutoAdd(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("CombatantShortcuts.AutoAdd");
}

// The number comes before the Class reference here, while Init takes its Class first; the
// std::declval arguments follow each method's own order.
auto QarnFramework::CombatantShortcuts::ChangeClass(int a0, Foundation::Ref<QarnFramework::Class> a1)
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().ChangeClass(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Class>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().ChangeClass(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Class>>()))>("CombatantShortcuts.ChangeClass");
}

// a0 is not range-checked in this body: 0, a negative number and a very large one all lead to the
// same call.
auto QarnFramework::CombatantShortcutList::Get(int a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcutList&>().Get(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcutList&>().Get(std::declval<int>()))>(
        "CombatantShortcutList.Get");
}

auto QarnFramework::CombatantShortcuts::GetList(int a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcuts&>().GetList(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcuts&>().GetList(std::declval<int>()))>(
        "CombatantShortcuts.GetList");
}
