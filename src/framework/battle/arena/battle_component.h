#pragma once

#include "framework/battle/arena/base_battle_component.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/notify.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/items/fwd.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// An arena. It gathers the combatants, hands out their spots, runs the start event, the battle and the end event, and
/// then tells whoever started it.
class BattleComponent : public BaseBattleComponent, public virtual IEventStarter {
    QARN_DECLARE(BattleComponent);

public:
    BattleSystemType battleType = BattleSystemType::TurnBased;
    bool canEscape = true;
    bool setLooks = false;
    bool keepAtCenter = false;
    bool useAppearingChance = false;
    float appearingChance = 100.0f;
    bool appearingChanceFailSetID = false;
    GridUseBattleType gridUseType = GridUseBattleType::NearestGrid;
    Ref<BattleGridComponent> gridObject;

    bool allGroups = false;
    bool useFactionGroups = false;
    bool useChanceSelection = false;
    bool noBattleSetID = false;
    List<Ref<BattleCombatant>> combatant = {Make<BattleCombatant>()};
    List<float> combatantChance = {100.0f};

    // Spots. "PA" and "EA" stand for player advantage and enemy advantage.
    bool useCombatantPositionSpots = false;
    bool ownSpots = false;
    List<Ref<Engine::WorldObject>> playerSpot;
    List<Ref<Engine::WorldObject>> playerSpotPA;
    List<Ref<Engine::WorldObject>> playerSpotEA;
    List<Ref<Engine::WorldObject>> allySpot;
    List<Ref<Engine::WorldObject>> allySpotPA;
    List<Ref<Engine::WorldObject>> allySpotEA;
    List<Ref<Engine::WorldObject>> enemySpot;
    List<Ref<Engine::WorldObject>> enemySpotPA;
    List<Ref<Engine::WorldObject>> enemySpotEA;

    bool enablePA = true;
    bool overridePAChance = false;
    float paChance = 0.0f;
    bool enableEA = true;
    bool overrideEAChance = false;
    float eaChance = 0.0f;
    List<Ref<ItemGainSimple>> itemGains;

    bool useDefaultStart = true;
    Ref<QarnBattleStartEvent> startEventAsset;
    bool useDefaultEnd = true;
    Ref<QarnBattleEndEvent> victoryEventAsset;
    Ref<QarnBattleEndEvent> escapeEventAsset;
    Ref<QarnBattleEndEvent> defeatEventAsset;
    Ref<QarnBattleEndEvent> leaveArenaEventAsset;
    bool useDefaultAutoJoin = true;
    Ref<AutoJoinBattle> autoJoin;

    /// An arena, not yet started, for a fight of the player against the enemies' groups.
    static Ref<BattleComponent> CreateBattle(const List<Ref<Combatant>>& enemies);

    void OnFirstFrame() override;
    void OnFrame() override;
    InteractionType Type() override;
    void SetSceneID(bool finished) override;
    void AddSceneID(int id);

    // Starting. A start that is refused tells its starter at once.
    void StartEvent(Ref<Engine::WorldObject> startingObject) override;
    void StartGroup(Ref<Group> group, Ref<IEventStarter> eventStarter);
    /// The arena keeps the caller's list itself as its start groups: a group that the caller adds to it or takes out
    /// of it later is among the enemies of the arena's next start, or no longer.
    void StartGroups(Ref<SharedList<Ref<Group>>> groups, Ref<IEventStarter> eventStarter);
    /// Starts without asking whether a battle may start now.
    void StartEvent(Ref<IEventStarter> eventStarter);
    void JoinOnStart(Ref<Combatant> joiner);
    void JoinOnStart(const List<Ref<Combatant>>& joiners);
    Ref<Group> CreateGroup(int index);

    void BattleFinished(BattleOutcome result);
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    void SetNextPlayerSpot(Ref<Combatant> joiner, GroupAdvantageType advantage);
    void SetNextAllySpot(Ref<Combatant> joiner, GroupAdvantageType advantage);
    void SetNextEnemySpot(Ref<Combatant> joiner, GroupAdvantageType advantage);
    /// Without a new user the spot becomes free.
    void SetSpot(Ref<Combatant> oldUser, Ref<Combatant> newUser);
    void PlaceSpotsOnGround();
    void SpotOnGround(Ref<Engine::WorldObject> spot);

private:
    enum class BattleStage : int { Idle = 0, StartEvent = 1, Battle = 2, EndEvent = 3 };

    using SpotList = OrderedMap<Ref<Engine::WorldObject>, Ref<Combatant>>;
    using SpotPlacer = void (BattleSpotsSettings::*)(int, GroupAdvantageType, Ref<Transform>, Ref<Transform>);

    // The sequence
    /// Why a start is refused, in the play trace's words, or null when the battle may start.
    const char* StartHindrance();
    /// Whether a start is refused, telling the play trace why.
    bool StartRefused();
    void BattleStart();
    void JoinEnemyGroups();
    int ChooseEntry();
    void StartFight();
    void EndSequence();
    void CleanUp();
    void TellStarter();
    /// Tells the play trace why a battle that was to start found no living enemy of the player's leader, and so did
    /// not begin.
    void TraceNoEnemies(Ref<Combatant> leader);

    void SetNextSpot(Ref<Combatant> joiner, GroupAdvantageType advantage, SpotList& list,
                     const List<Ref<Engine::WorldObject>>& normal,
                     const List<Ref<Engine::WorldObject>>& playerAdvantage,
                     const List<Ref<Engine::WorldObject>>& enemyAdvantage, const std::string& prefix,
                     SpotPlacer placeByDefault);
    void SpotListOnGround(SpotList& list);
    Ref<Engine::WorldObject> MakeSpot(const std::string& name);
    void DestroyMadeSpots();

    BattleStage battleMode = BattleStage::Idle;
    Ref<BattleStartEvent> startEvent;
    Ref<BattleEndEvent> endEvent;
    BattleOutcome outcome = BattleOutcome::None;
    bool markSceneChangeDestroy = false;
    bool sceneChangedDestroy = false;
    Ref<Transform> initialCamParent;
    Vector3 initialCamPosition;
    Quaternion initialCamRotation;
    float initialFieldOfView = 0.0f;
    Ref<IEventStarter> starter;
    SpotList playerSpotList;
    SpotList allySpotList;
    SpotList enemySpotList;
    /// The spot objects that this arena made for its current battle, its own scene spots aside.
    List<Ref<Engine::WorldObject>> madeSpots;
    /// Enemy groups handed in from outside, shared with whoever handed them in; none until then.
    Ref<SharedList<Ref<Group>>> startGroup;
    List<Ref<Combatant>> joined;
    List<int> additionalSceneIDs;
};

}  // namespace QarnFramework
