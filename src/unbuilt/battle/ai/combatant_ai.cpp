/*
 * Covers the life of a CombatantAI: construction, initialising, ticking, equipping and unequipping
 * behaviours and rulesets, saving, loading and choosing an action. Apart from the constructor,
 * each method returns Unbuilt::Result for its declared type, labelled with class and method name.
 * The bodies pass nothing between them: equipping records no slot, the equipped queries look none
 * up, and ticking leaves no timer for the action choice. Any ordering between these calls is
 * therefore not enforced here.
 */
#include "framework/battle/ai/combatant_ai.h"

#include "unbuilt/unbuilt.h"

// The flag has no effect on the path taken: true and false lead to the same Result call with the
// same label.
auto QarnFramework::CombatantAI::CheckSlots(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().CheckSlots(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().CheckSlots(std::declval<bool>()))>(
        "CombatantAI.CheckSlots");
}

// Independent of the slot classes' own LoadGame methods, which this body does not call.
auto QarnFramework::CombatantAI::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantAI.LoadGame");
}

auto QarnFramework::CombatantAI::SaveGame() -> decltype(std::declval<QarnFramework::CombatantAI&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().SaveGame())>("CombatantAI.SaveGame");
}

// Has no return type, so it needs neither decltype nor Result. The body is empty and a0 is not
// read, which leaves members with whatever their default initialisation gives them.
QarnFramework::CombatantAI::CombatantAI(Foundation::Ref<QarnFramework::Combatant> a0) {}

// Separate from the constructor, which does not call it, so creating an object does not run Init
// by way of the constructor body.
auto QarnFramework::CombatantAI::Init() -> decltype(std::declval<QarnFramework::CombatantAI&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().Init())>("CombatantAI.Init");
}

// The float is not accumulated, so calling with 0.5 twice leaves no more trace here than calling
// once with 1.0.
auto QarnFramework::CombatantAI::Tick(float a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().Tick(std::declval<float>()))>(
        "CombatantAI.Tick");
}

// Not called from Tick above. A caller that wants both has to make both calls.
auto QarnFramework::CombatantAI::TickDecisionTime(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().TickDecisionTime(std::declval<float>(),
                                                                             std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().TickDecisionTime(
        std::declval<float>(), std::declval<bool>()))>("CombatantAI.TickDecisionTime");
}

// Two ints followed by three bools give little protection at call sites, because ints convert to
// bool and back without an error. Count the positions when adding or removing an argument.
auto QarnFramework::CombatantAI::EquipAIBehaviour(int a0, int a1, bool a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().EquipAIBehaviour(std::declval<int>(), std::declval<int>(),
                                                                             std::declval<bool>(), std::declval<bool>(),
                                                                             std::declval<bool>())) {
    // Every argument is spelled out in the query, so default values in the header play no part in
    // it and the full five-parameter form is the one resolved.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().EquipAIBehaviour(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAI.EquipAIBehaviour");
}

// Mirrors EquipAIBehaviour parameter for parameter, so mixing up the two compiles. The label is
// the run-time difference.
auto QarnFramework::CombatantAI::EquipAIRuleset(int a0, int a1, bool a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().EquipAIRuleset(std::declval<int>(), std::declval<int>(),
                                                                           std::declval<bool>(), std::declval<bool>(),
                                                                           std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().EquipAIRuleset(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAI.EquipAIRuleset");
}

// Takes one int where the equip call takes two, and two bools where that takes three. An argument
// list cannot simply be copied from one to the other.
auto QarnFramework::CombatantAI::UnequipAIBehaviour(int a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().UnequipAIBehaviour(std::declval<int>(),
                                                                               std::declval<bool>(),
                                                                               std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().UnequipAIBehaviour(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAI.UnequipAIBehaviour");
}

auto QarnFramework::CombatantAI::UnequipAIRuleset(int a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().UnequipAIRuleset(std::declval<int>(), std::declval<bool>(),
                                                                             std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().UnequipAIRuleset(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAI.UnequipAIRuleset");
}

// The int is not compared with anything here, so an earlier EquipAIBehaviour call does not
// influence the answer through this body.
auto QarnFramework::CombatantAI::IsAIBehaviourEquipped(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().IsAIBehaviourEquipped(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().IsAIBehaviourEquipped(
        std::declval<int>()))>("CombatantAI.IsAIBehaviourEquipped");
}

auto QarnFramework::CombatantAI::IsAIRulesetEquipped(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().IsAIRulesetEquipped(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().IsAIRulesetEquipped(
        std::declval<int>()))>("CombatantAI.IsAIRulesetEquipped");
}

// Unlike the behaviour and ruleset queries it takes an additional bool, which the declval list
// must include for the call to match.
auto QarnFramework::CombatantAI::IsAITypeEquipped(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().IsAITypeEquipped(std::declval<int>(),
                                                                             std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().IsAITypeEquipped(
        std::declval<int>(), std::declval<bool>()))>("CombatantAI.IsAITypeEquipped");
}

// Touches no member, and calling it twice in a row follows the same path both times.
auto QarnFramework::CombatantAI::Clear() -> decltype(std::declval<QarnFramework::CombatantAI&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().Clear())>("CombatantAI.Clear");
}

// Differs from the GetAction of AIBehaviour and AIRuleset, which take a single BattleAICall. Here
// two combatant lists of the same type and two flags are passed separately, so either pair can be
// swapped without a compile error. Empty lists are not treated specially.
auto QarnFramework::CombatantAI::GetAction(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
                                           Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
                                           bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().GetAction(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().GetAction(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>(),
        std::declval<bool>()))>("CombatantAI.GetAction");
}
