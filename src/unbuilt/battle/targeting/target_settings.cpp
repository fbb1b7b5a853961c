/*
 * Defines the TargetSettings methods that take a user, candidate combatants, positions or grid
 * cells. SetData goes to the base class; the others return what Unbuilt::Result gives for their
 * label, in the type found by overload resolution on the class. Several signatures use non-const
 * references or optional lists, and those choices decide what a caller may pass. No method here
 * calls another, so the Has, Get, Check and Set variants do not share a result.
 */
#include "framework/battle/targeting/target_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name reaches the BaseData version directly; an unqualified call would come
    // straight back to this method.
    BaseData::SetData(a0);
}

// a0 and a1 have the same type, so reversed roles compile unnoticed. There is no special case for
// both naming the same combatant, nor a null test.
auto QarnFramework::TargetSettings::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetSettings.CanTarget");
}

// a1 is a non-const list reference, so the signature permits the caller's list to be changed in
// place and rules out passing a temporary. A caller that needs its original list afterwards should
// not count on the signature to protect it, even though this body does not alter it.
auto QarnFramework::TargetSettings::CheckTargets(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a1,
                                                 Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().CheckTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    // List<...>& in the declval mirrors a1. Without the &, the expression would offer an rvalue
    // that this parameter cannot accept.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().CheckTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.CheckTargets");
}

// The optional separates "no list given" (std::nullopt) from "a list with no entries". A caller
// may also pass a plain List, but that builds a temporary optional holding its own List object,
// which is gone after the calling expression, so a reference to a1 must not be stored.
auto QarnFramework::TargetSettings::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1,
    Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.GetPossibleTargets");
}

// Takes the same three arguments as GetPossibleTargets yet does not call it or test its result for
// emptiness. A rule added to one has to be added to the other if the two answers are to agree.
auto QarnFramework::TargetSettings::HasPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1,
    Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().HasPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().HasPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.HasPossibleTargets");
}

// Overload for a combatant as the second argument; another one below takes a position. The type of
// the second declval is what tells them apart in the lookup.
auto QarnFramework::TargetSettings::InUseRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1,
                                               Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().InUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().InUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.InUseRange");
}

// The action comes first and the list is const, so entries cannot be added or removed through a2.
// Compare CheckTargets, whose list parameter is open to change.
auto QarnFramework::TargetSettings::SetTargets(Foundation::Ref<QarnFramework::TargetRangeAction> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1,
                                               Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().SetTargets(
        std::declval<Foundation::Ref<QarnFramework::TargetRangeAction>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().SetTargets(
        std::declval<Foundation::Ref<QarnFramework::TargetRangeAction>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetSettings.SetTargets");
}

// Shares the short name Get with SelectedTargets, which is why labels start with the class:
// "TargetSettings.Get" and "SelectedTargets.Get" stay distinct.
auto QarnFramework::TargetSettings::Get(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().Get(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().Get(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetSettings.Get");
}

// The const on the method and in both declvals belong together. The range type is not compared
// with anything, so all of its values follow one path.
auto QarnFramework::TargetSettings::CheckAffectRangeType(QarnFramework::AffectRangeType a0) const
    -> decltype(std::declval<const QarnFramework::TargetSettings&>().CheckAffectRangeType(
        std::declval<QarnFramework::AffectRangeType>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TargetSettings&>().CheckAffectRangeType(
        std::declval<QarnFramework::AffectRangeType>()))>("TargetSettings.CheckAffectRangeType");
}

// Cells could be handed back through a3, a non-const list reference, in addition to the return
// value. a4 is a callback that takes one cell and returns bool; it is not invoked by this body, so
// an empty callback causes no failure at this point. The list is neither cleared nor filled, and
// entries already in it remain.
auto QarnFramework::TargetSettings::GetAffectRangeCellsAroundCell(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::Ref<QarnFramework::IVariableSource> a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().GetAffectRangeCellsAroundCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The five declvals follow the parameter order one by one. Only the cell list has an &, since
    // it alone is taken by non-const reference; the callback is taken by value, so an rvalue suits
    // it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().GetAffectRangeCellsAroundCell(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "TargetSettings.GetAffectRangeCellsAroundCell");
}

// The candidate list is required here, not optional as in GetPossibleTargets, so a caller with no
// list has to pass an empty one. An empty list gets no early return.
auto QarnFramework::TargetSettings::GetInAffectRange(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().GetInAffectRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().GetInAffectRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.GetInAffectRange");
}

// a1 is a modifiable reference to the caller's position, so a temporary or a const Vector3 is
// refused at compile time. The signature warns that the variable may be overwritten; callers that
// still need the unclamped point should copy it first.
auto QarnFramework::TargetSettings::ClampToUseRange(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3& a1,
                                                    Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().ClampToUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    // declval<Engine::Vector3&>() keeps the lvalue that a1 requires. InUseRange below takes its
    // point by value and so uses the type without the &.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().ClampToUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3&>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.ClampToUseRange");
}

// Position form of InUseRange. a1 is a copy, so nothing done to it can reach the caller's
// variable, in contrast to ClampToUseRange, which takes the same three kinds of argument in the
// same order.
auto QarnFramework::TargetSettings::InUseRange(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3 a1,
                                               Foundation::Ref<QarnFramework::IVariableSource> a2)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().InUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>())) {
    // The text matches the combatant form's label, so both overloads look alike to whatever reads
    // it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().InUseRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<Foundation::Ref<QarnFramework::IVariableSource>>()))>("TargetSettings.InUseRange");
}

// a1 is an optional list, while a2 and a3 are plain lists of the same type. Because a List
// converts to an optional, three lists passed in any order compile, so the order has to be checked
// by eye at the call site. An absent a1 is not replaced by a2 or a3.
auto QarnFramework::TargetSettings::SetAutoTargets(
    Foundation::Ref<QarnFramework::TargetRangeAction> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a3)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().SetAutoTargets(
        std::declval<Foundation::Ref<QarnFramework::TargetRangeAction>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    // The template argument repeats the trailing return type word for word. If the parameter list
    // changes, the signature and both decltypes have to change together, or the lookup fails or
    // settles on a different overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSettings&>().SetAutoTargets(
        std::declval<Foundation::Ref<QarnFramework::TargetRangeAction>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetSettings.SetAutoTargets");
}
