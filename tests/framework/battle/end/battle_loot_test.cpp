/*
 * Follows gains from defeated enemies into the battle's store, and from there into saved data or
 * the player's inventory. GetGainsFrom reads the enemy kind's rewards, applies killer, split and
 * difficulty rules and marks the enemy as collected; group loot has its own rule of once per
 * defeat. Settings and store outlive a single call, so the tests clear the store between cases and
 * make a fresh enemy for each. Death states and killers have to be set before the gains are taken.
 */
#include "framework/battle/core/battle_records.h"
#include "framework/battle/end/loot_test.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/game/state/difficulty.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {
namespace {

class BattleLootTest : public LootTest {
protected:
    // Each enemy is worth 10 experience and 2 strength unless a test replaces the rewards, which
    // are set on the kind and so apply to enemies made later.
    void SetUp() override {
        StartLoot();
        EnemyKind()->useExpReward = true;
        EnemyKind()->expReward = {ExpReward(kExperience, 10)};
        EnemyKind()->normalSVReward = {ValueReward(kStrength, 2)};
    }
};

TEST_F(BattleLootTest, ADefeatedCombatantGivesItsGainsOnce) {
    auto hero = Hero();
    auto enemy = Enemy();
    Loot()->GetGainsFrom(enemy);
    // The second call finds the enemy's loot collected and adds nothing, so the total is 10 and
    // not 20. The empty combatant after it is ignored.
    Loot()->GetGainsFrom(enemy);
    Loot()->GetGainsFrom({});
    // An entry pairs an amount with its receiver; an empty receiver means that the gain belongs to
    // no one in particular.
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{10, {}}}));
    ASSERT_NE(Loot()->NormalStatusValue().Find(kStrength), nullptr);
    EXPECT_EQ(*Loot()->NormalStatusValue().Find(kStrength), 2);
    EXPECT_TRUE(Loot()->Has());
    EXPECT_TRUE(enemy->LootCollected());

    // Without a reward list the enemy's experience values are the experience.
    EnemyKind()->useExpReward = false;
    Loot()->Clear();
    EXPECT_FALSE(Loot()->Has());
    // The first enemy is marked as collected and would give nothing more, even to an emptied
    // store.
    auto other = Enemy();
    other->Status()->Get(kExperience)->SetBaseValue(7);
    Loot()->GetGainsFrom(other);
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{7, {}}}));
}

TEST_F(BattleLootTest, SplitGainsAreDividedByTheBattleGroupAndExperienceIsNeverLessThanOne) {
    Qarn::BattleEnd()->splitExp = true;
    Qarn::BattleEnd()->splitNormalSV = true;
    // The divisor is the number of fighters, or with wholeParty the fighters and the reserve: 12
    // among 2 and 2 gives 6 or 3. Fractions are cut off, so 10 among 3 gives 3 and 8 among 3 gives
    // 2. Experience is then raised to at least 1 while a value may fall to 0, as with 1 among 4. A
    // group without fighters ends at the same 1 and 0.
    struct Case {
        float experience, value;
        int fighters, reserve;
        bool wholeParty;
        int dividedExperience, dividedValue;
    };
    for (auto [experience, value, fighters, reserve, wholeParty, dividedExperience, dividedValue] : {
             Case{10, 8, 3, 0, false, 3, 2},
             Case{1, 1, 4, 0, false, 1, 0},
             Case{10, 8, 0, 0, false, 1, 0},
             Case{12, 12, 2, 2, false, 6, 6},
             Case{12, 12, 2, 2, true, 3, 3},
         }) {
        // The loop walks over a copy, because Remove takes members out of the group's own list.
        for (auto member : List<Ref<Combatant>>(Qarn::Game()->ActiveGroup()->GetGroup())) {
            Qarn::Game()->ActiveGroup()->Remove(member, /*setGroup=*/true, /*destroyModel=*/false, false, false);
        }
        for (int i = 0; i < fighters + reserve; i++) {
            // The first heroes made are the fighters and the rest go to the reserve, which
            // BattleSize leaves out.
            Hero(/*reserve=*/i >= fighters);
        }
        ASSERT_EQ(Qarn::Game()->ActiveGroup()->BattleSize(), fighters);
        Qarn::BattleEnd()->wholePartyExp = wholeParty;
        Qarn::BattleEnd()->wholePartyNormalSV = wholeParty;
        EnemyKind()->expReward = {ExpReward(kExperience, experience)};
        EnemyKind()->normalSVReward = {ValueReward(kStrength, value)};
        Loot()->Clear();
        Loot()->GetGainsFrom(Enemy());
        EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{dividedExperience, {}}}))
            << experience << " among " << fighters;
        auto* gain = Loot()->NormalStatusValue().Find(kStrength);
        ASSERT_NE(gain, nullptr) << "a gain divided to nothing is still recorded";
        EXPECT_EQ(*gain, dividedValue) << value << " among " << fighters;
    }
}

TEST_F(BattleLootTest, KillerExperienceGoesUndividedToAKillerThatThePlayerControls) {
    Qarn::BattleEnd()->splitExp = true;
    auto hero = Hero();
    // The second hero makes a divided reward visible: 10 between two gives 5, while an undivided
    // one stays at 10.
    Hero();
    auto ally = Enemy(Make<Group>(0));  // an ally that the computer controls
    ASSERT_TRUE(hero->IsPlayerControlled());
    ASSERT_FALSE(ally->IsPlayerControlled());

    // The two flags treat an unfit killer differently. With the general expForKiller, the
    // experience is lost if the killer is the ally or no one. With forKiller on the reward itself,
    // it falls back to the usual split and gives 5.
    struct Case {
        bool expForKiller, forKiller;
        Ref<Combatant> killer;
        List<std::pair<int, Ref<Combatant>>> entries;
    };
    for (const auto& [expForKiller, forKiller, killer, entries] : {
             Case{true, false, hero, {{10, hero}}},
             Case{true, false, ally, {}},
             Case{true, false, {}, {}},
             Case{false, true, hero, {{10, hero}}},
             Case{false, true, ally, {{5, {}}}},
             Case{false, false, hero, {{5, {}}}},
         }) {
        Qarn::BattleEnd()->expForKiller = expForKiller;
        EnemyKind()->expReward = {ExpReward(kExperience, 10, forKiller)};
        Loot()->Clear();
        auto enemy = Enemy();
        // The killer is read when the gains are taken, so it has to be known before GetGainsFrom.
        enemy->Battle()->SetKilledBy(killer);
        Loot()->GetGainsFrom(enemy);
        EXPECT_EQ(ExpEntries(kExperience), entries) << expForKiller << forKiller;
        ASSERT_NE(Loot()->NormalStatusValue().Find(kStrength), nullptr) << "values come whoever the killer is";
    }
}

TEST_F(BattleLootTest, TheDifficultyScalesRewardsOfTheEnemysFactionAndNothingIsLeftOutAtZero) {
    auto multipliers = Make<DifficultyFaction>();
    multipliers->factionID = 1;
    // The third entry is the one that meets experience; the others leave their values as they are.
    multipliers->statusMultiplier = {1, 1, 0.5f, 1};
    Qarn::Difficulties()->Get(Qarn::Game()->Difficulty())->faction = {multipliers};
    // Halving comes before the fraction is cut off: 5 becomes 2.5 and gives 2, while 1 becomes 0.5
    // and gives 0. Without a split there is no lower bound of 1, and experience of 0 leaves no
    // entry at all, unlike a status value divided to nothing.
    for (auto [reward, given] : {std::pair{5.0f, 2}, std::pair{1.0f, 0}}) {
        EnemyKind()->expReward = {ExpReward(kExperience, reward)};
        Loot()->Clear();
        Loot()->GetGainsFrom(Enemy());
        const auto expected =
            given == 0 ? List<std::pair<int, Ref<Combatant>>>{} : List<std::pair<int, Ref<Combatant>>>{{given, {}}};
        EXPECT_EQ(ExpEntries(kExperience), expected) << reward;
    }
    // Another faction's enemies are not scaled.
    Loot()->Clear();
    EnemyKind()->expReward = {ExpReward(kExperience, 5)};
    Loot()->GetGainsFrom(Enemy(Make<Group>(2)));
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{5, {}}}));
}

TEST_F(BattleLootTest, ChangesReachOnlyTheChosenReceiverAndNeverMakeAGain) {
    auto hero = Hero();
    Loot()->AddExperience(kExperience, 10, 1, 1, hero);
    Loot()->AddExperience(kExperience, 4, 1, 1, {});
    // Naming the hero doubles only the hero's entry, from 10 to 20, and leaves the 4 alone. The
    // later change without a receiver reaches both entries and halves them to 10 and 2.
    Loot()->ChangeExperience(kExperience, 2, FormulaOperator::Multiply, hero);
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{20, hero}, {4, {}}}));
    Loot()->ChangeExperience(kExperience, 0.5f, FormulaOperator::Multiply, {});
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{10, hero}, {2, {}}}));
    // A change works only on what is already in the store. Even Add, or Set on the maximum health
    // below, creates no entry for a status value that has none.
    Loot()->ChangeExperience(kStrength, 5, FormulaOperator::Add, {});
    EXPECT_EQ(Loot()->Experience().Find(kStrength), nullptr);

    Loot()->AddNormalStatusValue(kStrength, 5);
    Loot()->ChangeNormalStatusValue(kStrength, 3, FormulaOperator::Add);
    EXPECT_EQ(*Loot()->NormalStatusValue().Find(kStrength), 8);
    Loot()->ChangeNormalStatusValue(kStrength, 7, FormulaOperator::Set);
    EXPECT_EQ(*Loot()->NormalStatusValue().Find(kStrength), 7);
    Loot()->ChangeNormalStatusValue(kHealthMax, 7, FormulaOperator::Set);
    EXPECT_EQ(Loot()->NormalStatusValue().Find(kHealthMax), nullptr);
}

TEST_F(BattleLootTest, ASavedStoreLoadsForEveryReceiverAndSkipsWhatItCannotRead) {
    EXPECT_TRUE(Loot()->SaveGame()->IsEmpty());
    auto hero = Hero();
    Loot()->Loot().Add(Make<ItemShortcut>(1, 3));
    Loot()->Loot().Add(Make<MoneyShortcut>(0, 40));
    Loot()->AddExperience(kExperience, 10, 3, 2, hero);
    Loot()->AddNormalStatusValue(kStrength, 4);
    auto saved = Loot()->SaveGame();

    // The saved data is spoiled on purpose: a shortcut of an unknown type is added to the loot,
    // and entries under keys that name no usable status value go into both gain tables. The sound
    // entries beside them must still load.
    List<Ref<DataObject>> brokenLoot = saved->GetFileArray("loot");
    auto unknown = Make<DataObject>();
    unknown->Set("_type", std::string("NoSuchShortcut"));
    brokenLoot.Add(unknown);
    saved->RemoveArray<Ref<DataObject>>("loot");
    saved->Set("loot", brokenLoot);
    for (const char* key : {"x", "-1", "99"}) {
        saved->GetFile("expGains")->Set(key, List<Ref<DataObject>>{Make<DataObject>()});
        saved->GetFile("normalSVGains")->Set(key, 5);
    }
    // Warnings are taken here and again after the load without being looked at, so the test does
    // not depend on their number or wording.
    TestLog::TakeWarnings();

    Loot()->Clear();
    Loot()->LoadGame(saved);
    TestLog::TakeWarnings();
    ASSERT_EQ(Loot()->Loot().Count(), 2);
    EXPECT_EQ(Loot()->Loot()[0]->ID(), 1);
    EXPECT_EQ(Loot()->Loot()[0]->Quantity(), 3);
    EXPECT_EQ(Loot()->Loot()[1]->Quantity(), 40);
    // The experience was saved for the hero but comes back without a receiver. Its base level 3
    // and class level 2 are kept.
    EXPECT_EQ(ExpEntries(kExperience), (List<std::pair<int, Ref<Combatant>>>{{10, {}}}));
    EXPECT_EQ(Loot()->Experience().Find(kExperience)->First()->baseLevel, 3);
    EXPECT_EQ(Loot()->Experience().Find(kExperience)->First()->classLevel, 2);
    EXPECT_EQ(Loot()->Experience().Keys(), List<int>{kExperience});
    EXPECT_EQ(Loot()->NormalStatusValue().Keys(), List<int>{kStrength});
    EXPECT_EQ(Loot()->NormalStatusValue().Get(kStrength), 4);

    Loot()->Clear();
    // Neither empty data nor no data at all may put anything into the store.
    Loot()->LoadGame(Make<DataObject>());
    Loot()->LoadGame({});
    EXPECT_FALSE(Loot()->Has());
}

TEST_F(BattleLootTest, LootComesOnlyWhileABattleRunsAndAGroupsLootOncePerDefeat) {
    auto group = Make<Group>(1);
    group->Loot().Add(Make<ItemShortcut>(0, 2));
    auto first = Enemy(group);
    auto second = Enemy(group);
    Loot()->AddLoot(Make<ItemShortcut>(1, 1));
    first->Status()->SetDeathState(CombatantDeathState::Dead);
    second->Status()->SetDeathState(CombatantDeathState::Dead);
    Loot()->GetGainsFrom(first);
    EXPECT_TRUE(Loot()->Loot().IsEmpty()) << "no loot outside a battle";

    // Choosing a type is enough to give the battle a system, and from then on loot is accepted;
    // the test never calls StartBattle.
    Qarn::Battle()->SetType(BattleSystemType::TurnBased);
    ASSERT_TRUE(Qarn::Battle()->System());
    Loot()->AddLoot(Make<ItemShortcut>(1, 1));
    Loot()->AddLoot(Make<ItemShortcut>(1, 2));
    ASSERT_EQ(Loot()->Loot().Count(), 1) << "equal entries stack";
    EXPECT_EQ(Loot()->Loot()[0]->Quantity(), 3);
    Loot()->AddLoot({});

    // Both fall to the same blow: the group's loot comes with the first of them only.
    Loot()->Loot().Clear();
    // A new group is needed, because the members of the first one have already been counted as
    // fallen.
    auto together = Make<Group>(1);
    together->Loot().Add(Make<ItemShortcut>(0, 2));
    auto x = Enemy(together);
    auto y = Enemy(together);
    x->Status()->SetDeathState(CombatantDeathState::Dead);
    y->Status()->SetDeathState(CombatantDeathState::Dead);
    // Both are dead before either gives its gains, so the group already counts as defeated at the
    // first call. The second adds nothing: the quantity stays 2 and does not become 4.
    Loot()->GetGainsFrom(x);
    Loot()->GetGainsFrom(y);
    ASSERT_EQ(Loot()->Loot().Count(), 1);
    EXPECT_EQ(Loot()->Loot()[0]->Quantity(), 2);
    EXPECT_EQ(together->Loot().Count(), 1) << "the group keeps its list";

    // One by one, the loot comes with the last; a new defeat of the group brings it again.
    for (int round = 0; round < 2; round++) {
        Loot()->Loot().Clear();
        auto a = Enemy(group);
        auto b = Enemy(group);
        // Fighters of earlier parts are still in the group's battle list. They are taken out so
        // that a and b alone decide when the group is defeated; the copy keeps the loop sound
        // while LeaveBattle changes the list.
        for (auto member : List<Ref<Combatant>>(group->GetBattle())) {
            if (member != a && member != b) {
                group->LeaveBattle(member, /*destroyModel=*/false);
            }
        }
        a->Status()->SetDeathState(CombatantDeathState::Dead);
        // With b still alive the group is not defeated, so its loot waits.
        Loot()->GetGainsFrom(a);
        EXPECT_TRUE(Loot()->Loot().IsEmpty()) << round;
        b->Status()->SetDeathState(CombatantDeathState::Dead);
        Loot()->GetGainsFrom(b);
        // The second round uses the same group again, so whatever marks its loot as given must be
        // lifted once new members fight.
        EXPECT_EQ(Loot()->Loot().Count(), 1) << round;
    }
}

TEST_F(BattleLootTest, AClearedBattleKeepsNoGroupThatGaveItsLoot) {
    Qarn::Battle()->SetType(BattleSystemType::TurnBased);
    // The count is taken before the inner block, so the group made there has to be gone again for
    // the last check to hold.
    const int before = LiveCount<Group>();
    {
        auto group = Make<Group>(1);
        group->Loot().Add(Make<ItemShortcut>(0, 2));
        auto enemy = Enemy(group);
        enemy->Status()->SetDeathState(CombatantDeathState::Dead);
        Loot()->GetGainsFrom(enemy);
        ASSERT_FALSE(Loot()->Loot().IsEmpty());
        // Emptying the loot leaves the battle's own memory of the group as the thing under test.
        Loot()->Loot().Clear();
    }
    Qarn::Battle()->ClearBattle();
    // Groups and combatants can refer to each other, and such a ring is freed only by a
    // collection, not when the last outside reference goes.
    Heap::CollectCycles();
    EXPECT_EQ(LiveCount<Group>(), before);
}

TEST_F(BattleLootTest, ASystemThatCollectsAtOnceHandsTheGainsOutAtEachDefeat) {
    auto leader = Hero();
    Qarn::Battle()->SetType(BattleSystemType::TurnBased);
    auto system = Qarn::Battle()->System();
    ASSERT_TRUE(system);
    system->gainsCollectImmediately = true;
    system->gainsDropMoney = true;  // an enemy without a model drops nothing
    // Collecting needs these settings as well as the flag, and both must be in place before the
    // enemy's gains are taken.
    system->collectGains = Make<CollectBattleGainsSettings>();
    auto group = Make<Group>(1);
    group->Loot().Add(Make<ItemShortcut>(1, 2));
    group->Loot().Add(Make<MoneyShortcut>(0, 9));
    auto enemy = Enemy(group);
    enemy->Status()->SetDeathState(CombatantDeathState::Dead);
    // The leader may already have experience, so the check below compares with this value and not
    // with a bare 10.
    const int experience = Value(leader, kExperience);
    Loot()->GetGainsFrom(enemy);
    EXPECT_FALSE(Loot()->Has()) << "the immediate collection empties the store";
    EXPECT_EQ(leader->Inventory()->GetCount(Make<ItemShortcut>(1, 1)), 2);
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 9);
    EXPECT_EQ(Value(leader, kExperience), experience + 10);

    // A project whose dialogues all leave out the immediate collection keeps the gains for later.
    Qarn::BattleEnd()->loot[0]->onImmediateCollection = false;
    // Another group is used so that its loot does not hang on the defeat already paid out above.
    auto later = Make<Group>(1);
    later->Loot().Add(Make<ItemShortcut>(1, 1));
    auto other = Enemy(later);
    other->Status()->SetDeathState(CombatantDeathState::Dead);
    Loot()->GetGainsFrom(other);
    EXPECT_EQ(Loot()->Loot().Count(), 1);
    EXPECT_TRUE(Loot()->Has());
}

}  // namespace
}  // namespace QarnFramework
