/*
 * Runs a battle from its start to the clean-up as a chain of stages: Idle, StartEvent, Battle,
 * EndEvent and back to Idle. BattleStart gathers the fighters and plays the start event; from then
 * on each finished step calls EventEnded, which reads battleMode to choose between StartFight,
 * EndSequence and CleanUp. OnFrame ticks the event of the present stage. The starter, the outcome
 * and the camera's first place are kept across the stages. Counts raised in BattleStart are
 * lowered in CleanUp, so a sequence that has passed the enemy search must run to its end.
 */
#include "framework/battle/arena/battle_component.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(BattleComponent, BaseBattleComponent) {
    QARN_STORED(battleType, canEscape, setLooks, keepAtCenter, useAppearingChance, appearingChance,
                appearingChanceFailSetID, gridUseType, gridObject, allGroups, useFactionGroups, useChanceSelection,
                noBattleSetID, combatant, combatantChance, useCombatantPositionSpots, ownSpots, playerSpot,
                playerSpotPA, playerSpotEA, allySpot, allySpotPA, allySpotEA, enemySpot, enemySpotPA, enemySpotEA,
                enablePA, overridePAChance, paChance, enableEA);
    QARN_STORED(overrideEAChance, eaChance, itemGains, useDefaultStart, startEventAsset, useDefaultEnd,
                victoryEventAsset, escapeEventAsset, defeatEventAsset, leaveArenaEventAsset, useDefaultAutoJoin,
                autoJoin);
    QARN_HOLDS(startEvent, endEvent, initialCamParent, starter, playerSpotList, allySpotList, enemySpotList, madeSpots,
               startGroup, joined);
    QARN_MEANS(battleType, "Which battle system the fight uses: turn-based or active-time, real-time or phase.");
    QARN_MEANS(canEscape, "Whether the player's group may flee this fight.");
    QARN_MEANS(setLooks, "Turns every fighter to face the other side as the fight begins.");
    QARN_MEANS(keepAtCenter, "Keeps the arena's object at the middle of the fighters while the fight lasts.");
    QARN_MEANS(useAppearingChance,
               "Lets the arena appear only by `appearingChance`; otherwise it is removed as the "
               "scene starts.");
    QARN_MEANS(appearingChance, "The chance, in the game's random range, that the arena is there.");
    QARN_MEANS(appearingChanceFailSetID, "When the arena does not appear, counts it as fought, under `sceneID`.");
    QARN_MEANS(gridUseType, "With a grid battle, fights on the nearest grid, on `gridObject`, or on none.");
    QARN_MEANS(gridObject, "The grid the fight uses with the DefinedGrid `gridUseType`.");
    QARN_MEANS(allGroups, "Every `combatant` entry joins, each as a group of its own; otherwise one is drawn.");
    QARN_MEANS(useFactionGroups, "With `allGroups`, the entries of one faction make one group.");
    QARN_MEANS(useChanceSelection, "Draws the one group by the weights of `combatantChance` in place of evenly.");
    QARN_MEANS(noBattleSetID, "When no enemy is there to fight, counts the arena as fought, under `sceneID`.");
    QARN_MEANS(combatant,
               "The enemy groups: a combatant or a group of the settings each, with its faction and "
               "level.");
    QARN_MEANS(combatantChance, "The weight of each `combatant` entry, by the same order, for `useChanceSelection`.");
    QARN_MEANS(useCombatantPositionSpots, "Each fighter fights where it stands, in place of on a spot.");
    QARN_MEANS(ownSpots, "Places the fighters on the spots listed here, before the battle settings' spots.");
    QARN_MEANS(playerSpot, "With `ownSpots`, the spots of the player's group, in the group's order.");
    QARN_MEANS(playerSpotPA, "The player's group's spots when the player has the advantage.");
    QARN_MEANS(playerSpotEA, "The player's group's spots when the enemies have the advantage.");
    QARN_MEANS(allySpot, "With `ownSpots`, the spots of allies that are not in the player's group.");
    QARN_MEANS(allySpotPA, "The allies' spots when the player has the advantage.");
    QARN_MEANS(allySpotEA, "The allies' spots when the enemies have the advantage.");
    QARN_MEANS(enemySpot, "With `ownSpots`, the enemies' spots, in the order they join.");
    QARN_MEANS(enemySpotPA, "The enemies' spots when the player has the advantage.");
    QARN_MEANS(enemySpotEA, "The enemies' spots when the enemies have the advantage.");
    QARN_MEANS(enablePA, "Whether the player can win the advantage at the start of this fight.");
    QARN_MEANS(overridePAChance, "Uses `paChance` in place of the battle settings' chance of the player's advantage.");
    QARN_MEANS(paChance, "The chance, in the game's random range, that the player starts with the advantage.");
    QARN_MEANS(enableEA, "Whether the enemies can win the advantage at the start of this fight.");
    QARN_MEANS(overrideEAChance,
               "Uses `eaChance` in place of the battle settings' chance of the enemies' "
               "advantage.");
    QARN_MEANS(eaChance, "The chance, in the game's random range, that the enemies start with the advantage.");
    QARN_MEANS(itemGains, "Items added to the loot as the fight starts, each by its own chance.");
    QARN_MEANS(useDefaultStart, "Runs the battle system's start event; otherwise `startEventAsset`.");
    QARN_MEANS(startEventAsset, "The event run before the fight, without `useDefaultStart`.");
    QARN_MEANS(useDefaultEnd, "Runs the battle system's end events; otherwise the four below.");
    QARN_MEANS(victoryEventAsset, "The event run after a won fight, without `useDefaultEnd`.");
    QARN_MEANS(escapeEventAsset, "The event run after the player's group has fled, without `useDefaultEnd`.");
    QARN_MEANS(defeatEventAsset, "The event run after a lost fight, without `useDefaultEnd`.");
    QARN_MEANS(leaveArenaEventAsset,
               "The event run when the player leaves a real time arena, without "
               "`useDefaultEnd`.");
    QARN_MEANS(useDefaultAutoJoin,
               "Lets nearby combatants join by the battle settings' rule; otherwise by "
               "`autoJoin`.");
    QARN_MEANS(autoJoin, "Which combatants near the arena join the fight, without `useDefaultAutoJoin`.");
}

namespace {

// A held reference can outlast the object behind it, so the engine is asked through Managed
// whether the starter still lives before it is called.
bool ArenaStarterAlive(Ref<IEventStarter> starter) {
    return starter && ComponentHelper::IsAlive(As<Managed>(starter));
}

// Asked where the arena makes groups of its own; groups passed to StartGroups are not tested for
// it here.
bool SpawnAuthority() {
    return Qarn::Access()->Combatant()->HasSpawnCreationAuthority();
}

}  // namespace

// The scene component.

InteractionType BattleComponent::Type() {
    return InteractionType::Battle;
}

Ref<Engine::WorldObject> BattleComponent::WorldObject() {
    return Object();
}

void BattleComponent::OnFirstFrame() {
    // The roll comes first: an arena that fails it is removed before its conditions or AutoStart
    // are looked at.
    if (useAppearingChance && !Qarn::GameSettings()->CheckRandom(appearingChance)) {
        if (appearingChanceFailSetID) {
            // With useSceneID, this keeps the arena away on later visits too, even if a later roll
            // would let it appear.
            SetSceneID(true);
        }
        EngineWrapper::Destroy(Object());
        return;
    }
    TraceUntouchable();
    if (CheckAutoDestroy()) {
        return;
    }
    // Tested before AutoStart, so an arena whose battle has been fought is removed before it can
    // start on its own.
    if (IsSceneIDSet()) {
        EngineWrapper::Destroy(Object());
        return;
    }
    AutoStart();
}

void BattleComponent::OnFrame() {
    // Runs while the game is paused as well; the stages below stand still then.
    RegisterInteraction();
    auto game = Qarn::Game();
    if (game->Paused()) {
        return;
    }
    switch (battleMode) {
        case BattleStage::Idle:
            // The key is looked at only while idle, so it does not start a second sequence over a
            // running one.
            KeyPress();
            break;
        case BattleStage::StartEvent:
            // The arena supplies the event's time, so a pause holds the event up as well.
            if (startEvent && startEvent->Executing()) {
                startEvent->Tick(game->DeltaTime());
            }
            break;
        case BattleStage::Battle:
            if (keepAtCenter) {
                GetTransform()->SetPosition(TransformHelper::GetCenterPosition(game->Combatants()->GetInBattle()));
            }
            break;
        case BattleStage::EndEvent:
            if (endEvent && endEvent->Executing()) {
                endEvent->Tick(game->DeltaTime());
            }
            break;
    }
}

// The arena's own ID is recorded only with useSceneID; the additional IDs are recorded under the
// same scene name whatever that flag says.
void BattleComponent::SetSceneID(bool finished) {
    BaseBattleComponent::SetSceneID(finished);
    auto scenes = Qarn::Game()->Scene();
    for (int id : additionalSceneIDs) {
        scenes->BattleFinished(sceneName, id, finished);
    }
    // Those who joined this fight must not be carried into the next one.
    joined.Clear();
}

void BattleComponent::AddSceneID(int id) {
    // An ID is kept once, so SetSceneID writes it once.
    if (!additionalSceneIDs.Contains(id)) {
        additionalSceneIDs.Add(id);
    }
}

// Starting.

const char* BattleComponent::StartHindrance() {
    // The first reason that applies is returned: during its own battle the arena says that it runs
    // already, though the controls are in a battle too.
    auto control = Qarn::Control();
    if (battleMode != BattleStage::Idle) {
        return "its battle runs already";
    }
    // inBlockedControl lifts this test alone; a running battle or a scene change still refuses the
    // start.
    if (!inBlockedControl && !control->CanInteract()) {
        return kControlsBlocked;
    }
    if (control->InBattle()) {
        return "the controls are in a battle already";
    }
    if (IsSceneIDSet()) {
        return kFoughtAlready;
    }
    if (control->ChangingScene()) {
        return "a scene is being changed";
    }
    return nullptr;
}

// Hands StartHindrance's reason to the play trace and reduces it to yes or no for the starts that
// ask first.
bool BattleComponent::StartRefused() {
    const char* why = StartHindrance();
    if (why) {
        TraceStartRefusal(why);
    } else {
        ForgetStartRefusal();
    }
    return why != nullptr;
}

void BattleComponent::StartEvent(Ref<Engine::WorldObject> startingObject) {
    // Whoever waits on a running sequence stays its starter; a refused start of its own has nobody to tell.
    if (!StartRefused()) {
        BattleStart();
    }
}

// One group goes the same way as several, so a refusal is handled in one place.
void BattleComponent::StartGroup(Ref<Group> group, Ref<IEventStarter> eventStarter) {
    StartGroups(Make<SharedList<Ref<Group>>>(List<Ref<Group>>{group}), eventStarter);
}

void BattleComponent::StartGroups(Ref<SharedList<Ref<Group>>> groups, Ref<IEventStarter> eventStarter) {
    // A refused start tells the one who asked, and leaves the groups and the starter of a running sequence alone.
    if (StartRefused()) {
        if (ArenaStarterAlive(eventStarter)) {
            eventStarter->EventEnded();
        }
        return;
    }
    // JoinEnemyGroups takes these groups in place of the combatant entries, unless the list is
    // empty.
    startGroup = groups;
    starter = eventStarter;
    BattleStart();
}

void BattleComponent::StartEvent(Ref<IEventStarter> eventStarter) {
    starter = eventStarter;
    BattleStart();
}

// Remembers a combatant for the next BattleStart; one given twice is kept once, so that Join does
// not get it twice from here.
void BattleComponent::JoinOnStart(Ref<Combatant> joiner) {
    if (!joined.Contains(joiner)) {
        joined.Add(joiner);
    }
}

void BattleComponent::JoinOnStart(const List<Ref<Combatant>>& joiners) {
    for (auto joiner : joiners) {
        JoinOnStart(joiner);
    }
}

// Sets up the battle and leaves by one of two ways: without enemies it falls back to Idle and
// tells the starter, otherwise it plays the start event, whose end calls EventEnded and so
// StartFight.
void BattleComponent::BattleStart() {
    startEvent = {};
    endEvent = {};
    // Set before anybody joins, so StartHindrance refuses another start from here on.
    battleMode = BattleStage::StartEvent;
    // The lists are emptied before the made spots are destroyed, so that they hold none that is
    // gone.
    playerSpotList.Clear();
    allySpotList.Clear();
    enemySpotList.Clear();
    DestroyMadeSpots();

    auto battle = Qarn::Battle();
    // The clearing has to come first, or it would take away the arena and the groups that are
    // entered next.
    battle->ClearBattle();
    battle->SetBattleArena(this);
    JoinEnemyGroups();

    auto auto_ = useDefaultAutoJoin ? battle->Settings()->autoJoin : autoJoin;
    if (auto_) {
        // The rule is handed the joined list itself, so those it finds and those from JoinOnStart
        // enter with one Join.
        auto_->GetCombatants(joined, GetTransform()->Position());
    }
    if (!joined.IsEmpty()) {
        battle->Join(joined);
    }

    auto game = Qarn::Game();
    auto playerGroup = game->ActiveGroup();
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    // Asks for living enemies of the leader that are in the battle. The player's group joins only
    // after this search, so an arena without enemies does not pull it in.
    auto enemies =
        game->Combatants()->Get(leader, /*addPlayerGroup=*/false, {}, Consider::Yes, Consider::No, Consider::Yes, {});
    if (enemies.IsEmpty()) {
        if (PlayTrace::Events()) {
            TraceNoEnemies(leader);
        }
        if (noBattleSetID) {
            SetSceneID(true);
        }
        // Idle is set before TellStarter, so the starter may ask for a new start at once. The
        // in-battle and block counts have not been raised yet, so there is nothing to lower.
        battleMode = BattleStage::Idle;
        battle->ClearBattle();
        TellStarter();
        return;
    }
    if (playerGroup) {
        battle->Join(List<Ref<Combatant>>(playerGroup->GetBattle()));
    }
    // None stands until BattleFinished reports a result, so the outcome of an earlier fight cannot
    // choose the next end event.
    outcome = BattleOutcome::None;
    battle->SetType(battleType);
    // Taken before the start event can move the camera; EndSequence hands these values to the end
    // event.
    if (auto camera = game->Camera()) {
        auto transform = camera->GetTransform();
        initialCamParent = transform->Parent();
        initialCamPosition = transform->Position();
        initialCamRotation = transform->Rotation();
        initialFieldOfView = camera->fieldOfView;
    }
    // This count and the block below are lowered again by CleanUp and must stay in balance, or the
    // controls would remain in battle.
    Qarn::Control()->SetInBattle(1);
    battle->DoBattleBlock(1);

    // Made and started even when there is no asset to load, since its end is what leads on to
    // StartFight.
    startEvent = Make<BattleStartEvent>();
    auto asset = useDefaultStart ? battle->SystemSettings()->GetStartEvent(battleType) : startEventAsset;
    if (asset) {
        startEvent->Load(asset);
    }
    startEvent->StartEvent(this, game->GetPlayer());
}

// Works out for the play trace why BattleStart found no enemy, by repeating the search with enmity
// and death ignored. It tells apart having no leader, nobody having joined, and somebody having
// joined who is no living enemy; in the last case it gives the number of them and describes the
// first one as an example.
void BattleComponent::TraceNoEnemies(Ref<Combatant> leader) {
    std::string why;
    if (!leader) {
        why = "the player's group has no leader to fight it";
    } else if (const auto others = Qarn::Game()->Combatants()->Get(
                   leader, /*addPlayerGroup=*/false, {}, Consider::Ignore, Consider::Ignore, Consider::Yes, {});
               others.IsEmpty()) {
        why = startGroup && !startGroup->IsEmpty()
                  ? "nobody but the player's group joins it: the groups it was started with have nobody in battle"
                  : "nobody but the player's group joins it: its combatant entries make no group (it lists none, or "
                    "their requirements fail)";
    } else {
        const auto first = others[0];
        const int faction = first->Group()->FactionID();
        const int own = leader->Group()->FactionID();
        // Death is named before faction, so a dead enemy is not put down to sympathy. A sympathy
        // of 0 makes no enemy, since enmity begins below 0.
        const std::string whyNot =
            first->Status()->IsDead() ? "is dead"
            : faction == own
                ? "is of the player's own faction " + ToString(faction) + " \"" + Qarn::Factions()->GetName(faction) +
                      "\""
                : "is of the faction " + ToString(faction) + " \"" + Qarn::Factions()->GetName(faction) +
                      "\", which is no enemy of the player's faction " + ToString(own) + " \"" +
                      Qarn::Factions()->GetName(own) + "\" (whose sympathy for it is " +
                      ToString(Qarn::Game()->Faction()->GetSympathy(own, faction)) + "; an enemy's is below 0)";
        why = "none of the " + ToString(others.Count()) + " that join it is a living enemy of \"" + leader->GetName() +
              "\": \"" + first->GetName() + "\" " + whyNot;
    }
    PlayTrace::Write("interaction " + TraceName() + ": starts no battle, since " + why);
}

// Brings in the enemies from the first source that applies: the groups given to StartGroups, one
// drawn entry, a group for each entry, or one group for each faction. A branch may end with nobody
// joined, which BattleStart finds out by its own search.
void BattleComponent::JoinEnemyGroups() {
    auto battle = Qarn::Battle();
    auto join = [&battle](Ref<Group> group, bool first) {
        // The advantage is settled once, by the leader of the first group and before that group
        // joins.
        if (first) {
            battle->CheckAdvantage(group->Leader());
        }
        battle->Join(List<Ref<Combatant>>(group->GetBattle()));
    };
    if (startGroup && !startGroup->IsEmpty()) {
        bool first = true;
        // Goes through a copy, so a change to the shared list while groups join does not disturb
        // the loop.
        for (auto group : List<Ref<Group>>(*startGroup)) {
            join(group, first);
            first = false;
        }
        return;
    }
    if (!allGroups) {
        // An entry of -1, a failed requirement or missing spawn authority gives no group, and then
        // nobody joins.
        if (auto group = CreateGroup(ChooseEntry())) {
            join(group, /*first=*/true);
        }
        return;
    }
    if (!useFactionGroups) {
        // The flag falls with the first group made, not with index 0: if entry 0 fails its
        // requirement, the group of entry 1 settles the advantage.
        bool first = true;
        for (int index = 0; index < combatant.Count(); index++) {
            if (auto group = CreateGroup(index)) {
                join(group, first);
                first = false;
            }
        }
        return;
    }
    // This branch makes its groups without CreateGroup, so it has to ask for the authority on its
    // own.
    if (!SpawnAuthority()) {
        return;
    }
    // Entries of the factions 2, 3 and 2 make two groups, since the third entry finds the group of
    // the first and joins it. The groups enter the battle only after the last entry has been
    // handled, so each goes in whole.
    OrderedMap<int, Ref<Group>> byFaction;
    for (auto entry : combatant) {
        auto* found = byFaction.Find(entry->factionID);
        Ref<Group> group = found ? *found : Ref<Group>();
        if (!group) {
            group = Make<Group>(entry->factionID);
            group->SetBattleType(battleType);
            byFaction.Set(entry->factionID, group);
        }
        entry->JoinGroup(group, /*allowLevelZone=*/true, GetTransform()->Position());
    }
    bool first = true;
    for (const auto& [factionID, group] : byFaction) {
        join(group, first);
        first = false;
    }
}

/// The entry of the one enemy group, uniformly or by its weight; -1 for none.
int BattleComponent::ChooseEntry() {
    if (!useChanceSelection) {
        // An empty list is caught before the draw, as a range from 0 to 0 has no index to give.
        return combatant.IsEmpty() ? -1 : EngineWrapper::Range(0, combatant.Count());
    }
    const float roll = Qarn::GameSettings()->GetRandom();
    float sum = 0.0f;
    // Weights of 20 and 30 cover the rolls 0 to 20 and 20 to 50. A roll of 20 takes entry 0, as
    // the earlier one wins on a shared edge, 35 takes entry 1 and 51 takes none. A weight past the
    // end of combatant also gives -1.
    for (int index = 0; index < combatantChance.Count(); index++) {
        if (sum <= roll && roll <= sum + combatantChance[index]) {
            return index < combatant.Count() ? index : -1;
        }
        sum += combatantChance[index];
    }
    return -1;
}

// The -1 of ChooseEntry is taken as no group. The battle type is set here because the entry that
// makes the group does not know it.
Ref<Group> BattleComponent::CreateGroup(int index) {
    if (!SpawnAuthority() || index < 0 || index >= combatant.Count()) {
        return {};
    }
    auto group = combatant[index]->GetGroup(/*allowLevelZone=*/true, GetTransform()->Position());
    if (group) {
        group->SetBattleType(battleType);
    }
    return group;
}

// The stages.

void BattleComponent::BattleFinished(BattleOutcome result) {
    // Stored before EventEnded, because EndSequence chooses the end event by it.
    outcome = result;
    EventEnded();
}

// Moves the sequence on by one stage. What the call means depends on battleMode alone, so a stage
// must be set before the event or battle that can end it is started. In Idle a late call is
// ignored.
void BattleComponent::EventEnded() {
    switch (battleMode) {
        case BattleStage::Idle:
            break;
        case BattleStage::StartEvent:
            StartFight();
            break;
        case BattleStage::Battle:
            EndSequence();
            break;
        case BattleStage::EndEvent:
            CleanUp();
            break;
    }
}

void BattleComponent::StartFight() {
    // Changed first, so a battle that ends within StartBattle goes on to EndSequence and not back
    // in here.
    battleMode = BattleStage::Battle;
    startEvent = {};
    auto battle = Qarn::Battle();
    // The fighters have to stand in the scene before SetLooks can turn them.
    Qarn::Game()->Combatants()->SpawnBattle();
    if (setLooks) {
        battle->SetLooks({});
    }
    battle->StartBattle(canEscape);
}

// Plays the end event that fits the outcome, taken from the battle system's settings or from the
// arena's own assets.
void BattleComponent::EndSequence() {
    battleMode = BattleStage::EndEvent;
    SetVariables();
    // Each outcome counts as fought, an escape or a defeat as much as a victory.
    SetSceneID(true);
    endEvent = Make<BattleEndEvent>();
    endEvent->SetInitialCameraPosition(initialCamParent, initialCamPosition, initialCamRotation, initialFieldOfView);
    auto systems = Qarn::Battle()->SystemSettings();
    Ref<QarnBattleEndEvent> asset;
    switch (outcome) {
        case BattleOutcome::Victory:
            asset = useDefaultEnd ? systems->GetVictoryEvent(battleType) : victoryEventAsset;
            break;
        case BattleOutcome::Escape:
            asset = useDefaultEnd ? systems->GetEscapeEvent(battleType) : escapeEventAsset;
            break;
        case BattleOutcome::Defeat:
            asset = useDefaultEnd ? systems->GetDefeatEvent(battleType) : defeatEventAsset;
            break;
        case BattleOutcome::LeaveArena:
            asset = useDefaultEnd ? systems->GetLeaveArenaEvent(battleType) : leaveArenaEventAsset;
            break;
        case BattleOutcome::None:
            break;
    }
    // Without an asset, as with an outcome of None, nothing is loaded; the event is started all
    // the same, because its end leads to CleanUp.
    if (asset) {
        endEvent->Load(asset);
    }
    endEvent->StartEvent(this, Qarn::Game()->GetPlayer());
}

// Lowers what BattleStart raised, then tells the starter, and decides last whether the arena
// itself goes.
void BattleComponent::CleanUp() {
    battleMode = BattleStage::Idle;
    endEvent = {};
    auto battle = Qarn::Battle();
    battle->ClearObjectsAndAnimations();
    Qarn::Game()->Combatants()->EndBattle();
    battle->DoBattleBlock(-1);
    battle->DoMoveAIBlock(-1);
    Qarn::Control()->SetInBattle(-1);
    battle->ClearBattle();
    if (ArenaStarterAlive(starter)) {
        // A blocking game event gets its block before TellStarter lets it carry on, since the
        // battle's own hold on the controls has just been lowered.
        if (auto gameEvent = As<GameEvent>(starter); gameEvent && gameEvent->blockingEvent) {
            Qarn::Control()->SetEventBlock(1);
        }
    }
    TellStarter();
    // An arena carried over from an earlier scene is destroyed once its battle is over. Otherwise
    // repeatDestroy has the conditions tested again, as the battle may have changed the variables
    // behind them.
    if (markSceneChangeDestroy && sceneChangedDestroy) {
        EngineWrapper::Destroy(Object());
    } else if (repeatDestroy) {
        CheckAutoDestroy();
    }
}

/// Tells the starter once that the sequence is over, and forgets it.
void BattleComponent::TellStarter() {
    // Forgotten before the call: a starter that starts the arena again from within EventEnded sets
    // a new starter, which must not be wiped afterwards.
    auto told = starter;
    starter = {};
    if (ArenaStarterAlive(told)) {
        told->EventEnded();
    }
}

// Outliving a scene.

void BattleComponent::DontDestroy() {
    // Done once: a repeat would set sceneChangedDestroy back to false after a load, and CleanUp
    // would then leave the arena standing.
    if (markSceneChangeDestroy) {
        return;
    }
    markSceneChangeDestroy = true;
    sceneChangedDestroy = false;
    // Detached first, so that a parent left in the old scene cannot take the arena with it.
    GetTransform()->SetParent({});
    Object()->KeepAcrossLoads();
    if (startGroup) {
        for (auto group : *startGroup) {
            // An origin is optional: of the ways BattleCombatant makes a group, the one for a
            // spawner sets it.
            if (auto origin = group->SpawnOrigin()) {
                origin->CheckRespawn(true);
            }
        }
    }
    for (auto joiner : joined) {
        if (auto origin = joiner->Group()->SpawnOrigin()) {
            origin->CheckRespawn(true);
        }
    }
}

void BattleComponent::OnSceneLoaded() {
    // Only a load after DontDestroy counts, so CleanUp destroys an arena that has really changed
    // scenes.
    if (markSceneChangeDestroy) {
        sceneChangedDestroy = true;
    }
    // The ground of the new scene can differ, so the spots are placed anew.
    PlaceSpotsOnGround();
    // A load in the middle of the start event brings the fighters into the new scene now, without
    // waiting for StartFight.
    if (battleMode == BattleStage::StartEvent) {
        Qarn::Game()->Combatants()->SpawnBattle();
    }
    // Passed on, so that a starter waiting on the arena learns of the load too.
    if (ArenaStarterAlive(starter)) {
        starter->OnSceneLoaded();
    }
}

}  // namespace QarnFramework
