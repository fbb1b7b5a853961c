/*
 * Gives BaseAction its method bodies, which apart from OnConstructed follow one pattern: control
 * goes straight to Unbuilt::Result, with the method's return type as template argument and a
 * "Class.Method" label as the argument. The return types are taken from the header through
 * decltype, so the header stays the one place where they are written. These bodies read neither
 * their parameters nor the object's fields and do not call one another, so they share no state and
 * impose no call order among themselves. OnConstructed is the exception and passes control up to
 * Managed.
 */
#include "framework/battle/actions/base_action.h"

#include "unbuilt/unbuilt.h"

// The trailing return type asks the compiler what the header declares for this same call. decltype
// does not evaluate its operand, so there is no recursion and no object behind std::declval, just
// types. A new return type in the header is picked up here without an edit, whereas a new
// parameter type leaves this definition without a matching declaration and stops the build.
auto QarnFramework::BaseAction::AddSubAction(Foundation::Ref<QarnFramework::BaseAction> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::BaseAction&>().AddSubAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>(), std::declval<bool>())) {
    // The template argument repeats the probe from the trailing return type, so Result is
    // instantiated for precisely the type this method returns. If that type is void, the return
    // statement is still legal C++ as long as the returned expression is void too, which lets one
    // form serve methods with and without a result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().AddSubAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>(), std::declval<bool>()))>(
        "BaseAction.AddSubAction");
}

// The probe passes its bool explicitly, so a default argument in the header has no influence on
// the deduced type. Such a default belongs to the declaration; repeating it on this definition
// would be an error.
auto QarnFramework::BaseAction::AutoActivateUserDamageDealers(bool a0)
    -> decltype(std::declval<QarnFramework::BaseAction&>().AutoActivateUserDamageDealers(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().AutoActivateUserDamageDealers(
        std::declval<bool>()))>("BaseAction.AutoActivateUserDamageDealers");
}

// The three lists have the same type, so a caller that swaps two of them still compiles. Their
// position is the sole thing that tells them apart, and it has to stay in step with the header.
// They come in by const reference, so the call copies no list.
auto QarnFramework::BaseAction::AutoTarget(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
                                           Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
                                           Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::BaseAction&>().AutoTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    // The probe's arguments are const lvalues like the parameters themselves. Without const& they
    // would be rvalues, which also bind to this signature but would prefer an rvalue overload if
    // one were added, and the deduced type could then belong to a different method.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().AutoTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>("BaseAction.AutoTarget");
}

auto QarnFramework::BaseAction::CanCancelCasting()
    -> decltype(std::declval<QarnFramework::BaseAction&>().CanCancelCasting()) {
    // The label is plain text that the compiler does not compare with the method name. After a
    // rename this line still builds with the old name in it, so the string has to be changed by
    // hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CanCancelCasting())>(
        "BaseAction.CanCancelCasting");
}

// The action classes in command_actions.cpp define their own CanUse with their own class name in
// the label. Seeing "BaseAction.CanUse" therefore means that this base body ran and not, for
// example, the one in DeathAction.
auto QarnFramework::BaseAction::CanUse() -> decltype(std::declval<QarnFramework::BaseAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CanUse())>("BaseAction.CanUse");
}

// Does not consult CanCancelCasting first. The two are separate entry points, and a caller that
// wants the check has to make it before calling this.
auto QarnFramework::BaseAction::CancelCasting()
    -> decltype(std::declval<QarnFramework::BaseAction&>().CancelCasting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CancelCasting())>(
        "BaseAction.CancelCasting");
}

auto QarnFramework::BaseAction::CheckActionAffiliation()
    -> decltype(std::declval<QarnFramework::BaseAction&>().CheckActionAffiliation()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CheckActionAffiliation())>(
        "BaseAction.CheckActionAffiliation");
}

// Takes the combatants as a const list, so this method cannot add or remove entries in the
// caller's list through a0.
auto QarnFramework::BaseAction::CheckBestiary(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseAction&>().CheckBestiary(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CheckBestiary(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "BaseAction.CheckBestiary");
}

auto QarnFramework::BaseAction::CheckCanTarget()
    -> decltype(std::declval<QarnFramework::BaseAction&>().CheckCanTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CheckCanTarget())>(
        "BaseAction.CheckCanTarget");
}

// Both Refs are passed by value, so the method has its own handles and assigning to them would not
// change the caller's variables. Neither one is dereferenced in this body, so an empty Ref is not
// followed here.
auto QarnFramework::BaseAction::CheckNoneTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::TargetSettings> a1)
    -> decltype(std::declval<QarnFramework::BaseAction&>().CheckNoneTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::TargetSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CheckNoneTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::TargetSettings>>()))>("BaseAction.CheckNoneTarget");
}

auto QarnFramework::BaseAction::CheckTargetAggressive()
    -> decltype(std::declval<QarnFramework::BaseAction&>().CheckTargetAggressive()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CheckTargetAggressive())>(
        "BaseAction.CheckTargetAggressive");
}

// Independent of EventEnded and GetNextEvent as far as this body goes: it reads no event state and
// returns through the labelled call, whatever the other two did before.
auto QarnFramework::BaseAction::ClearEvents() -> decltype(std::declval<QarnFramework::BaseAction&>().ClearEvents()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().ClearEvents())>(
        "BaseAction.ClearEvents");
}

// Takes no amount or target, so whatever a cost depends on has to come from the object itself.
// PerformAction does not call this method, so costs are not consumed as a side effect of that
// body.
auto QarnFramework::BaseAction::ConsumeCosts() -> decltype(std::declval<QarnFramework::BaseAction&>().ConsumeCosts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().ConsumeCosts())>(
        "BaseAction.ConsumeCosts");
}

auto QarnFramework::BaseAction::DontDestroy() -> decltype(std::declval<QarnFramework::BaseAction&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().DontDestroy())>(
        "BaseAction.DontDestroy");
}

auto QarnFramework::BaseAction::EventEnded() -> decltype(std::declval<QarnFramework::BaseAction&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().EventEnded())>("BaseAction.EventEnded");
}

// Has the same three-list parameter shape as AutoTarget, so mixing up the two names at a call site
// compiles without complaint. The label is what distinguishes them once control is in
// Unbuilt::Result.
auto QarnFramework::BaseAction::ForceFoundTargets(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
                                                  Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
                                                  Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::BaseAction&>().ForceFoundTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().ForceFoundTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "BaseAction.ForceFoundTargets");
}

// decltype on a call expression keeps references. If the header declares a reference return,
// Result is instantiated with that reference type and not with a copied value type, so changing
// the declaration between value and reference also changes which Result instantiation is used
// here.
auto QarnFramework::BaseAction::FoundObjects() -> decltype(std::declval<QarnFramework::BaseAction&>().FoundObjects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().FoundObjects())>(
        "BaseAction.FoundObjects");
}

// Has no origin or candidate list among its parameters, unlike GetTargetsWithAffectRange, which is
// handed its combatants by the caller.
auto QarnFramework::BaseAction::GetNearestTarget()
    -> decltype(std::declval<QarnFramework::BaseAction&>().GetNearestTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().GetNearestTarget())>(
        "BaseAction.GetNearestTarget");
}

// Being parameterless, it gives the caller no way to say which event is current; a position in a
// sequence would have to be held by the object.
auto QarnFramework::BaseAction::GetNextEvent() -> decltype(std::declval<QarnFramework::BaseAction&>().GetNextEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().GetNextEvent())>(
        "BaseAction.GetNextEvent");
}

// The range type is a value parameter and is not branched on here, so no enumerator gets special
// treatment in this body. The settings Ref may be empty without being followed, and an empty list
// takes the same path as a filled one.
auto QarnFramework::BaseAction::GetTargetsWithAffectRange(
    QarnFramework::AffectRangeType a0, Foundation::Ref<QarnFramework::TargetSettings> a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::BaseAction&>().GetTargetsWithAffectRange(
        std::declval<QarnFramework::AffectRangeType>(), std::declval<Foundation::Ref<QarnFramework::TargetSettings>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().GetTargetsWithAffectRange(
        std::declval<QarnFramework::AffectRangeType>(), std::declval<Foundation::Ref<QarnFramework::TargetSettings>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "BaseAction.GetTargetsWithAffectRange");
}

auto QarnFramework::BaseAction::HasOutOfRangeTargets()
    -> decltype(std::declval<QarnFramework::BaseAction&>().HasOutOfRangeTargets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().HasOutOfRangeTargets())>(
        "BaseAction.HasOutOfRangeTargets");
}

// One of two overloads. The empty argument list in the probe selects this one, so its return type
// is deduced separately from that of the list version and the two could differ.
auto QarnFramework::BaseAction::HasTargets() -> decltype(std::declval<QarnFramework::BaseAction&>().HasTargets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().HasTargets())>("BaseAction.HasTargets");
}

// The list argument in the probe is what selects this overload. Leaving it out would still compile
// and would silently deduce the type of the parameterless version.
auto QarnFramework::BaseAction::HasTargets(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseAction&>().HasTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    // Both HasTargets overloads use the label "BaseAction.HasTargets", so the text alone does not
    // tell which was called. A caller with an empty list lands here, not in the parameterless
    // version, because overloads are chosen by argument type and not by content.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().HasTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>("BaseAction.HasTargets");
}

// Separate from InRange, with a label of its own; neither body calls the other, so a result from
// one says nothing about the other.
auto QarnFramework::BaseAction::InBattleRange()
    -> decltype(std::declval<QarnFramework::BaseAction&>().InBattleRange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().InBattleRange())>(
        "BaseAction.InBattleRange");
}

auto QarnFramework::BaseAction::InRange() -> decltype(std::declval<QarnFramework::BaseAction&>().InRange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().InRange())>("BaseAction.InRange");
}

auto QarnFramework::BaseAction::IsCasting() -> decltype(std::declval<QarnFramework::BaseAction&>().IsCasting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().IsCasting())>("BaseAction.IsCasting");
}

// Takes no elapsed time, and neither does Tick. Tick does not call this method, so driving one
// does not drive the other.
auto QarnFramework::BaseAction::MoveAITick() -> decltype(std::declval<QarnFramework::BaseAction&>().MoveAITick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().MoveAITick())>("BaseAction.MoveAITick");
}

// The one method here that does not go through Unbuilt::Result. It can therefore run as part of
// bringing an action to life, with the outcome depending entirely on the base implementation.
auto QarnFramework::BaseAction::OnConstructed()
    -> decltype(std::declval<QarnFramework::BaseAction&>().OnConstructed()) {
    // The Managed:: qualifier matters: it names the base version directly and switches off virtual
    // dispatch. An unqualified OnConstructed() would find this same method and recurse without
    // end. There is no return statement, so the body fits a void return type; a value type in the
    // header would need a return here.
    Managed::OnConstructed();
}

// In contrast to OnConstructed, control is not passed up to Managed from here.
auto QarnFramework::BaseAction::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::BaseAction&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().OnSceneLoaded())>(
        "BaseAction.OnSceneLoaded");
}

// Calls neither CanUse nor PerformCheckTargets, so this body does not enforce that they ran first.
// Whoever drives an action decides on that sequence.
auto QarnFramework::BaseAction::PerformAction()
    -> decltype(std::declval<QarnFramework::BaseAction&>().PerformAction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().PerformAction())>(
        "BaseAction.PerformAction");
}

// Takes no list and hands none to CheckCanTarget or HasTargets; the target checks in this class
// are not chained to one another by these bodies.
auto QarnFramework::BaseAction::PerformCheckTargets()
    -> decltype(std::declval<QarnFramework::BaseAction&>().PerformCheckTargets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().PerformCheckTargets())>(
        "BaseAction.PerformCheckTargets");
}

auto QarnFramework::BaseAction::RemoveTooltip()
    -> decltype(std::declval<QarnFramework::BaseAction&>().RemoveTooltip()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().RemoveTooltip())>(
        "BaseAction.RemoveTooltip");
}

// The probe uses a non-const BaseAction&, so if the header offered both a const and a non-const
// SelectedData, the type would come from the non-const one. That matches this definition, which
// has no const qualifier.
auto QarnFramework::BaseAction::SelectedData() -> decltype(std::declval<QarnFramework::BaseAction&>().SelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().SelectedData())>(
        "BaseAction.SelectedData");
}

// Receives the path handle by value. This body does not store it, so the call adds no lasting
// owner for the path beyond the parameter's own lifetime.
auto QarnFramework::BaseAction::SetGridPath(Foundation::Ref<QarnFramework::GridPath> a0)
    -> decltype(std::declval<QarnFramework::BaseAction&>().SetGridPath(
        std::declval<Foundation::Ref<QarnFramework::GridPath>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().SetGridPath(
        std::declval<Foundation::Ref<QarnFramework::GridPath>>()))>("BaseAction.SetGridPath");
}

auto QarnFramework::BaseAction::ShowTooltip() -> decltype(std::declval<QarnFramework::BaseAction&>().ShowTooltip()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().ShowTooltip())>(
        "BaseAction.ShowTooltip");
}

// Leaves sub-actions alone: it does not walk them and does not call SubActionFinished for them.
auto QarnFramework::BaseAction::StopAction() -> decltype(std::declval<QarnFramework::BaseAction&>().StopAction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().StopAction())>("BaseAction.StopAction");
}

// Accepts the same Ref type as AddSubAction, but not its two flags, so those cannot be recovered
// from the arguments when a sub-action reports back.
auto QarnFramework::BaseAction::SubActionFinished(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BaseAction&>().SubActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().SubActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BaseAction.SubActionFinished");
}

auto QarnFramework::BaseAction::Tick() -> decltype(std::declval<QarnFramework::BaseAction&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().Tick())>("BaseAction.Tick");
}

// Carries no argument to identify the turn or combatant, so it can be bound wherever a
// parameterless member callback is wanted.
auto QarnFramework::BaseAction::TurnEndCallback()
    -> decltype(std::declval<QarnFramework::BaseAction&>().TurnEndCallback()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().TurnEndCallback())>(
        "BaseAction.TurnEndCallback");
}

// Neither HasTargets nor GetNearestTarget calls this, so asking them does not refresh targets as a
// side effect.
auto QarnFramework::BaseAction::UpdateTargets()
    -> decltype(std::declval<QarnFramework::BaseAction&>().UpdateTargets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().UpdateTargets())>(
        "BaseAction.UpdateTargets");
}

auto QarnFramework::BaseAction::Variables() -> decltype(std::declval<QarnFramework::BaseAction&>().Variables()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().Variables())>("BaseAction.Variables");
}

// Inside this class and classes derived from it, the unqualified name WorldObject finds this
// method before any type of that name outside the class. The type has to be written
// Engine::WorldObject there, as the Calculate signatures in command_actions.cpp do.
auto QarnFramework::BaseAction::WorldObject() -> decltype(std::declval<QarnFramework::BaseAction&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().WorldObject())>(
        "BaseAction.WorldObject");
}

// The int and the two bools convert into each other implicitly, so wrongly ordered arguments still
// compile. For example, passing true, 3, false for the last three gives a2 = 1, a3 = true and a4 =
// false.
auto QarnFramework::BaseAction::CreateAbility(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::AbilityShortcut> a1, int a2, bool a3,
                                              bool a4)
    -> decltype(std::declval<QarnFramework::BaseAction&>().CreateAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The probe goes through an object expression, which C++ accepts for static and non-static
    // members alike, so this line is unaffected by which of the two the header declares.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAction&>().CreateAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("BaseAction.CreateAbility");
}
