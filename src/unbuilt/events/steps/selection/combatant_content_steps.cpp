/*
 * Supplies the steps that select combatants and what belongs to them, giving Info, Select and
 * SourceText to each of eight classes. Those 24 methods each make one call to Unbuilt::Result,
 * told apart by return type and label. SelectAbilityStep and SelectItemStep also define SetData,
 * which leaves that pattern: the data object goes on to BaseSelectionStep, and these two classes
 * keep nothing of it themselves. Select does not read that data back, so within these bodies the
 * two paths never meet.
 */
#include "framework/events/steps/selection/combatant_content_steps.h"

#include "unbuilt/unbuilt.h"

// Info has no parameters, so it can be asked for without an event at hand, unlike Select.
auto QarnFramework::Events::Steps::SelectAbilityStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().Info())>(
        "SelectAbilityStep.Info");
}

// Reads no member of the step, so whether SetData ran earlier makes no difference within this
// body.
auto QarnFramework::Events::Steps::SelectAbilityStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectAbilityStep.Select");
}

// Adds nothing to the base step: the data object is handed on, and a result from the base would be
// dropped. There is no return statement, so the body fits a void SetData only. With another return
// type in the header the decltype would follow along, and control would run off the end of a
// value-returning function, which is undefined behaviour in C++.
auto QarnFramework::Events::Steps::SelectAbilityStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseSelectionStep:: qualifier turns off virtual dispatch. A plain SetData(a0) would find
    // this class's own method and recurse without end.
    BaseSelectionStep::SetData(a0);
}

auto QarnFramework::Events::Steps::SelectAbilityStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectAbilityStep&>().SourceText())>(
        "SelectAbilityStep.SourceText");
}

// Independent of SelectAbilityStep's Info: the classes share no text or table here, so a wording
// used for both has to be changed in each.
auto QarnFramework::Events::Steps::SelectBaseAttackStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().Info())>(
        "SelectBaseAttackStep.Info");
}

// There is no separate path for an empty selection or a null event; the helper's result is
// returned as it comes.
auto QarnFramework::Events::Steps::SelectBaseAttackStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectBaseAttackStep.Select");
}

auto QarnFramework::Events::Steps::SelectBaseAttackStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectBaseAttackStep&>().SourceText())>(
        "SelectBaseAttackStep.SourceText");
}

// Calls neither Select nor SourceText, so Info can be used before a selection has been made, and a
// change to one of those methods does not alter it.
auto QarnFramework::Events::Steps::SelectCombatantStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().Info())>(
        "SelectCombatantStep.Info");
}

// decltype of a call keeps a & or && on the return type, so this definition would still match a
// Select declared to return a reference. Plain auto deduction would drop it.
auto QarnFramework::Events::Steps::SelectCombatantStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectCombatantStep.Select");
}

auto QarnFramework::Events::Steps::SelectCombatantStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCombatantStep&>().SourceText())>(
        "SelectCombatantStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectCounterAttackStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>().Info())>(
        "SelectCounterAttackStep.Info");
}

// Has no tie to SelectBaseAttackStep in this code: a counter attack does not fall back to the base
// attack when nothing is found.
auto QarnFramework::Events::Steps::SelectCounterAttackStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectCounterAttackStep.Select");
}

auto QarnFramework::Events::Steps::SelectCounterAttackStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectCounterAttackStep&>()
                                        .SourceText())>("SelectCounterAttackStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectEquipmentStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().Info())>(
        "SelectEquipmentStep.Info");
}

// This is an ordinary function that is neither a template nor marked inline, so it belongs in
// exactly one source file. A second copy in another one would clash at link time.
auto QarnFramework::Events::Steps::SelectEquipmentStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectEquipmentStep.Select");
}

auto QarnFramework::Events::Steps::SelectEquipmentStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectEquipmentStep&>().SourceText())>(
        "SelectEquipmentStep.SourceText");
}

// Does not look at data given to SetData, so it makes the same helper call before and after the
// step has been configured.
auto QarnFramework::Events::Steps::SelectItemStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().Info())>(
        "SelectItemStep.Info");
}

// Control does not pass to BaseSelectionStep from here, in contrast to this class's SetData.
auto QarnFramework::Events::Steps::SelectItemStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectItemStep.Select");
}

// Base constructors run before this empty body. Because the constructor is user-provided, even
// SelectItemStep{} does not zero the members first: a plain int or raw pointer field without an
// in-class initialiser would start with an indeterminate value, so new fields of that kind need
// one.
QarnFramework::Events::Steps::SelectItemStep::SelectItemStep() {}

// Repeats the forwarding of SelectAbilityStep::SetData as a copy of its own, so a change to how
// abilities pass their data on does not reach items.
auto QarnFramework::Events::Steps::SelectItemStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // A definition in the derived class replaces the base version instead of adding to it, so
    // without this call BaseSelectionStep would not see the data. Keep it when item-specific
    // handling is added.
    BaseSelectionStep::SetData(a0);
}

auto QarnFramework::Events::Steps::SelectItemStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectItemStep&>().SourceText())>(
        "SelectItemStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectLootStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().Info())>(
        "SelectLootStep.Info");
}

// Nothing is cached between calls: two calls to Select with the same event make two separate
// helper calls.
auto QarnFramework::Events::Steps::SelectLootStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectLootStep.Select");
}

auto QarnFramework::Events::Steps::SelectLootStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().SourceText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectLootStep&>().SourceText())>(
        "SelectLootStep.SourceText");
}

auto QarnFramework::Events::Steps::SelectShortcutSlotStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>().Info())>(
        "SelectShortcutSlotStep.Info");
}

// The event is the only argument, with no slot index beside it, so a slot number would have to
// come from the step's fields or from the event.
auto QarnFramework::Events::Steps::SelectShortcutSlotStep::Select(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>().Select(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SelectShortcutSlotStep.Select");
}

auto QarnFramework::Events::Steps::SelectShortcutSlotStep::SourceText()
    -> decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>().SourceText()) {
    // The break before .SourceText() only keeps the line short; the expression is the same as in
    // the trailing return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SelectShortcutSlotStep&>()
                                        .SourceText())>("SelectShortcutSlotStep.SourceText");
}
