/*
 * Tests the arena that hosts battles, the spots it hands out, and the random and real-time areas
 * that set battles off. Most tests start an arena through StartGroup, StartGroups or StartEvent,
 * often with a StarterProbe that counts how often it is told of the end, and finish the battle
 * with KillAll. Others call the spot methods directly and need no battle. The battle, the controls
 * and the trace switch are shared by the whole project, so a test that blocks the controls or
 * turns on the trace undoes it. Step runs frames, which matters where an effect comes later than
 * the call.
 */
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "framework/battle/arena/battle_areas.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/untouchable_start.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/test_log.h"

namespace QarnFramework {

namespace {

// Wins a battle without fighting it. Setting the death state is not all: each defeat is also
// reported to the battle, one after the other. With endImmediately on, the battle is over when
// this returns, with no frame in between.
void KillAll(const List<Ref<Combatant>>& combatants) {
    for (auto combatant : combatants) {
        combatant->Status()->SetDeathState(CombatantDeathState::Dead);
        Qarn::Battle()->EnemyDefeated(combatant);
    }
}

}  // namespace

class ArenaTest : public BattleCoreTest {
protected:
    // Stands at x = 5 and not at the origin, so a spot placed relative to the world instead of the
    // arena is noticed. Each call spawns another arena.
    Ref<BattleComponent> Arena() {
        auto arena = Spawn<BattleComponent>({5, 0, 0});
        arena->useSceneID = false;
        return arena;
    }
};

TEST_F(ArenaTest, AnArenaRunsItsBattleToVictoryAndTellsItsStarterOnce) {
    auto battle = TheBattle();
    // Lets the end of the battle be checked straight after KillAll, without running frames.
    battle->SystemSettings()->turnBased->endImmediately = true;
    // Makes the battle block the player's controls, which is what the Blocked checks during and
    // after it rely on.
    battle->SystemSettings()->turnBased->playerControl = BattleControlBlock::Battle;
    auto arena = Arena();
    auto starter = Make<StarterProbe>();
    arena->StartGroup(wolfPack, starter);
    EXPECT_TRUE(battle->IsBattleRunning()) << "an empty start event ends at once";
    EXPECT_EQ(battle->BattleArena(), arena);
    EXPECT_TRUE(Qarn::Control()->InBattle());
    EXPECT_TRUE(Qarn::Control()->Blocked());
    for (auto combatant : Everyone()) {
        EXPECT_TRUE(combatant->Object()->BattleSpot()) << "every fighter has a spot";
    }
    EXPECT_EQ(starter->ended, 0);

    KillAll(wolves);
    EXPECT_EQ(starter->ended, 1);
    EXPECT_FALSE(battle->InBattle());
    // The battle lets go of its arena when it ends.
    EXPECT_TRUE(battle->BattleArena().IsNull());
    EXPECT_FALSE(Qarn::Control()->InBattle());
    EXPECT_FALSE(Qarn::Control()->Blocked());
    // Further frames would bring out a second, late notice to the starter.
    Step(3);
    EXPECT_EQ(starter->ended, 1);
}

// An arena is an interaction like any other: started by entering it, on an object that nothing can enter, the trace
// says as its first frame comes that it can never start.
TEST_F(ArenaTest, TheTraceTellsOfAnArenaStartedByEnteringThatNothingCanEnter) {
    // Both the making of the arena and the running of frames are handed over as functions, so the
    // shared check decides when each happens.
    ExpectTracedAsNeverStartingWithoutACollider([&] { return Arena(); }, [&](int frames) { Step(frames); });
}

// An arena that hosts battle after battle makes spots for each one; those of the last battle go when the next starts,
// so the arena does not gather spots for ever.
TEST_F(ArenaTest, BattleAfterBattleTheArenaKeepsOnlyTheSpotsOfItsCurrentOne) {
    auto battle = TheBattle();
    battle->SystemSettings()->turnBased->endImmediately = true;
    auto arena = Arena();
    List<int> children;
    for (int round = 0; round < 3; ++round) {
        // KillAll left the wolves dead in the round before, and a battle without a living enemy
        // does not begin.
        for (auto wolf : wolves) {
            wolf->Status()->SetDeathState(CombatantDeathState::Alive);
        }
        arena->StartGroup(wolfPack, Make<StarterProbe>());
        ASSERT_TRUE(battle->IsBattleRunning()) << round;
        KillAll(wolves);
        Step(3);
        children.Add(arena->GetTransform()->ChildCount());
    }
    // Without this, an arena that made no spots at all would pass the comparisons below with three
    // zeros. An arena that gathered its spots would show a count that grows with each round.
    EXPECT_GT(children[0], 0);
    EXPECT_EQ(children[1], children[0]);
    EXPECT_EQ(children[2], children[0]);
}

// A start that a busy arena refuses is answered at once, and the one who started the running battle is still told at
// its end.
TEST_F(ArenaTest, ABusyArenaTellsTheRefusedStarterAndKeepsItsOwn) {
    TheBattle()->SystemSettings()->turnBased->endImmediately = true;
    auto arena = Arena();
    auto first = Make<StarterProbe>();
    auto second = Make<StarterProbe>();
    arena->StartGroup(wolfPack, first);
    // A group of its own, so the refusal cannot come from its members fighting already.
    auto otherPack = NewGroup(kWolves);
    At(otherPack, {30, 0, 0});
    // Traced only around the refused starts, so the start that succeeded adds no lines.
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    arena->StartGroup(otherPack, second);
    // Refused for the same cause as the start before it, so it must add no second line to the
    // trace.
    arena->StartGroup(otherPack, Make<StarterProbe>());
    PlayTrace::Set(false, false);
    EXPECT_EQ(second->ended, 1);
    EXPECT_EQ(first->ended, 0) << "its battle goes on";
    // The trace tells a designer why the second start did nothing, once for the cause.
    List<std::string> refusals;
    for (const auto& line : TestLog::TakeInfos()) {
        if (line.starts_with("trace interaction")) {
            // Cuts off the start of the line with the object's name and keeps the text from the
            // bracket on, beginning with " (BattleComponent)".
            refusals.Add(line.substr(line.find(" (")));
        }
    }
    EXPECT_EQ(refusals, List<std::string>{" (BattleComponent): does not start, since its battle runs already"});

    KillAll(wolves);
    EXPECT_EQ(first->ended, 1);
    // The refused starter was answered at once and must not be told again when the other's battle
    // ends.
    EXPECT_EQ(second->ended, 1);
}

// A start refused while the controls are blocked names what holds them.
TEST_F(ArenaTest, TheTraceNamesWhatHoldsTheControlsThatKeepABattleFromStarting) {
    auto arena = Arena();
    // Stands in for an open menu screen. The -1 further down takes the block back, so the controls
    // are left as they were.
    Qarn::Control()->SetMenuBlock(1);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    arena->StartGroup(wolfPack, Make<StarterProbe>());
    PlayTrace::Set(false, false);
    Qarn::Control()->SetMenuBlock(-1);
    List<std::string> refusals;
    for (const auto& line : TestLog::TakeInfos()) {
        if (line.starts_with("trace interaction")) {
            refusals.Add(line.substr(line.find(" (")));
        }
    }
    EXPECT_EQ(refusals, List<std::string>{" (BattleComponent): does not start, since the controls are blocked (a menu "
                                          "screen is open) and inBlockedControl is off"});
}

// The groups handed to StartGroups stay the caller's list: what the caller adds to it or takes out of it after a
// battle is what the arena's next start fights.
TEST_F(ArenaTest, TheStartGroupsAreTheCallersListForEveryLaterStart) {
    auto battle = TheBattle();
    battle->SystemSettings()->turnBased->endImmediately = true;
    auto arena = Arena();
    // Shared and not copied: the test keeps this reference and changes the list through it later,
    // without telling the arena.
    auto groups = Make<SharedList<Ref<Group>>>(List<Ref<Group>>{wolfPack});
    arena->StartGroups(groups, Make<StarterProbe>());
    ASSERT_TRUE(battle->IsBattleRunning());
    EXPECT_TRUE(wolves[0]->Battle()->InBattle());
    KillAll(wolves);
    Step(3);
    ASSERT_FALSE(battle->InBattle());

    // Alive again, the wolves could fight, so their absence from the second battle is due to the
    // list alone.
    for (auto wolf : wolves) {
        wolf->Status()->SetDeathState(CombatantDeathState::Alive);
    }
    auto otherPack = NewGroup(kWolves);
    auto other = At(otherPack, {30, 0, 0});
    groups->Remove(wolfPack);
    groups->Add(otherPack);
    // Names no groups, so the arena goes by the list it was given for the first battle.
    arena->StartEvent(Make<StarterProbe>());
    ASSERT_TRUE(battle->IsBattleRunning());
    EXPECT_TRUE(other->Battle()->InBattle()) << "the group added to the caller's list fights";
    EXPECT_FALSE(wolves[0]->Battle()->InBattle()) << "the group taken out of it does not";
}

TEST_F(ArenaTest, ACombatantJoiningARunningBattleIsSpawnedOnItsSpot) {
    auto arena = Arena();
    arena->StartGroup(wolfPack, {});
    ASSERT_TRUE(TheBattle()->IsBattleRunning());
    // Belongs to a wolf group but has no object in the scene yet; joining the battle has to create
    // it.
    auto late = Member(NewGroup(kWolves));
    ASSERT_TRUE(late->WorldObject().IsNull());
    TheBattle()->Join(late);
    ASSERT_TRUE(late->WorldObject());
    auto spot = late->Object()->BattleSpot();
    ASSERT_TRUE(spot);
    // Spots are numbered from 0. The two wolves of the pack hold 0 and 1, so the one who joins
    // late gets 2.
    EXPECT_EQ(spot->Name(), "_EnemySpot2") << "the third enemy spot";
    EXPECT_EQ(late->WorldObject()->GetTransform()->Position(), spot->GetTransform()->Position());
    EXPECT_TRUE(late->Battle()->InBattle());
}

TEST_F(ArenaTest, AnArenaWithoutEnemiesCancelsAndTellsItsStarterOnce) {
    auto arena = Arena();
    // With no entries there is nobody to fight, so the start is called off and the starter is
    // answered within the call.
    arena->combatant = {};
    arena->noBattleSetID = true;
    auto starter = Make<StarterProbe>();
    arena->StartEvent(starter);
    EXPECT_EQ(starter->ended, 1);
    EXPECT_FALSE(TheBattle()->InBattle());
    EXPECT_FALSE(Qarn::Control()->InBattle());
    // Another starter takes its turn here. The probe's count stays at 1 only if the arena forgot
    // it after the first refusal.
    arena->StartEvent(Qarn::Game()->GetPlayer());
    EXPECT_EQ(starter->ended, 1) << "a later refused start does not tell it again";
}

// A battle that finds no living enemy of the player's leader among those who join it does not begin; the trace says
// why, naming the factions where one joins that is no enemy.
TEST_F(ArenaTest, TheTraceTellsWhyAnArenaStartsNoBattle) {
    const auto faction = [](int id) {
        return "faction " + ToString(id) + " \"" + Qarn::Factions()->GetName(id) + "\"";
    };
    const std::string of = "trace interaction \"_Battle\" (BattleComponent): starts no battle, since ";
    // Ends just after an opening quote, so each row that uses it goes on with the combatant's
    // name, Default, and the closing quote.
    const std::string none = "none of the 1 that join it is a living enemy of \"" + heroes[0]->GetName() + "\": \"";
    struct Case {
        const char* name;
        List<int> factions;  ///< One entry of a single combatant for each.
        // The whole line expected in the trace. Empty means that the battle does start, and the
        // checks below use it that way too.
        std::string told;
    };
    // The strangers have a sympathy of 0 with the player's faction. Only a value below 0 makes an
    // enemy, so 0 is the closest case that still starts no battle.
    const List<Case> cases = {
        {"an enemy", {kWolves}, ""},
        {"no entries",
         {},
         of + "nobody but the player's group joins it: its combatant entries make no group (it lists none, or their "
              "requirements fail)"},
        {"the player's own faction", {0}, of + none + "Default\" is of the player's own " + faction(0)},
        {"strangers",
         {kStrangers},
         of + none + "Default\" is of the " + faction(kStrangers) + ", which is no enemy of the player's " +
             faction(0) + " (whose sympathy for it is 0; an enemy's is below 0)"},
    };
    for (const auto& [name, factions, told] : cases) {
        auto arena = Arena();
        arena->Object()->SetName("_Battle");
        // Emptied so that the arena has the row's entries and no others.
        arena->combatant.Clear();
        for (int id : factions) {
            arena->combatant.Add(Make<BattleCombatant>());
            arena->combatant.Last()->useGroup = false;
            arena->combatant.Last()->factionID = id;
        }
        // Throws away what was logged so far, so that only this start is judged.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        arena->StartEvent(Ref<IEventStarter>());
        PlayTrace::Set(false, false);
        List<std::string> said;
        for (const auto& line : TestLog::TakeInfos()) {
            // With events traced other lines may come as well; just the one on the missing battle
            // is compared.
            if (line.find("starts no battle") != std::string::npos) {
                said.Add(line);
            }
        }
        EXPECT_EQ(said, told.empty() ? List<std::string>{} : List<std::string>{told}) << name;
        EXPECT_EQ(TheBattle()->InBattle(), told.empty()) << name;
        // The row with an enemy leaves a battle running, which would keep the next row's arena
        // from starting. Its enemies were made by the arena, so they are looked up from the hero's
        // side.
        if (TheBattle()->InBattle()) {
            KillAll(Qarn::Game()->Combatants()->Get(heroes[0], /*addPlayerGroup=*/false, {}, Consider::Yes,
                                                    Consider::No, Consider::Yes, {}));
        }
        // The arena goes and a frame passes before the next row spawns one of the same name.
        Engine::Destroy(arena->Object());
        Step();
    }
}

TEST_F(ArenaTest, WeightedChoiceTakesTheFirstEntryWhoseRangeHoldsTheRoll) {
    auto arena = Arena();
    arena->useChanceSelection = true;
    // The weights make ranges that meet at 25: the first entry ends there and the second goes on
    // to 100. A roll of 0.25 falls on the shared bound, where the order of the entries decides.
    arena->combatantChance = {25, 75};
    auto second = Make<BattleCombatant>();
    second->useGroup = false;
    arena->combatant = {Make<BattleCombatant>(), second};
    arena->combatant[0]->useGroup = false;
    arena->combatant[0]->factionID = kWolves;
    second->factionID = kStrangers;
    // Every draw of the start rolls 25, exactly the first entry's upper bound.
    Draws({0.25f, 0.25f, 0.25f});
    arena->StartEvent(Ref<IEventStarter>());
    auto enemies = Qarn::Game()->Combatants()->Get(heroes[0], /*addPlayerGroup=*/false, {}, Consider::Yes, Consider::No,
                                                   Consider::Yes, {});
    // One enemy and not two, since the weighted choice takes a single entry.
    ASSERT_EQ(enemies.Count(), 1);
    EXPECT_EQ(enemies[0]->Group()->FactionID(), kWolves) << "the bounds are inclusive, and the first match wins";
}

// Faction groups gather the entries of one faction into one group, made where the faction first appears.
TEST_F(ArenaTest, FactionGroupsGatherTheEntriesOfOneFactionInOrderOfFirstAppearance) {
    auto arena = Arena();
    // Lets all entries join, where otherwise a choice among them would be made.
    arena->allGroups = true;
    arena->useFactionGroups = true;
    arena->battleType = BattleSystemType::ActiveTime;
    arena->combatant = {};
    // The wolves are split by the strangers, so merging only neighbours would give three groups.
    // Gathered by faction there are two: the wolves with 2 members, then the strangers with 1.
    for (int faction : {kWolves, kStrangers, kWolves}) {
        auto entry = Make<BattleCombatant>();
        entry->useGroup = false;
        entry->factionID = faction;
        arena->combatant.Add(entry);
    }
    arena->StartEvent(Ref<IEventStarter>());
    // Collects the enemy groups in the order in which their fighters appear in the battle. The
    // player's group fights as well and is left out.
    List<Ref<Group>> groups;
    for (auto fighter : Qarn::Game()->Combatants()->GetInBattle()) {
        if (fighter->Group() != Qarn::Game()->ActiveGroup() && !groups.Contains(fighter->Group())) {
            groups.Add(fighter->Group());
        }
    }
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0]->FactionID(), kWolves);
    EXPECT_EQ(groups[0]->GetBattle().Count(), 2);
    EXPECT_EQ(groups[1]->FactionID(), kStrangers);
    EXPECT_EQ(groups[1]->GetBattle().Count(), 1);
    for (auto group : groups) {
        // The arena's battle type must reach each group it makes.
        EXPECT_EQ(group->BattleType(), BattleSystemType::ActiveTime);
    }
}

TEST_F(ArenaTest, SpotsAreHandedOutFromTheSceneThenMadeByIndexAndFreedSpotsComeBackLastFirst) {
    auto arena = Arena();
    // Makes the arena use the scene objects listed below before it creates spots.
    arena->ownSpots = true;
    arena->playerSpot = {NewObject("Own 0"), NewObject("Own 1")};
    auto players = Qarn::Game()->PlayerHandler()->ActiveGroup();
    // Four joiners for two scene spots, so the last two need spots made for them.
    List<Ref<Combatant>> joiners = {heroes[0], heroes[1], At(players, {2, 0, 0}), At(players, {3, 0, 0})};
    for (auto joiner : joiners) {
        arena->SetNextPlayerSpot(joiner, GroupAdvantageType::None);
    }
    auto spotName = [](Ref<Combatant> combatant) { return combatant->Object()->BattleSpot()->Name(); };
    EXPECT_EQ(spotName(joiners[0]), "Own 0");
    EXPECT_EQ(spotName(joiners[1]), "Own 1");
    // A made spot is named by its place in the whole list. Two scene spots come before it, so the
    // numbers begin at 2.
    EXPECT_EQ(spotName(joiners[2]), "_PlayerSpot2");
    EXPECT_EQ(spotName(joiners[3]), "_PlayerSpot3");

    // An empty spot frees the one the combatant held. "Own 1" is freed first and "_PlayerSpot3"
    // second, so the next joiner gets the latter and no "_PlayerSpot4" is made.
    arena->SetSpot(joiners[1], {});
    arena->SetSpot(joiners[3], {});
    auto late = At(players, {4, 0, 0});
    arena->SetNextPlayerSpot(late, GroupAdvantageType::None);
    EXPECT_EQ(spotName(late), "_PlayerSpot3") << "the free spot added last";
}

// The scene's spots of an advantage take the place of the normal ones by index; an empty one leaves the normal spot.
TEST_F(ArenaTest, AnAdvantageTakesItsOwnSceneSpotsAndFallsBackToTheNormalOnes) {
    struct Case {
        GroupAdvantageType advantage;
        int joiners;
        std::string expected;
    };
    // The name expected is that of the last joiner's spot, so two joiners test index 1. There the
    // player's advantage has an empty entry and falls back to "Normal 1", while the enemy's has
    // "Enemy 1".
    for (auto [kind, joiners, expected] :
         {Case{GroupAdvantageType::None, 1, "Normal 0"}, Case{GroupAdvantageType::Player, 1, "Player 0"},
          Case{GroupAdvantageType::Enemy, 1, "Enemy 0"}, Case{GroupAdvantageType::Player, 2, "Normal 1"},
          Case{GroupAdvantageType::Enemy, 2, "Enemy 1"}}) {
        // A new arena for each case, so that its spots are counted from 0 again.
        auto arena = Arena();
        arena->ownSpots = true;
        arena->playerSpot = {NewObject("Normal 0"), NewObject("Normal 1")};
        arena->playerSpotPA = {NewObject("Player 0"), Ref<Engine::WorldObject>()};
        arena->playerSpotEA = {NewObject("Enemy 0"), NewObject("Enemy 1")};
        for (int index = 0; index < joiners; index++) {
            arena->SetNextPlayerSpot(heroes[index], kind);
        }
        EXPECT_EQ(heroes[joiners - 1]->Object()->BattleSpot()->Name(), expected)
            << static_cast<int>(kind) << " " << joiners;
    }
}

// A combatant that fights where it stands gets a spot of its own there, which no spot list counts.
TEST_F(ArenaTest, AnOwnPositionSpotStandsAtTheCombatantAndLeavesTheSpotListAlone) {
    auto arena = Arena();
    heroes[1]->Object()->SetOwnPositionSpot(true);
    arena->SetNextPlayerSpot(heroes[1], GroupAdvantageType::None);
    auto own = heroes[1]->Object()->BattleSpot();
    ASSERT_TRUE(own);
    // Named after the combatant and not by a number, as it has no place in the list.
    EXPECT_EQ(own->Name(), "_PlayerSpot " + heroes[1]->GetName());
    EXPECT_EQ(own->GetTransform()->Position(), heroes[1]->WorldObject()->GetTransform()->Position());
    // Although it stands where the combatant is, it belongs to the arena in the scene's hierarchy.
    EXPECT_EQ(own->GetTransform()->Parent(), arena->GetTransform());
    arena->SetNextPlayerSpot(heroes[0], GroupAdvantageType::None);
    // Second to ask, yet given index 0, since the spot made before was not counted.
    EXPECT_EQ(heroes[0]->Object()->BattleSpot()->Name(), "_PlayerSpot0");
}

TEST_F(ArenaTest, DefaultSpotsSitRelativeToTheArenaAndTheExtraOneTakesTheRest) {
    auto spots = Qarn::BattleSpots();
    auto first = Make<GroupSpots>();
    first->spot->spot = {0, 0, 3};
    auto advantage = Make<BattleSpot>();
    advantage->spot = {0, 0, -3};
    // Only the player's advantage gets a spot of its own; the enemy's has none and has to use the
    // normal one.
    first->usePA = true;
    first->paSpot = advantage;
    spots->enemySpot = {first};
    spots->enemyExtra->spot = {4, 0, 0};
    auto arena = Arena();
    struct Case {
        GroupAdvantageType advantage;
        int index;
        Vector3 expected;
    };
    // The arena's x of 5 is added to each offset: {0, 0, 3} gives {5, 0, 3}, and the extra spot's
    // {4, 0, 0} gives {9, 0, 0}. The list has a single entry, so index 1 is past its end and takes
    // the extra spot, as does -1.
    for (auto [kind, index, expected] :
         {Case{GroupAdvantageType::None, 0, {5, 0, 3}}, Case{GroupAdvantageType::Player, 0, {5, 0, -3}},
          Case{GroupAdvantageType::Enemy, 0, {5, 0, 3}}, Case{GroupAdvantageType::None, 1, {9, 0, 0}},
          Case{GroupAdvantageType::None, -1, {9, 0, 0}}}) {
        auto spot = NewObject("Spot");
        spots->SetEnemySpot(index, kind, arena->GetTransform(), spot->GetTransform());
        EXPECT_EQ(spot->GetTransform()->Position(), expected) << index << " " << static_cast<int>(kind);
    }
}

// Random encounters.

TEST_F(ArenaTest, ARandomAreaChecksOnlyOnTheMoveAndAlwaysMeetsEnemiesFarEnoughFromTheLastEncounter) {
    auto arena = Arena();
    // Set so that the last check can show the area switching it off: the arena must wait for the
    // area and not start by itself.
    arena->startType = EventStartType::Autostart;
    auto area = Spawn<RandomBattleArea>();
    area->battleComponentObject = arena->Object();
    // No distance has to be covered between two checks, so how often they come does not hide the
    // result.
    area->checkInterval = 0.0f;
    // Far below the draws of 0.5, so a battle never comes from the chance in this test.
    area->battleChance = 0.001f;
    auto entry = Make<BattleCombatant>();
    entry->useGroup = false;
    entry->factionID = kWolves;
    area->combatant = {entry};
    // Makes the origin the point from which the distance to the last encounter is measured.
    area->InitInterval(Vector3());
    Draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // The first two positions hardly differ from the start. At 6 and 12 the player has moved, but
    // the roll fails and the distance is still too short to force a battle.
    for (float x : {0.0f, 0.05f, 6.0f, 12.0f}) {
        area->CheckInterval({x, 0, 0}, Vector3());
    }
    EXPECT_FALSE(TheBattle()->InBattle()) << "standing still checks nothing, and the chance fails";

    // The chance is as small as before, so only the distance of 15 can have brought this battle
    // about.
    area->CheckInterval({15, 0, 0}, Vector3());
    EXPECT_TRUE(TheBattle()->IsBattleRunning()) << "15 from the last encounter";
    EXPECT_EQ(arena->startType, EventStartType::None);
}

// Real-time areas.

TEST_F(ArenaTest, ASceneWideRealTimeAreaRunsABattleWhileItIsEnabled) {
    auto battle = TheBattle();
    auto area = Spawn<RealTimeBattleArea>();
    // An area without a collider counts itself in once a frame has run, not when it is spawned.
    Step();
    EXPECT_EQ(battle->RealTimeAreaCount(), 1);
    EXPECT_TRUE(battle->IsRealTimeArea());
    // Leaving the count needs no frame: the area is out, and its battle over, as soon as its
    // object is inactive.
    area->Object()->SetActive(false);
    EXPECT_EQ(battle->RealTimeAreaCount(), 0);
    EXPECT_FALSE(battle->InBattle());
}

// An area that never counted itself must not take itself out of the count: the battle of another area would end.
TEST_F(ArenaTest, AnAreaDisabledBeforeItCountedLeavesTheCountAlone) {
    auto battle = TheBattle();
    Spawn<RealTimeBattleArea>();
    Step();
    auto early = Spawn<RealTimeBattleArea>();
    // No frame has passed since it was spawned, so it has not counted itself. If it took itself
    // out all the same, the count would fall from 1 to 0 and end the first area's battle.
    early->Object()->SetActive(false);
    EXPECT_EQ(battle->RealTimeAreaCount(), 1);
    EXPECT_TRUE(battle->IsBattleRunning());
}

// Entries and exits take effect two frames later, and only the last one pending counts.
TEST_F(ArenaTest, RealTimeAreasCountThePlayerInsideAfterTwoFrames) {
    auto battle = TheBattle();
    auto player = Qarn::Game()->GetPlayer();
    ASSERT_TRUE(player);
    auto body = player->AddComponent<SphereCollider>();
    auto hand = NewObject("Hand");
    // A child of the player, so a collider on it is not on the player's own object but still has
    // to be taken for the player.
    hand->GetTransform()->SetParent(player->GetTransform());
    auto handCollider = hand->AddComponent<SphereCollider>();
    auto stranger = NewObject("Stranger")->AddComponent<SphereCollider>();
    // The trigger makes the area wait for the player to enter, where one without a collider covers
    // the whole scene.
    auto NewArea = [&] {
        auto area = Spawn<RealTimeBattleArea>();
        area->Object()->AddComponent<BoxCollider>()->isTrigger = true;
        return area;
    };
    auto first = NewArea();
    auto second = NewArea();
    Step();
    ASSERT_EQ(battle->RealTimeAreaCount(), 0) << "areas with colliders do not count by themselves";

    first->OnTriggerEnter(stranger);
    // Three frames are more than the two an entry needs, so a count of 0 means it was turned down
    // and is not just late.
    Step(3);
    EXPECT_EQ(battle->RealTimeAreaCount(), 0) << "only the player counts";

    first->OnTriggerEnter(body);
    Step();
    // Comes while the entry is still pending and takes its place. The area was never counted, so
    // the exit must not lower the count either.
    first->OnTriggerExit(body);
    Step(3);
    EXPECT_EQ(battle->RealTimeAreaCount(), 0) << "a quick entry and exit cancel out";
    EXPECT_FALSE(battle->InBattle());

    first->OnTriggerEnter(body);
    Step();
    EXPECT_EQ(battle->RealTimeAreaCount(), 0) << "one frame is not enough";
    Step();
    EXPECT_EQ(battle->RealTimeAreaCount(), 1);
    EXPECT_TRUE(battle->IsBattleRunning());
    EXPECT_EQ(battle->Type(), BattleSystemType::RealTime);

    // Enters the second area while still inside the first, since areas are counted separately and
    // the battle lasts until the count is back to 0.
    second->OnTriggerEnter(handCollider);
    Step(3);
    EXPECT_EQ(battle->RealTimeAreaCount(), 2) << "a part of the player's object is the player";
    first->OnTriggerExit(body);
    Step(3);
    EXPECT_EQ(battle->RealTimeAreaCount(), 1);
    EXPECT_TRUE(battle->IsBattleRunning()) << "still inside the other area";
    // Left through the same collider that entered, the last area gives up its count, and the
    // battle ends with it.
    second->OnTriggerExit(handCollider);
    Step(3);
    EXPECT_EQ(battle->RealTimeAreaCount(), 0);
    EXPECT_FALSE(battle->InBattle());
}

}  // namespace QarnFramework
