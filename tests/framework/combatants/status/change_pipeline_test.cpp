/*
 * Follows a change of a status value from its definition to the combatant and to what the player
 * is shown. Amounts are scaled by attributes, defence and rounding, then met by barriers and
 * bounds; previews, texts, costs, rewards, bonuses and level developments have to agree with that.
 * Tests on the project fixture adjust the settings lists, start the project, spawn combatants and
 * compare exact values, and the expected numbers rest on a health of 100, a shield of 30 and a
 * strength of 10. Settings stay shared after the start, so a change to one reaches the combatants
 * that use it. The last group of tests works on development records without a project.
 */
#include "framework/combatants/status/change_pipeline_test.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/status_value_distribution.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status/value_change.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Counts the block texts that the battle shows, and how many of them had no object to appear at.
class BlockTextWatch : public BattleAccessHandler {
    QARN_DECLARE(BlockTextWatch);

public:
    // The counters are static, so a test can read them without reaching the handler that the game
    // uses. They keep their values from one test to the next, and a test that reads them sets them
    // to 0 first.
    static inline int shown = 0;
    static inline int withoutTarget = 0;

    void ShowBlockFlyingText(const std::string&, Ref<Combatant>, Ref<WorldObject> targetObject,
                             Ref<IContentSimple>) override {
        ++shown;
        withoutTarget += targetObject.IsNull() ? 1 : 0;
    }
};

QARN_CLASS(BlockTextWatch, BattleAccessHandler) {}

/// A game that watches the battle's block texts.
class BlockTextWatchAccess : public AccessHandler {
    QARN_DECLARE(BlockTextWatchAccess);

public:
    // The battle handler is replaced in the constructor, so making this object is enough for the
    // watch to be in place when the game settings are loaded.
    BlockTextWatchAccess() { battleAccess = Make<BlockTextWatch>(); }
};

QARN_CLASS(BlockTextWatchAccess, AccessHandler) {}

namespace {

TEST_F(ChangePipelineTest, APreviewShowsWhatFireDoesToAShieldedDefendingWeakTarget) {
    // The weakness is set before the project starts, as are the other changes to the fixture's
    // lists, because StartProject works from them.
    FireTakes(0, 150.0f);
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    target->Battle()->SetDefending(true);
    auto fire = Make<StatusChange>();
    fire->consume.Add(FireChange(SimpleOperator::Sub, kHealth, 60, AttributeCalculationType::Continuously));

    // 60 fire on a weakness of 150 % is 90, halved by the defence to 45; the shield's 30 go first.
    auto preview = Make<StatusValueChangeInformation>();
    for (int id = 0; id < preview->minValue.Count(); ++id) {
        // Both ends start from the target's present values, so after GetChangeInfo the lists can
        // be compared with the real values and not with differences.
        preview->minValue[id] = preview->maxValue[id] = Value(target, id);
    }
    // The preview is asked for before Use, while the target is still untouched. The 45 points of
    // damage empty the shield of 30 and leave 15 for the health, which goes from 100 to 85.
    EXPECT_TRUE(fire->GetChangeInfo(preview, user, target, {}, {}));
    fire->Use(user, target, {}, 1.0f, 1.0f, {}, {}, /*isCritical=*/false, {}, {}, {});

    EXPECT_EQ(Value(target, kShield), 0);
    EXPECT_EQ(Value(target, kHealth), 85);
    for (int id : {kHealth, kShield}) {
        EXPECT_EQ(preview->minValue[id], Value(target, id)) << values[id]->GetName();
        EXPECT_EQ(preview->maxValue[id], Value(target, id)) << values[id]->GetName();
    }
}

TEST_F(ChangePipelineTest, AttributeValuesCombineByTheirCalculation) {
    // The second element has to be in the list before FireTakes(1, ...) can refer to it by its
    // index.
    attackAttributes.Add(Element("Second element"));
    FireTakes(0, 150.0f);
    FireTakes(1, 50.0f);
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    struct Case {
        AttributeCalculationType type;
        int count, amount;
    };
    // With factors of 150 % and 50 % on 100 points, Continuously multiplies them in turn, 100 x
    // 1.5 x 0.5 = 75. PerAttribute adds the results, 150 + 50 = 200, and PerAttributeDivided
    // halves that sum to 100. Highest and Lowest pick 150 and 50. With no attribute at all the
    // amount stays 100, so an empty list neither removes the damage nor divides by zero.
    for (auto [type, count, amount] :
         {Case{AttributeCalculationType::Continuously, 2, 75}, Case{AttributeCalculationType::PerAttribute, 2, 200},
          Case{AttributeCalculationType::PerAttributeDivided, 2, 100}, Case{AttributeCalculationType::Highest, 2, 150},
          Case{AttributeCalculationType::Lowest, 2, 50}, Case{AttributeCalculationType::Highest, 0, 100},
          Case{AttributeCalculationType::PerAttribute, 0, 100}}) {
        EXPECT_EQ(Amount(FireChange(SimpleOperator::Sub, kHealth, 100, type, count), user, target), amount)
            << static_cast<int>(type) << " over " << count;
    }
    // A heal is not scaled by the attributes.
    EXPECT_EQ(
        Amount(FireChange(SimpleOperator::Add, kHealth, 100, AttributeCalculationType::Continuously, 2), user, target),
        100);
}

TEST_F(ChangePipelineTest, AmountsAreRoundedAsAskedAndThenTruncated) {
    StartProject();
    auto combatant = Spawn();
    struct Case {
        int value;
        float efficiency;
        Rounding rounding;
        int amount;
    };
    // Round takes halves to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    // Without rounding the fraction is cut toward zero, so 7.9 gives 7 and -7.9 gives -7. Ceil
    // lifts 7.1 to 8 before the cut, and Floor brings 7.9 down to 7.
    for (auto [value, efficiency, rounding, amount] :
         {Case{5, 0.5f, Rounding::Round, 2}, Case{7, 0.5f, Rounding::Round, 4}, Case{-5, 0.5f, Rounding::Round, -2},
          Case{79, 0.1f, Rounding::None, 7}, Case{-79, 0.1f, Rounding::None, -7}, Case{71, 0.1f, Rounding::Ceil, 8},
          Case{79, 0.1f, Rounding::Floor, 7}}) {
        auto change = Change(SimpleOperator::Add, kStrength, value);
        change->efficiency = efficiency;
        change->rounding = rounding;
        EXPECT_EQ(Amount(change, combatant, combatant), amount) << value << " x " << efficiency;
    }
}

TEST_F(ChangePipelineTest, DefendingHalvesDamageButNotHealing) {
    StartProject();
    auto combatant = Spawn();
    combatant->Battle()->SetDefending(true);
    EXPECT_EQ(Amount(Change(SimpleOperator::Sub, kHealth, 40), combatant, combatant), 20);
    // The sign of the result decides what counts as damage, not the operator: adding -40 is halved
    // like subtracting 40.
    EXPECT_EQ(Amount(Change(SimpleOperator::Add, kHealth, -40), combatant, combatant), -20);
    EXPECT_EQ(Amount(Change(SimpleOperator::Add, kHealth, 40), combatant, combatant), 40);
    auto ignoring = Change(SimpleOperator::Sub, kHealth, 40);
    ignoring->ignoreDefend = true;
    EXPECT_EQ(Amount(ignoring, combatant, combatant), 40);
}

TEST_F(ChangePipelineTest, BarriersTakeTheirShareOfADecreaseFirst) {
    StartProject();
    auto health = Qarn::StatusValues()->Get(kHealth);
    struct Case {
        bool fullConsume;
        float share;
        int change, health, shield;
    };
    // Health starts at 100 and shield at 30. A share of 100 % of 40 empties the shield and passes
    // 10 on, unless fullConsume lets the last shield points swallow the rest. A share of 50 %
    // sends 20 to each. A share of 150 % is held to the change itself, so 20 points cost the
    // shield 20 and not 30. A share of 0 leaves the shield alone, and an increase doesn't touch
    // it.
    for (auto [fullConsume, share, change, left, shield] :
         {Case{false, 100.0f, -40, 90, 0}, Case{true, 100.0f, -40, 100, 0}, Case{false, 50.0f, -40, 80, 10},
          Case{false, 150.0f, -20, 100, 10}, Case{false, 0.0f, -20, 80, 30}, Case{false, 100.0f, 20, 100, 30}}) {
        // The barrier is replaced in the shared setting, and each case spawns a new combatant
        // because the previous one has already lost points.
        health->barrier = {Barrier(kShield, fullConsume)};
        health->barrier[0]->consumedDamage = Make<FloatValue>(share);
        auto combatant = Spawn();
        Add(combatant, kHealth, change);
        EXPECT_EQ(Value(combatant, kHealth), left) << share << " % of " << change << ", full " << fullConsume;
        EXPECT_EQ(Value(combatant, kShield), shield) << share << " % of " << change << ", full " << fullConsume;
    }
}

TEST_F(ChangePipelineTest, ABarrierShareThatRoundsToNothingStillReachesTheBarrier) {
    values[kHealth]->barrier[0]->consumedDamage = Make<FloatValue>(10.0f);
    StartProject();
    auto combatant = Spawn();
    static int shieldNotices;
    // The handler below captures nothing, so it counts in a static variable, which has to be reset
    // in case the test runs again in the same process.
    shieldNotices = 0;
    combatant->Status()->Get(kShield)->Notification() +=
        [](Ref<Combatant>, int, int change, StatusValueNotificationType type, bool, bool,
           Ref<StatusValueChangeSource>) {
            EXPECT_EQ(change, 0);
            EXPECT_EQ(type, StatusValueNotificationType::NormalAdd);
            ++shieldNotices;
        };
    // 10 % of 5 is 0.5, which the barrier truncates to 0.
    Add(combatant, kHealth, -5);
    // The barrier is told of a change of 0 and keeps its 30 points. As it took nothing, all 5
    // points reach the health.
    EXPECT_EQ(shieldNotices, 1);
    EXPECT_EQ(Value(combatant, kShield), 30);
    EXPECT_EQ(Value(combatant, kHealth), 95);
}

TEST_F(ChangePipelineTest, SettingAValueLetsTheBarriersTakeTheirShare) {
    StartProject();
    auto combatant = Spawn();
    // Setting 50 on a health of 100 is treated as a loss of 50. The shield takes 30 of it, so the
    // health ends at 80 and not at the value that was asked for.
    combatant->Status()->Get(kHealth)->SetValueAccess(50, false, /*ignoreBarrier=*/false, false, false, {});
    EXPECT_EQ(Value(combatant, kShield), 0);
    EXPECT_EQ(Value(combatant, kHealth), 80);
}

TEST_F(ChangePipelineTest, AddingToALargeValueSaturatesInsteadOfWrapping) {
    StartProject();
    auto combatant = Spawn();
    auto strength = combatant->Status()->Get(kStrength);
    // With 10 points of room left, a plain int addition of 100 would overflow, which is undefined
    // in C++. The sum has to stop at kMaxInt.
    strength->Set(kMaxInt - 10, kMaxInt - 10);
    Add(combatant, kStrength, 100);
    EXPECT_EQ(strength->GetValue(), kMaxInt);
}

TEST_F(ChangePipelineTest, LoopingBarriersAndMaximumsEndInsteadOfRecursing) {
    // Health already has the shield as its barrier, so this closes a ring of two. The two values
    // added next have the ids 5 and 6 and name each other, which makes a second ring.
    values[kShield]->barrier.Add(Barrier(kHealth, /*fullConsume=*/false));
    values.Add(Consumable("Left", 6, StatusValueDeathType::None));
    values.Add(Consumable("Right", 5, StatusValueDeathType::None));
    StartProject();
    auto combatant = Spawn();

    // Each value of the ring counts once: 100 health and 30 shield.
    EXPECT_EQ(combatant->Status()->Get(kHealth)->GetConsumePotential(), 130);
    Add(combatant, kHealth, -40);
    // Only the sum is checked, 130 - 40 = 90, since the test leaves open how the ring divides the
    // loss.
    EXPECT_EQ(Value(combatant, kShield) + Value(combatant, kHealth), 90);
    EXPECT_EQ(combatant->Status()->Get(5)->GetMinValue(), 0);
}

TEST_F(ChangePipelineTest, ABlockedChangeWithoutASourceStillShowsTheBlockText) {
    auto settings = Make<GameSettings>();
    // The watch has to be part of the game settings before the project starts.
    settings->accessHandler = Make<BlockTextWatchAccess>();
    SetData(SettingsKind::GameSettings, settings);
    StartProject();
    BlockTextWatch::shown = 0;
    BlockTextWatch::withoutTarget = 0;
    auto strength = Spawn()->Status()->Get(kStrength);

    // The last argument is an empty source, so there is no object to name as the target. The text
    // still has to be asked for once, with a null object, and the second call shows that
    // showFlyingText false suppresses it.
    strength->ShowNotifications(StatusValueNotificationType::Blocked, 0, /*showFlyingText=*/true, false, {});
    EXPECT_EQ(BlockTextWatch::shown, 1);
    EXPECT_EQ(BlockTextWatch::withoutTarget, 1);
    strength->ShowNotifications(StatusValueNotificationType::Blocked, 0, /*showFlyingText=*/false, false, {});
    EXPECT_EQ(BlockTextWatch::shown, 1);
}

TEST_F(ChangePipelineTest, ABlockShowsItsTextUnlessTheTargetOrTheChangeTurnsItOff) {
    auto settings = Make<GameSettings>();
    settings->accessHandler = Make<BlockTextWatchAccess>();
    SetData(SettingsKind::GameSettings, settings);
    StartProject();
    Qarn::BattleSettings()->blockChance = Make<FloatValue>(100.0f);
    struct Case {
        bool whole, showFlyingText, targetTurnsOff;
        int shown;
    };
    for (auto [whole, showFlyingText, targetTurnsOff, shown] : {
             Case{true, true, false, 1},
             // The whole change shows its block whatever its value changes say.
             Case{true, false, false, 1},
             Case{true, true, true, 0},
             Case{false, true, false, 1},
             Case{false, false, false, 0},
             Case{false, true, true, 0},
         }) {
        BlockTextWatch::shown = 0;
        auto user = Spawn();
        auto target = Spawn();
        target->Setting()->blockFlyingTextsBlocking = targetTurnsOff;
        auto blow = Change(SimpleOperator::Sub, kStrength, 4);
        blow->showFlyingText = showFlyingText;
        // Exactly one level can be blocked in each case, either the whole status change or the
        // single value change, so the text can be traced to that level.
        blow->blockable = !whole;
        auto status = Make<StatusChange>();
        status->blockable = whole;
        status->consume = {blow};
        // The draw of 0.5 lies within the block chance of 100, so the block succeeds and the
        // strength stays 10 in each case, whether a text appears or not.
        Engine::Random::Inject({0.5f});
        status->Use(user, target, {}, 1.0f, 1.0f, {}, {}, /*isCritical=*/false, {}, {}, {});
        EXPECT_EQ(Value(target, kStrength), 10) << whole << showFlyingText << targetTurnsOff;
        EXPECT_EQ(BlockTextWatch::shown, shown) << whole << showFlyingText << targetTurnsOff;
        // The setting belongs to the kind and not to this one target, so the flag is put back
        // after the case.
        target->Setting()->blockFlyingTextsBlocking = false;
    }
}

TEST_F(ChangePipelineTest, UseCostsRefuseOnlyWhatTheUserCannotPay) {
    StartProject();
    auto user = Spawn();
    user->Status()->Get(kStrength)->Set(9, 9);
    struct Case {
        SimpleOperator op;
        int amount;
        bool exceed, allowed;
    };
    // With a strength of 9, a cost of 10 is refused whether it is written as Sub 10 or Add -10.
    // Paying exactly 9 is allowed, so a value may drop to 0. exceedUseCost lifts the limit, and a
    // Set to 100 takes nothing that the user lacks.
    for (auto [op, amount, exceed, allowed] :
         {Case{SimpleOperator::Sub, 10, false, false}, Case{SimpleOperator::Add, -10, false, false},
          Case{SimpleOperator::Add, -9, false, true}, Case{SimpleOperator::Sub, 10, true, true},
          Case{SimpleOperator::Set, 100, false, true}}) {
        auto cost = Make<StatusChange>();
        cost->consume.Add(Change(op, kStrength, amount));
        cost->consume[0]->exceedUseCost = exceed;
        EXPECT_EQ(cost->CanUse(user, {}, {}), allowed) << static_cast<int>(op) << " " << amount;
    }
}

// A timed change collects fractions until they make a whole point. One change object serves
// several combatants, so the remainder has to be kept for each of them.
TEST_F(ChangePipelineTest, TimedChangesApplyWholePointsAndKeepEachCombatantsRemainder) {
    StartProject();
    auto first = Spawn();
    auto second = Spawn();
    // A full value is left alone, so both start one below their maximum.
    for (auto combatant : {first, second}) {
        combatant->Status()->Get(kHealth)->SetValueAccess(99, false, /*ignoreBarrier=*/true, false, false, {});
    }
    auto drain = Make<StatusTimeChange>();
    drain->statusID = kHealth;
    drain->ignoreBarrier = true;
    drain->value = Make<FloatValue>(-2.5f);
    List<int> firstValues;
    // Each tick is worth 2.5 x 0.1 = 0.25 points, so a point is lost on the fourth and on the
    // eighth tick. The same object ticks both combatants in turn; a shared remainder would have
    // filled up twice as fast and taken the points at the wrong ticks.
    for (int frame = 0; frame < 8; ++frame) {
        drain->Tick(0.1f, first);
        drain->Tick(0.1f, second);
        firstValues.Add(Value(first, kHealth));
    }
    EXPECT_EQ(firstValues, (List<int>{99, 99, 99, 98, 98, 98, 98, 97}));
    EXPECT_EQ(Value(second, kHealth), 97);

    auto perSecond = Make<StatusTimeChange>();
    perSecond->statusID = kStrength;
    perSecond->forcePerSecond = true;
    perSecond->value = Make<FloatValue>(2.5f);
    List<int> strength;
    // With forcePerSecond the value comes once a second and not in slices. Nothing has happened
    // after 0.9 seconds (index 8). At one second 2.5 gives 2 and leaves 0.5, and at two seconds
    // 2.5 + 0.5 gives 3, so the strength goes 10, 12, 15.
    for (int frame = 0; frame < 20; ++frame) {
        perSecond->Tick(0.1f, first);
        strength.Add(Value(first, kStrength));
    }
    EXPECT_EQ(strength[8], 10);
    EXPECT_EQ(strength[9], 12);
    EXPECT_EQ(strength[19], 15);
}

TEST_F(ChangePipelineTest, UseCostTextsListEachValueChange) {
    StartProject();
    auto user = Spawn();
    auto cost = Make<StatusChange>();
    cost->consume.Add(Change(SimpleOperator::Sub, kStrength, 10));
    cost->consume.Add(Change(SimpleOperator::Sub, kStrength, 5));
    EXPECT_EQ(cost->GetItemCostText(user, {}, 0.0f, {}, {}), "Strength 10 Strength 5");

    auto ranged = Make<StatusChange>();
    ranged->consume.Add(Change(SimpleOperator::Sub, kStrength, 0));
    ranged->consume[0]->valueOrigin = ValueOrigin::Random;
    ranged->consume[0]->randomMin = 5;
    // The upper end of the random range is exclusive, so a range of 5 to 10 is shown as 5 ~ 9.
    ranged->consume[0]->randomMax = 10;
    EXPECT_EQ(ranged->GetItemCostText(user, {}, 0.0f, {}, {}), "Strength 5 ~ 9");
}

TEST_F(ChangePipelineTest, AnOlderChangeKeepsItsSoundSettingsAtItsOwnLevel) {
    StartProject();
    auto older = Make<DataObject>();
    // The older layout had these two keys directly on the change. SetData has to move them into
    // audioSetting, and data without the keys leaves useSoundType off.
    older->Set("useSoundType", true);
    older->Set("soundTypeID", 3);
    auto change = Make<StatusChange>();
    change->SetData(older);
    EXPECT_TRUE(change->audioSetting->useSoundType);
    EXPECT_EQ(change->audioSetting->soundTypeID, 3);

    auto current = Make<StatusChange>();
    current->SetData(Make<DataObject>());
    EXPECT_FALSE(current->audioSetting->useSoundType);
}

TEST_F(ChangePipelineTest, FlatAndPercentBonusesAddUpOnTheBaseValue) {
    startValues[kStrength] = 100;
    auto strength = Make<StatusValueBonus>();
    strength->statusID = kStrength;
    strength->bonus = 10;
    strength->bonusPercent = 50.0f;
    auto custom = Make<StatusBonusSetting>();
    custom->statusBonus.Add(strength);
    auto bonus = Make<BonusSettings>();
    bonus->useCustomBonus = true;
    bonus->custom = custom;
    // The bonus is written into the data of the kind before the start, so a combatant has it from
    // the moment it is spawned.
    kind->Set("bonus", bonus->GetData());
    StartProject();
    auto combatant = Spawn();
    // 10 flat, then 50 % of the base and the flat bonus together.
    EXPECT_EQ(Value(combatant, kStrength), 165);
    // Bonuses raise only the value that is read; the base stays at its 100.
    EXPECT_EQ(combatant->Status()->Get(kStrength)->GetBaseValue(), 100);
}

TEST_F(ChangePipelineTest, ASavedValueComesBackAndTakesTheDefinitionItNames) {
    StartProject();
    auto combatant = Spawn();
    auto strength = combatant->Status()->Get(kStrength);
    strength->Set(40, 45);
    auto data = strength->SaveGame();
    auto other = combatant->Status()->Get(kShieldMax);
    // The data goes into the slot of a different value on purpose. The saved ID wins: the slot
    // takes over the strength's definition along with its base of 40 and value of 45. The
    // displayed value is 45 at once, without counting up to it.
    other->LoadGame(data);
    EXPECT_EQ(other->RealID(), kStrength);
    EXPECT_EQ(other->Setting(), Qarn::StatusValues()->Get(kStrength));
    EXPECT_EQ(other->GetBaseValue(), 40);
    EXPECT_EQ(other->GetValue(), 45);
    EXPECT_EQ(other->GetDisplayValue(), 45);
}

TEST_F(ChangePipelineTest, BonusTextsListTheVisibleValuesThatHaveABonus) {
    values[kHealthMax]->hidden = true;
    StartProject();
    auto sheet = Make<StatusPreviewInformation>(Spawn());
    auto display = Make<StatusValueBonusDisplay>();
    display->infoText = PerLanguage("Bonus: ");
    // With no bonus to list, the text is empty and even the "Bonus: " in front is left out.
    EXPECT_EQ(display->GetValueText(sheet), "");
    sheet->statusValue[kHealthMax] = 7;
    sheet->statusValue[kStrength] = 5;
    sheet->statusValue[kShieldMax] = -3;
    // The 7 on the hidden value is skipped. The others follow in the order of their ids, and a
    // negative bonus brings its own sign while a positive one gets a plus.
    EXPECT_EQ(display->GetValueText(sheet), "Bonus: Shield max -3\nStrength +5");
    sheet->statusValuePercentAdd[kStrength] = 50.0f;
    sheet->statusValuePercentMultiply[kStrength] = 2.0f;
    // The added percent and the multiplied factor combine as (1 + 0.5) x 2 = 3. The text shows
    // what that adds to the plain value, which is 200 %.
    EXPECT_FLOAT_EQ(sheet->GetTotalStatusValueModifier(kStrength), 3.0f);
    EXPECT_EQ(display->GetPercentText(sheet), "Bonus: Strength +200");
}

TEST_F(ChangePipelineTest, APreviewMadeFromABonusSheetWorksOnTheSheetsOwnAttributeLists) {
    StartProject();
    auto combatant = Spawn();
    auto sheet = Make<StatusPreviewInformation>(combatant);
    combatant->Status()->GetStatusChanges(sheet);
    // The preview refers to the attribute lists of the sheet and does not copy them. The writes
    // below therefore go both ways, and code that changes a preview's lists changes the sheet as
    // well.
    auto preview = combatant->Status()->GetPreviewChanges(sheet);
    ASSERT_TRUE(preview);

    auto fire = Make<AttributeChange>(2);
    fire->bonus[0] = 25.0f;
    (*sheet->atkAttr)[0] = fire;
    sheet->defIDs->Add(1);
    EXPECT_EQ((*preview->atkAttr)[0], fire) << "an entry set on the sheet is the preview's";
    EXPECT_EQ(preview->defIDs->Count(), sheet->defIDs->Count());
    EXPECT_EQ(preview->defIDs->Last(), 1);

    preview->defAttr->Add(Make<AttributeChange>(1));
    EXPECT_EQ(sheet->defAttr->Count(), preview->defAttr->Count()) << "and what the preview adds is the sheet's";
}

TEST_F(ChangePipelineTest, ChangeTextsShowTheDifferenceThatTheBoundsLeave) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    // An empty shield takes no share of the damage, so the difference checked below comes from the
    // lower bound of the health alone.
    target->Status()->Get(kShield)->Set(0, 0);
    target->Status()->Get(kHealth)->SetValueAccess(20, false, /*ignoreBarrier=*/true, false, false, {});
    auto damage = Make<StatusChange>();
    damage->consume.Add(Change(SimpleOperator::Sub, kHealth, 30));
    // The reference starts out null, and GetStatusChange is expected to fill it.
    Ref<StatusValueChangeInformation> info;
    std::optional<List<int>> applied;
    std::optional<List<int>> removed;
    StatusChangeInformation::GetStatusChange(damage, info, applied, removed, user, target, {});
    ASSERT_TRUE(info);
    // Of the 30 points only 20 can be taken from a health of 20, so both ends of the range hold
    // -20. Here the lists hold differences and not resulting values.
    EXPECT_EQ(info->minValue[kHealth], -20);
    EXPECT_EQ(info->maxValue[kHealth], -20);

    auto display = Make<StatusValueChangeDisplay>();
    EXPECT_EQ(display->GetValueText(target, info, /*isBestiary=*/false), "Health -20");
    // The absolute form drops the minus sign, and the custom text puts in the name, the amount and
    // the new value, which is 0.
    display->negativeChangeAbsolute = true;
    display->negativeChange = PerLanguage("%n %v to %new");
    EXPECT_EQ(display->GetValueText(target, info, /*isBestiary=*/false), "Health 20 to 0");
}

TEST_F(ChangePipelineTest, DistributionPointsComeFromTheirSourceAndAreTakenFromIt) {
    StartProject();
    auto combatant = Spawn();
    auto points = Make<StatusValueDistributionPoints>();
    points->statusID = kStrength;
    EXPECT_EQ(points->GetAvailablePoints(combatant), 10);
    // Taking 4 of the 10 points leaves 6. A request for 0 points, or one with consume off, changes
    // nothing after that.
    points->ConsumePoints(4, combatant);
    EXPECT_EQ(Value(combatant, kStrength), 6);
    points->ConsumePoints(0, combatant);
    points->consume = false;
    points->ConsumePoints(4, combatant);
    EXPECT_EQ(Value(combatant, kStrength), 6);

    points->type = StatusValueDistributionPointsType::Value;
    // A fixed source offers whole points only, so 7.9 counts as 7. Consuming from it leaves the
    // strength alone, even with consume on.
    points->value = Make<FloatValue>(7.9f);
    points->consume = true;
    EXPECT_EQ(points->GetAvailablePoints(combatant), 7);
    points->ConsumePoints(4, combatant);
    EXPECT_EQ(Value(combatant, kStrength), 6);
}

TEST_F(ChangePipelineTest, ANormalValueRewardRaisesTheBaseAndTheValueWhenItsChancePasses) {
    StartProject();
    auto combatant = Spawn();
    auto reward = Make<NormalStatusValueReward>();
    reward->statusID = kStrength;
    // The fraction is cut, so 5.7 adds 5, to the base as well as to the value.
    reward->rewardValue = Make<FloatValue>(5.7f);
    reward->AddValue(combatant);
    EXPECT_EQ(combatant->Status()->Get(kStrength)->GetBaseValue(), 15);
    EXPECT_EQ(Value(combatant, kStrength), 15);

    // A chance left at its default never passes.
    reward->useChance = true;
    reward->AddValue(combatant);
    EXPECT_EQ(Value(combatant, kStrength), 15);

    reward->useChance = false;
    // Health is a consumable value and not a normal one, and its 100 points stay as they are.
    reward->statusID = kHealth;
    reward->AddValue(combatant);
    EXPECT_EQ(Value(combatant, kHealth), 100);
}

// A reward for the whole group gives each member its own reward value, one draw each in the order of the group, or,
// split, one share of the rewarded combatant's value, drawn once, whoever the members are.
TEST_F(ChangePipelineTest, AWholeGroupRewardDrawsForEachMemberOrSharesOneDraw) {
    struct Case {
        const char* what;
        bool split;
        bool onlyBattleGroup;
        // How many others join the rewarded combatant's group, and whether it is a member itself.
        int others;
        bool rewardedIsMember;
        bool secondIsDead;
        List<float> draws;
        // What each member gains, in the order of the group (or of its battle group).
        List<int> gained;
        int drawCount;
    };
    const Case cases[] = {
        {"own values", false, false, 2, true, false, {0.1f, 0.2f, 0.3f}, {10, 20, 30}, 3},
        {"a third of 31 each", true, false, 2, true, false, {0.31f}, {10, 10, 10}, 1},
        // A member is a member, dead or alive.
        {"own values, one dead", false, false, 2, true, true, {0.1f, 0.2f, 0.3f}, {10, 20, 30}, 3},
        {"a third of 31, one dead", true, false, 2, true, true, {0.31f}, {10, 10, 10}, 1},
        {"a group of one", false, false, 0, true, false, {0.42f}, {42}, 1},
        {"a group of one, split", true, false, 0, true, false, {0.42f}, {42}, 1},
        // The rewarded combatant's value is shared even where it is not a member: 50 between two.
        {"shared by the others", true, false, 2, false, false, {0.5f}, {25, 25}, 1},
        {"the others' own values", false, false, 2, false, false, {0.3f, 0.7f}, {30, 70}, 2},
        // Only the battle group: the first two of three, a share of 61 each, truncated.
        {"the battle group, split", true, true, 2, true, false, {0.61f}, {30, 30}, 1},
        {"the battle group", false, true, 2, true, false, {0.6f, 0.9f}, {60, 90}, 2},
    };
    StartProject();
    for (const auto& c : cases) {
        auto rewarded = Spawn();
        auto group = rewarded->Group();
        List<Ref<Combatant>> members;
        // Where the rewarded combatant is no member, its group is still the one rewarded; it is
        // then made up of the others alone.
        if (c.rewardedIsMember) {
            members.Add(rewarded);
        }
        for (int index = 0; index < c.others; ++index) {
            auto other = Spawn();
            members.Add(other);
        }
        for (auto member : members) {
            // The order of joining is the order in which members are expected to use up the draws.
            group->Join(member, /*showNotification=*/false, /*showConsole=*/false);
        }
        ASSERT_EQ(group->GetGroup().Count(), members.Count()) << c.what;
        if (c.secondIsDead) {
            members[1]->Status()->HasDied();
            ASSERT_TRUE(members[1]->Status()->IsDead()) << c.what;
        }
        if (c.onlyBattleGroup) {
            // Two members are put into the battle group, so with two others the third stays out
            // and must gain nothing.
            group->SetBattleGroup({members[0], members[1]}, /*enterBattle=*/false);
            ASSERT_EQ(group->GetBattle().Count(), 2) << c.what;
        }
        auto reward = Make<NormalStatusValueReward>();
        reward->statusID = kStrength;
        reward->wholeGroup = true;
        reward->split = c.split;
        reward->onlyBattleGroup = c.onlyBattleGroup;
        reward->rewardValue = Make<FloatValue>();
        reward->rewardValue->type = NumberValueType::Random;
        reward->rewardValue->value = 0;
        // The range of 0 to 100 turns a draw into points directly: 0.31 is 31, which split by
        // three gives each member 10, with the remainder dropped.
        reward->rewardValue->value2 = 100;
        List<int> before;
        for (auto member : members) {
            before.Add(Value(member, kStrength));
        }
        for (float draw : c.draws) {
            Draws({draw});
        }
        // The counter is read after the members are spawned and just before the reward, so only
        // the reward's own draws are counted. Split rewards draw once, others once for each
        // member.
        const int drawn = Engine::Random::DrawCount();
        reward->AddValue(rewarded);
        EXPECT_EQ(Engine::Random::DrawCount() - drawn, c.drawCount) << c.what;
        List<int> got;
        const List<Ref<Combatant>> given = c.onlyBattleGroup ? group->GetBattle() : group->GetGroup();
        for (auto member : given) {
            // The values from before are stored in the order of members, so each one is found by
            // the member's index there and not by its place in the list being walked.
            got.Add(Value(member, kStrength) - before[members.IndexOf(member)]);
        }
        EXPECT_EQ(got, c.gained) << c.what;
        if (c.onlyBattleGroup) {
            EXPECT_EQ(Value(members[2], kStrength), before[2]) << c.what << ": the member out of the battle group";
        }
    }
    // A fixed reward of 10 split among three gives each 3.
    auto leader = Spawn();
    auto group = leader->Group();
    for (auto member : List<Ref<Combatant>>{leader, Spawn(), Spawn()}) {
        group->Join(member, /*showNotification=*/false, /*showConsole=*/false);
    }
    auto reward = Make<NormalStatusValueReward>();
    reward->statusID = kStrength;
    reward->wholeGroup = true;
    reward->split = true;
    reward->rewardValue = Make<FloatValue>(10.0f);
    const int first = Value(leader, kStrength);
    reward->AddValue(leader);
    // 10 / 3 leaves a remainder of 1, which is given to nobody.
    EXPECT_EQ(Value(leader, kStrength), first + 3);
}

// The kind of combatant's bonuses as the status sums them up: flat amounts, then every percent of a value as one factor
// on the base value and the flat amounts together, its share truncated toward zero.
TEST_F(ChangePipelineTest, APercentBonusWorksOnTheBaseAndTheFlatBonusAsOneFactor) {
    struct Bonus {
        int flat;
        float percent;
        bool multiply;
    };
    struct Case {
        const char* what;
        int statusID;
        List<Bonus> bonuses;
        int sheet;
    };
    StartProject();
    auto combatant = Spawn();
    // Most health cases start from a base of 100. Two multiplied bonuses of 10 % compound, 1.1 x
    // 1.1 = 1.21, which gives 21, and so does one added with one multiplied. Two added ones make
    // 1.2 and give 20.
    const Case cases[] = {
        // 10 + 0.5 x (100 + 10).
        {"+10 and +50 %", kHealthMax, {{10, 50.0f, false}}, 65},
        {"two times 10 % multiplied", kHealthMax, {{0, 10.0f, true}, {0, 10.0f, true}}, 21},
        {"10 % added and 10 % multiplied", kHealthMax, {{0, 10.0f, false}, {0, 10.0f, true}}, 21},
        {"two times 10 % added", kHealthMax, {{0, 10.0f, false}, {0, 10.0f, false}}, 20},
        {"-25 %", kHealthMax, {{0, -25.0f, false}}, -25},
        // 1.5 and -1.5 of a strength of 10.
        {"+15 % of 10", kStrength, {{0, 15.0f, false}}, 1},
        {"-15 % of 10", kStrength, {{0, -15.0f, false}}, -1},
        {"a flat bonus alone", kStrength, {{4, 0.0f, false}}, 4},
    };
    auto setting = Qarn::Combatants()->Get(0);
    for (const auto& [what, statusID, bonuses, sheet] : cases) {
        auto custom = Make<StatusBonusSetting>();
        for (const auto& [flat, percent, multiply] : bonuses) {
            auto bonus = Make<StatusValueBonus>();
            bonus->statusID = statusID;
            bonus->bonus = flat;
            bonus->bonusPercent = percent;
            bonus->percentMultiply = multiply;
            custom->statusBonus.Add(bonus);
        }
        setting->bonus->useCustomBonus = true;
        // The setting is read when the bonuses are summed, so one combatant serves all cases
        // although its kind's bonus is replaced each time.
        setting->bonus->custom = custom;
        // A new sheet keeps the sums of the previous case out. It holds what the bonuses add, not
        // the resulting value.
        auto info = Make<StatusPreviewInformation>(combatant);
        combatant->Status()->GetStatusChanges(info);
        EXPECT_EQ(info->statusValue[statusID], sheet) << what;
    }
}

TEST_F(ChangePipelineTest, AChangeModifierRaisesTheSidesItsTypeNames) {
    struct Case {
        ChangeBlock type;
        float positive, negative;
    };
    StartProject();
    auto combatant = Spawn();
    // 100 stands for an unchanged effect. A bonus of 20 percent makes it 120 on the side that the
    // type names, on both sides for All and on neither for None.
    const Case cases[] = {
        {ChangeBlock::Positive, 120.0f, 100.0f},
        {ChangeBlock::Negative, 100.0f, 120.0f},
        {ChangeBlock::All, 120.0f, 120.0f},
        {ChangeBlock::None, 100.0f, 100.0f},
    };
    for (const auto& [type, positive, negative] : cases) {
        auto modifier = Make<StatusChangeModifier>();
        modifier->statusID = kHealth;
        modifier->bonusPercent = 20.0f;
        modifier->changeType = type;
        auto custom = Make<StatusBonusSetting>();
        custom->statusChangeModifier = {modifier};
        auto info = Make<StatusPreviewInformation>(combatant);
        custom->GetStatusBonus(info);
        EXPECT_FLOAT_EQ((*info->positiveChange)[kHealth], positive) << static_cast<int>(type);
        EXPECT_FLOAT_EQ((*info->negativeChange)[kHealth], negative) << static_cast<int>(type);
        EXPECT_FLOAT_EQ((*info->positiveChange)[kStrength], 100.0f) << "only its own value";
    }
}

TEST_F(ChangePipelineTest, ADifficultyBonusCountsOnlyInItsDifficultyUnlessItIsForAll) {
    auto named = Make<StatusBonusesSettings>();
    auto hard = Make<StatusBonus>("Hard");
    auto strength = Make<StatusValueBonus>();
    strength->statusID = kStrength;
    strength->bonus = 7;
    hard->setting->statusBonus = {strength};
    named->data = {hard};
    SetData(SettingsKind::StatusBonusesSettings, named);
    StartProject();
    auto combatant = Spawn();
    auto bonus = Make<DifficultyBonus>();
    bonus->bonusID = 0;
    bonus->difficulty = 1;
    auto settings = Make<BonusSettings>();
    settings->bonuses = {bonus};
    for (bool forOne : {true, false}) {
        // With useDifficulty off, the difficulty of 1 stored in the bonus is ignored and the 7
        // points count everywhere.
        bonus->useDifficulty = forOne;
        for (int difficulty : {0, 1}) {
            Qarn::Game()->SetDifficulty(difficulty);
            auto info = Make<StatusPreviewInformation>(combatant);
            settings->GetBonus(info);
            // The conditional operator binds weaker than ||, so the whole condition before the
            // question mark chooses between 7 and 0.
            const int expected = !forOne || difficulty == 1 ? 7 : 0;
            EXPECT_EQ(info->statusValue[kStrength], expected) << forOne << " " << difficulty;
            int flat = 0;
            // The same bonus is also asked for as a single value. Both ways have to apply the
            // difficulty alike, or a sheet and a status value would disagree.
            settings->GetStatusValueBonus(combatant, kStrength, flat);
            EXPECT_EQ(flat, expected) << forOne << " " << difficulty;
        }
    }
}

TEST_F(ChangePipelineTest, ALevelUpRaisesByTheDevelopmentAndRecordsTheFirstIncreaseOfALevel) {
    StartProject();
    auto combatant = Spawn();
    auto development = Make<StatusDevelopment>("Growth");
    development->usePercentCurve = true;
    // Going from level 1 to level 2 gains 50 - 30 = 20 percent points, the difference of two
    // entries and not the entry itself.
    development->percentLevelValue = {30, 50, 60};
    auto strength = development->statusValue[kStrength];
    strength->type = StatDevType::Percent;
    auto healthMax = development->statusValue[kHealthMax];
    healthMax->type = StatDevType::Curve;
    // The step from 100 to 94 is -6. The level-up uses its size, so the base rises from 100 to
    // 106.
    healthMax->levelValue = {100, 94, 90};

    // 10 % of the 20 points gained, and a falling curve still raises by its difference.
    development->IncreaseStatus(combatant, 2, /*isBaseLevelUp=*/true);
    EXPECT_EQ(Value(combatant, kStrength), 12);
    EXPECT_EQ(combatant->Status()->Get(kHealthMax)->GetBaseValue(), 106);
    int recorded = 0;
    ASSERT_TRUE(combatant->Status()->GetBaseDevelopmentAtLevel(recorded, 2, kStrength));
    EXPECT_EQ(recorded, 2);
    // The id -1 asks for the percent points themselves, and their record is the level's entry of
    // 50, not the gain of 20.
    ASSERT_TRUE(combatant->Status()->GetBaseDevelopmentAtLevel(recorded, 2, -1));
    EXPECT_EQ(recorded, 50);

    strength->percentValue = 50.0f;
    // Half of the 20 points now adds 10, from 12 to 22. Level 2 already has a record, so the first
    // increase of 2 stays recorded.
    development->IncreaseStatus(combatant, 2, /*isBaseLevelUp=*/true);
    EXPECT_EQ(Value(combatant, kStrength), 22);
    ASSERT_TRUE(combatant->Status()->GetBaseDevelopmentAtLevel(recorded, 2, kStrength));
    EXPECT_EQ(recorded, 2);
}

// A value at a level by its kind: a curve counts from the first level and gives 0 outside itself; a fixed value is the
// same at every level; a consumable value and an id past the development have none. Percent points without a curve
// start at their start value, and a percent value takes its share of them.
TEST_F(ChangePipelineTest, AValueAtALevelComesFromItsKindAndIsNothingOutsideIt) {
    StartProject();
    auto combatant = Spawn();
    auto development = Make<StatusDevelopment>("Growth");
    development->minLevel = 3;
    development->percentStartValue = 40;
    auto strength = development->statusValue[kStrength];
    strength->type = StatDevType::Curve;
    strength->levelValue = {5, 7, 9};
    auto shieldMax = development->statusValue[kShieldMax];
    shieldMax->type = StatDevType::Percent;
    shieldMax->percentValue = 25;
    shieldMax->percentRounding = Rounding::Ceil;
    struct Case {
        int statusID, level, value;
    };
    // The index into the curve is the level minus minLevel: level 3 reads entry 0, which is 5,
    // level 5 reads entry 2, which is 9, and levels 2 and 6 fall outside. The id -1 stands for the
    // percent points, here the start value of 40, and a quarter of them is 10.
    for (auto [statusID, level, value] :
         {Case{kStrength, 2, 0}, Case{kStrength, 3, 5}, Case{kStrength, 5, 9}, Case{kStrength, 6, 0},
          Case{kHealthMax, 1, 1}, Case{kHealthMax, 40, 1}, Case{kHealth, 3, 0}, Case{9, 3, 0}, Case{-1, 3, 40},
          Case{kShieldMax, 3, 10}}) {
        EXPECT_EQ(development->GetValueAtLevel(combatant, statusID, level, /*isBaseLevel=*/true), value)
            << statusID << " at " << level;
    }
    development->percentStartValue = 42;
    EXPECT_EQ(development->GetValueAtLevel(combatant, kShieldMax, 3, true), 11) << "10.5 rounded up";
    // Once the curve is in use, the start value of 42 no longer counts. The curve has one entry,
    // so level 4 already lies past its end.
    development->usePercentCurve = true;
    development->percentLevelValue = {12};
    EXPECT_EQ(development->GetValueAtLevel(combatant, -1, 3, true), 12);
    EXPECT_EQ(development->GetValueAtLevel(combatant, -1, 4, true), 0) << "past the curve";
}

// A share of percent points is rounded as asked, halves to the even neighbour, and then truncated toward zero.
TEST(LearnStatusValueTest, AShareOfPercentPointsIsRoundedAsAskedThenTruncated) {
    LearnStatusValue learn;
    learn.percentValue = 25;
    struct Case {
        int points;
        Rounding rounding;
        int share;
    };
    // A quarter of 10 is 2.5 and of 14 is 3.5, so Round gives 2 and 4. Below zero Floor moves away
    // from zero, -2.5 to -3, while Ceil and the plain cut both give -2.
    for (auto [points, rounding, share] :
         {Case{10, Rounding::None, 2}, Case{10, Rounding::Ceil, 3}, Case{10, Rounding::Floor, 2},
          Case{10, Rounding::Round, 2}, Case{14, Rounding::Round, 4}, Case{-10, Rounding::None, -2},
          Case{-10, Rounding::Floor, -3}, Case{-10, Rounding::Ceil, -2}, Case{-10, Rounding::Round, -2}}) {
        learn.percentRounding = rounding;
        EXPECT_EQ(learn.GetPercentValue(points), share) << points << " " << EnumName(rounding);
    }
}

// A level is held within the development's levels; a changed last level fits the curves, repeating their last entry
// or dropping entries from the end; curve entries are copied or removed only where they exist.
TEST(LearnStatusValueTest, LevelsAreHeldWithinTheDevelopmentAndCurvesFitItsLastLevel) {
    StatusDevelopment development;
    development.minLevel = 2;
    development.maxLevel = 5;
    for (auto [given, held] : {std::pair{1, 2}, std::pair{4, 4}, std::pair{9, 5}}) {
        int level = given;
        development.AdjustLevel(level);
        EXPECT_EQ(level, held) << given;
    }
    auto curve = Make<LearnStatusValue>();
    curve->type = StatDevType::Curve;
    curve->levelValue = {1, 3};
    auto fixed = Make<LearnStatusValue>();
    fixed->levelValue = {1, 3};
    development.statusValue = {curve, fixed};
    development.usePercentCurve = true;
    // Levels 2 to 5 make four levels, so four entries are right. The curve with two entries gets
    // its last one repeated twice, and this list of six loses its last two.
    development.percentLevelValue = {10, 20, 30, 40, 50, 60};
    development.MaxLevelChanged();
    EXPECT_EQ(curve->levelValue, (List<int>{1, 3, 3, 3}));
    EXPECT_EQ(fixed->levelValue, (List<int>{1, 3})) << "only curves are fitted";
    EXPECT_EQ(development.percentLevelValue, (List<int>{10, 20, 30, 40}));

    // Neither index exists in a list of four, so both calls leave the curve as it is.
    curve->Copy(4);
    curve->Remove(-1);
    EXPECT_EQ(curve->levelValue, (List<int>{1, 3, 3, 3}));
    // The copy goes to the end and not beside its source: {1, 3, 3, 3} becomes {1, 3, 3, 3, 1},
    // and removing entry 1 then leaves {1, 3, 3, 1}.
    curve->Copy(0);
    curve->Remove(1);
    EXPECT_EQ(curve->levelValue, (List<int>{1, 3, 3, 1}));
}

TEST(LearnStatusValueTest, ANewCurveRisesEvenlyFromTheMinimumToTheMaximum) {
    // The first entry is the minimum itself and the last one the maximum. With 1 to 100 over ten
    // levels this makes the first step 19 and the others 10. A curve of a single level has only
    // the minimum.
    EXPECT_EQ(LearnStatusValue(10, 1, 100).levelValue, (List<int>{1, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(LearnStatusValue(2, 5, 9).levelValue, (List<int>{5, 9}));
    EXPECT_EQ(LearnStatusValue(1, 5, 9).levelValue, (List<int>{5}));
}

TEST(LevelDifferenceFactorTest, ScalesAndRoundsExperience) {
    auto factor = Make<LevelDifferenceFactor>();
    factor->factor = 0.5f;
    factor->rounding = Rounding::Ceil;
    // Half of 15 is 7.5, which Ceil lifts to 8. Without rounding the fraction is cut and 7
    // remains.
    EXPECT_EQ(factor->GetExperience(15), 8);
    factor->rounding = Rounding::None;
    EXPECT_EQ(factor->GetExperience(15), 7);
}

TEST_F(ChangePipelineTest, ACountingDisplayMovesOnEachTickUntilItShowsTheValueAndCountsAgainAfterANewChange) {
    values[kStrength]->countToValue = true;
    values[kStrength]->countTime = 1.0f;
    StartProject();
    auto status = Spawn()->Status();
    auto strength = status->Get(kStrength);
    // The second round starts from the 20 reached in the first, which shows that a finished count
    // can start again.
    for (int target : {20, 40}) {
        const int from = strength->GetDisplayValue();
        strength->SetValue(target, /*isCritical=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/false,
                           /*showConsole=*/false, {});
        EXPECT_EQ(strength->GetDisplayValue(), from);
        // Half of the countTime of 1 second has passed, so the display is between the two values.
        // The next 0.6 seconds go beyond the end, and the display has to stop at the target and
        // not run past it.
        status->Tick(0.5f);
        EXPECT_GT(strength->GetDisplayValue(), from);
        EXPECT_LT(strength->GetDisplayValue(), target);
        status->Tick(0.6f);
        EXPECT_EQ(strength->GetDisplayValue(), target);
        status->Tick(0.5f);
        EXPECT_EQ(strength->GetDisplayValue(), target);
    }
}

}  // namespace
}  // namespace QarnFramework
