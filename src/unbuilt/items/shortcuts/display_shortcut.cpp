/*
 * Supplies bodies for the shortcuts that stand for combatants, custom loot, quests and plain
 * display entries. Each method returns Unbuilt::Result for its declared return type, with a label
 * naming the class and method, and uses neither its arguments nor the object's members. The four
 * classes don't call each other here, and they hold no shared state in this file. Methods of the
 * same name in different classes are separate definitions, each with its own type lookup and its
 * own label.
 */
#include "framework/items/shortcuts/display_shortcut.h"

#include "unbuilt/unbuilt.h"

// The type lookup and the body both name CombatantShortcut, so the price type follows that class's
// declaration. The combatant in a0 has no effect on the result: no price is computed from it.
auto QarnFramework::CombatantShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantShortcut.BuyPrice");
}

// The object isn't cloned and a0 isn't checked, so 1, 0 and a negative number all produce the call
// labelled "CombatantShortcut.GetCopy".
auto QarnFramework::CombatantShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().GetCopy(std::declval<int>()))>(
        "CombatantShortcut.GetCopy");
}

// The Ref parameter belongs to the call and is released when it ends; nothing here stores it, so
// the method does not prolong the combatant's lifetime beyond that.
auto QarnFramework::CombatantShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantShortcut.GetInfo");
}

// a0 is taken as an int without bounds, and no portrait table is indexed with it in this body.
auto QarnFramework::CombatantShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().GetPortrait(
        std::declval<int>()))>("CombatantShortcut.GetPortrait");
}

auto QarnFramework::CombatantShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().GetTypeContent())>(
        "CombatantShortcut.GetTypeContent");
}

// Does not derive the value from any combatant held by the object. The same goes for TypeID, so
// neither can be said to depend on the other here.
auto QarnFramework::CombatantShortcut::ID() -> decltype(std::declval<QarnFramework::CombatantShortcut&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().ID())>("CombatantShortcut.ID");
}

// Accepts any IShortcut, which means a quest or loot shortcut can be passed as well. No comparison
// of ID or TypeID happens in this body, and a null a0 is not singled out.
auto QarnFramework::CombatantShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("CombatantShortcut.IsEqual");
}

// LoadGame and SaveGame do not work through common fields here: this one stores nothing from a0,
// and SaveGame reads no member. Calling them in either order therefore makes no difference to the
// object's own state.
auto QarnFramework::CombatantShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantShortcut.LoadGame");
}

auto QarnFramework::CombatantShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().SaveGame())>(
        "CombatantShortcut.SaveGame");
}

// Being non-const, the method can't be called through a const CombatantShortcut unless the header
// declares it static. Adding const means changing the header and this definition together, and the
// type lookup would still work, since a non-const object may call a const method.
auto QarnFramework::CombatantShortcut::Shown() -> decltype(std::declval<QarnFramework::CombatantShortcut&>().Shown()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().Shown())>(
        "CombatantShortcut.Shown");
}

auto QarnFramework::CombatantShortcut::TypeID()
    -> decltype(std::declval<QarnFramework::CombatantShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantShortcut&>().TypeID())>(
        "CombatantShortcut.TypeID");
}

// CustomLootShortcut starts here. Its label prefix is the class name in full,
// "CustomLootShortcut", which keeps its GetContent distinct from that of DisplayShortcut further
// down.
auto QarnFramework::CustomLootShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetContent())>(
        "CustomLootShortcut.GetContent");
}

// The int in the lookup is an rvalue from declval, so it stands for a type only. Calling declval
// in running code is an error, which is why it appears solely inside decltype.
auto QarnFramework::CustomLootShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetCopy(std::declval<int>()))>(
        "CustomLootShortcut.GetCopy");
}

auto QarnFramework::CustomLootShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetDescription())>(
        "CustomLootShortcut.GetDescription");
}

auto QarnFramework::CustomLootShortcut::GetIcon()
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetIcon())>(
        "CustomLootShortcut.GetIcon");
}

// If the header gained an overload of GetInfo with other parameters, this definition would keep
// resolving to the Ref<Combatant> one, because the lookup passes exactly that type.
auto QarnFramework::CustomLootShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CustomLootShortcut.GetInfo");
}

auto QarnFramework::CustomLootShortcut::GetName()
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetName())>(
        "CustomLootShortcut.GetName");
}

auto QarnFramework::CustomLootShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetPortrait(
        std::declval<int>()))>("CustomLootShortcut.GetPortrait");
}

// The short name isn't cut from GetName: the two methods are independent, and each passes its own
// label.
auto QarnFramework::CustomLootShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomLootShortcut&>().GetShortName())>(
        "CustomLootShortcut.GetShortName");
}

// DisplayShortcut's text and icon methods take no arguments, and none of the members that might
// hold the displayed content is read in these bodies. A change to such members therefore has no
// effect on the values passed to Result.
auto QarnFramework::DisplayShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetContent())>(
        "DisplayShortcut.GetContent");
}

auto QarnFramework::DisplayShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetDescription())>(
        "DisplayShortcut.GetDescription");
}

auto QarnFramework::DisplayShortcut::GetIcon() -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetIcon())>(
        "DisplayShortcut.GetIcon");
}

// Has its own label and lookup and does not go through GetIcon, so the icon and its text code are
// obtained by two unrelated calls.
auto QarnFramework::DisplayShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetIconTextCode())>(
        "DisplayShortcut.GetIconTextCode");
}

auto QarnFramework::DisplayShortcut::GetName() -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetName())>(
        "DisplayShortcut.GetName");
}

auto QarnFramework::DisplayShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::DisplayShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DisplayShortcut&>().GetShortName())>(
        "DisplayShortcut.GetShortName");
}

// QuestShortcut's price method has the same form as CombatantShortcut's, but takes its type from
// QuestShortcut. If the two headers' declarations ever differ, both definitions still compile
// unchanged.
auto QarnFramework::QuestShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("QuestShortcut.BuyPrice");
}

auto QarnFramework::QuestShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().GetCopy(std::declval<int>()))>(
        "QuestShortcut.GetCopy");
}

// For a0 = 0 and a0 = 3 the body runs the same single statement; the index reaches neither the
// label nor the type.
auto QarnFramework::QuestShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().GetPortrait(std::declval<int>()))>(
        "QuestShortcut.GetPortrait");
}

auto QarnFramework::QuestShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().GetTypeContent())>(
        "QuestShortcut.GetTypeContent");
}

auto QarnFramework::QuestShortcut::ID() -> decltype(std::declval<QarnFramework::QuestShortcut&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().ID())>("QuestShortcut.ID");
}

// The result is not guaranteed here to be symmetric: a.IsEqual(b) runs this body when a is a quest
// shortcut, while b.IsEqual(a) runs the one belonging to b's class, with that class's label.
auto QarnFramework::QuestShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("QuestShortcut.IsEqual");
}

// a0 is neither checked for null nor searched for keys, and no quest is looked up from it. As with
// the other LoadGame methods here, the object's fields stay as they were.
auto QarnFramework::QuestShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("QuestShortcut.LoadGame");
}

auto QarnFramework::QuestShortcut::SaveGame() -> decltype(std::declval<QarnFramework::QuestShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().SaveGame())>(
        "QuestShortcut.SaveGame");
}

// Doesn't record on the object that the shortcut was shown, so a second call runs exactly like the
// first as far as this class is concerned.
auto QarnFramework::QuestShortcut::Shown() -> decltype(std::declval<QarnFramework::QuestShortcut&>().Shown()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().Shown())>("QuestShortcut.Shown");
}

// The literal has to be kept equal to the method's name by hand. If TypeID were renamed in the
// header, the compiler would reject the definition and both lookups, but would accept the old text
// in the label.
auto QarnFramework::QuestShortcut::TypeID() -> decltype(std::declval<QarnFramework::QuestShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestShortcut&>().TypeID())>("QuestShortcut.TypeID");
}
