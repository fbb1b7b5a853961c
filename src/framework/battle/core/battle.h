#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/core/enemy_count.h"
#include "framework/battle/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// The one battle, filled for each fight and cleared after it. The current battle system decides who acts when; the
/// questions that are passed on to it have fixed answers while there is none.
class Battle : public Managed, public virtual ISaveData {
    QARN_DECLARE(Battle);

public:
    static Ref<Battle> Instance();

    Battle();

    void SetSettings();
    void Tick();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    Ref<BattleSettings> Settings() const { return settings; }
    Ref<BattleTargetSettings> TargetSettings() const { return targetSettings; }
    Ref<BattleCameraSettings> CameraSettings() const { return cameraSettings; }
    Ref<BattleSystemSettings> SystemSettings() const { return systemSettings; }
    Ref<BattleActionHandler> Actions() const { return actionHandler; }
    Ref<BattleLoot> Loot() const { return battleLoot; }
    void SetLoot(Ref<BattleLoot> value) { battleLoot = value; }
    int PlayerMaxBattleGroupSize() const { return maxPlayerBattleGroupSize; }
    void SetPlayerMaxBattleGroupSize(int value);
    /// The player's maximum battle group size widened or narrowed by a sum of battle members' changes, truncated;
    /// held within an int, since a save may hold any maximum.
    int PlayerBattleGroupSizeWith(float changes) const;
    int PlayerMaxBattleReserveSize() const { return maxPlayerBattleReserveSize; }
    void SetPlayerMaxBattleReserveSize(int value);

    // The state of the fight
    Ref<BaseBattle> System() const { return currentSystem; }
    BattleSystemType Type() const { return type; }
    bool InBattle() const { return inBattle; }
    bool BattleEnd() const { return battleEnd; }
    bool IsBattleRunning() const { return currentSystem && inBattle && !battleEnd; }
    bool IsType(BattleSystemType systemType) const { return currentSystem && type == systemType; }
    bool IsTurnBased() const { return IsType(BattleSystemType::TurnBased); }
    bool IsActiveTime() const { return IsType(BattleSystemType::ActiveTime); }
    bool IsRealTime() const { return IsType(BattleSystemType::RealTime); }
    bool IsPhase() const { return IsType(BattleSystemType::Phase); }
    bool IsRealTimeArea() const { return IsRealTime() && realTimeAreaCount > 0; }
    int Turn() const { return currentTurn; }
    void SetTurn(int value);
    bool CanEscape() const { return canEscape; }
    void SetCanEscape(bool value) { canEscape = value; }
    GroupAdvantageType Advantage() const { return battleAdvantage; }
    /// The settings of the advantage that the battle started with; none without one.
    Ref<BattleAdvantage> AdvantageSettings() const;
    Ref<BattleComponent> BattleArena() const { return battleArena; }
    Ref<BattleGridComponent> Grid() const { return grid; }
    void SetGrid(Ref<BattleGridComponent> value);

    // Starting
    void SetBattleArena(Ref<BattleComponent> arena);
    void CheckAdvantage(Ref<Combatant> enemyLeader);
    void SetType(BattleSystemType systemType);
    void StartBattle(bool allowEscape);
    void ChangeType(BattleSystemType systemType, bool clearActions, bool stopActions);
    /// Entering the first area starts a real-time battle, and leaving the last one ends it.
    int RealTimeAreaCount() const { return realTimeAreaCount; }
    void SetRealTimeAreaCount(int value);

    // Who takes part
    void Join(Ref<Combatant> combatant);
    void Join(const List<Ref<Combatant>>& combatants);
    void RemoveCombatant(Ref<Combatant> combatant, bool died, bool useDestroy);
    void EnemyDefeated(Ref<Combatant> combatant);
    void CombatantLeftBattleGroup(Ref<Combatant> combatant);
    void CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    bool LeftBattleArena(Ref<Combatant> combatant);
    void StartBonus(Ref<Combatant> combatant);
    void TurnBonus(Ref<Combatant> combatant);
    void EndBonus(Ref<Combatant> combatant);
    void ReviveBonus(Ref<Combatant> combatant);

    // Ending
    void CheckBattleEnd();
    bool IsPlayerDefeated();
    bool IsAllEnemiesDefeated();
    /// Ends the battle as soon as the running actions allow.
    void EndBattle(BattleOutcome result);
    bool WaitForLastAction() const { return waitForLastActionOutcome != BattleOutcome::None; }
    void CancelBattleEnd() { waitForLastActionOutcome = BattleOutcome::None; }
    void BattleVictory();
    void BattleLost();
    void BattleEscaped();
    void BattleLeftArena();
    BattleOutcome Outcome() const { return outcome; }
    void ClearBattle();
    void ClearObjectsAndAnimations();

    // Questions for the current system
    bool CanCounter();
    bool DeathImmediately();
    bool MenuBlockAutoAttack();
    bool CanAutoAttack();
    bool DefendFirst();
    bool EscapeFirst();
    bool ChangeMemberFirst();
    bool IsCastTimeTick();
    bool IsDynamicCombat();
    bool DoCombatantTick();
    bool IsMenuBackAllowed();
    bool CanChoose(Ref<Combatant> combatant);
    bool CanDecreaseActionTime(Ref<Combatant> combatant);
    void SetDecisionTime(Ref<Combatant> combatant);
    float GetDefendActionCost(Ref<Combatant> user);
    float GetEscapeActionCost(Ref<Combatant> user);
    float GetNoneActionCost(Ref<Combatant> user);
    float GetChangeMemberActionCost(Ref<Combatant> user);
    float GetGridMoveActionCost(Ref<Combatant> user);
    Ref<Combatant> SelectingCombatant();

    // Who is choosing an action
    void AddChoosingCombatant(Ref<Combatant> combatant);
    void RemoveChoosingCombatant(Ref<Combatant> combatant);
    void ClearChoosingCombatants();
    bool HasChoosingCombatants() const { return !choosingCombatants.IsEmpty(); }
    bool HasChoosingPlayer() const { return hasChoosingPlayer; }
    /// Works out again whether a player-controlled combatant is among the choosing ones.
    void CheckIsPlayerChoosing();

    // Whose battle menu is open. One of them has the input.
    void AddMenuUser(Ref<Combatant> combatant);
    void RemoveMenuUser(Ref<Combatant> combatant);
    void BattleMenuCanceled(Ref<Combatant> combatant);
    void ClearMenuUsers();
    Ref<Combatant> GetMenuUser();
    bool MenuActive() const { return !menuUser.IsEmpty(); }
    int MenuCount() const { return menuUser.Count(); }
    void ChangeMenuUserIndex(int change);
    void ChangeMenuAbilityLevel(int change);
    bool DisplayInfoTexts();

    // The cursor
    bool CombatantClicked(Ref<Combatant> combatant);
    bool CombatantCursorOver(Ref<Combatant> combatant);
    Ref<Combatant> CursorOverCombatant() const { return cursorOverCombatant; }
    void ResetCursorOverCombatant();
    bool IsTargetSelectionActive() const { return targetSelectionActive > 0; }
    /// Counts up for true and down for false.
    void SetIsTargetSelectionActive(bool active);

    // Control blocks, raised with +1 and lifted with -1 where the settings ask for them
    void DoBattleBlock(int add);
    void DoMoveAIBlock(int add);
    void DoBattleMenuBlock(int add);
    void DoAllActionsBlock(int add);
    void DoPlayerActionsBlock(int add);
    void AllowPlayerTurnControl(int add, Ref<Combatant> combatant, AllowTurnControl state);
    void TransferPlayerControl(Ref<Combatant> combatant, bool reset);
    bool CanUseMoveAI(Ref<Combatant> combatant);
    /// Why the combatant's move AI may not act now, in the play trace's words; none where it may.
    const char* MoveAIHindrance(Ref<Combatant> combatant);
    /// Why the running battle system holds every move AI, in the play trace's words; none where it lets them act.
    const char* SystemMoveAIBlock() const;

    // Facing
    void SetLooks(Ref<Combatant> user);
    void DoLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& targets);
    void DoLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& group, const List<Ref<Combatant>>& enemies);
    void GroupLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& list, const Vector3& position);
    void UserLookAt(Ref<Combatant> user, const Vector3& position);

    // Centres. The two group centres are one object, which each call moves.
    Vector3 GetGroupCenterPosition(const List<Ref<Combatant>>& list);
    Ref<WorldObject> GetGroupCenter(const List<Ref<Combatant>>& list);
    Ref<WorldObject> GetGroupBaseCenter(const List<Ref<Combatant>>& list);
    Ref<WorldObject> GetCombatantCenter();
    Ref<WorldObject> GetArenaCenter();

    // Notices
    Notify& BattleStarted() { return battleStartedHandler; }
    Notify& SystemChanged() { return systemChangedHandler; }
    Notify& BattleEnded() { return battleEndedHandler; }
    Notify& TurnChanged() { return turnChangedHandler; }
    NotifyCombatant& EnemyKilled() { return enemyKilledHandler; }
    NotifyCombatant& LatestTurn() { return latestTurnHandler; }
    NotifyCombatant& CombatantJoined() { return combatantJoinedHandler; }
    NotifyCombatant& CombatantRemoved() { return combatantRemovedHandler; }
    NotifyFloat& BattleTick() { return battleTickHandler; }
    void FireLatestTurn(Ref<Combatant> combatant);
    void FireCombatantJoined(Ref<Combatant> combatant);
    void FireCombatantRemoved(Ref<Combatant> combatant);

private:
    // Starting and joining
    void StartConditions(Ref<Combatant> combatant, Ref<BattleAdvantage> advantage, bool playerSide);
    void SetStartActionBar(Ref<Combatant> combatant);
    std::string EnemyCountKey(Ref<Combatant> combatant);
    bool JoinRunningBattle(Ref<Combatant> combatant);
    void PlaceOnGrid(Ref<Combatant> combatant, Ref<WorldObject> spot);
    void AutoJoinRunningBattle(float deltaTime);

    // Ending
    void DecideOutcome(BattleOutcome result);
    void RunOutcome(BattleOutcome result);
    bool LeftArenaCheck();
    void DoEndBattle(BattleOutcome result);
    void EndRealTimeAreaBattle();
    void PlayVictoryAnimations(bool enemiesOfLeader);
    void NotifyArena(BattleOutcome result);

    void CheckMenuIndex();
    void LookAtMenuUser();
    /// Turns one combatant, and on a grid along the nearest grid direction.
    void TurnTowards(Ref<Combatant> combatant, const Vector3& position);
    /// The average position of the objects that the combatants have, with how many had one.
    Vector3 AveragePosition(const List<Ref<Combatant>>& list, bool baseSpots, int& count);
    Ref<WorldObject> PlaceGroupCenter(const List<Ref<Combatant>>& list, bool baseSpots);

    BattleOutcome waitForLastActionOutcome = BattleOutcome::None;
    Ref<WorldObject> groupCenter;
    Ref<WorldObject> combatantCenter;
    float autoJoinTimeout = 0.0f;
    List<Ref<Combatant>> choosingCombatants;
    List<Ref<Combatant>> menuUser;
    int menuIndex = 0;
    int targetSelectionActive = 0;
    EnemyCount enemyCount;

    Ref<BattleSettings> settings;
    Ref<BattleTargetSettings> targetSettings;
    Ref<BattleCameraSettings> cameraSettings;
    Ref<BattleSystemSettings> systemSettings;
    Ref<BattleActionHandler> actionHandler = MakeDefault();
    Ref<BattleLoot> battleLoot = MakeDefault();
    int maxPlayerBattleGroupSize = 0;
    int maxPlayerBattleReserveSize = 0;
    Ref<BaseBattle> currentSystem;
    BattleSystemType type = BattleSystemType::TurnBased;
    bool inBattle = false;
    bool battleEnd = false;
    int currentTurn = 0;
    bool canEscape = true;
    GroupAdvantageType battleAdvantage = GroupAdvantageType::None;
    Ref<BattleComponent> battleArena;
    Ref<BattleGridComponent> grid;
    int realTimeAreaCount = 0;
    BattleOutcome outcome = BattleOutcome::None;
    bool hasChoosingPlayer = false;
    Ref<Combatant> cursorOverCombatant;
    Notify battleStartedHandler;
    Notify systemChangedHandler;
    Notify battleEndedHandler;
    Notify turnChangedHandler;
    NotifyCombatant enemyKilledHandler;
    NotifyCombatant latestTurnHandler;
    NotifyCombatant combatantJoinedHandler;
    NotifyCombatant combatantRemovedHandler;
    NotifyFloat battleTickHandler;
};

}  // namespace QarnFramework
