/*
 * Constructs a CombatantBattle from a Combatant and answers its battle operations: turn and menu
 * commands, attacker tracking, reuse blocks, action bar values and temporary ability removal.
 * Apart from the constructor, each method makes a single Unbuilt::Result call, typed by its own
 * declared return type and tagged with a "CombatantBattle." label. No body reads a member or calls
 * a sibling, so related methods, such as the add, query and clear calls for use blocks, are not
 * linked through state here.
 */
#include "framework/battle/turns/combatant_battle.h"

#include "unbuilt/unbuilt.h"

// std::declval yields a CombatantBattle& without building an object. That matters because the
// constructor in this file needs a Combatant, so a plain CombatantBattle() could not stand in its
// place.
auto QarnFramework::CombatantBattle::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantBattle.LoadGame");
}

auto QarnFramework::CombatantBattle::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SaveGame())>(
        "CombatantBattle.SaveGame");
}

auto QarnFramework::CombatantBattle::BattleMenu()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().BattleMenu()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().BattleMenu())>(
        "CombatantBattle.BattleMenu");
}

// No initializer list and an empty body: a0 is not stored here, and bases and members get their
// default member initializers or default construction. A member added later without either a
// default initializer or a default constructor would stop this from compiling.
QarnFramework::CombatantBattle::CombatantBattle(Foundation::Ref<QarnFramework::Combatant> a0) {}

// Does not call EndBattleMenu, ClearAttackedBy or ClearAutoRemoveTemporaryAbility, so ending a
// battle through this body does not imply any of those calls.
auto QarnFramework::CombatantBattle::EndBattle()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().EndBattle())>(
        "CombatantBattle.EndBattle");
}

// a0 is not range checked, so zero and negative values follow the same path as positive ones.
auto QarnFramework::CombatantBattle::Tick(float a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().Tick(std::declval<float>()))>(
        "CombatantBattle.Tick");
}

// Takes no time value and is not called by Tick; advancing one does not advance the other.
auto QarnFramework::CombatantBattle::TickActionTime()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().TickActionTime()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().TickActionTime())>(
        "CombatantBattle.TickActionTime");
}

auto QarnFramework::CombatantBattle::CombatantLinks()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().CombatantLinks()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().CombatantLinks())>(
        "CombatantBattle.CombatantLinks");
}

// Asked separately from CombatantLinks rather than computed from its result, so the two are not
// tied together by this code.
auto QarnFramework::CombatantBattle::HasCombatantLinks()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().HasCombatantLinks()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().HasCombatantLinks())>(
        "CombatantBattle.HasCombatantLinks");
}

auto QarnFramework::CombatantBattle::ClearAttackedBy()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().ClearAttackedBy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().ClearAttackedBy())>(
        "CombatantBattle.ClearAttackedBy");
}

// The Combatant comes first and the flag second, the same shape as SetAttackedBy. Calls to the two
// are interchangeable to the compiler, so only the name shows which is meant.
auto QarnFramework::CombatantBattle::RemoveAttackedBy(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().RemoveAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().RemoveAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantBattle.RemoveAttackedBy");
}

auto QarnFramework::CombatantBattle::SetAttackedBy(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SetAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SetAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantBattle.SetAttackedBy");
}

// A block is addressed by a UseBlockType plus an int, and IsReuseBlocked and RemoveUseBlock take
// the same pair. Changing the type of either part means editing all of these signatures and their
// declval lists together.
auto QarnFramework::CombatantBattle::GetReuseTime(QarnFramework::UseBlockType a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().GetReuseTime(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().GetReuseTime(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>()))>("CombatantBattle.GetReuseTime");
}

// Adds a second int after the type and int pair used by GetReuseTime. a1 and a2 have the same
// type, so swapping them compiles without complaint. The text is not built from GetReuseTime's
// result here.
auto QarnFramework::CombatantBattle::GetReuseTimeText(QarnFramework::UseBlockType a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().GetReuseTimeText(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().GetReuseTimeText(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>(), std::declval<int>()))>(
        "CombatantBattle.GetReuseTimeText");
}

auto QarnFramework::CombatantBattle::EndBattleMenu(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().EndBattleMenu(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().EndBattleMenu(
        std::declval<bool>()))>("CombatantBattle.EndBattleMenu");
}

// The int is passed to no lookup in this body, so a negative or unknown value is not rejected.
auto QarnFramework::CombatantBattle::CheckAttackedByFaction(int a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().CheckAttackedByFaction(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().CheckAttackedByFaction(
        std::declval<int>()))>("CombatantBattle.CheckAttackedByFaction");
}

// Independent of EndBattle and Escape: none of the three calls another.
auto QarnFramework::CombatantBattle::Death() -> decltype(std::declval<QarnFramework::CombatantBattle&>().Death()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().Death())>("CombatantBattle.Death");
}

auto QarnFramework::CombatantBattle::EndTurnCommand(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().EndTurnCommand(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().EndTurnCommand(
        std::declval<bool>()))>("CombatantBattle.EndTurnCommand");
}

// Accepts a whole UseBlock, whereas the matching query and removal methods take a type and an int.
// No duplicate test is made for a block already added.
auto QarnFramework::CombatantBattle::AddUseBlock(Foundation::Ref<QarnFramework::UseBlock> a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().AddUseBlock(
        std::declval<Foundation::Ref<QarnFramework::UseBlock>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().AddUseBlock(
        std::declval<Foundation::Ref<QarnFramework::UseBlock>>()))>("CombatantBattle.AddUseBlock");
}

// Takes just a float and doesn't consult IsReuseBlocked, so a caller interested in both conditions
// has to ask both questions.
auto QarnFramework::CombatantBattle::CanUse(float a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().CanUse(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().CanUse(std::declval<float>()))>(
        "CombatantBattle.CanUse");
}

auto QarnFramework::CombatantBattle::IsReuseBlocked(QarnFramework::UseBlockType a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().IsReuseBlocked(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().IsReuseBlocked(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>()))>("CombatantBattle.IsReuseBlocked");
}

auto QarnFramework::CombatantBattle::SetDelayTime(float a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SetDelayTime(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SetDelayTime(
        std::declval<float>()))>("CombatantBattle.SetDelayTime");
}

// The value is not clamped here, and SetUsedActionBar is not updated along with it. Code that
// relies on a relation between the two values must keep it up itself.
auto QarnFramework::CombatantBattle::SetActionBar(float a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SetActionBar(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SetActionBar(
        std::declval<float>()))>("CombatantBattle.SetActionBar");
}

auto QarnFramework::CombatantBattle::SetUsedActionBar(float a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SetUsedActionBar(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SetUsedActionBar(
        std::declval<float>()))>("CombatantBattle.SetUsedActionBar");
}

// Takes the type alone, with no int, unlike RemoveUseBlock, which needs both.
auto QarnFramework::CombatantBattle::ClearUseBlock(QarnFramework::UseBlockType a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().ClearUseBlock(
        std::declval<QarnFramework::UseBlockType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().ClearUseBlock(
        std::declval<QarnFramework::UseBlockType>()))>("CombatantBattle.ClearUseBlock");
}

auto QarnFramework::CombatantBattle::RemoveUseBlock(QarnFramework::UseBlockType a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().RemoveUseBlock(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().RemoveUseBlock(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>()))>("CombatantBattle.RemoveUseBlock");
}

// The declared type is looked up with a RemoveTemporaryAbility reference, not a plain ability; the
// counterpart, ClearAutoRemoveTemporaryAbility, takes no argument and so cannot single out one
// entry.
auto QarnFramework::CombatantBattle::AddAutoRemoveTemporaryAbility(
    Foundation::Ref<QarnFramework::RemoveTemporaryAbility> a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().AddAutoRemoveTemporaryAbility(
        std::declval<Foundation::Ref<QarnFramework::RemoveTemporaryAbility>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().AddAutoRemoveTemporaryAbility(
        std::declval<Foundation::Ref<QarnFramework::RemoveTemporaryAbility>>()))>(
        "CombatantBattle.AddAutoRemoveTemporaryAbility");
}

auto QarnFramework::CombatantBattle::ClearAutoRemoveTemporaryAbility()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().ClearAutoRemoveTemporaryAbility()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().ClearAutoRemoveTemporaryAbility())>(
        "CombatantBattle.ClearAutoRemoveTemporaryAbility");
}

auto QarnFramework::CombatantBattle::Escape() -> decltype(std::declval<QarnFramework::CombatantBattle&>().Escape()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().Escape())>(
        "CombatantBattle.Escape");
}
