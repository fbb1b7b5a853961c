/*
 * Exposes target highlighting through entry points for shortcuts, for one or several Combatants,
 * and for clearing, sorting and rotating. Each returns what Unbuilt::Result gives for its declared
 * return type and label, without reading its arguments. No selection is recorded between calls, so
 * these bodies do not require a select before an accept, or a clear before a new selection.
 */
#include "framework/battle/display/target_highlight.h"

#include "unbuilt/unbuilt.h"

// Tooltip, accept and select take the same single shortcut reference, so the stage of the
// interaction is expressed by the method name alone, not by an argument the compiler could check.
auto QarnFramework::TargetHighlight::TooltipAction(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().TooltipAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().TooltipAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.TooltipAction");
}

auto QarnFramework::TargetHighlight::AcceptAction(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().AcceptAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().AcceptAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.AcceptAction");
}

// Takes no shortcut, unlike AcceptAction, and is not called by it. Code that needs both has to
// call both.
auto QarnFramework::TargetHighlight::AcceptHighlights()
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().AcceptHighlights()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().AcceptHighlights())>(
        "TargetHighlight.AcceptHighlights");
}

auto QarnFramework::TargetHighlight::Clear() -> decltype(std::declval<QarnFramework::TargetHighlight&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().Clear())>("TargetHighlight.Clear");
}

// The only const method of this class here, so it can be queried through a const reference. Its
// decltypes use a const object for the same reason; a mutable one could match a non-const overload
// instead.
auto QarnFramework::TargetHighlight::IsSingleTarget() const
    -> decltype(std::declval<const QarnFramework::TargetHighlight&>().IsSingleTarget()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TargetHighlight&>().IsSingleTarget())>(
        "TargetHighlight.IsSingleTarget");
}

// A bare true or false at a call says little to the reader, and numbers convert to bool silently,
// with 0 becoming false and 2 becoming true.
auto QarnFramework::TargetHighlight::RotateToTarget(bool a0)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().RotateToTarget(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().RotateToTarget(
        std::declval<bool>()))>("TargetHighlight.RotateToTarget");
}

auto QarnFramework::TargetHighlight::SelectAction(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().SelectAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().SelectAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.SelectAction");
}

// The Combatant comes before the shortcut, the same order as in SelectTargets. The two names
// differ by one letter, but the first parameter separates them: a single reference here, a list
// there.
auto QarnFramework::TargetHighlight::SelectTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().SelectTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().SelectTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.SelectTarget");
}

// The list is taken by const reference, so calling this does not copy it, and it cannot be
// modified through the parameter. An empty list and a list of one are both accepted by the
// signature; neither is redirected to Clear or SelectTarget.
auto QarnFramework::TargetHighlight::SelectTargets(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().SelectTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().SelectTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.SelectTargets");
}

// The spelling of this name is part of the interface: the definition, both decltypes and the class
// declaration must agree on it or the code stops compiling. The label repeats it as text, so a
// rename has to update that by hand.
auto QarnFramework::TargetHighlight::SortAvailalbeTargets()
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().SortAvailalbeTargets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().SortAvailalbeTargets())>(
        "TargetHighlight.SortAvailalbeTargets");
}
