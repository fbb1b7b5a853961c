#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/core/event_starter.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// One action of one combatant, from its choice to its outcome. The kinds say what it costs, whom it may target, which
/// battle events it plays and what it does.
class BaseAction : public Managed, public virtual IEventStarter {
    QARN_DECLARE(BaseAction);

public:
    List<Ref<Combatant>> target;
    List<Ref<Combatant>> outOfRange;  ///< Chosen targets that are out of range for now.
    List<Ref<Combatant>> counter;     ///< Those who will counter when the action ends.
    bool forceFoundTargets = false;
    bool moveToTarget = false;  ///< The user is still walking up to its target.
    bool blockBattleCamera = false;
    bool autoAttackFlag = false;
    bool endPhaseFlag = false;
    float damageMultiplier = 1.0f;
    ActionFinished finishedCallback;  ///< Takes the place of the notice to the battle system.
    ActionFinished subActionFinishedCallback;

    // Marks of the battle system, which must go on only once for each action
    bool isPerforming = false;
    bool notifiedFinished = false;

    // A point or an object that is aimed at in place of a combatant
    bool rayTargetSet = false;
    Vector3 rayPoint;
    bool rayObjectCreated = false;
    Ref<Engine::WorldObject> rayObject;
    /// The ray that the settings gave, or a default one of the action's own, made when it is first asked for.
    Ref<QarnFramework::TargetRaycast> TargetRaycast();

    /// Nothing when the ability cannot be used, and then, given `why`, the reason in the play trace's words. Level -1
    /// stands for the highest that can.
    static Ref<AbilityAction> CreateAbility(Ref<Combatant> user, Ref<AbilityShortcut> ability, int level,
                                            bool checkTime, bool checkUseCosts, const char** why = nullptr);

    virtual bool IsType(ActionType type) = 0;
    virtual Ref<Combatant> User() { return user; }
    virtual Ref<IShortcut> Shortcut() { return {}; }
    virtual std::string GetName() { return {}; }
    virtual CombatantAffiliationType ActionAffiliation() { return actionAffiliation; }
    virtual void CheckActionAffiliation();
    virtual Ref<QarnFramework::GridPath> GridPath() { return gridPath; }
    virtual void SetGridPath(Ref<QarnFramework::GridPath> path);

    // Costs
    virtual float ActionCost() { return actionCost; }
    virtual void SetActionCost(float value) { actionCost = value; }
    virtual bool ConsumeTime() { return consumeTime; }
    virtual void SetConsumeTime(bool value) { consumeTime = value; }
    virtual bool ConsumeDone() { return userConsumeDone; }
    virtual void SetConsumeDone(bool value) { userConsumeDone = value; }
    virtual void ConsumeCosts();
    virtual bool CanUse();
    /// Why `CanUse` fails, in the play trace's words, or null when it holds; a kind of action with reasons of its own
    /// tells them here.
    virtual const char* UseHindrance() { return CanUse() ? nullptr : "it cannot be used now"; }
    /// Writes a play trace line about the action: `action "NAME" of "USER": WHAT`.
    void Trace(const std::string& what);
    /// Tells the play trace why the action waits in the battle's queue, once until the cause changes.
    void TraceWait(const std::string& why);
    /// `UseHindrance`'s words when the chosen targets have all left the use range or fallen.
    static constexpr char kNoTargetLeft[] = "it has no target left in its use range (they left it, or fell)";
    virtual bool IgnoreCanUse() { return ignoreCanUse; }
    virtual void SetIgnoreCanUse(bool value) { ignoreCanUse = value; }

    // What the action's events share. Each is made on first use.
    virtual Ref<VariableHandler> Variables();
    virtual void SetVariables(Ref<VariableHandler> value) { variableHandler = value; }
    virtual Ref<SelectedDataHandler> SelectedData();
    virtual void SetSelectedData(Ref<SelectedDataHandler> value) { selectedData = value; }
    virtual Ref<FoundObjectLists> FoundObjects();
    virtual void SetFoundObjects(Ref<FoundObjectLists> value) { foundObjects = value; }

    // Choosing targets
    virtual void SetTarget(Ref<Combatant>) {}
    virtual void SetTargets(const List<Ref<Combatant>>&) {}
    virtual bool AutoTarget(const List<Ref<Combatant>>& preferredTargets, const List<Ref<Combatant>>& allies,
                            const List<Ref<Combatant>>& enemies);
    virtual bool ForceFoundTargets(const List<Ref<Combatant>>& preferredTargets, const List<Ref<Combatant>>& allies,
                                   const List<Ref<Combatant>>& enemies);
    virtual bool SetGroupTarget() { return false; }
    virtual bool SetIndividualTarget() { return false; }
    virtual void SetRandomTarget() {}
    virtual bool CanTarget(Ref<Combatant> combatant) { return combatant == user; }
    virtual Consider TargetDead() { return targetDead; }
    virtual bool TargetNone() { return false; }

    // Checking targets
    virtual void UpdateTargets();
    virtual void PerformCheckTargets();
    virtual void CheckCanTarget();
    virtual void CheckTargetAggressive();
    virtual bool HasTargets();
    virtual bool HasTargets(const List<Ref<Combatant>>& list);
    virtual bool HasOutOfRangeTargets();
    virtual Ref<Combatant> GetNearestTarget();
    virtual bool CheckNoneTarget(Ref<Combatant> combatant, Ref<TargetSettings> targetSettings);
    /// Aimed at a grid cell, the combatants of the affected cells join `targets` itself, and the answer is a copy
    /// of it; any other affect range answers with a list of its own and leaves `targets` as it was.
    virtual List<Ref<Combatant>> GetTargetsWithAffectRange(AffectRangeType type, Ref<TargetSettings> targetSettings,
                                                           List<Ref<Combatant>>& targets);
    virtual void CheckBestiary(const List<Ref<Combatant>>& list);

    // Range
    virtual bool InRange();
    virtual bool InBattleRange();
    virtual bool InRange(Ref<Combatant>) { return true; }
    /// Why the combatant is out of the use range, in the play trace's words; none when it is in it.
    virtual const char* RangeMiss(Ref<Combatant>) { return nullptr; }
    virtual bool InRange(const Vector3&) { return true; }
    virtual void ClampToRange(Vector3&) {}
    virtual void MoveAITick();

    // Casting
    /// Starts the cast, if there is one to start, and tells whether it did.
    virtual bool IsCasting();
    virtual bool CanCancelCasting();
    virtual bool CancelCasting();
    virtual float CastTime() { return castTime; }
    virtual void SetCastTime(float value) { castTime = value; }
    virtual float CastTimeMax() { return castTimeMax; }
    virtual bool CastMove() { return castMove; }
    virtual bool IsCasted() { return isCasted; }
    virtual void SetIsCasted(bool value) { isCasted = value; }

    // Results ahead of the calculation
    virtual Ref<ActionResultsPredetermined> PredeterminedResults() { return predeterminedResults; }
    virtual void SetPredeterminedResults(Ref<ActionResultsPredetermined> value) { predeterminedResults = value; }
    virtual void PredetermineResults(bool /*useOnce*/, List<Ref<Combatant>>& /*usedTargets*/) {}
    virtual void CreateStatusChangeInfos() {}
    OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& StatusChangesTarget() { return statusChangesTarget; }

    // Performing
    virtual void ActionAdded() {}
    virtual void PerformAction();
    virtual void Tick();
    virtual void StopAction();
    virtual void ClearEvents();
    virtual void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                           Ref<Engine::WorldObject> flyingTextTargetObject,
                           const ActionCalculationFinished& notify) = 0;
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;
    virtual void TurnEndCallback();
    virtual void AddSubAction(Ref<BaseAction> action, bool shareVariables, bool shareFoundObjects);
    virtual void SubActionFinished(Ref<BaseAction> action);
    virtual void ShowTooltip();
    virtual void RemoveTooltip();

    // Damage dealers
    virtual void AutoActivateUserDamageDealers(bool activate);
    virtual bool CheckDamageDealer(Ref<DamageDealer>) { return false; }
    virtual List<std::string> GetActivationTags() { return {}; }
    virtual Ref<DamageDealerActivation> GetDamageDealerActivation() { return {}; }

protected:
    explicit BaseAction(Ref<Combatant> user) : user(user) {}

    void OnConstructed() override;
    /// Shows the kind's texts and adds its battle events.
    virtual void ActionStartSetup() = 0;
    virtual void ActionEndSetup() = 0;
    virtual void GetNextEvent();

    // The shared parts of performing and ending, which the damage dealer's action uses too.
    void RaiseBlocks();
    void LowerBlocks();
    void StartNextEvent();
    void DestroyRayObject();
    void NotifyFinished();
    void SetCameraLatestDamage(const List<Ref<Combatant>>& targets);
    /// The user's death state fits the dead-target rule, and so on: the calculation may run.
    bool CanCalculate(const List<Ref<Combatant>>& calculationTargets, bool allowDeadUser);
    /// Those on the user's model that its actions switch on in the current kind of battle.
    List<Ref<DamageDealer>> UserDamageDealers();

    Ref<Combatant> user;
    Ref<QarnFramework::TargetRaycast> targetRaycast;  ///< Set by a kind whose settings bring a ray.
    CombatantAffiliationType actionAffiliation = CombatantAffiliationType::Player;
    Consider targetDead = Consider::No;
    Ref<QarnFramework::GridPath> gridPath;
    OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>> statusChangesTarget;
    Ref<ActionResultsPredetermined> predeterminedResults;
    float castTime = -2.0f;
    float castTimeMax = -1.0f;
    bool castMove = true;
    bool isCasted = false;
    List<Ref<BattleEvent>> events;
    Ref<BattleEvent> activeEvent;
    Ref<VariableHandler> variableHandler;
    Ref<SelectedDataHandler> selectedData;
    Ref<FoundObjectLists> foundObjects;
    List<Ref<BaseAction>> subAction;
    bool userConsumeDone = false;
    bool ignoreCanUse = false;
    bool consumeTime = true;
    float actionCost = 0.0f;
    float originalActionCost = 0.0f;  ///< What was booked on the user's bar.
    bool tooltipDisplayed = false;
    std::string tracedWait;  ///< The cause of waiting last told.
    /// While traced, what `kNoTargetLeft` adds, found as the chosen targets are tested before a new search replaces
    /// them.
    std::string tracedNoTargetLeft;

private:
    /// For the play trace, when none of the chosen targets is in the use range: the nearest of them and the limit of
    /// the use range that it fails; empty when there is none out of range.
    std::string WhyNoTargetLeft();
    bool UserIsPlayer();
    void StartPerforming();
    void SetCameraLatestUser();
    void ConsumeActionTime();
    void StartCounterAttacks();

    bool ended = false;                 ///< The end has run since the action was last performed.
    bool playerActionsBlocked = false;  ///< The player-actions block that performing raised.
    Ref<Combatant> turnControlUser;     ///< Whom performing lifted the turn control for.
};

}  // namespace QarnFramework
