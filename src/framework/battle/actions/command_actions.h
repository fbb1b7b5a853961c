/*
 * Declares six battle actions on one BaseAction interface. Each answers IsType for a single
 * ActionType, decides in CanUse whether it may run, and overrides ActionAdded, Calculate and the
 * start and end set-up hooks for its own effect. Defend, Escape and None also override Shortcut,
 * while ChangeMemberAction is the one that overrides the targeting calls and holds a second
 * combatant.
 */
#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/base_action.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The user takes less damage until its next turn.
class DefendAction : public BaseAction {
    QARN_DECLARE(DefendAction);

public:
    explicit DefendAction(Ref<Combatant> user);

    bool IsType(ActionType type) override { return type == ActionType::Defend; }
    Ref<IShortcut> Shortcut() override;
    bool CanUse() override;
    void ActionAdded() override;
    // `targets` is a non-const reference, so an override can alter the caller's list; pass a copy
    // if the original is still needed. `notify` is a reference too, so code that keeps it beyond
    // the call has to copy it.
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    void ActionEndSetup() override;
};

/// An attempt to flee.
class EscapeAction : public BaseAction {
    QARN_DECLARE(EscapeAction);

public:
    explicit EscapeAction(Ref<Combatant> user);

    bool IsType(ActionType type) override { return type == ActionType::Escape; }
    Ref<IShortcut> Shortcut() override;
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    void ActionEndSetup() override;
};

/// Ends the user's turn without doing anything. A silent one is not shown either.
class NoneAction : public BaseAction {
    QARN_DECLARE(NoneAction);

public:
    // `isSilent` has no default here, so each caller has to choose whether the passed turn is
    // shown.
    NoneAction(Ref<Combatant> user, bool isSilent);

    bool IsType(ActionType type) override { return type == ActionType::None; }
    Ref<IShortcut> Shortcut() override;
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    void ActionEndSetup() override;

private:
    bool isSilent = false;
};

/// Plays a combatant's dying, and completes its death.
class DeathAction : public BaseAction {
    QARN_DECLARE(DeathAction);

public:
    bool natural = true;  ///< It comes from the combatant's status, not from a choice.
    // Public like `natural`, so other code can set it on an existing action; it starts false for
    // each new one.
    bool cancelDeath = false;

    // With its default, this can be called with a combatant alone, so `explicit` is what stops a
    // combatant from turning into a death action by implicit conversion.
    explicit DeathAction(Ref<Combatant> user, bool natural = true);

    bool IsType(ActionType type) override { return type == ActionType::Death; }
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    void ActionEndSetup() override;
};

/// Plays a combatant's entry into a running battle.
class JoinBattleAction : public BaseAction {
    QARN_DECLARE(JoinBattleAction);

public:
    explicit JoinBattleAction(Ref<Combatant> user);

    bool IsType(ActionType type) override { return type == ActionType::Join; }
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    // Deliberately does nothing: the override takes the place of whatever BaseAction does at this
    // point.
    void ActionEndSetup() override {}
};

/// Exchanges the user for another member of its group, who is the action's user from then on.
class ChangeMemberAction : public BaseAction {
    QARN_DECLARE(ChangeMemberAction);

public:
    ChangeMemberAction(Ref<Combatant> user, Ref<Combatant> newUser);

    bool IsType(ActionType type) override { return type == ActionType::ChangeMember; }
    Ref<Combatant> NewUser() const { return newUser; }
    bool CanTarget(Ref<Combatant> combatant) override;
    void SetTarget(Ref<Combatant> combatant) override;
    void SetTargets(const List<Ref<Combatant>>& list) override;
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void ActionStartSetup() override;
    void ActionEndSetup() override {}

private:
    bool InUserGroup(Ref<Combatant> combatant);
    // The two pointers to members let one function serve several pairs of CombatantSetting fields:
    // the caller names the bool and the text to look at, and `fallback` comes as a finished text.
    void PrintChangeText(bool CombatantSetting::*own, Ref<ConsoleTextActionSingle> CombatantSetting::*text,
                         Ref<ConsoleTextActionSingle> fallback);
    /// Puts the new member in the user's place, once.
    void SwapMembers();

    // Kept per action object, so a new action starts with its exchange still to be made.
    bool membersChanged = false;

    Ref<Combatant> newUser;
};

}  // namespace QarnFramework
