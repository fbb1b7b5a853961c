/*
 * Defines the handlers through which PhaseCombatantChoice takes GUI box events, along with SetData
 * and Show. The handlers receive the box as a parameter and return through Unbuilt::Result without
 * passing it on, so no link between one event and the next is kept in these bodies. SetData takes
 * a different route and forwards its data object to the base class.
 */
#include "framework/battle/systems/phase_combatant_choice.h"

#include "unbuilt/unbuilt.h"

// Canceled and Closed take the same single argument and are told apart only by member name and
// string. Neither body calls the other, so a cancel does not run the close handler from here.
auto QarnFramework::PhaseCombatantChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PhaseCombatantChoice.Canceled");
}

// The int comes first and the box second, the same order as in SelectionChanged. No range check is
// made on a0 here, so zero, negative and large values all take the same path.
auto QarnFramework::PhaseCombatantChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "PhaseCombatantChoice.ChoiceSelected");
}

auto QarnFramework::PhaseCombatantChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PhaseCombatantChoice.Closed");
}

auto QarnFramework::PhaseCombatantChoice::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "PhaseCombatantChoice.SelectionChanged");
}

auto QarnFramework::PhaseCombatantChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base version is named explicitly to avoid calling this member again. a0 goes on as
    // received, with no null check beforehand.
    BaseData::SetData(a0);
}

// This Tick takes a GUIBox, unlike the parameterless Tick of the battle classes, so a call written
// for one does not fit the other.
auto QarnFramework::PhaseCombatantChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PhaseCombatantChoice.Tick");
}

auto QarnFramework::PhaseCombatantChoice::Show()
    -> decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseCombatantChoice&>().Show())>(
        "PhaseCombatantChoice.Show");
}
