/*
 * Defines members of two linked classes: the qualified call in ActionPointBattle::SetData shows
 * that ActionPointBattle builds on SequencedBattle. Data travels up that line, with the object
 * given to ActionPointBattle handed to SequencedBattle unchanged. The remaining members of both
 * classes return through Unbuilt::Result and use neither their arguments nor any field.
 */
#include "framework/battle/systems/sequenced_battle.h"

#include "unbuilt/unbuilt.h"

// The string carries the class that owns the member, not the name of the source file, so a search
// for ActionPointBattle text leads here although the file is named after SequencedBattle.
auto QarnFramework::ActionPointBattle::CanChoose(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.CanChoose");
}

// The cost members are separate definitions with no common helper, so a rule meant for all five
// has to be added to each one.
auto QarnFramework::ActionPointBattle::GetChangeMemberActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().GetChangeMemberActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().GetChangeMemberActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.GetChangeMemberActionCost");
}

auto QarnFramework::ActionPointBattle::GetDefendActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.GetDefendActionCost");
}

auto QarnFramework::ActionPointBattle::GetEscapeActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.GetEscapeActionCost");
}

auto QarnFramework::ActionPointBattle::GetGridMoveActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.GetGridMoveActionCost");
}

// No literal cost is written here, not even zero, despite the word None in the name; the value
// comes from Unbuilt::Result.
auto QarnFramework::ActionPointBattle::GetNoneActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionPointBattle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionPointBattle.GetNoneActionCost");
}

auto QarnFramework::ActionPointBattle::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActionPointBattle&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // This is the middle link when the call starts in TurnBasedBattle::SetData, which calls this
    // class by name. Calling BaseData directly instead would skip whatever
    // SequencedBattle::SetData does with the object.
    SequencedBattle::SetData(a0);
}

// From here on the members belong to SequencedBattle. ActionPointBattle inherits them unless it
// declares a member of the same name, which would hide the one here for calls made on that class.
auto QarnFramework::SequencedBattle::CanDecreaseActionTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::SequencedBattle&>().CanDecreaseActionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SequencedBattle&>().CanDecreaseActionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("SequencedBattle.CanDecreaseActionTime");
}

// The argument is an action, whereas CanDecreaseActionTime takes a combatant. The declval type has
// to follow suit, or the query would ask about a call the member does not accept.
auto QarnFramework::SequencedBattle::PerformingAction(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::SequencedBattle&>().PerformingAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SequencedBattle&>().PerformingAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("SequencedBattle.PerformingAction");
}

// There is no argument to describe, so the object type alone selects the member whose return type
// is used.
auto QarnFramework::SequencedBattle::UseControlMap()
    -> decltype(std::declval<QarnFramework::SequencedBattle&>().UseControlMap()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SequencedBattle&>().UseControlMap())>(
        "SequencedBattle.UseControlMap");
}
