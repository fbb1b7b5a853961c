/*
 * Supplies the Battle methods as thin bodies that pass their own return type and a "Battle.Method"
 * label to Unbuilt::Result and return what it gives. Instance is the exception: it raises a
 * warning and returns a Battle made on the spot, so callers get an object to call the other
 * methods on. The bodies share no state and do not call one another, so a sequence such as Join,
 * Tick and CheckBattleEnd is linked only by the caller. Each return type is taken from the class
 * declaration through decltype, which keeps definition and declaration in step.
 */
#include "framework/battle/core/battle.h"

#include "unbuilt/unbuilt.h"

// Instance names this type in Make<Battle>() without arguments, so a Battle has to stay
// constructible with none. The body is empty, so starting values come from the members' own
// initializers.
QarnFramework::Battle::Battle() {}

// The Ref is taken by value, so pointing a0 at another object inside this body would not change
// the caller's handle.
auto QarnFramework::Battle::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Battle.LoadGame");
}

auto QarnFramework::Battle::SaveGame() -> decltype(std::declval<QarnFramework::Battle&>().SaveGame()) {
    // If the declared return type is void, this is still valid: C++ allows a return statement with
    // a void expression in a void function. The same form therefore fits every return type that
    // Result can supply.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SaveGame())>("Battle.SaveGame");
}

// Overload lookup uses the declared parameter type: declval<Ref<Combatant>>() yields an rvalue of
// that type, which is matched against the class's declarations just as a temporary argument would
// be.
auto QarnFramework::Battle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantLeftBattleGroup");
}

// Does not go through Tick, and Tick does not call this method, so a caller that needs both has to
// invoke both.
auto QarnFramework::Battle::DoCombatantTick() -> decltype(std::declval<QarnFramework::Battle&>().DoCombatantTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().DoCombatantTick())>(
        "Battle.DoCombatantTick");
}

// EndBonus, ReviveBonus and TurnBonus have the same shape. When copying one, change the method
// name in the definition, the trailing type, the template argument and the label. The compiler
// does not compare the label with the method, and a wrong name in the template argument still
// compiles if the two return types agree.
auto QarnFramework::Battle::EndBonus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().EndBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().EndBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.EndBonus");
}

auto QarnFramework::Battle::Join(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.Join");
}

// a1 and a2 are both bool, so swapping them at a call site compiles without a diagnostic. Check
// the order against the declaration when adding a caller.
auto QarnFramework::Battle::RemoveCombatant(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::Battle&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "Battle.RemoveCombatant");
}

auto QarnFramework::Battle::ReviveBonus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ReviveBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ReviveBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.ReviveBonus");
}

// Assigns no member in this body, and later calls to Instance do not depend on it, because
// Instance keeps no battle of its own to clear.
auto QarnFramework::Battle::ClearBattle() -> decltype(std::declval<QarnFramework::Battle&>().ClearBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ClearBattle())>("Battle.ClearBattle");
}

// An idle battle, so that combatants can die and be checked for battle before battles are written.
Foundation::Ref<QarnFramework::Battle> QarnFramework::Battle::Instance() {
    // Runs before the object is made and on every call, since this method has no once-only guard.
    // A caller that asks for the instance repeatedly reaches this warning each time.
    WarnNotSupported("Battle.Instance");
    // The result is not stored in a static or a member here, so this method does not hand back a
    // remembered battle. Code that needs several calls to act on one battle should keep the
    // returned Ref and reuse it.
    return Make<Battle>();
}

// Takes no elapsed time or other argument, and does not advance combatants through DoCombatantTick
// from this body.
auto QarnFramework::Battle::Tick() -> decltype(std::declval<QarnFramework::Battle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().Tick())>("Battle.Tick");
}

// No range check or clamping happens in this body: -1, 0 and 5 all follow the same path, so a
// limit on the level has to be applied by the caller.
auto QarnFramework::Battle::ChangeMenuAbilityLevel(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ChangeMenuAbilityLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ChangeMenuAbilityLevel(
        std::declval<int>()))>("Battle.ChangeMenuAbilityLevel");
}

// The parameter type must match the declaration exactly. If the class declared a long instead of
// an int, this definition would no longer match a member and would fail to compile.
auto QarnFramework::Battle::ChangeMenuUserIndex(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ChangeMenuUserIndex(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ChangeMenuUserIndex(std::declval<int>()))>(
        "Battle.ChangeMenuUserIndex");
}

// The int reaches neither an array nor a loop in this body, so zero and negative values need no
// special case here.
auto QarnFramework::Battle::DoPlayerActionsBlock(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().DoPlayerActionsBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().DoPlayerActionsBlock(std::declval<int>()))>(
        "Battle.DoPlayerActionsBlock");
}

// Does not consult AddMenuUser or ChangeMenuUserIndex through any member in this body; the
// returned value comes entirely from the Result call.
auto QarnFramework::Battle::GetMenuUser() -> decltype(std::declval<QarnFramework::Battle&>().GetMenuUser()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetMenuUser())>("Battle.GetMenuUser");
}

// Independent of SetPlayerMaxBattleReserveSize: neither compares its size with the other's, so the
// two may be called in either order.
auto QarnFramework::Battle::SetPlayerMaxBattleGroupSize(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleGroupSize(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleGroupSize(
        std::declval<int>()))>("Battle.SetPlayerMaxBattleGroupSize");
}

auto QarnFramework::Battle::SetPlayerMaxBattleReserveSize(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleReserveSize(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleReserveSize(
        std::declval<int>()))>("Battle.SetPlayerMaxBattleReserveSize");
}

// Has no side call to BattleEscaped or ClearBattle. Code that acts on the end of a battle must do
// so from the returned value or by its own calls.
auto QarnFramework::Battle::CheckBattleEnd() -> decltype(std::declval<QarnFramework::Battle&>().CheckBattleEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CheckBattleEnd())>("Battle.CheckBattleEnd");
}

// Does not call RemoveCombatant or CheckBattleEnd. A caller that wants a defeated enemy removed or
// the end of the battle tested has to make those calls itself.
auto QarnFramework::Battle::EnemyDefeated(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().EnemyDefeated(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().EnemyDefeated(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.EnemyDefeated");
}

// Counterpart in name to AddChoosingCombatant, yet this body does not look for an earlier add.
// Removing a combatant that was not added takes the same path as removing one that was.
auto QarnFramework::Battle::RemoveChoosingCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().RemoveChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().RemoveChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.RemoveChoosingCombatant");
}

auto QarnFramework::Battle::SelectingCombatant()
    -> decltype(std::declval<QarnFramework::Battle&>().SelectingCombatant()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SelectingCombatant())>(
        "Battle.SelectingCombatant");
}

// Does not forward to CombatantCursorOver or the choosing methods, so a click is not preceded by a
// hover call from here.
auto QarnFramework::Battle::CombatantClicked(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantClicked");
}

auto QarnFramework::Battle::LeftBattleArena(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().LeftBattleArena(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().LeftBattleArena(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.LeftBattleArena");
}

// Takes no combatant, unlike CanChoose or CanUseMoveAI, so the question is put to the battle as a
// whole and callers cannot pass in who is asking.
auto QarnFramework::Battle::CanCounter() -> decltype(std::declval<QarnFramework::Battle&>().CanCounter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanCounter())>("Battle.CanCounter");
}

auto QarnFramework::Battle::CombatantCursorOver(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantCursorOver");
}

// The four cost getters for defend, escape, none and grid move are separate entry points with no
// common helper. None of them dereferences a0 in its own body, so an empty Ref is not detected
// there.
auto QarnFramework::Battle::GetDefendActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetDefendActionCost");
}

auto QarnFramework::Battle::GetEscapeActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetEscapeActionCost");
}

auto QarnFramework::Battle::GetNoneActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetNoneActionCost");
}

auto QarnFramework::Battle::GetGridMoveActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetGridMoveActionCost");
}

// Adding the same combatant twice gets no duplicate check in this body; both calls take the same
// path.
auto QarnFramework::Battle::AddChoosingCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().AddChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().AddChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.AddChoosingCombatant");
}

auto QarnFramework::Battle::AddMenuUser(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().AddMenuUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().AddMenuUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.AddMenuUser");
}

// Only the middle argument is a combatant; the int comes first and the AllowTurnControl value
// last. The two declval lists repeat that order, and a change to the parameters has to be made in
// the signature and in both lists.
auto QarnFramework::Battle::AllowPlayerTurnControl(int a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                                   QarnFramework::AllowTurnControl a2)
    -> decltype(std::declval<QarnFramework::Battle&>().AllowPlayerTurnControl(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::AllowTurnControl>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().AllowPlayerTurnControl(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::AllowTurnControl>()))>("Battle.AllowPlayerTurnControl");
}

// Takes no combatant, so an escape is reported for the battle and not for one participant.
// LeftBattleArena is the call that names a single combatant.
auto QarnFramework::Battle::BattleEscaped() -> decltype(std::declval<QarnFramework::Battle&>().BattleEscaped()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().BattleEscaped())>("Battle.BattleEscaped");
}

auto QarnFramework::Battle::BattleMenuCanceled(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.BattleMenuCanceled");
}

auto QarnFramework::Battle::CanAutoAttack() -> decltype(std::declval<QarnFramework::Battle&>().CanAutoAttack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanAutoAttack())>("Battle.CanAutoAttack");
}

// Returns the Result value unchanged; the body does not first ask SelectingCombatant whether
// somebody else is already choosing.
auto QarnFramework::Battle::CanChoose(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CanChoose");
}

auto QarnFramework::Battle::CanDecreaseActionTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CanDecreaseActionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanDecreaseActionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CanDecreaseActionTime");
}

auto QarnFramework::Battle::CanUseMoveAI(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CanUseMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanUseMoveAI(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CanUseMoveAI");
}

auto QarnFramework::Battle::FireLatestTurn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().FireLatestTurn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().FireLatestTurn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.FireLatestTurn");
}

// Evaluated anew on each call, with nothing cached in this body, so two calls are two separate
// Result requests.
auto QarnFramework::Battle::IsCastTimeTick() -> decltype(std::declval<QarnFramework::Battle&>().IsCastTimeTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().IsCastTimeTick())>("Battle.IsCastTimeTick");
}

auto QarnFramework::Battle::IsDynamicCombat() -> decltype(std::declval<QarnFramework::Battle&>().IsDynamicCombat()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().IsDynamicCombat())>(
        "Battle.IsDynamicCombat");
}

auto QarnFramework::Battle::IsMenuBackAllowed()
    -> decltype(std::declval<QarnFramework::Battle&>().IsMenuBackAllowed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().IsMenuBackAllowed())>(
        "Battle.IsMenuBackAllowed");
}

// Kept apart from CanAutoAttack: neither method asks the other, so a caller that cares about both
// conditions has to combine them.
auto QarnFramework::Battle::MenuBlockAutoAttack()
    -> decltype(std::declval<QarnFramework::Battle&>().MenuBlockAutoAttack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().MenuBlockAutoAttack())>(
        "Battle.MenuBlockAutoAttack");
}

// Takes no argument, so the caller does not say which combatant the cursor was over, and the body
// does not pair the reset with an earlier CombatantCursorOver.
auto QarnFramework::Battle::ResetCursorOverCombatant()
    -> decltype(std::declval<QarnFramework::Battle&>().ResetCursorOverCombatant()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ResetCursorOverCombatant())>(
        "Battle.ResetCursorOverCombatant");
}

auto QarnFramework::Battle::SetDecisionTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetDecisionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetDecisionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.SetDecisionTime");
}

// The bool follows the combatant. Since a1 has no name that explains it, look at the class
// declaration before passing a literal true or false.
auto QarnFramework::Battle::TransferPlayerControl(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::Battle&>().TransferPlayerControl(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().TransferPlayerControl(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "Battle.TransferPlayerControl");
}

auto QarnFramework::Battle::TurnBonus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().TurnBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().TurnBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.TurnBonus");
}

// Does not delegate to DoPlayerActionsBlock, although both take one int. Calling this method does
// not also run that one, so a change made to one body is not picked up by the other.
auto QarnFramework::Battle::DoAllActionsBlock(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().DoAllActionsBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().DoAllActionsBlock(std::declval<int>()))>(
        "Battle.DoAllActionsBlock");
}

// The list is taken by const reference, so it is not copied and cannot be changed through a0.
// declval repeats the const& to test the same kind of argument. An empty list takes the same path
// as a full one, and no average is computed in this body.
auto QarnFramework::Battle::GetGroupCenter(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetGroupCenter(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetGroupCenter(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>("Battle.GetGroupCenter");
}

// Passes no turn number on to Tick or FireLatestTurn, and 0 or a negative turn gets no special
// treatment in this body.
auto QarnFramework::Battle::SetTurn(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetTurn(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetTurn(std::declval<int>()))>(
        "Battle.SetTurn");
}
