/*
 * Checks the rules of the battle core one by one: advantages, deaths, menu input, control blocks,
 * group centres, facing, saving, statistics, use blocks and the records that start or join a
 * battle. Most tests write the settings directly, call the battle or a single record and compare
 * the result, often without starting a fight. Where settings are used at a start, order counts:
 * the advantage is settled by CheckAdvantage before StartFight applies it, and statistics are
 * switched on before the combatants that keep them are made. The positions checked follow from
 * where the fighters stand, the heroes at x 0 and 1 and the wolves at 10 and 11.
 */
#include "engine/scene/transform.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/game/control/control_handler.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

TEST_F(BattleCoreTest, TheAdvantageRollsLowForThePlayerAndHighForTheEnemies) {
    struct Case {
        float playerChance, enemyChance;
        bool arenaAllowsPlayer;
        float roll;
        GroupAdvantageType expected;
    };
    const auto None = GroupAdvantageType::None;
    const auto Player = GroupAdvantageType::Player;
    const auto Enemy = GroupAdvantageType::Enemy;
    auto settings = Qarn::BattleSettings();
    settings->playerAdvantage->enabled = true;
    settings->enemyAdvantage->enabled = true;
    auto arena = Spawn<BattleComponent>();
    // With both overrides on, the chances written to the arena in each case are the ones that
    // count.
    arena->overridePAChance = true;
    arena->overrideEAChance = true;
    for (auto [player, enemy, allowed, roll, expected] :
         {Case{30, 0, true, 0.25f, Player}, Case{0, 0, true, 0.0f, None}, Case{0, 30, true, 0.75f, Enemy},
          Case{0, 30, true, 0.5f, None}, Case{60, 60, true, 0.5f, Player}, Case{30, 0, false, 0.25f, None}}) {
        arena->paChance = player;
        arena->eaChance = enemy;
        // The last case repeats the winning numbers of the first, so only this switch can turn its
        // result into None.
        arena->enablePA = allowed;
        auto battle = TheBattle();
        battle->SetBattleArena(arena);
        Draws({roll});
        battle->CheckAdvantage(wolves[0]);
        EXPECT_EQ(battle->Advantage(), expected) << player << " " << enemy << " at " << roll;
        // The settings handed out must belong to the side that won, and must be null when neither
        // did.
        const auto side = expected == Player  ? settings->playerAdvantage
                          : expected == Enemy ? settings->enemyAdvantage
                                              : Ref<BattleAdvantage>();
        EXPECT_EQ(battle->AdvantageSettings(), side) << player << " " << enemy << " at " << roll;
    }
}

TEST_F(BattleCoreTest, TheAdvantageConditionReplacesTheStartBonus) {
    auto battle = TheBattle();
    auto systems = battle->SystemSettings();
    auto settings = Qarn::BattleSettings();
    // One advantage holds a condition for each group, so the player's advantage sets the bars of
    // both sides: 70 for the heroes and 5 for the wolves.
    settings->playerAdvantage->playerGroupCondition->timebar = 70;
    settings->playerAdvantage->enemyGroupCondition->timebar = 5;
    settings->playerAdvantage->blockEscape = true;
    // Gives the active time system a start formula, whose result must not show in the bars checked
    // below.
    systems->activeTime->startFormulaID = 0;
    auto arena = Spawn<BattleComponent>();
    arena->overridePAChance = true;
    // At 100 the roll of 0.5 is sure to win, so the test does not hang on the limits of the range.
    arena->paChance = 100;
    settings->playerAdvantage->enabled = true;
    battle->SetBattleArena(arena);
    Draws({0.5f});
    // Has to come before StartFight, which applies the conditions of the advantage found here.
    battle->CheckAdvantage(wolves[0]);
    ASSERT_EQ(battle->Advantage(), GroupAdvantageType::Player);
    StartFight(BattleSystemType::ActiveTime);
    EXPECT_EQ(heroes[0]->Battle()->ActionBar(), 70);
    EXPECT_EQ(wolves[0]->Battle()->ActionBar(), 5);
    EXPECT_FALSE(battle->CanEscape());
}

// An enemy whose dying ends counts as defeated only when the player's faction attacked it; otherwise it only leaves
// the battle. Either way it forgets who attacked it.
TEST_F(BattleCoreTest, AnEnemyIsDefeatedOnlyWhenThePlayersFactionAttackedIt) {
    StartFight(BattleSystemType::TurnBased);
    List<Ref<Combatant>> defeated;
    TheBattle()->EnemyKilled() += Bind(wolves[0], [&defeated](Ref<Combatant> wolf) { defeated.Add(wolf); });
    // Only this wolf is marked, together with the faction of its attacker. The other dies in the
    // same way but unmarked, and must be missing from the defeated list.
    wolves[0]->Battle()->SetAttackedBy(heroes[0], /*addFaction=*/true);
    for (auto wolf : wolves) {
        // HasDied finishes a death that is under way, so the state is set to Dying first and is
        // expected to be Dead afterwards.
        wolf->Status()->SetDeathState(CombatantDeathState::Dying);
        wolf->Status()->HasDied();
        EXPECT_EQ(wolf->Status()->DeathState(), CombatantDeathState::Dead);
        EXPECT_FALSE(wolf->Battle()->InBattle());
        EXPECT_TRUE(wolf->Battle()->AttackedBy().IsEmpty());
    }
    EXPECT_EQ(defeated, List<Ref<Combatant>>{wolves[0]});
}

// A member of the player's group whose kind leaves on death leaves the battle and the group when its dying ends; one
// that does not stays in both.
TEST_F(BattleCoreTest, AHeroThatLeavesOnDeathLeavesTheBattleAndTheGroup) {
    StartFight(BattleSystemType::TurnBased);
    auto players = heroes[0]->Group();
    for (bool leaves : {false, true}) {
        // Each round uses a hero of its own, as the first one is already dead when the second
        // round begins.
        auto hero = heroes[leaves ? 1 : 0];
        // Written right before the death, so each round tests its own value even if both heroes
        // share one setting.
        hero->Setting()->leaveOnDeath = leaves;
        hero->Status()->SetDeathState(CombatantDeathState::Dying);
        hero->Status()->HasDied();
        EXPECT_EQ(hero->Battle()->InBattle(), !leaves) << leaves;
        EXPECT_EQ(players->IsMember(hero), !leaves) << leaves;
    }
}

// The bonus is given a dead hero and a dead wolf with the same switch on, so the group alone
// decides who gets up again.
TEST_F(BattleCoreTest, OnlyDeadMembersOfThePlayersGroupAreRevivedAfterTheBattle) {
    auto bonuses = Make<BattleBonuses>();
    bonuses->reviveAfterBattle = true;
    for (auto combatant : {heroes[0], wolves[0]}) {
        combatant->Status()->SetDeathState(CombatantDeathState::Dead);
        bonuses->ReviveBonus(combatant);
    }
    EXPECT_FALSE(heroes[0]->Status()->IsDead());
    EXPECT_TRUE(wolves[0]->Status()->IsDead());
}

TEST_F(BattleCoreTest, TheInputGoesRoundTheMenuUsersAndARemovedOneGivesItOn) {
    auto battle = TheBattle();
    auto players = Qarn::Game()->ActiveGroup();
    List<Ref<Combatant>> users = {heroes[0], heroes[1], At(players, {2, 0, 0})};
    for (auto user : users) {
        battle->AddMenuUser(user);
    }
    EXPECT_EQ(battle->MenuCount(), 3);
    EXPECT_EQ(battle->GetMenuUser(), users[0]);
    // The index wraps at both ends: with three users, one step back from 0 gives 2, and one step
    // on from 2 gives 0.
    battle->ChangeMenuUserIndex(-1);
    EXPECT_EQ(battle->GetMenuUser(), users[2]) << "back from the first is the last";
    battle->ChangeMenuUserIndex(1);
    EXPECT_EQ(battle->GetMenuUser(), users[0]) << "on from the last is the first";
    // Moves the input to heroes[1] at index 1. Removing users[0] shifts the list down, so
    // heroes[1] lands at 0 and the third user at 1. The index is still 1, so the input passes to
    // the third user although the one removed did not hold it.
    battle->ChangeMenuUserIndex(1);
    battle->RemoveMenuUser(users[0]);
    EXPECT_EQ(battle->GetMenuUser(), users[2]) << "the index stays, so the next one takes the input";

    // Selections are counted, one up for true and one down for false. The second false finds the
    // counter at 0 and must leave it there: at -1 the next true would only bring it back to 0, and
    // the selection would seem inactive.
    battle->SetIsTargetSelectionActive(true);
    battle->SetIsTargetSelectionActive(false);
    battle->SetIsTargetSelectionActive(false);
    EXPECT_FALSE(battle->IsTargetSelectionActive());
    battle->SetIsTargetSelectionActive(true);
    EXPECT_TRUE(battle->IsTargetSelectionActive()) << "the counter never went below 0";
}

// DoBattleBlock(1) sets the battle's block and DoBattleBlock(-1) takes it off. Between them
// AllowPlayerTurnControl(-1) lifts it for a turn and AllowPlayerTurnControl(1) puts it back, but
// only for the controlled combatant and only for the reason that the system names.
TEST_F(BattleCoreTest, ATurnPutsBackOnlyTheBlockItLifted) {
    auto battle = TheBattle();
    auto system = battle->SystemSettings()->turnBased;
    system->playerControl = BattleControlBlock::Battle;
    system->playerControlAllowTurn = AllowTurnControl::Always;
    auto control = Qarn::Control();
    // Chooses the system whose control settings are read; no fight has to be started for that.
    battle->SetType(BattleSystemType::TurnBased);
    battle->DoBattleBlock(1);
    ASSERT_TRUE(control->Blocked());

    // Neither call may change anything: the first must not add a second block, and the second must
    // not lift the one that stands.
    battle->AllowPlayerTurnControl(1, heroes[1], AllowTurnControl::Always);
    battle->AllowPlayerTurnControl(-1, heroes[1], AllowTurnControl::Always);
    EXPECT_TRUE(control->Blocked()) << "nothing was lifted for a combatant that is not controlled";

    control->SetControlledPlayer(heroes[0]->WorldObject());
    battle->AllowPlayerTurnControl(-1, heroes[0], AllowTurnControl::Always);
    EXPECT_FALSE(control->Blocked()) << "its turn gives the player control";
    // The system names Always, so a call for WhileChoosing is ignored and the lifted block stays
    // lifted.
    battle->AllowPlayerTurnControl(1, heroes[0], AllowTurnControl::WhileChoosing);
    EXPECT_FALSE(control->Blocked()) << "another reason puts nothing back";
    battle->AllowPlayerTurnControl(1, heroes[0], AllowTurnControl::Always);
    EXPECT_TRUE(control->Blocked());
    // A single removal must be enough. Had a turn put its block back twice, the control would
    // still be blocked here.
    battle->DoBattleBlock(-1);
    EXPECT_FALSE(control->Blocked());
}

TEST_F(BattleCoreTest, ATurnLiftsTheCameraBlockAloneWhereTheBattleBlocksOnlyTheCamera) {
    auto battle = TheBattle();
    auto system = battle->SystemSettings()->turnBased;
    // Only the camera is set to be blocked, so the player's control must stay free throughout,
    // also when the camera's block is put back.
    system->cameraControl = BattleControlBlock::Battle;
    system->cameraControlAllowTurn = AllowTurnControl::WhileChoosing;
    auto control = Qarn::Control();
    battle->SetType(BattleSystemType::TurnBased);
    battle->DoBattleBlock(1);
    ASSERT_TRUE(control->CameraBlocked());
    ASSERT_FALSE(control->Blocked());

    control->SetControlledPlayer(heroes[0]->WorldObject());
    battle->AllowPlayerTurnControl(-1, heroes[0], AllowTurnControl::Always);
    EXPECT_TRUE(control->CameraBlocked()) << "not the moment of the turn that the system names";
    // The reason now matches cameraControlAllowTurn, and the combatant is the controlled one, so
    // the block is lifted.
    battle->AllowPlayerTurnControl(-1, heroes[0], AllowTurnControl::WhileChoosing);
    EXPECT_FALSE(control->CameraBlocked()) << "its choice gives the camera back";
    battle->AllowPlayerTurnControl(1, heroes[0], AllowTurnControl::WhileChoosing);
    EXPECT_TRUE(control->CameraBlocked());
    EXPECT_FALSE(control->Blocked()) << "the player's control was never the battle's to block";
    battle->DoBattleBlock(-1);
    EXPECT_FALSE(control->CameraBlocked());
}

TEST_F(BattleCoreTest, GroupCentresStandAtTheAverageAndStayWhereTheyWereForNobody) {
    auto battle = TheBattle();
    // An empty list creates no centre object, so the result is null until a group with members has
    // been asked for.
    EXPECT_TRUE(battle->GetGroupCenter({}).IsNull()) << "never made";
    auto centre = battle->GetGroupCenter(wolves);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->GetTransform()->Position(), Vector3(10.5f, 0, 0));
    // Once the object exists, an empty list returns that same object without moving it.
    EXPECT_EQ(battle->GetGroupCenter({}), centre);
    EXPECT_EQ(centre->GetTransform()->Position(), Vector3(10.5f, 0, 0)) << "left where it was";
    EXPECT_EQ(battle->GetCombatantCenter()->GetTransform()->Position(), Vector3()) << "nobody fights";
    battle->Join(Everyone());
    // All four fighters have joined by now, so the centre is (0 + 1 + 10 + 11) / 4 = 5.5.
    EXPECT_EQ(battle->GetCombatantCenter()->GetTransform()->Position(), Vector3(5.5f, 0, 0));
}

TEST_F(BattleCoreTest, LooksTurnBothSidesButNotWhoIsBusyUnlessItIsTheUser) {
    auto battle = TheBattle();
    battle->Join(Everyone());
    auto facing = [](Ref<Combatant> combatant) { return combatant->WorldObject()->GetTransform()->EulerAngles().y; };
    // Kept for an exact comparison below, since a wolf that is not turned must keep precisely the
    // angle it had.
    const float before = facing(wolves[1]);
    // Both wolves[1] and heroes[1] are busy, but only heroes[1] is passed to SetLooks as the user.
    // An angle of 90 looks along +x and 270 looks back along -x.
    wolves[1]->Actions()->SetActionState(CombatantActionState::Casting);
    heroes[1]->Actions()->SetActionState(CombatantActionState::InAction);
    battle->SetLooks(heroes[1]);
    EXPECT_NEAR(facing(heroes[0]), 90.0f, 0.01f) << "towards the wolves on +x";
    EXPECT_NEAR(facing(heroes[1]), 90.0f, 0.01f) << "the user turns even in its action";
    EXPECT_NEAR(facing(wolves[0]), 270.0f, 0.01f);
    EXPECT_EQ(facing(wolves[1]), before) << "casting, it keeps its facing";
}

TEST_F(BattleCoreTest, LoadingEmptiesTheLootAndReadsTheGroupSizes) {
    auto battle = TheBattle();
    // A size below 1 is raised to 1.
    battle->SetPlayerMaxBattleGroupSize(0);
    EXPECT_EQ(battle->PlayerMaxBattleGroupSize(), 1);
    battle->SetPlayerMaxBattleGroupSize(4);
    // Added before saving, so that the loot is part of the saved data. Saving itself must not take
    // it away.
    battle->Loot()->AddNormalStatusValue(0, 5);
    auto saved = battle->SaveGame();
    EXPECT_TRUE(battle->Loot()->Has());
    // Changed after saving, so the 4 read back can only come from the saved data.
    battle->SetPlayerMaxBattleGroupSize(2);
    battle->LoadGame(saved);
    EXPECT_EQ(battle->PlayerMaxBattleGroupSize(), 4);
    EXPECT_TRUE(battle->Loot()->Has()) << "the gains came back";
    // An empty save holds no loot to read, so what is left from the load before it must be
    // cleared.
    battle->LoadGame({});
    EXPECT_FALSE(battle->Loot()->Has()) << "loading nothing still empties the loot";
}

// Statistics and use blocks.

TEST_F(BattleCoreTest, StatisticsCountWhatWasTakenAndGivenAndSaveOnlyTheTotals) {
    auto settings = Qarn::BattleSettings()->battleStatistics;
    settings->useStatictics = true;
    settings->usePerCombatant = true;
    auto entry = Make<StatusValueStatisticSettings>();
    entry->statisticKey = "hurt";
    entry->statusID = 1;
    // Switches off one of the counters, to show that each direction is chosen on its own.
    entry->increaseGiven = false;
    settings->statusValue = {entry};
    // Combatants keep statistics when the project collects them as they are made.
    auto hero = At(Qarn::Game()->ActiveGroup(), {2, 0, 0});
    auto wolf = At(wolfPack, {12, 0, 0});
    // The arguments are the user, the target, the status value and the change. A loss of 12 counts
    // as received by the wolf and as given by the hero. The next three calls add nothing: a change
    // of 0, a status value without an entry, and a loss without a user. The last is a gain of 7
    // that the wolf gives the hero, counted as received but not as given.
    settings->CollectStatusValue(hero, wolf, 1, -12);
    settings->CollectStatusValue(hero, wolf, 1, 0);
    settings->CollectStatusValue(hero, wolf, 2, -50);
    settings->CollectStatusValue({}, wolf, 1, -99);
    settings->CollectStatusValue(wolf, hero, 1, 7);
    auto taken = wolf->Battle()->Statistic()->Get("hurt");
    auto given = hero->Battle()->Statistic()->Get("hurt");
    EXPECT_EQ(taken->Total()->DecreaseReceived(), 12) << "no user, no count";
    EXPECT_EQ(given->Total()->DecreaseGiven(), 12);
    EXPECT_EQ(given->Total()->IncreaseReceived(), 7);
    EXPECT_EQ(taken->Total()->IncreaseGiven(), 0) << "not counted for this value";
    EXPECT_EQ(taken->PerCombatant(hero)->DecreaseReceived(), 12);

    // A new statistic is filled from the save, so it knows only what was written: the total of 12
    // returns, while the count for this hero starts again at 0.
    auto copy = Make<BattleStatistic>();
    copy->LoadGame(wolf->Battle()->Statistic()->SaveGame());
    EXPECT_EQ(copy->Get("hurt")->Total()->DecreaseReceived(), 12);
    EXPECT_EQ(copy->Get("hurt")->PerCombatant(hero)->DecreaseReceived(), 0) << "per opponent is not saved";

    settings->usePerCombatant = false;
    // With the switch off there is no counter for a single opponent at all, so callers get null
    // and not a counter of zeros.
    EXPECT_TRUE(Make<BattleStatistic>()->Get("hurt")->PerCombatant(hero).IsNull());
}

TEST_F(BattleCoreTest, AStatisticCounterStopsAtTheLargestNumber) {
    auto entry = Make<StatusValueStatisticSettings>();
    struct Case {
        int before;
        int change;
        ValueStatistic::Source source;
    };
    // Each case would run past the largest int: kMaxInt - 5 plus 12, the size of kMinInt, which is
    // one more than kMaxInt, and kMaxInt plus 1. The second fails even from 0, as kMinInt cannot
    // be negated within an int.
    for (auto [before, change, source] : {Case{kMaxInt - 5, -12, ValueStatistic::Source::DecreaseReceived},
                                          Case{0, kMinInt, ValueStatistic::Source::DecreaseReceived},
                                          Case{kMaxInt, 1, ValueStatistic::Source::IncreaseReceived}}) {
        auto counters = Make<ValueStatistic>();
        counters->SetValue(source, before);
        entry->Received(counters, change);
        EXPECT_EQ(counters->GetValue(source), kMaxInt) << before << " " << change;
    }
}

TEST_F(BattleCoreTest, UseBlocksForbidByScopeAndRunOutByTurnsOrTime) {
    // The arguments are the kind of use, the scope, the ID, the length and what counts it down.
    // With the scope All the ID is ignored, so a block made with 0 also forbids 7.
    auto all = Make<UseBlock>(UseBlockType::Ability, UseBlockScope::All, 0, 1.0f, EndAfter::None);
    EXPECT_TRUE(all->IsBlocked(UseBlockType::Ability, 7));
    EXPECT_FALSE(all->IsBlocked(UseBlockType::Item, 7));
    auto single = Make<UseBlock>(UseBlockType::Item, UseBlockScope::Single, 3, 1.0f, EndAfter::None);
    EXPECT_TRUE(single->IsBlocked(UseBlockType::Item, 3));
    EXPECT_FALSE(single->IsBlocked(UseBlockType::Item, 4));

    auto hero = heroes[0];
    auto turns = Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 0, 2.0f, EndAfter::Turn);
    EXPECT_EQ(turns->GetReuseTimeText(2), "2");
    // The reduce methods return true once the block has run out. A length of 2 turns therefore
    // gives false, then true.
    EXPECT_FALSE(turns->ReduceTurn(hero));
    EXPECT_TRUE(turns->ReduceTurn(hero));
    EXPECT_TRUE(turns->IsRemoveOnBattleEnd());

    auto timed = Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 0, 1.5f, EndAfter::Time);
    EXPECT_FALSE(timed->ReduceTurn(hero)) << "turns do not count down a time block";
    // Leaves 1.5 - 1.044 = 0.456, which reads 0.46 with two decimals and 0.5 with one. Taking off
    // the remaining 0.456 ends the block.
    EXPECT_FALSE(timed->ReduceTime(1.044f, hero));
    EXPECT_EQ(timed->GetReuseTimeText(2), "0.46");
    EXPECT_EQ(timed->GetReuseTimeText(1), "0.5");
    EXPECT_TRUE(timed->ReduceTime(0.456f, hero));
    // A block counted in time outlives the battle, unlike the one counted in turns above.
    EXPECT_FALSE(timed->IsRemoveOnBattleEnd());
    // A block that nothing counts down has no time left to show, so its text is empty.
    EXPECT_EQ(Make<UseBlock>(UseBlockType::Item, UseBlockScope::All, 0, 1.0f, EndAfter::None)->GetReuseTimeText(2), "");
}

TEST_F(BattleCoreTest, UseBlocksAndCastChecksByTypeReachTheEntriesOfTheTypeOrOfItsWholeTree) {
    // Two sub types below one root, and a root of their own; one ability of each sub type and one of the root.
    auto types = Qarn::AbilityTypes();
    // The next type added gets this index, so it is the ID of the root made by the first call of
    // type(-1) below.
    const int magic = types->Count();
    auto type = [types](int parent) {
        auto made = Make<AbilityType>();
        made->isSubType = parent >= 0;
        // A root passes -1, which is kept out of the parent field; isSubType alone marks it as a
        // root.
        made->parentTypeID = std::max(parent, 0);
        types->data.Add(made);
        return types->Count() - 1;
    };
    type(-1);
    const int fire = type(magic);
    const int ice = type(magic);
    const int skill = type(-1);
    auto abilities = Qarn::Abilities();
    auto ability = [abilities](int typeID) {
        auto made = Make<Ability>();
        made->abilityType = typeID;
        abilities->data.Add(made);
        return abilities->Count() - 1;
    };
    const int flame = ability(fire);
    const int blaze = ability(fire);
    const int frost = ability(ice);
    const int kick = ability(skill);

    // Both blocks name the ability flame and not a type, so the type or its root has to be found
    // from that ability. Blaze shares the type fire, frost only the root magic, and kick neither.
    auto byType = Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Type, flame, 1.0f, EndAfter::None);
    auto byRoot = Make<UseBlock>(UseBlockType::Ability, UseBlockScope::RootType, flame, 1.0f, EndAfter::None);
    struct Case {
        int id;
        int typeID;
        bool type;
        bool root;
    };
    for (auto [id, typeID, type, root] :
         {Case{blaze, fire, true, true}, Case{frost, ice, false, true}, Case{kick, skill, false, false}}) {
        EXPECT_EQ(byType->IsBlocked(UseBlockType::Ability, id), type) << id;
        EXPECT_EQ(byRoot->IsBlocked(UseBlockType::Ability, id), root) << id;
        EXPECT_FALSE(byRoot->IsBlocked(UseBlockType::Item, id)) << "an ability block never blocks an item";
        // A cast is checked against a type given itself, as a check of what a combatant casts gives it.
        EXPECT_EQ(IsInScope(UseBlockType::Ability, UseBlockScope::Type, id, typeID, flame, fire), type) << id;
        // The last argument is the type that the scope is measured by: magic, the root, for
        // RootType, and fire for Type.
        EXPECT_EQ(IsInScope(UseBlockType::Ability, UseBlockScope::RootType, id, typeID, flame, magic), root) << id;
        // Single compares the abilities themselves, so even blaze, which has the same type as
        // flame, is out of scope.
        EXPECT_FALSE(IsInScope(UseBlockType::Ability, UseBlockScope::Single, id, typeID, flame, fire)) << id;
        EXPECT_TRUE(IsInScope(UseBlockType::Ability, UseBlockScope::All, id, typeID, flame, fire)) << id;
    }
    // The same ability is in scope although the two types given differ, as Single pays no heed to
    // types.
    EXPECT_TRUE(IsInScope(UseBlockType::Ability, UseBlockScope::Single, flame, fire, flame, ice));
}

TEST_F(BattleCoreTest, ABattleAnimationPlaysOutsideBattleOnlyForTheFieldAndOnlyForItsSide) {
    auto animation = Make<BattleAnimation>();
    animation->battleEvent->Set(Make<QarnBattleEvent>());
    animation->enemy = false;
    // GetEvent adds to the list it is given, so a new list for each call keeps the counts apart.
    auto count = [&animation](Ref<Combatant> user) {
        List<Ref<BattleEvent>> events;
        animation->GetEvent(user, events);
        return events.Count();
    };
    EXPECT_EQ(count(heroes[0]), 0) << "not for the field";
    animation->field = true;
    EXPECT_EQ(count(heroes[0]), 1);
    EXPECT_EQ(count(wolves[0]), 0) << "not for enemies";
    TheBattle()->Join(Everyone());
    // The field switch is still on and the hero's side is still allowed, so only the system check
    // can silence the animation now.
    animation->battleSystemCheck->turnBased = false;
    TheBattle()->SetType(BattleSystemType::TurnBased);
    EXPECT_EQ(count(heroes[0]), 0) << "in a battle its system check holds";
}

TEST_F(BattleCoreTest, OlderBattleDataIsReadIntoTodaysFields) {
    auto data = Make<DataObject>();
    // The older data holds the chance as a plain number, which is read into a value object.
    data->Set("chance", 35.0f);
    auto advantage = Make<BattleAdvantage>();
    advantage->SetData(data);
    EXPECT_EQ(advantage->chanceValue->GetValue({}), 35.0f);

    auto menu = Make<DataObject>();
    // These two keys are read into fields with other names: menuID becomes the default menu of
    // battleMenu, and bmDoubleClick becomes bmClick.
    menu->Set("menuID", 4);
    menu->Set("bmDoubleClick", true);
    auto settings = Make<BattleSettings>();
    settings->SetData(menu);
    EXPECT_EQ(settings->battleMenu->defaultMenu, 4);
    EXPECT_TRUE(settings->bmClick);

    auto older = Make<DataObject>();
    older->Set("autoStartBattles", true);
    auto range = Make<DataObject>();
    // The range lies two levels deep, a value object inside a range object, and both levels have
    // to survive the reading.
    range->Set("range", Make<FloatValue>(7.0f)->GetData());
    older->Set("battleStartRange", range);
    auto start = Make<AutoStartBattleSettings>();
    start->SetData(older);
    EXPECT_TRUE(start->useRange);
    ASSERT_TRUE(start->range);
    EXPECT_EQ(start->range->range->GetValue({}), 7.0f);
}

// The start and join records.

TEST_F(BattleCoreTest, AutomaticStartsAndJoinsNeedTheirSwitches) {
    auto detection = Make<BattleStartMoveDetection>();
    // Needed::All over an empty list would hold by plain logic, so the check has to refuse a
    // record without detections itself.
    detection->needed = Needed::All;
    EXPECT_FALSE(detection->Check(wolves[0], heroes[0])) << "no detection never starts a battle";

    auto start = Make<AutoStartBattleSettings>();
    EXPECT_FALSE(start->Check(wolves[0], heroes[0]));
    auto near = Make<AutoStartBattleSettings>(/*useRange=*/true);
    EXPECT_FALSE(near->Check(wolves[0], heroes[0])) << "ten units away";
    // The same record and the same pair are checked again with only the distance changed, from 10
    // to 1.5.
    wolves[0]->WorldObject()->GetTransform()->SetPosition({1.5f, 0, 0});
    EXPECT_TRUE(near->Check(wolves[0], heroes[0]));
    wolves[0]->WorldObject()->GetTransform()->SetPosition({10, 0, 0});

    Step();
    auto join = Make<AutoJoinBattle>();
    // A range of 50 takes in everyone, heroes[1] included, so distance is not what keeps anybody
    // out below.
    join->range = Make<Range>(50.0f);
    join->runningBattle = true;
    List<Ref<Combatant>> list = {heroes[0]};
    join->GetCombatants(list, Vector3());
    EXPECT_EQ(list.Count(), 1) << "without its switch nobody joins";

    join->autoJoin = true;
    // The list keeps heroes[0] and gains the two wolves, which makes 3.
    join->GetCombatants(list, Vector3());
    EXPECT_EQ(list.Count(), 3) << "the wolves, not the player's own";
}

}  // namespace QarnFramework
