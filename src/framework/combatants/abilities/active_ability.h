/*
 * Holds the settings of one level of an ability and declares the calls that check, price and carry
 * out its use. The public calls take the user, the shortcut that stands for the ability, the local
 * variables and the selected data as arguments, so the level itself is plain configuration. Within
 * one use, the private helpers pass a `TargetUse` from target to target, while the user's own
 * changes, the counter rolls and the end of the use have helpers of their own. Results can be
 * decided before the use with `PredetermineResults`.
 */
#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// An ability that must have been the last one used.
class AbilityCombo : public BaseData {
    QARN_DECLARE(AbilityCombo);

public:
    int abilityID = 0;
    // The limit starts switched off with a time of zero beside it, so code that switches it on has
    // to set a time as well.
    bool limitTime = false;
    float time = 0.0f;
};

/// Limits how often an ability can be used. The instance keeps the count, which is -1 where there is no limit.
class UseCountSettings : public BaseData {
    QARN_DECLARE(UseCountSettings);

public:
    bool use = false;
    bool onlyInBattle = false;
    bool allowOvercount = false;
    // Starts as an empty reference, so `use` can be switched on while no maximum is set; code that
    // reads it has to allow for that.
    Ref<FloatValue> maxUses;
    // The four occasions are separate switches and do not exclude each other. With both battle
    // start and turn start on, for example, a count begins anew at the start of the battle and
    // again on each turn.
    bool resetOnBattleStart = false;
    bool resetOnBattleEnd = false;
    bool resetOnTurnStart = false;
    bool resetOnTurnEnd = false;

    /// Whether `ResetUseCount` counts the uses anew on this occasion.
    bool ResetsOn(UseCountResetType resetType) const;
    // Both counts come in by reference because they belong to the caller; this object holds
    // settings and no running state. The user, variables and selected data are needed since the
    // maximum is a `FloatValue`, worked out for a user, and not a fixed number.
    void ResetUseCount(Ref<Combatant> user, UseCountResetType resetType, int& useCount, int& maxUseCount,
                       Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
};

/// One level of an active ability: whom it targets, what it costs and what it does.
class ActiveAbility : public BaseData {
    QARN_DECLARE(ActiveAbility);

public:
    // Members set with `MakeDefault()` differ from the bare references further down, which start
    // empty. Code that reads a bare one needs the switch beside it or a null check first.
    Ref<TargetSettings> targetSettings = MakeDefault();
    float availableTime = 0.0f;
    bool revive = false;
    bool counterable = false;
    bool reflectable = false;
    bool scanTarget = false;
    bool scanIgnoreNotScanable = false;
    bool scanIgnoreNoEntry = false;

    // Time and chance
    bool endTurn = true;
    float timebarUse = 1000.0f;
    // Optional settings here and below mostly follow one pattern: a switch that starts off, then a
    // reference that starts empty. Code that turns on the switch has to fill the reference too, or
    // the pair is only half set.
    bool ownTurnActionCost = false;
    Ref<ActionCost> turnActionCostSetting;
    bool ownPhaseActionCost = false;
    Ref<ActionCost> phaseActionCostSetting;
    bool useHitChance = false;
    bool useUserHitChance = false;
    Ref<FloatValue> hitChance;
    Ref<AssetSource<QarnGameEvent>> missGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> userMissGameEvent = MakeDefault();
    bool hasCritical = false;
    Ref<FloatValue> criticalChance;
    bool ownCastTime = false;
    Ref<CastTimeSettings> castTime;
    // Kind, scope and length of the wait belong together. A fresh level has the kind `None` and no
    // length, so choosing another kind calls for a `reuseAfter` value as well.
    EndAfter reuseType = EndAfter::None;
    UseBlockScope reuseScope = UseBlockScope::Single;
    Ref<FloatValue> reuseAfter;
    bool useDelay = false;
    Ref<FloatValue> delayTime;

    // Side effects
    bool callGlobalEvent = false;
    int globalEventID = 0;
    bool changeClass = false;
    Ref<ClassChange> classChange;
    bool setRandomBattleFactor = false;
    float randomBattleFactor = 0.0f;
    float randomBattleFactorTime = 60.0f;
    Ref<TurnBasedOrderChanges> turnBasedOrderChanges = MakeDefault();
    bool changeTimebar = false;
    // Operator, value and rounding describe a single change. With the defaults the value is added
    // and not rounded.
    FormulaOperator timebarChangeOperator = FormulaOperator::Add;
    Ref<FloatValue> timebarChange;
    Rounding timebarChangeRounding = Rounding::None;
    bool changeActionsPerTurn = false;
    bool changeUsedActionsPerTurn = false;
    // The operator, value and rounding from here on serve both switches above, so with both on,
    // the actions per turn and the used actions cannot be given different changes.
    FormulaOperator actionsPerTurnChangeOperator = FormulaOperator::Add;
    Ref<FloatValue> actionsPerTurnChange;
    Rounding actionsPerTurnChangeRounding = Rounding::None;
    Ref<StealChance> stealChance = MakeDefault();

    // Animation
    bool useStartAnimation = true;
    bool useEndAnimation = true;
    Ref<BattleAnimationSetting> battleAnimation = MakeDefault();
    List<std::string> activationTags;
    Ref<DamageDealerActivation> ddActivation = MakeDefault();

    // Requirements and costs
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;
    List<Ref<AbilityCombo>> abilityCombo;
    UseCostAutoConsumeType autoConsumeType = UseCostAutoConsumeType::WithoutTargets;
    Ref<UseCountSettings> useCount = MakeDefault();
    Ref<StatusChange> useCost = MakeDefault();
    bool itemShowNotification = true;
    bool itemShowConsole = true;
    List<Ref<ItemCost>> itemConsume;

    // Changes
    bool userChangeTargetHitOnly = false;
    Ref<StatusChange> userChange = MakeDefault();
    // Targets have a list of changes where the user has one `StatusChange`. The critical
    // counterparts below start out empty.
    List<Ref<TargetStatusChange>> targetChange;
    Ref<StatusChange> userCriticalChange;
    List<Ref<TargetStatusChange>> targetCriticalChange;

    void SetData(Ref<DataObject> data) override;

    // Time and use costs are separate switches, so a caller can ask about the one without the
    // other. `Hindrance` takes the same arguments but answers the other way round: a text means
    // no, null means yes.
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<AbilityShortcut> ability,
                Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    /// Why `CanUse` fails, in the play trace's words, or null when it holds.
    const char* Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<AbilityShortcut> ability,
                          Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    bool CanUseCombo(int lastID);
    bool CheckItems(Ref<Combatant> combatant);
    bool ConsumeItems(Ref<Combatant> combatant);
    void UseCosts(Ref<Combatant> user, Ref<AbilityShortcut> ability, Ref<VariableHandler> localVariables,
                  Ref<SelectedDataHandler> selectedData);
    float GetActionCost(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData);
    // The caller names the battle system type here; the overload above takes none.
    float GetActionCost(Ref<Combatant> user, BattleSystemType type, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData);
    void SetReuseAfter(Ref<Combatant> user, int realID, Ref<SelectedDataHandler> selectedData);

    // The targets are read-only here, unlike in `Use`, so deciding the results ahead leaves the
    // caller's list as it was. A critical decided this way reaches `Hit` as a filled `critical`,
    // which then is not rolled again.
    Ref<ActionResultsPredetermined> PredetermineResults(Ref<AbilityShortcut> ability, Ref<Combatant> user,
                                                        const List<Ref<Combatant>>& targets,
                                                        Ref<VariableHandler> localVariables,
                                                        Ref<SelectedDataHandler> selectedData);
    /// A target that reflects the ability is replaced by the user in `targets`.
    void Use(Ref<AbilityShortcut> ability, Ref<Combatant> user, List<Ref<Combatant>>& targets,
             Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doCounter, bool doUseCosts,
             float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
             Ref<SelectedDataHandler> selectedData, const ActionCalculationFinished& notify, Ref<BaseAction> action);
    // Repeats the parameter list of `Use`, with the same changeable `targets`, so a parameter
    // added to one signature usually belongs in the other too.
    void UseAccess(Ref<AbilityShortcut> ability, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                   Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doCounter,
                   bool doUseCosts, float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
                   Ref<SelectedDataHandler> selectedData, const ActionCalculationFinished& notify,
                   Ref<BaseAction> action);

private:
    /// What every target of one use shares.
    struct TargetUse {
        // The helpers get this struct by const reference, so none of them can swap a member and
        // thereby change what the next target is given.
        Ref<AbilityShortcut> ability;
        Ref<Combatant> user;
        Ref<WorldObject> flyingTextTargetObject;
        bool animate;
        float damageFactor;
        float damageMultiplier;
        Ref<DamageType> damageType;
        Ref<VariableHandler> localVariables;
        Ref<SelectedDataHandler> selectedData;
        Ref<ActionResults> results;
        Ref<ActionResultsPredetermined> predetermined;
    };

    void ScanTarget(Ref<Combatant> user, Ref<Combatant> target);
    /// True for a hit, also on a dead target that the changes pass by.
    bool UseOn(const TargetUse& use, Ref<Combatant> target);
    void Missed(const TargetUse& use, Ref<Combatant> target);
    void Blocked(const TargetUse& use, Ref<Combatant> target);
    /// Without a result decided before the use, `critical` is empty and the hit rolls it once it lands.
    void Hit(const TargetUse& use, Ref<Combatant> target, std::optional<bool> critical);
    void UseOnUser(const TargetUse& use);
    // Gets the whole target list and the collected results instead of a `TargetUse`, so it looks
    // at the use as a whole and not at one target.
    void RollCounters(Ref<Combatant> user, const List<Ref<Combatant>>& targets, Ref<ActionResults> results);
    void FinishUse(Ref<AbilityShortcut> ability, Ref<Combatant> user, bool fromAction,
                   Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
