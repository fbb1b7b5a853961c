/*
 * Handles the save, load, info text and use calls of the AI slot classes by passing a return type
 * and a label to Unbuilt::Result. Behaviour and ruleset slots come in parallel pairs: the slot
 * classes load and save, while the slot setting classes supply text and are used on a combatant.
 * The bodies exchange no data with one another, so a SaveGame result is not linked here to a later
 * LoadGame.
 */
#include "framework/battle/ai/ai_slot.h"

#include "unbuilt/unbuilt.h"

// The DataObject handle is not opened by this body, so no slot field is restored from it and an
// empty handle takes the same path as a filled one.
auto QarnFramework::AIBehaviourSlot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviourSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AIBehaviourSlot.LoadGame");
}

// Takes no argument, so anything saved travels through the return value, whose type comes from the
// header.
auto QarnFramework::AIBehaviourSlot::SaveGame()
    -> decltype(std::declval<QarnFramework::AIBehaviourSlot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourSlot&>().SaveGame())>(
        "AIBehaviourSlot.SaveGame");
}

auto QarnFramework::AIBehaviourSlotSetting::GetInfoText()
    -> decltype(std::declval<QarnFramework::AIBehaviourSlotSetting&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourSlotSetting&>().GetInfoText())>(
        "AIBehaviourSlotSetting.GetInfoText");
}

// int and bool convert to each other implicitly, so a call with a1 and a2 swapped still compiles.
// For example, Use(c, true, 3) arrives as a1 = 1 and a2 = true.
auto QarnFramework::AIBehaviourSlotSetting::Use(Foundation::Ref<QarnFramework::Combatant> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::AIBehaviourSlotSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourSlotSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>()))>(
        "AIBehaviourSlotSetting.Use");
}

auto QarnFramework::AIRulesetSlot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIRulesetSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AIRulesetSlot.LoadGame");
}

auto QarnFramework::AIRulesetSlot::SaveGame() -> decltype(std::declval<QarnFramework::AIRulesetSlot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetSlot&>().SaveGame())>(
        "AIRulesetSlot.SaveGame");
}

auto QarnFramework::AIRulesetSlotSetting::GetInfoText()
    -> decltype(std::declval<QarnFramework::AIRulesetSlotSetting&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetSlotSetting&>().GetInfoText())>(
        "AIRulesetSlotSetting.GetInfoText");
}

// Has the same parameters as the behaviour version, including the int and bool pair that can be
// swapped unnoticed.
auto QarnFramework::AIRulesetSlotSetting::Use(Foundation::Ref<QarnFramework::Combatant> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::AIRulesetSlotSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetSlotSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>()))>(
        "AIRulesetSlotSetting.Use");
}
