/*
 * Covers two classes: DirectionalTargetSelection, with Find, HasInput and Select, and
 * TargetSelection, with SetData, Tick and CheckTargetRequirements. Apart from SetData, which goes
 * to the base class, the methods return the outcome of Unbuilt::Result for their label. The
 * classes do not call each other in these definitions, and Select does not go through HasInput or
 * Find.
 */
#include "framework/battle/targeting/target_selection.h"

#include "unbuilt/unbuilt.h"

// a0 and a1 are both floats, so a swapped pair compiles. a3 and a5 differ in kind: a3 is taken by
// value, while a5 is a non-const reference through which a method can hand back a combatant. This
// body does not assign a5.
auto QarnFramework::DirectionalTargetSelection::Find(
    float a0, float a1, Engine::Vector2 a2, Foundation::Ref<QarnFramework::Combatant> a3,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a4,
    Foundation::Ref<QarnFramework::Combatant>& a5)
    -> decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().Find(
        std::declval<float>(), std::declval<float>(), std::declval<Engine::Vector2>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>())) {
    // Only the last Combatant declval carries an &. It must match a5 exactly, because an rvalue
    // would not bind there and this signature would no longer be found.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().Find(
        std::declval<float>(), std::declval<float>(), std::declval<Engine::Vector2>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>()))>("DirectionalTargetSelection.Find");
}

// Select does not consult this method, so a caller that wants to skip selection when there is no
// input has to make that test itself.
auto QarnFramework::DirectionalTargetSelection::HasInput()
    -> decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().HasInput()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().HasInput())>(
        "DirectionalTargetSelection.HasInput");
}

// a2 needs a variable of exactly this Ref type, as a non-const reference does not bind to a
// converted temporary. Since the body leaves it alone, a value held before the call is still there
// afterwards.
auto QarnFramework::DirectionalTargetSelection::Select(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    Foundation::Ref<QarnFramework::Combatant>& a2)
    -> decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().Select(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DirectionalTargetSelection&>().Select(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>()))>("DirectionalTargetSelection.Select");
}

auto QarnFramework::TargetSelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TargetSelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Naming BaseData explicitly avoids a call back into this same method.
    // DirectionalTargetSelection defines no SetData of its own in this file.
    BaseData::SetData(a0);
}

// bool and int convert to each other, so swapping a1 and a2 compiles: (3, true) would arrive as a1
// = true and a2 = 1. The SelectedTargets handle is not used to call Set or Get on it.
auto QarnFramework::TargetSelection::Tick(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2,
                                          Foundation::Ref<QarnFramework::SelectedTargets> a3)
    -> decltype(std::declval<QarnFramework::TargetSelection&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedTargets>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetSelection&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedTargets>>()))>("TargetSelection.Tick");
}

// Const, unlike Tick, so it can be asked through a const TargetSelection. Tick does not call it,
// so the two have no built-in order.
auto QarnFramework::TargetSelection::CheckTargetRequirements(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::TargetSelection&>().CheckTargetRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TargetSelection&>().CheckTargetRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetSelection.CheckTargetRequirements");
}
