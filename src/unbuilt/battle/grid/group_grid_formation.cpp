/*
 * Manages calls on a GroupGridFormation in two groups. Removal, death, ending, position assignment
 * and the distance check pass InFormation() to Unbuilt::ResultIf along with their label, so their
 * outcome can depend on whether the group is in formation. Setup, queries, highlighting and
 * coordinate updates go to Unbuilt::Result without that condition. The gated methods write out
 * void or bool, while the others take their return type from the class declaration.
 */
#include "framework/battle/grid/group_grid_formation.h"

#include "unbuilt/unbuilt.h"

// The parameter is unnamed because the body does not use it: which combatant was removed plays no
// part here. The return type is written out, so changing it in the class means changing it here
// and in the ResultIf argument as well.
void QarnFramework::GroupGridFormation::CombatantRemoved(Foundation::Ref<QarnFramework::Combatant>) {
    // InFormation() is an argument, so it is evaluated once per call, before ResultIf is entered.
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.CombatantRemoved");
}

// Gated like the removal methods, in contrast to InitFormation. The int is ignored, so each value
// gives the same call.
void QarnFramework::GroupGridFormation::EndFormation(int) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.EndFormation");
}

// Does not ask InFormation() first, so a second call while a formation is already active takes the
// same path as the first.
auto QarnFramework::GroupGridFormation::InitFormation(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().InitFormation(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "GroupGridFormation.InitFormation");
}

// Takes an int, while IsInFormation takes a combatant and InFormation() is called with no
// argument. The three names are close but are separate methods, and only InFormation() serves as
// the condition for ResultIf.
auto QarnFramework::GroupGridFormation::IsFormation(int a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormation(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormation(
        std::declval<int>()))>("GroupGridFormation.IsFormation");
}

// Its label starts with the full text of the IsFormation label, so compare whole strings when
// looking for one or the other.
auto QarnFramework::GroupGridFormation::IsFormationPossible()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormationPossible()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsFormationPossible())>(
        "GroupGridFormation.IsFormationPossible");
}

// Asks about one combatant without first testing InFormation(), so the question may be put when no
// formation is active.
auto QarnFramework::GroupGridFormation::IsInFormation(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInFormation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInFormation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.IsInFormation");
}

// Does not go through IsInFormation, so membership is not established before this query at this
// level.
auto QarnFramework::GroupGridFormation::IsInPosition(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().IsInPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.IsInPosition");
}

// bool and int convert to each other implicitly, so a call with the int placed first still
// compiles and silently changes meaning. For example, PositionsFilled(2, true, false) arrives as
// true, true, 0.
auto QarnFramework::GroupGridFormation::PositionsFilled(bool a0, bool a1, int a2)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().PositionsFilled(std::declval<bool>(),
                                                                                   std::declval<bool>(),
                                                                                   std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().PositionsFilled(
        std::declval<bool>(), std::declval<bool>(), std::declval<int>()))>("GroupGridFormation.PositionsFilled");
}

// Gated in the same way as CombatantRemoved but under its own label. Neither calls the other, so a
// combatant that dies and is then removed passes through two separate calls.
void QarnFramework::GroupGridFormation::CombatantDied(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.CombatantDied");
}

// Leaves the work of UpdateHighlight alone: the two are not chained, and this one does not record
// the bool.
auto QarnFramework::GroupGridFormation::Highlight(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupGridFormation.Highlight");
}

// The result comes from ResultIf<bool> with just the formation state and the label, so the
// combatant, both ints, the check type and the four bools have no influence on it here. Those four
// bools in a row are easy to swap unnoticed at a call site.
bool QarnFramework::GroupGridFormation::CheckGridDistance(Foundation::Ref<QarnFramework::Combatant>, int, int,
                                                          QarnFramework::ValueCheckType, bool, bool, bool, bool) {
    return Unbuilt::ResultIf<bool>(InFormation(), "GroupGridFormation.CheckGridDistance");
}

// The formation condition is tested before any position work, and it concerns the group as a
// whole, since the combatant is not passed to InFormation().
void QarnFramework::GroupGridFormation::AssignToFreePosition(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.AssignToFreePosition");
}

// Does not free a position or call AssignToFreePosition; each of the two makes its own gated call.
void QarnFramework::GroupGridFormation::ReassignPosition(Foundation::Ref<QarnFramework::Combatant>) {
    Unbuilt::ResultIf<void>(InFormation(), "GroupGridFormation.ReassignPosition");
}

// Takes no condition, unlike the assignment methods above, and does not call them.
auto QarnFramework::GroupGridFormation::FindPositionCombatants()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().FindPositionCombatants()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().FindPositionCombatants())>(
        "GroupGridFormation.FindPositionCombatants");
}

auto QarnFramework::GroupGridFormation::UpdateHighlight()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().UpdateHighlight()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().UpdateHighlight())>(
        "GroupGridFormation.UpdateHighlight");
}

// Independent of FindPositionCombatants and UpdateHighlight, so calling this one does not refresh
// what they deal with.
auto QarnFramework::GroupGridFormation::UpdatePositionCoords()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().UpdatePositionCoords()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().UpdatePositionCoords())>(
        "GroupGridFormation.UpdatePositionCoords");
}

auto QarnFramework::GroupGridFormation::UsePositionRotations()
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().UsePositionRotations()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().UsePositionRotations())>(
        "GroupGridFormation.UsePositionRotations");
}

// Overload for a single combatant. It has the same label as the version without parameters, and
// the declval argument is what ties the return type to this overload and not to that one.
auto QarnFramework::GroupGridFormation::UsePositionRotations(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupGridFormation&>().UsePositionRotations(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupGridFormation&>().UsePositionRotations(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupGridFormation.UsePositionRotations");
}
