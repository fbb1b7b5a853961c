#pragma once

namespace QarnFramework {

/// The use of a base attack, a counter attack or any other ability.
class AbilityAction : public TargetRangeAction {
    QARN_DECLARE(AbilityAction);

public:
    AbilityAction(Ref<Combatant> user, Ref<AbilityShortcut> ability) : TargetRangeAction(user), ability(ability) {}

    static AbilityState ToState(AbilityActionType type);

    Ref<AbilityShortcut> Ability() const { return ability; }
    Ref<SelectedDataHandler> SelectedData() override;
    bool IsType(ActionType type) override;
    Ref<IShortcut> Shortcut() override;
    void ConsumeCosts() override;
    void ActionAdded() override;
    void PredetermineResults(bool useOnce, const List<Ref<Combatant>>& usedTargets) override;
    void Calculate(const List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;
    void AutoActivateUserDamageDealers(bool activate) override;
    bool CheckDamageDealer(Ref<DamageDealer> dealer) override;
    List<std::string> GetActivationTags() override;
    Ref<DamageDealerActivation> GetDamageDealerActivation() override;

protected:
    void OnConstructed() override;
    void ActionStartSetup() override;
    void ActionEndSetup() override;
    Ref<TargetSettings> GetTargetSettings() override;

private:
    bool experienceGained = false;

    Ref<AbilityShortcut> ability;
};

}  // namespace QarnFramework
