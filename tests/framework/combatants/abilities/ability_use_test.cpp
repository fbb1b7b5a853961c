/*
 * Checks how the use of an ability is allowed, paid for and resolved, and whether previews
 * foretell its outcome. Most tests take the fixture's fire, adjust the few settings they are
 * about, start the project and then go through an AbilityShortcut or straight to the active level.
 * Settings are changed in the fixture's lists before StartProject and on the running definition
 * after it. No battle is started, so uses happen in the field. Where a hit or counter roll matters
 * the chance is set to 0 or 100, and the one test about critical rolls injects its random numbers.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"

namespace QarnFramework {
namespace {

class AbilityUseTest : public AbilitiesTest {
protected:
    // Uses the ability outside an action, without animation or counters but with its costs. The
    // target list is taken by value, so a caller doesn't see targets that the use replaces. When
    // reports is given, it is raised by each call of the finish callback; otherwise an empty
    // callback is passed.
    static void UseOn(Ref<AbilityShortcut> ability, Ref<Combatant> user, List<Ref<Combatant>> targets,
                      int* reports = nullptr) {
        ActionCalculationFinished notify;
        if (reports) {
            notify = Bind(user, [reports](Ref<ActionResults>) { ++*reports; });
        }
        ability->GetActiveLevel()->Use(ability, user, targets, {}, /*fromAction=*/false, /*animate=*/false,
                                       /*doCounter=*/false, /*doUseCosts=*/true, 1, 1, {}, ability->GetSelectedData(),
                                       notify, {});
    }
};

// Compares a forecast with the real outcome. Both previews have to be taken before the use, while
// shield and health are still full, and are checked against the status values afterwards.
TEST_F(AbilityUseTest, FireOnAShieldedDefendingWeakTargetPoisonsItToDeathAsThePreviewShowed) {
    // The same fire burns its own user, so that the previews on the user and on the target can be compared.
    abilities->data[kFire]->level[0]->active->userChange = FireChange(/*forTargets=*/false);
    // Both heroes stand on the player's side; the user is burnt only by its own change.
    auto aim = abilities->data[kFire]->level[0]->active->targetSettings;
    // Fire has to be allowed on allies for the mage to aim at the other hero, or there would be no
    // target preview. Excluding the user keeps the mage from being burnt a second time as a
    // target.
    aim->targetType = TargetType::Ally;
    aim->notSelf = true;
    StartProject();
    auto mage = Hero();
    auto target = Hero();
    // Both defend so that both take the same halved damage and one set of expected numbers fits
    // them.
    target->Battle()->SetDefending(true);
    mage->Battle()->SetDefending(true);
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    ASSERT_TRUE(fire->GetActiveLevel());
    EXPECT_TRUE(fire->GetActiveLevel()->CanUse(mage, /*checkTime=*/false, /*checkUseCosts=*/true, fire, {}, {}));

    // The user's preview needs only the user. The target's preview below also needs the target
    // list and the ability, since its numbers depend on who uses what on whom.
    auto preview = fire->GetPreview(mage, Make<PreviewSelection>(mage, Ref<PreviewValues>()));
    ASSERT_TRUE(preview);
    auto targetPreview =
        fire->GetPreview(target, Make<PreviewSelection>(mage, List<Ref<Combatant>>{target}, fire, /*isTooltip=*/false));
    ASSERT_TRUE(targetPreview) << "the target settings let the mage aim at the target";

    int reports = 0;
    UseOn(fire, mage, {target}, &reports);
    // The callback comes once for the whole use, although two combatants were changed by it.
    EXPECT_EQ(reports, 1);
    // 60 fire on a weakness of 150 % is 90, halved by the defence to 45; the shield's 30 go first.
    for (auto combatant : {target, mage}) {
        // Of the 45 damage the shield takes 30, and the remaining 15 bring health from 100 to 85.
        EXPECT_EQ(Value(combatant, kShield), 0);
        EXPECT_EQ(Value(combatant, kHealth), 85);
        EXPECT_TRUE(combatant->Status()->Effects()->IsApplied(kPoison));
    }
    for (int id : {kHealth, kShield}) {
        // Nothing in this use is random, so the lowest and the highest forecast have to meet at
        // the value that was reached.
        EXPECT_EQ(preview->statusValue->minValue[id], Value(mage, id)) << values->data[id]->GetName();
        EXPECT_EQ(preview->statusValue->maxValue[id], Value(mage, id)) << values->data[id]->GetName();
        EXPECT_EQ(targetPreview->statusValue->minValue[id], Value(target, id)) << values->data[id]->GetName();
        EXPECT_EQ(targetPreview->statusValue->maxValue[id], Value(target, id)) << values->data[id]->GetName();
    }

    // Each second of poison marks a bounds check, which the next status tick answers.
    for (int second = 0; second < 3; ++second) {
        // Time moves only through these calls. The ticks take health from 85 to 45, then to 5, and
        // the last one stops at 0 instead of going below it. Reaching that minimum is what kills.
        target->Status()->Effects()->CheckTime(1.0f);
        target->Status()->Tick(0);
    }
    EXPECT_EQ(Value(target, kHealth), 0);
    EXPECT_TRUE(target->Status()->IsDead());
}

// StatusChangeInformation gives signed differences, where a preview gives the resulting values. It
// is built without using the ability, so the target has to stay untouched.
TEST_F(AbilityUseTest, TheChangesOfAUseOnATargetListItsValuesBehindTheShieldAndItsEffects) {
    StartProject();
    auto mage = Hero();
    auto target = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);

    // With a target the information covers what happens to that target; without one, as further
    // below, it covers what happens to the user.
    auto onTarget = Make<StatusChangeInformation>(fire, mage, target);
    ASSERT_TRUE(onTarget->statusValue);
    // 60 fire on a weakness of 150 % is 90: the shield's 30 go first.
    EXPECT_EQ(onTarget->statusValue->minValue[kShield], -30);
    // Nobody defends here, so the full 90 count: 30 are listed for the shield and only the
    // remaining 60 for health.
    EXPECT_EQ(onTarget->statusValue->minValue[kHealth], -60);
    EXPECT_EQ(onTarget->statusValue->maxValue[kHealth], -60);
    EXPECT_EQ(onTarget->applyStatusEffects, (List<int>{kPoison}));
    EXPECT_FALSE(onTarget->useHitChance);
    EXPECT_EQ(Value(target, kHealth), 100) << "nothing is changed";

    auto onUser = Make<StatusChangeInformation>(fire, mage);
    EXPECT_FALSE(onUser->statusValue) << "the fire has no cost and no change of its user";
    // A null shortcut is accepted and gives information without status values.
    EXPECT_FALSE(Make<StatusChangeInformation>(Ref<IShortcut>(), mage)->statusValue);
}

// The hit chance of an ability is about its targets, so it is shown for the user only when the
// user is rolled against as well. The critical chance is shown for the user in both cases.
TEST_F(AbilityUseTest, TheChangesOfAUseOnItsUserTakeTheHitChanceOnlyWhenTheUserIsRolledAgainstToo) {
    auto active = abilities->data[kFire]->level[0]->active;
    active->useHitChance = true;
    active->hitChance = Make<FloatValue>(80.0f);
    active->hasCritical = true;
    active->criticalChance = Make<FloatValue>(25.0f);
    StartProject();
    auto mage = Hero();
    auto target = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);

    struct Case {
        bool userRolled;
        bool userHasChance;
    };
    for (auto [userRolled, userHasChance] : {Case{false, false}, Case{true, true}}) {
        // Switched on the running level between rounds; the information is built anew in each
        // round and reads the current flag.
        fire->GetActiveLevel()->useUserHitChance = userRolled;
        auto onUser = Make<StatusChangeInformation>(fire, mage);
        EXPECT_EQ(onUser->useHitChance, userHasChance) << "user rolled: " << userRolled;
        // Without a roll against the user the chance reads 100, not the 80 that is set for the
        // ability.
        EXPECT_EQ(onUser->hitChance, userHasChance ? 80.0f : 100.0f) << "user rolled: " << userRolled;
        EXPECT_TRUE(onUser->hasCritical);
        EXPECT_EQ(onUser->criticalChance, 25.0f);
        auto onTarget = Make<StatusChangeInformation>(fire, mage, target);
        EXPECT_TRUE(onTarget->useHitChance) << "targets are always rolled against";
        EXPECT_EQ(onTarget->hitChance, 80.0f);
    }
}

// Separates two questions: whether a target counts as hit, and whether the changes are applied to
// it. A dead target answers yes to the first and no to the second, until the ability may revive.
TEST_F(AbilityUseTest, ADeadTargetCountsAsHitButIsPassedByUnlessTheAbilityRevives) {
    auto active = abilities->data[kFire]->level[0]->active;
    // The user change now depends on a hit, so the single point of experience it gives serves as a
    // marker that a hit was counted.
    active->userChangeTargetHitOnly = true;
    auto gain = Make<ValueChange>();
    gain->simpleOperator = SimpleOperator::Add;
    gain->statusID = kExperience;
    gain->value = 1;
    gain->showFlyingText = false;
    gain->showConsole = false;
    active->userChange->consume = {gain};
    StartProject();
    auto mage = Hero();
    auto fallen = Hero();
    fallen->Status()->SetDeathState(CombatantDeathState::Dead);
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);

    UseOn(fire, mage, {fallen});
    EXPECT_EQ(Value(mage, kExperience), 1);  // the hit counts for the user change
    EXPECT_EQ(Value(fallen, kShield), 30);   // but the fallen take nothing
    EXPECT_FALSE(fallen->Status()->Effects()->IsApplied(kPoison));

    UseOn(fire, mage, {});
    EXPECT_EQ(Value(mage, kExperience), 1);  // no target, no hit

    // Set on the running definition, so the shortcut made earlier follows it without being created
    // again.
    Qarn::Abilities()->Get(kFire)->level[0]->active->revive = true;
    UseOn(fire, mage, {fallen});
    EXPECT_FALSE(fallen->Status()->IsDead());
    // The emptied shield shows that the revived target took the fire damage too and wasn't merely
    // brought back.
    EXPECT_EQ(Value(fallen, kShield), 0);
}

// Guards the order of random draws: a target that is skipped must not use up a number meant for
// the next one.
TEST_F(AbilityUseTest, ATargetThatIsPassedByDrawsNoCriticalRoll) {
    auto active = abilities->data[kFire]->level[0]->active;
    active->hasCritical = true;
    active->criticalChance = Make<FloatValue>(50.0f);  // a critical hit of fire changes nothing
    StartProject();
    auto mage = Hero();
    auto fallen = Hero();
    fallen->Status()->SetDeathState(CombatantDeathState::Dead);
    auto standing = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);

    // The first draw misses the critical chance; every later one would meet it.
    Engine::Random::Inject({0.9f});
    Engine::Random::InjectAlways(0.25f);
    // The fallen target stands first on purpose. If it drew the 0.9, the standing one would get
    // 0.25, which is below the 50 % chance, and its critical hit would leave the shield at 30 and
    // apply no poison.
    UseOn(fire, mage, {fallen, standing});
    EXPECT_EQ(Value(standing, kShield), 0) << "the first draw is the standing target's";
    EXPECT_TRUE(standing->Status()->Effects()->IsApplied(kPoison));
}

// The bonus of a passive ability must not be counted twice. Before learning, the preview adds 5 to
// an experience of 0; once the ability is held, the 5 are already in the value and the preview
// shows that value unchanged.
TEST_F(AbilityUseTest, AHeldPassiveAbilityPreviewsTheUsersPlainValuesWhenAskedFor) {
    StartProject();
    auto hero = Hero();
    auto trait = Make<AbilityShortcut>(kTrait, 1, AbilityState::Learned);
    // An existing PreviewValues asks for the plain values even where nothing would change. A null
    // reference, as in the last check, gives no preview for an ability that is already held.
    const auto plain = [&] { return Make<PreviewSelection>(hero, Make<PreviewValues>()); };
    auto before = trait->GetPreview(hero, plain());
    ASSERT_TRUE(before);
    EXPECT_EQ(before->statusValue->maxValue[kExperience], 5);

    hero->Abilities()->Learn(kTrait, 1, false, false);
    auto held = trait->GetPreview(hero, plain());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->statusValue->maxValue[kExperience], Value(hero, kExperience));
    EXPECT_FALSE(trait->GetPreview(hero, Make<PreviewSelection>(hero, Ref<PreviewValues>())));
}

// A reflected use turns on its own user, and the caller's target list has to say so, since later
// steps read the targets from it.
TEST_F(AbilityUseTest, AReflectedTargetIsWrittenBackAsTheUser) {
    abilities->data[kFire]->level[0]->active->reflectable = true;
    auto mirror = Make<StatusEffectSetting>("Mirror");
    mirror->reflectAbilities = true;
    // Appended behind the poison, which makes its id 1, the number passed to Add below.
    effects->data.Add(mirror);
    StartProject();
    auto mage = Hero();
    auto reflecting = Hero();
    reflecting->Status()->Effects()->Add(1, reflecting, {}, false, false, {}, {}, {});
    ASSERT_TRUE(reflecting->Status()->Effects()->Reflect());
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    List<Ref<Combatant>> targets{reflecting};
    // Called directly and not through UseOn, which would pass on a copy and hide the replaced
    // entry.
    fire->GetActiveLevel()->Use(fire, mage, targets, {}, false, false, false, true, 1, 1, {}, {}, {}, {});
    ASSERT_EQ(targets.Count(), 1);
    EXPECT_EQ(targets[0], mage);
    // The mage's shield is burnt away while the reflecting combatant keeps its full 30, so the
    // damage moved along with the list entry.
    EXPECT_EQ(Value(mage, kShield), 0);
    EXPECT_EQ(Value(reflecting, kShield), 30);
}

TEST_F(AbilityUseTest, ACombatNeedsItsOpeningAbilityFirst) {
    StartProject();
    auto mage = Hero();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    // -1 stands for no ability used before. As long as the combo list is empty, that is enough.
    EXPECT_TRUE(active->CanUseCombo(-1));
    auto combo = Make<AbilityCombo>();
    combo->abilityID = kAttack;
    active->abilityCombo = {combo};
    // With an entry in the list the previous ability has to match it, so having used nothing no
    // longer passes and the plain attack does.
    EXPECT_FALSE(active->CanUseCombo(-1));
    EXPECT_TRUE(active->CanUseCombo(kAttack));
    // The general check includes the combo: the mage has used nothing yet and is refused, although
    // time and costs are left out.
    EXPECT_FALSE(active->CanUse(mage, false, false, {}, {}, {}));
}

// ResetUseCount writes its result into the count and maximum passed to it, so both are checked
// after each call.
TEST_F(AbilityUseTest, UseCountsResetByOccasionAndMayKeepAnOvercount) {
    StartProject();
    auto hero = Hero();
    auto settings = Make<UseCountSettings>();
    int count = 3;
    int maximum = 9;
    settings->ResetUseCount(hero, UseCountResetType::All, count, maximum, {}, {});
    // While use counts are switched off, a reset writes -1 to both numbers, whatever they held
    // before.
    EXPECT_EQ(count, -1);
    EXPECT_EQ(maximum, -1);

    settings->use = true;
    settings->maxUses = Make<FloatValue>(5.9f);
    settings->ResetUseCount(hero, UseCountResetType::BattleStart, count, maximum, {}, {});
    EXPECT_EQ(maximum, -1);  // not an occasion it resets on
    // All resets even though no occasion has been switched on. The limit of 5.9 is cut down to 5,
    // not rounded up to 6.
    settings->ResetUseCount(hero, UseCountResetType::All, count, maximum, {}, {});
    EXPECT_EQ(count, 5);
    EXPECT_EQ(maximum, 5);
    settings->allowOvercount = true;
    // A count of 7 lies above the maximum of 5. With overcount allowed the reset leaves it alone
    // instead of lowering it to 5.
    count = 7;
    settings->ResetUseCount(hero, UseCountResetType::All, count, maximum, {}, {});
    EXPECT_EQ(count, 7);
}

TEST_F(AbilityUseTest, ABattleOnlyUseCountIsNeitherNeededNorSpentInTheField) {
    auto active = abilities->data[kFire]->level[0]->active;
    active->useCount->use = true;
    // A limit of one, so that a single use takes the count to 0 and the next one is refused.
    active->useCount->maxUses = Make<FloatValue>(1.0f);
    StartProject();
    auto mage = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    // A new shortcut starts with its count filled from the limit of its level.
    ASSERT_EQ(fire->UseCount(), 1);
    UseOn(fire, mage, {mage});
    EXPECT_EQ(fire->UseCount(), 0);
    EXPECT_FALSE(fire->CanUse(mage, /*checkTime=*/false, /*checkUseCosts=*/true));

    // From here on the count matters only in battle. As none is running, a use doesn't lower it
    // and a count of 0 doesn't prevent one.
    Qarn::Abilities()->Get(kFire)->level[0]->active->useCount->onlyInBattle = true;
    // The first use emptied the count, so it is filled again to show that the next use leaves it
    // at 1.
    fire->SetUseCount(1, 1);
    UseOn(fire, mage, {mage});
    EXPECT_EQ(fire->UseCount(), 1);
    fire->SetUseCount(0, 1);
    EXPECT_TRUE(fire->CanUse(mage, /*checkTime=*/false, /*checkUseCosts=*/true));
}

TEST_F(AbilityUseTest, AnAbilityUsableOnlyInBattleIsRefusedInTheField) {
    StartProject();
    auto mage = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    EXPECT_TRUE(fire->CanUse(mage, false, true));
    // The same shortcut was usable a moment ago, so the refusal comes from this setting alone.
    Qarn::Abilities()->Get(kFire)->useableIn = UseableIn::Battle;
    EXPECT_FALSE(fire->CanUse(mage, false, true));
    auto trait = Make<AbilityShortcut>(kTrait, 1, AbilityState::Learned);
    EXPECT_FALSE(trait->CanUse(mage, false, true));  // a passive ability is never used
    // A passive ability has no reuse time to wait for, so only None matches and Turn doesn't.
    EXPECT_TRUE(trait->IsReuseTime(EndAfter::None));
    EXPECT_FALSE(trait->IsReuseTime(EndAfter::Turn));
}

TEST_F(AbilityUseTest, OutsideABattleTheFieldRangeOrElseTheDefaultApplies) {
    StartProject();
    auto hero = Hero();
    auto ranges = Make<UseRangeSettings>();
    // The comparisons are between references: the very range object of the settings is returned.
    EXPECT_EQ(ranges->GetUseRange(hero), ranges->rangeDefault);
    ranges->rangeField = Make<UseRange>();
    // Having a field range isn't enough. It applies only once useFieldRange is set as well; until
    // then the default stays in force.
    EXPECT_EQ(ranges->GetUseRange(hero), ranges->rangeDefault);
    ranges->useFieldRange = true;
    EXPECT_EQ(ranges->GetUseRange(hero), ranges->rangeField);

    // An older form of the data holds plain flags. Loading turns "field" into a field range with a
    // maximum and "turnBasedMin" into a turn-based range with a minimum. The phase range is
    // switched on too, although it has no key here.
    auto older = Make<DataObject>();
    older->Set("field", true);
    older->Set("turnBasedMin", true);
    auto loaded = Make<UseRangeSettings>();
    loaded->SetData(older);
    EXPECT_TRUE(loaded->useFieldRange && loaded->useTurnBasedRange && loaded->usePhaseRange);
    ASSERT_TRUE(loaded->rangeTurnBased && loaded->rangeTurnBased->custom);
    EXPECT_TRUE(loaded->rangeTurnBased->custom->useMin);
    EXPECT_TRUE(loaded->rangeField->custom->useMax);
}

// ConsumeItems takes the costs one after another and stops at the first it can't pay, without
// giving back what it took. CheckItems takes nothing, so it is the call to make before paying when
// a partial payment isn't acceptable.
TEST_F(AbilityUseTest, ItemCostsArePaidInOrderUntilOneIsMissing) {
    auto items = Make<ItemsSettings>();
    items->data = {Make<Item>(), Make<Item>()};
    // Items aren't part of the fixture, so they have to be added before StartProject.
    SetData(SettingsKind::ItemsSettings, items);
    StartProject();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    for (int id : {0, 1}) {
        auto cost = Make<ItemCost>();
        cost->id = id;
        active->itemConsume.Add(cost);
    }
    auto mage = Hero();
    const auto count = [&](int id) { return mage->Inventory()->Items()->GetCount(id); };
    // Only the first of the two costs can be met. The item is gone afterwards although the payment
    // as a whole failed.
    mage->Inventory()->Items()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    EXPECT_FALSE(active->CheckItems(mage));
    EXPECT_FALSE(active->ConsumeItems(mage));
    EXPECT_EQ(count(0), 0) << "what stands before the missing cost stays paid";

    mage->Inventory()->Items()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    // Each cost takes one item, so one of these two is left at the end.
    mage->Inventory()->Items()->Add(Make<ItemShortcut>(1, 2), false, false, false);
    EXPECT_TRUE(active->CheckItems(mage));
    EXPECT_TRUE(active->ConsumeItems(mage));
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(1), 1);
}

// Results can be rolled ahead of a use and handed to its action. The first half checks what gets
// decided for living and dead targets, the second that Use keeps to the decision.
TEST_F(AbilityUseTest, PredeterminedResultsDecideTheUseWithoutAnotherRoll) {
    StartProject();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    active->useHitChance = true;
    active->hitChance = Make<FloatValue>(0.0f);  // every roll misses
    auto mage = Hero();
    auto target = Hero();
    auto fallen = Hero();
    fallen->Status()->SetDeathState(CombatantDeathState::Dead);
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);

    auto rolled = active->PredetermineResults(fire, mage, {target, fallen}, {}, {});
    EXPECT_EQ(rolled->GetResult(target), CombatantBattleActionResult::Miss);
    active->useHitChance = false;
    rolled = active->PredetermineResults(fire, mage, {target, fallen}, {}, {});
    EXPECT_EQ(rolled->GetResult(target), CombatantBattleActionResult::Hit);
    EXPECT_FALSE(rolled->HasResult(fallen)) << "a dead target that cannot be revived gets no entry";
    // Once the ability may revive, the dead target is a valid one and gets a result like the
    // others.
    active->revive = true;
    EXPECT_EQ(active->PredetermineResults(fire, mage, {fallen}, {}, {})->GetResult(fallen),
              CombatantBattleActionResult::Hit);
    active->revive = false;

    // A Hit decided before is neither rolled again nor missed, and the results go once used.
    active->useHitChance = true;
    auto action = Make<AbilityAction>(mage, fire);
    auto decided = Make<ActionResultsPredetermined>();
    // The hit chance is still 0, so a new roll would miss: the shield would stay at 30 and the
    // results would count one miss.
    decided->Add(target, CombatantBattleActionResult::Hit);
    action->SetPredeterminedResults(decided);
    Ref<ActionResults> results;
    List<Ref<Combatant>> targets{target};
    // The action is handed over as the last argument, which is how the use gets at the results
    // decided before.
    active->Use(fire, mage, targets, {}, /*fromAction=*/true, /*animate=*/false, /*doCounter=*/false,
                /*doUseCosts=*/false, 1, 1, {}, {}, Bind(mage, [&results](Ref<ActionResults> r) { results = r; }),
                action);
    EXPECT_EQ(Value(target, kShield), 0);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->miss, 0);
    // The decision is cleared with the use, so it can't settle a second use of the same action.
    EXPECT_TRUE(action->PredeterminedResults().IsNull());
}

TEST_F(AbilityUseTest, AUseBlocksReuseAndSetsTheDelayInsteadOfAddingIt) {
    StartProject();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    auto mage = Hero();
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    active->reuseAfter = Make<FloatValue>(2.0f);
    // A reuse time of 2 alone blocks nothing; it needs a reuse type that says what it is counted
    // in.
    active->SetReuseAfter(mage, kFire, {});
    EXPECT_FALSE(mage->Battle()->IsReuseBlocked(UseBlockType::Ability, kFire)) << "no reuse type";
    active->reuseType = EndAfter::Turn;
    active->SetReuseAfter(mage, kFire, {});
    EXPECT_TRUE(mage->Battle()->IsReuseBlocked(UseBlockType::Ability, kFire));
    EXPECT_FALSE(active->CanUse(mage, false, false, fire, {}, {}));

    // The mage is already blocked, which would hide the effect of the delay. A second combatant
    // without a reuse type is held back by the delay alone.
    auto other = Hero();
    active->reuseType = EndAfter::None;
    active->useDelay = true;
    active->delayTime = Make<FloatValue>(3.0f);
    active->SetReuseAfter(other, kFire, {});
    // Called twice on purpose: the delay reads 3 afterwards, where adding would have made it 6.
    active->SetReuseAfter(other, kFire, {});
    EXPECT_FLOAT_EQ(other->Battle()->DelayTime(), 3.0f);
    EXPECT_FALSE(active->CanUse(other, false, false, fire, {}, {}));
}

TEST_F(AbilityUseTest, TheActionCostFollowsTheBattleSystem) {
    StartProject();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    auto mage = Hero();
    ASSERT_TRUE(Qarn::BattleSystem());
    Qarn::BattleSystem()->activeTime->actionBorder = 800;
    active->timebarUse = 250;
    struct Case {
        BattleSystemType type;
        bool endTurn;
        float cost;
    };
    // Real time costs nothing. In active time an action that ends the turn costs the whole action
    // border of 800, and one that doesn't costs its own timebarUse of 250.
    for (auto [type, endTurn, cost] :
         {Case{BattleSystemType::RealTime, true, 0}, Case{BattleSystemType::ActiveTime, true, 800},
          Case{BattleSystemType::ActiveTime, false, 250}}) {
        active->endTurn = endTurn;
        EXPECT_FLOAT_EQ(active->GetActionCost(mage, type, {}, {}), cost) << static_cast<int>(type) << " " << endTurn;
    }
    // This overload takes no battle system type and goes by the running battle, so without one the
    // cost is 0.
    EXPECT_FLOAT_EQ(active->GetActionCost(mage, {}, {}), 0) << "no battle runs";
}

TEST_F(AbilityUseTest, LevelNumbersInNamesAndBuyPrices) {
    StartProject();
    auto fire = Qarn::Abilities()->Get(kFire);
    EXPECT_EQ(fire->GetName(3), "Fire 3");
    // With its own format the level number is padded to the two digits of "00", which turns 3 into
    // 03.
    fire->ownNumberFormat = true;
    fire->levelFormat = "00";
    EXPECT_EQ(fire->GetName(3), "Fire 03");
    struct Case {
        float value;
        int price;
    };
    auto level = fire->level[0];
    // A price never falls below 0 and loses its fraction, so 12.9 becomes 12. NaN has to be caught
    // before the conversion, because turning it into an int is undefined in C++.
    for (auto [value, price] : {Case{-5, 0}, Case{12.9f, 12}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        level->buyPriceValue = Make<FloatValue>(value);
        EXPECT_EQ(level->GetBuyPrice({}, {}, {}), price) << value;
    }
}

// The user, a living target and a dead one are all in the target list, and only the living target
// may counter.
TEST_F(AbilityUseTest, EveryLivingTargetButTheUserRollsItsCounter) {
    StartProject();
    auto active = Qarn::Abilities()->Get(kFire)->level[0]->active;
    active->counterable = true;
    // A chance of 100 makes the counter certain, so a count of 0 can come only from the rules
    // under test and not from a failed roll.
    Qarn::BattleSettings()->counterChance = Make<FloatValue>(100.0f);
    auto mage = Hero();
    auto target = Hero();
    auto fallen = Hero();
    fallen->Status()->SetDeathState(CombatantDeathState::Dead);
    auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
    struct Case {
        bool counterable, doCounter;
        int counters;
    };
    // A counter needs both the ability to be counterable and the caller to ask for counters;
    // dropping either one leaves none.
    for (auto [counterable, doCounter, counters] : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        active->counterable = counterable;
        // Fresh in each round, so the assertion below proves that this round's use reported its
        // results.
        Ref<ActionResults> results;
        List<Ref<Combatant>> targets{mage, target, fallen};
        active->Use(fire, mage, targets, {}, /*fromAction=*/true, /*animate=*/false, doCounter, /*doUseCosts=*/false, 1,
                    1, {}, {}, Bind(mage, [&results](Ref<ActionResults> r) { results = r; }), {});
        ASSERT_TRUE(results);
        List<Ref<Combatant>> counter;
        results->GetCounter(counter);
        EXPECT_EQ(counter.Count(), counters) << counterable << doCounter;
        if (counters > 0) {
            EXPECT_EQ(counter[0], target);
        }
    }
}

}  // namespace
}  // namespace QarnFramework
