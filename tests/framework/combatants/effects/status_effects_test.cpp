/*
 * Runs status effects through their whole life on spawned combatants: casting, stacking, timed and
 * per-turn changes, renewal, removal, death, saving and the texts they give. The fixture builds
 * three status values and three effects in memory; a test adjusts them, calls StartProject and
 * spawns its combatants, since the registries and the game exist from then on. Time and turns pass
 * when a test calls CheckTime or CheckTurn, so each expected number follows from the amounts given
 * in the test. Several tests compare two ways to the same result, or how the cost grows with the
 * number of stacks.
 */
#include <random>

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_condition.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/steps/status/status_value_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

// These ids are positions in the list the fixture gives to values->data, and likewise in each list
// of start values, so the order there and here must agree.
constexpr int kHealthMax = 0;
constexpr int kHealth = 1;
constexpr int kStrength = 2;

// Positions in effects->data. A test that adds more effects gets the ids from 3 on.
constexpr int kPoison = 0;
constexpr int kSilence = 1;
constexpr int kCurse = 2;

/// A project with health and strength, and a poison that takes 5 health a second for 3 seconds and stacks twice.
class StatusEffectsTest : public StatusCombatantTest {
protected:
    // What a test changes in these two objects before StartProject goes into the project through
    // SetData there. After the start the tests reach the effects through Qarn::StatusEffects()
    // instead.
    Ref<StatusValuesSettings> values = Make<StatusValuesSettings>();
    Ref<StatusEffectsSettings> effects = Make<StatusEffectsSettings>();

    StatusEffectsTest() {
        auto healthMax = Make<StatusValueSetting>("Health max");
        healthMax->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        // Health is a consumable that is bounded by another status value, the health maximum, and
        // not by a number of its own. A percent change of health is therefore taken from that
        // maximum.
        health->maxStatusID = kHealthMax;
        // Reaching the minimum counts as death, which the tests of dying rely on.
        health->deathOn = StatusValueDeathType::OnMinimum;
        auto strength = Make<StatusValueSetting>("Strength");
        strength->maxValue = 999;
        values->data = {healthMax, health, strength};

        auto poison = Make<StatusEffectSetting>("Poison");
        poison->stackable = EffectStacking::Enabled;
        // The cap of two applies only with this flag set; tests that need many poisons clear it
        // and leave maxStack alone.
        poison->setMaxStack = true;
        poison->maxStack = 2;
        poison->endAfter = EndAfterType::Time;
        poison->endAfterDuration = Make<FloatValue>(3.0f);
        poison->condition = {Condition(kHealth, SimpleOperator::Sub, 5.0f, StatusConditionSetOn::Time)};
        // Without a use at the start the first change comes one full interval after the effect is
        // applied. In 3 seconds a poison thus ticks at 1, 2 and 3 and takes 15 health.
        poison->condition[0]->timeInitialUse = false;
        poison->condition[0]->setEvery = Make<FloatValue>(1.0f);
        effects->data = {poison, Make<StatusEffectSetting>("Silence"), Make<StatusEffectSetting>("Curse")};
    }

    // Builds a condition with a fixed amount. The operator gives the sign, so taking 5 is Sub with
    // 5.0, and setOn says at which moment the change runs. Tests override further fields, such as
    // the setter or the rounding, on the result.
    static Ref<StatusConditionSetting> Condition(int statusID, SimpleOperator op, float amount,
                                                 StatusConditionSetOn setOn) {
        auto condition = Make<StatusConditionSetting>();
        condition->statusID = statusID;
        condition->simpleOperator = op;
        condition->setter = ValueSetter::Value;
        condition->value = Make<FloatValue>(amount);
        condition->setOn = setOn;
        // Flying text and console lines are switched off for the change itself, which leaves the
        // console to the tests that look at it.
        condition->showText = false;
        condition->showConsole = false;
        return condition;
    }

    /// An event that adds its actor's health to the game's "fired" every `every` seconds of its effect.
    static Ref<StatusEffectEvent> TimedEvent(float every) {
        auto store = Make<Events::Steps::StatusValueToVariableStep>();
        store->statusValueID = kHealth;
        store->key = Make<EventString>("fired");
        // Each run adds the health of that moment, so the total tells both how often the event ran
        // and whether it ran before or after a change in the same frame.
        store->floatOperator = FormulaOperator::Add;
        auto event = EffectEvent(store);
        event->useOn = StatusConditionSetOn::Time;
        // As with the poison's own change, the first run waits for a full interval.
        event->timeInitialUse = false;
        event->useEvery = Make<FloatValue>(every);
        return event;
    }

    // Makes a cast with nothing but its kind and effect set. A test runs it with ChangeEffect, or
    // puts it into a list of automatic or end casts.
    static Ref<StatusEffectCast> Cast(EffectCast kind, int effectID) {
        auto cast = Make<StatusEffectCast>();
        cast->effectCast = kind;
        cast->effectID = effectID;
        return cast;
    }

    // Puts the settings in place and starts the project. The start values are listed by status
    // value id: health maximum, health, strength. With the default list a spawned combatant has
    // 100 health although its own entry is 0.
    void StartProject(const List<int>& startValues = {100, 0, 10}) {
        auto kind = Make<DataObject>();
        // The combatant's setting goes in as file data, with status development off, so that its
        // values come from the plain startValue list.
        kind->Set("noStatusDevelopment", true);
        kind->Set("startValue", startValues);
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{kind});
        SetFile(FileKey(SettingsKind::CombatantsSettings),
                data->GetDataFile(FileKey(SettingsKind::CombatantsSettings)));
        // Both settings must be handed over before Start, as the combatants and effects made
        // afterwards refer to them by id.
        SetData(SettingsKind::StatusValuesSettings, values);
        SetData(SettingsKind::StatusEffectsSettings, effects);
        Start();
        // Spawning needs a combatant handler. One is made where the game has none, and a handler
        // already there is kept.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
    }

    // Shortcut to the part of a combatant that holds its applied effects, which nearly each test
    // goes through.
    static Ref<CombatantEffects> Effects(Ref<Combatant> combatant) { return combatant->Status()->Effects(); }
};

// Follows one poison from the cast through a save to its end. Two stacks take 5 health each at
// every second, so the health goes from 100 to 90 before the save, then to 80 and 70 on the loaded
// combatant.
TEST_F(StatusEffectsTest, APoisonCastTicksStacksEndsAndSurvivesASave) {
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    auto cast = Cast(EffectCast::Add, kPoison);
    for (int times = 0; times < 3; ++times) {
        cast->ChangeEffect(user, target, /*isAuto=*/false, {}, {}, {}, {});
    }
    // Casts without a source stack up to the maximum; the third renews the first.
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 2);

    Effects(target)->CheckTime(1.0f);
    EXPECT_EQ(Value(target, kHealth), 90);

    auto loaded = Spawn();
    // The state goes into a fresh combatant with full health and no effects, so the 90 health, the
    // two stacks and the 2 seconds left can come from the save alone.
    loaded->Status()->LoadGame(target->Status()->SaveGame());
    ASSERT_EQ(Effects(loaded)->GetStackedCount(kPoison), 2);
    EXPECT_FLOAT_EQ(Effects(loaded)->At(0)->RemainingTime(), 2.0f);

    Effects(loaded)->CheckTime(1.0f);
    EXPECT_EQ(Value(loaded, kHealth), 80);
    Effects(loaded)->CheckTime(1.0f);
    // The third second brings both the last change and the end. The health of 70 shows that the
    // change still runs in the frame in which the effect ends.
    EXPECT_EQ(Value(loaded, kHealth), 70);
    EXPECT_FALSE(Effects(loaded)->IsApplied(kPoison));
}

TEST_F(StatusEffectsTest, AnEffectOncePerCombatantStacksByCaster) {
    effects->data[kPoison]->stackable = EffectStacking::OncePerCombatant;
    // Without the timed change the poison is a plain stacking effect with a duration, and health
    // plays no part.
    effects->data[kPoison]->condition.Clear();
    StartProject();
    auto first = Spawn();
    auto second = Spawn();
    auto target = Spawn();
    // Three adds from two casters give two instances, because the second add of the first caster
    // falls on the instance it already has.
    for (auto caster : {first, second, first}) {
        Effects(target)->Add(kPoison, caster, {}, false, false, {}, {}, {});
    }
    ASSERT_EQ(Effects(target)->GetStackedCount(kPoison), 2);
    // At the maximum, a caster without an instance changes nothing.
    auto third = Spawn();
    // The sum of both timestamps is compared, which does not depend on the order of the instances.
    // Had the third caster renewed either one, its new stamp would change the sum.
    const float stamps = Effects(target)->At(0)->Timestamp() + Effects(target)->At(1)->Timestamp();
    Effects(target)->Add(kPoison, third, {}, false, false, {}, {}, {});
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 2);
    EXPECT_FLOAT_EQ(Effects(target)->At(0)->Timestamp() + Effects(target)->At(1)->Timestamp(), stamps);
}

// With autoApply alone one check puts the curse on. Once autoRemove holds as well, the next check
// takes it off, and a further check must not bring it back, or the effect would come and go with
// every check.
TEST_F(StatusEffectsTest, AutomaticRemovalWinsOverAutomaticApplying) {
    StartProject();
    auto target = Spawn();
    auto curse = Qarn::StatusEffects()->Get(kCurse);
    curse->autoApply = true;
    curse->CheckAuto(target);
    ASSERT_TRUE(Effects(target)->IsApplied(kCurse));

    curse->autoRemove = true;
    curse->CheckAuto(target);
    EXPECT_FALSE(Effects(target)->IsApplied(kCurse));
    curse->CheckAuto(target);
    EXPECT_FALSE(Effects(target)->IsApplied(kCurse));
}

// Each case lets 1.5 of 3 seconds pass and casts again. Reset goes back to 3, Add puts the full 3
// on top of the 1.5 left and gives 4.5, and None leaves 1.5.
TEST_F(StatusEffectsTest, ANonStackableEffectIsRenewedByTheRecastRule) {
    struct Case {
        EffectRecast recast;
        float left;
    };
    effects->data[kPoison]->stackable = EffectStacking::None;
    effects->data[kPoison]->condition.Clear();
    StartProject();
    for (auto [recast, left] :
         {Case{EffectRecast::Reset, 3.0f}, Case{EffectRecast::Add, 4.5f}, Case{EffectRecast::None, 1.5f}}) {
        Qarn::StatusEffects()->Get(kPoison)->effectRecast = recast;
        auto target = Spawn();
        Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
        Effects(target)->CheckTime(1.5f);
        Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
        ASSERT_EQ(Effects(target)->GetStackedCount(kPoison), 1);
        EXPECT_FLOAT_EQ(Effects(target)->At(0)->RemainingTime(), left) << static_cast<int>(recast);
        // The maximum stays at the effect's own duration, also where Add has left more time than
        // that.
        EXPECT_FLOAT_EQ(Effects(target)->At(0)->RemainingTimeMax(), 3.0f);
    }
}

TEST_F(StatusEffectsTest, DeathRemovesTheEffectsThatEndOnDeath) {
    // Poison keeps the default, which ends it on death, so the two effects differ in this one
    // field.
    effects->data[kSilence]->endOnDeath = false;
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
    // Takes all 100 health directly, without an effect as its source. The death is not looked for
    // until CheckDeath is called below.
    target->Status()->Get(kHealth)->AddValueAccess(-100, false, false, false, false, false, false, {});

    EXPECT_TRUE(target->Status()->CheckDeath());
    EXPECT_TRUE(target->Status()->IsDead());  // Outside a battle the death completes at once.
    EXPECT_FALSE(Effects(target)->IsApplied(kPoison));
    EXPECT_TRUE(Effects(target)->IsApplied(kSilence));
    // A second check while dying starts nothing.
    EXPECT_FALSE(target->Status()->CheckDeath());
}

// The carrier has 5 health left and the first tick takes exactly that. The effect is then ended by
// the death it has caused, after 1 of its 3 seconds.
TEST_F(StatusEffectsTest, APoisonThatKillsEndsWithItsCarrier) {
    StartProject();
    auto target = Spawn();
    target->Status()->Get(kHealth)->AddValueAccess(-95, false, false, false, false, false, false, {});
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    Effects(target)->CheckTime(1.0f);
    // The bounds check is called by hand after the tick. Afterwards the health is at its minimum,
    // the carrier is dead and the poison is gone.
    target->Status()->CheckStatusBounds();
    EXPECT_EQ(Value(target, kHealth), 0);
    EXPECT_TRUE(target->Status()->IsDead());
    EXPECT_FALSE(Effects(target)->IsApplied(kPoison));
}

TEST_F(StatusEffectsTest, TurnsCountDownWithTheExtraTurnAndTheEndChance) {
    struct Case {
        bool extraTurn;
        float endChance;
        float start;
        int turnsToEnd;
    };
    // The duration counts at the end of a turn, so of the two checks in each round below one
    // counts. If both did, 2 turns would be over after a single round.
    effects->data[kSilence]->endAfter = EndAfterType::TurnEnd;
    effects->data[kSilence]->endAfterDuration = Make<FloatValue>(2.0f);
    StartProject();
    auto silence = Qarn::StatusEffects()->Get(kSilence);
    // The extra turn makes the count start at 3 while the maximum stays 2. With an end chance of 0
    // the effect is still there when its turns have run out, which -1 stands for.
    for (auto [extraTurn, endChance, start, turnsToEnd] :
         {Case{false, 100.0f, 2.0f, 2}, Case{true, 100.0f, 3.0f, 3}, Case{false, 0.0f, 2.0f, -1}}) {
        silence->endUserExtraTurn = extraTurn;
        silence->endChance = endChance;
        auto target = Spawn();
        Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
        EXPECT_FLOAT_EQ(Effects(target)->At(0)->RemainingTime(), start);
        EXPECT_FLOAT_EQ(Effects(target)->At(0)->RemainingTimeMax(), 2.0f);
        int turns = 0;
        // The limit of 5 rounds ends the loop for the effect that does not end.
        while (Effects(target)->IsApplied(kSilence) && turns < 5) {
            Effects(target)->CheckTurn(/*turnStart=*/true);
            Effects(target)->CheckTurn(/*turnStart=*/false);
            ++turns;
        }
        EXPECT_EQ(Effects(target)->IsApplied(kSilence) ? -1 : turns, turnsToEnd) << extraTurn << " " << endChance;
    }
}

TEST_F(StatusEffectsTest, AnEffectThatAnEarlierEndChangeTookIsNotEndedTwice) {
    // Poison's end casts remove silence; both end on death. Silence blocks items and gives 10 strength on removal.
    effects->data[kPoison]->condition.Clear();
    // Ending poison takes silence off while the ending on death still has silence to deal with.
    // This is the overlap the test is about.
    effects->data[kPoison]->endCast = {Cast(EffectCast::Remove, kSilence)};
    effects->data[kSilence]->blockItems = true;
    effects->data[kSilence]->condition = {
        Condition(kStrength, SimpleOperator::Add, 10.0f, StatusConditionSetOn::Remove)};
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
    ASSERT_TRUE(Effects(target)->BlockItems());

    Effects(target)->CheckEndDeath();

    EXPECT_EQ(Effects(target)->Count(), 0);
    // Silence gives its 10 strength on removal, so 10 becomes 20 when it is removed once. A second
    // removal would make it 30.
    EXPECT_EQ(Value(target, kStrength), 20);
    // Blocking is counted. A silence ended twice would leave the count at -1, this add would bring
    // it to 0, and items would not be blocked although silence is on.
    Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
    EXPECT_TRUE(Effects(target)->BlockItems()) << "the counter went below 0";
}

TEST_F(StatusEffectsTest, AnAlwaysOnRemoveCastWardsTheEffectOffUnlessTheCastHasItsOwnChance) {
    StartProject();
    auto target = Spawn();
    // A Remove cast among the automatic effects of the target's setting acts as a ward: it keeps
    // the curse from being applied at all.
    target->Setting()->autoEffects->effect = {Cast(EffectCast::Remove, kCurse)};
    Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
    EXPECT_FALSE(Effects(target)->IsApplied(kCurse));

    auto ownChance = Cast(EffectCast::Add, kCurse);
    // A cast that brings its own hit chance gets past the ward. No chance is set with it, so it
    // takes hold.
    ownChance->ownHitChance = true;
    ownChance->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
    EXPECT_TRUE(Effects(target)->IsApplied(kCurse));
    // The cast sits on the combatant's setting and not on the effects part, so it is taken out
    // again.
    target->Setting()->autoEffects->effect.Clear();
}

// All three effects have type 0, and they were added in the order poison, silence, curse. First
// therefore takes poison, Last takes curse, and All leaves nothing.
TEST_F(StatusEffectsTest, RemovingByTypeTakesTheOldestOrNewestOrAll) {
    effects->data[kPoison]->condition.Clear();
    StartProject();
    struct Case {
        EffectTypeRemoveType removeType;
        List<int> left;
    };
    for (auto [removeType, left] :
         {Case{EffectTypeRemoveType::First, {kSilence, kCurse}}, Case{EffectTypeRemoveType::Last, {kPoison, kSilence}},
          Case{EffectTypeRemoveType::All, {}}}) {
        auto target = Spawn();
        for (int id : {kPoison, kSilence, kCurse}) {
            Effects(target)->Add(id, target, {}, false, false, {}, {}, {});
        }
        Effects(target)->RemoveType(0, removeType, /*force=*/false, {});
        // Ids are compared in list order, so this also shows that the effects that stay keep their
        // places.
        List<int> ids;
        for (auto instance : Effects(target)->GetEffects()) {
            ids.Add(instance->RealID());
        }
        EXPECT_EQ(ids, left) << static_cast<int>(removeType);
    }
}

// A condition that sets a value puts it back after a status reset, but the curse must first have
// reached a turn start. The reset before that leaves the base strength of 10, the one after it
// brings back 30.
TEST_F(StatusEffectsTest, ASettingConditionRestoresItsValueOnlyOnceItHasSetIt) {
    effects->data[kCurse]->condition = {
        Condition(kStrength, SimpleOperator::Set, 30.0f, StatusConditionSetOn::TurnStart)};
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
    target->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Value(target, kStrength), 10);

    Effects(target)->CheckTurn(/*turnStart=*/true);
    EXPECT_EQ(Value(target, kStrength), 30);
    target->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Value(target, kStrength), 30);
}

// Covers two ways of undoing casts: a Toggle cast on an effect that is on, and the removal of a
// holder's automatic effects.
TEST_F(StatusEffectsTest, ATogglingCastEndsTheWholeStackAndOnlyAddingCastsAreUndone) {
    effects->data[kPoison]->condition.Clear();
    effects->data[kPoison]->maxStack = 3;
    StartProject();
    auto target = Spawn();
    auto add = Cast(EffectCast::Add, kPoison);
    for (int times = 0; times < 3; ++times) {
        add->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
    }
    ASSERT_EQ(Effects(target)->GetStackedCount(kPoison), 3);
    // The toggle finds poison applied and takes all three stacks off at once, not just one of
    // them.
    Cast(EffectCast::Toggle, kPoison)->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 0);

    // The holder is a plain data object that stands for what the effects came from. The same
    // object goes into Add, ChangeEffects and RemoveEffects, which ties the instances to it.
    auto holder = Make<DataObject>();
    auto always = Make<AutoEffects>();
    always->effect = {Cast(EffectCast::Add, kSilence), Cast(EffectCast::Remove, kCurse)};
    Effects(target)->Add(kCurse, target, {}, false, false, holder, {}, {});
    always->ChangeEffects(target, target, holder, {}, {}, {});
    ASSERT_TRUE(Effects(target)->IsApplied(kSilence));
    // Undoing takes back silence, which the Add cast put on. The Remove cast is not reversed, so
    // the curse it took does not return.
    always->RemoveEffects(target, holder);
    EXPECT_FALSE(Effects(target)->IsApplied(kSilence));
    EXPECT_FALSE(Effects(target)->IsApplied(kCurse)) << "the always-on remove cast took it when it ran";
}

// What an applied effect's always-on casts keep off or on holds while it is applied, however it came (cast, loaded or
// set), and until its last stack goes.
TEST_F(StatusEffectsTest, AnAppliedEffectsAlwaysOnCastsHoldWhileItIsApplied) {
    // The two effects are added behind the fixture's three, so their ids are 3 and 4 in the order
    // in which they are added below.
    constexpr int kWard = 3;
    constexpr int kKeeper = 4;
    auto ward = Make<StatusEffectSetting>("Ward");
    // The ward stacks, so that the test can take one stack away and see that its casts still hold
    // through the other.
    ward->stackable = EffectStacking::Enabled;
    ward->autoEffects->effect = {Cast(EffectCast::Add, kPoison), Cast(EffectCast::Remove, kCurse)};
    auto keeper = Make<StatusEffectSetting>("Keeper");
    keeper->autoEffects->effect = {Cast(EffectCast::Add, kSilence)};
    effects->data.Add(ward);
    effects->data.Add(keeper);
    StartProject();
    // The steps capture this variable by reference, and one of them points it at the second
    // combatant. Later steps and checks then work on that one.
    auto target = Spawn();
    auto loaded = Spawn();
    Ref<DataObject> saved;
    struct Step {
        const char* what;
        std::function<void()> change;
        // What CanApplyEffect must say of the curse after the step, which the ward forbids, and
        // what CanRemoveEffect must say of silence, which the keeper forbids.
        bool curseTakes;
        bool silenceGoes;
    };
    const auto add = [](Ref<Combatant> combatant, int id) {
        Effects(combatant)->Add(id, combatant, {}, false, false, {}, {}, {});
    };
    const auto first = [](Ref<Combatant> combatant, int id) { return Effects(combatant)->Get(id); };
    // The steps build on each other and must stay in this order. The ward has one stack, then two,
    // then one, then none, and the curse may take hold again only at the last of these.
    const List<Step> steps{
        {"nothing applied", [] {}, true, true},
        {"a ward", [&] { add(target, kWard); }, false, true},
        {"a second stack", [&] { add(target, kWard); }, false, true},
        {"one stack gone", [&] { Effects(target)->Remove(first(target, kWard), false, false); }, false, true},
        {"the last gone", [&] { Effects(target)->Remove(first(target, kWard), false, false); }, true, true},
        {"a keeper and a ward", [&] { add(target, kKeeper), add(target, kWard); }, false, false},
        {"both loaded",
         [&] {
             // The effects are saved, the first combatant is emptied by loading an empty object,
             // and the other one loads the save. The holds must come along although nothing is
             // cast there.
             saved = Effects(target)->SaveGame();
             Effects(target)->LoadGame(Make<DataObject>());
             target = loaded;
             Effects(target)->LoadGame(saved);
         },
         false, false},
        {"set without the ward", [&] { Effects(target)->SetEffects({first(target, kKeeper)}); }, true, false},
        {"nothing set", [&] { Effects(target)->SetEffects({}); }, true, true},
    };
    for (const auto& [what, change, curseTakes, silenceGoes] : steps) {
        // Each change runs once, right before its two checks. Building the list only stores the
        // functions.
        change();
        EXPECT_EQ(Effects(target)->CanApplyEffect(kCurse), curseTakes) << what;
        EXPECT_EQ(Effects(target)->CanRemoveEffect(kSilence), silenceGoes) << what;
    }
}

TEST_F(StatusEffectsTest, AddingManyStacksOfAnEffectTakesTimeInProportionToThem) {
    // Silence has neither an end nor conditions here, so each add costs little but finding its
    // place among the stacks.
    effects->data[kSilence]->stackable = EffectStacking::Enabled;
    StartProject();
    Ref<Combatant> target;
    int stacks = 0;
    const double growth = Growth(
        500, 8,
        [&](int size) {
            target = Spawn();
            // Keeps the size for the timed part, which gets no argument, and for the count after
            // the measurement.
            stacks = size;
        },
        [&] {
            for (int i = 0; i < stacks; ++i) {
                Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
            }
        });
    // Work in proportion to the stacks grows about 8 times and work in their square 64 times. The
    // limit of 24 lies between the two and leaves room for uneven timing.
    EXPECT_LT(growth, 24) << "8 times the stacks";
    EXPECT_EQ(Effects(target)->GetStackedCount(kSilence), stacks);
}

// Plays the same scene twice, once ending all silences with a single call and once ending them one
// after the other, and compares everything that can be heard or read along the way.
TEST_F(StatusEffectsTest, EffectsThatEndTogetherLeaveAsTheyWouldOneByOne) {
    // Poison keeps two timers a stack and silence one, so the part keeps the timers of only some of them.
    effects->data[kPoison]->setMaxStack = false;
    auto silence = effects->data[kSilence];
    silence->stackable = EffectStacking::Enabled;
    silence->endAfter = EndAfterType::Time;
    silence->endAfterDuration = Make<FloatValue>(5.0f);
    // Four poisons take 15 health each, 60 in all, so with 1000 health the carrier is far from
    // dying and no death disturbs the comparison.
    StartProject({1000, 0, 10});
    List<std::string> heard;
    // One line holds the number of effects, the health and every remaining time in list order, so
    // a lost effect, a changed order or a shifted timer makes the lines differ.
    const auto record = [&](Ref<Combatant> target, const std::string& what) {
        std::string line =
            what + " " + std::to_string(Effects(target)->Count()) + " " + std::to_string(Value(target, kHealth));
        for (auto instance : Effects(target)->GetEffects()) {
            line += " " + std::to_string(instance->RealID()) + ":" + std::to_string(instance->RemainingTime());
        }
        heard.Add(line);
    };
    const auto play = [&](bool together) {
        heard.Clear();
        auto target = Spawn();
        // Notes each effect that goes and how many are left at that moment, so the point at which
        // the list shrinks is compared as well.
        Effects(target)->Removed() += Bind(target, [&](Ref<Combatant> carrier, Ref<StatusEffect> gone) {
            heard.Add("gone " + std::to_string(gone->RealID()) + " " + std::to_string(Effects(carrier)->Count()));
        });
        // Each round adds a silence, and before it a silence in rounds 0 and 3 or a poison in the
        // other four. This gives 8 silences and 4 poisons mixed in one list, whose ages differ by
        // quarter seconds.
        for (int i = 0; i < 6; ++i) {
            Effects(target)->Add(i % 3 == 0 ? kSilence : kPoison, target, {}, false, false, {}, {}, {});
            Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
            Effects(target)->CheckTime(0.25f);
        }
        record(target, "before");
        if (together) {
            Effects(target)->Remove(kSilence, /*force=*/true, /*single=*/false, {});
        } else {
            // Goes through a copy of the list, as each removal changes the list of the combatant.
            for (auto instance : List<Ref<StatusEffect>>(Effects(target)->GetEffects())) {
                if (instance->RealID() == kSilence) {
                    instance->RemoveEffect(target, /*force=*/true, /*showFlyingText=*/true, /*showConsole=*/true);
                }
            }
        }
        // 16 frames are 4 seconds. The youngest poison has 2.75 seconds left at the start, so all
        // four run out while the frames are recorded.
        for (int frame = 0; frame < 16; ++frame) {
            record(target, "frame");
            Effects(target)->CheckTime(0.25f);
        }
        // The list is returned by value, so the first result stays as it is when the next play
        // clears the shared one.
        return heard;
    };
    const auto oneByOne = play(false);
    const auto together = play(true);
    EXPECT_EQ(together, oneByOne);
    // One line is written before the removal, 8 for the silences, 16 for the frames and 4 for the
    // poisons, 29 in all.
    EXPECT_EQ(oneByOne.Count(), 1 + 8 + 16 + 4) << "each silence heard going, and each poison ending by time";
}

TEST_F(StatusEffectsTest, EndingManyStacksOfAnEffectTakesTimeInProportionToThem) {
    effects->data[kSilence]->stackable = EffectStacking::Enabled;
    StartProject();
    Ref<Combatant> target;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            // The stacks are put on while the size is being prepared, so the timed part holds the
            // removal alone.
            target = Spawn();
            for (int i = 0; i < size; ++i) {
                Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
            }
        },
        [&] { Effects(target)->Remove(kSilence, /*force=*/true, /*single=*/false, {}); });
    EXPECT_LT(growth, 24) << "8 times the stacks";
    // Not forced to single, the one call must have taken every stack.
    EXPECT_FALSE(Effects(target)->IsApplied(kSilence));
    EXPECT_EQ(Effects(target)->Count(), 0);
}

// Stacks that run out in one frame end through the ones still there, each asked whether it is there yet.
TEST_F(StatusEffectsTest, ManyStacksRunningOutInOneFrameEndInTimeInProportionToThem) {
    auto silence = effects->data[kSilence];
    silence->stackable = EffectStacking::Enabled;
    silence->endAfter = EndAfterType::Time;
    // All stacks are added without time passing in between, so each has 5 seconds, and the one
    // frame of 6 seconds ends all of them together.
    silence->endAfterDuration = Make<FloatValue>(5.0f);
    StartProject();
    Ref<Combatant> target;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            target = Spawn();
            for (int i = 0; i < size; ++i) {
                Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
            }
        },
        [&] { Effects(target)->CheckTime(6.0f); });
    EXPECT_LT(growth, 24) << "8 times the stacks";
    // An empty list shows that the time measured is that of ending the stacks, not of passing over
    // them.
    EXPECT_EQ(Effects(target)->Count(), 0);
}

TEST_F(StatusEffectsTest, TheChangeDisplayListsTheEffects) {
    StartProject();
    auto display = Make<StatusEffectChangeDisplay>();
    // The text for one effect, in which %n becomes the effect's name. Several effects are joined
    // by a space.
    display->effectText = {"[%n]"};
    struct Case {
        std::string info;
        bool lines, showNoChange;
        // A list without entries and no list at all differ: an empty one can still show the info
        // text, none shows nothing.
        std::optional<List<int>> ids;
        std::string text;
    };
    // The info text stands on a line of its own if line separation is on. With an empty list it
    // appears if showNoChange is set, and without a value the result is empty even then.
    for (const auto& [info, lines, showNoChange, ids, text] :
         {Case{"", false, false, List<int>{kPoison, kCurse}, "[Poison] [Curse]"},
          Case{"Adds:", true, false, List<int>{kSilence}, "Adds:\n[Silence]"},
          Case{"Adds:", true, true, List<int>{}, "Adds:"}, Case{"Adds:", true, false, List<int>{}, ""},
          Case{"Adds:", true, true, std::nullopt, ""}}) {
        display->infoText = {info};
        display->lineSeparation = lines;
        display->showNoChange = showNoChange;
        EXPECT_EQ(display->GetValueText(ids), text) << info << lines << showNoChange;
    }
}

TEST_F(StatusEffectsTest, OlderProjectDataGivesTurnCountingAndTheEndChance) {
    auto data = Make<DataObject>();
    // These are keys of an older layout. Loading must turn the 1 into counting at the turn start,
    // the number of turns into the general duration, and stopMove into blockAllActions.
    data->Set("end", 1);
    data->Set("endChance", 50);
    data->Set("endAfterTurns", 2);
    data->Set("stopMove", true);
    StartProject();
    auto setting = Make<StatusEffectSetting>();
    setting->SetData(data);
    EXPECT_EQ(setting->endAfter, EndAfterType::TurnStart);
    EXPECT_FLOAT_EQ(setting->endChance, 50.0f);
    EXPECT_FLOAT_EQ(setting->endAfterDuration->GetValue({}), 2.0f);
    EXPECT_TRUE(setting->blockAllActions);
}

// The curse adds 0.4 strength at each turn start. Keeping the rest, the sums are 0.4, 0.8, 1.2,
// 0.6 and 1.0, so a whole point comes at the third and the fifth turn. Without it each 0.4 is cut
// to 0 and the strength stays 10.
TEST_F(StatusEffectsTest, AFractionalChangeAddsUpOnlyWhenItKeepsItsOverflow) {
    StartProject();
    auto curse = Qarn::StatusEffects()->Get(kCurse);
    for (bool keepOverflow : {true, false}) {
        auto gain = Condition(kStrength, SimpleOperator::Add, 0.4f, StatusConditionSetOn::TurnStart);
        gain->keepOverflow = keepOverflow;
        // The condition is replaced before the combatant is spawned and the effect applied, so
        // each round starts with a new instance and no rest from the round before.
        curse->condition = {gain};
        auto target = Spawn();
        Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
        List<int> strength;
        for (int turn = 0; turn < 5; ++turn) {
            Effects(target)->CheckTurn(/*turnStart=*/true);
            strength.Add(Value(target, kStrength));
        }
        EXPECT_EQ(strength, (keepOverflow ? List<int>{10, 10, 11, 11, 12} : List<int>{10, 10, 10, 10, 10}));
    }
}

// Two turns of 10 percent of 250 take 25 each and leave 200; taken from the current health the
// second would be less. One percent of 150 is 1.5, which Round makes 2 and None cuts to 1, leaving
// 146 and 148.
TEST_F(StatusEffectsTest, APercentChangeOfAConsumableWorksOnItsMaximumAndRoundsHalvesToEven) {
    struct Case {
        float percent;
        Rounding rounding;
        int maximum, left;
    };
    StartProject({250, 0, 10});
    auto curse = Qarn::StatusEffects()->Get(kCurse);
    for (auto [percent, rounding, maximum, left] :
         {Case{10.0f, Rounding::None, 250, 200}, Case{1.0f, Rounding::Round, 150, 146},
          Case{1.0f, Rounding::None, 150, 148}}) {
        auto drain = Condition(kHealth, SimpleOperator::Sub, percent, StatusConditionSetOn::TurnStart);
        // The helper makes a condition with a plain value, so the setter is switched to percent
        // here.
        drain->setter = ValueSetter::Percent;
        drain->rounding = rounding;
        curse->condition = {drain};
        auto target = Spawn();
        // Maximum and health are set to the same number for the case, so the carrier starts full
        // and the maximum is known.
        target->Status()->Get(kHealthMax)->SetValueAccess(maximum, false, true, false, false, {});
        target->Status()->Get(kHealth)->SetValueAccess(maximum, false, true, false, false, {});
        Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
        Effects(target)->CheckTurn(/*turnStart=*/true);
        Effects(target)->CheckTurn(/*turnStart=*/true);
        EXPECT_EQ(Value(target, kHealth), left) << percent << " % of " << maximum;
    }
}

// Health is 50 of 200 and strength 55. Ten percent of health is 20, counted from the maximum, and
// ten percent of strength is 5.5, cut to 5. Setting health to 30 is a change of -20 from the
// current 50.
TEST_F(StatusEffectsTest, APreviewCutsTheFractionAndSetsAgainstTheCurrentValue) {
    struct Case {
        int statusID;
        SimpleOperator op;
        ValueSetter setter;
        float amount;
        int change;
    };
    StartProject({200, 0, 55});
    auto target = Spawn();
    target->Status()->Get(kHealth)->SetValueAccess(50, false, true, false, false, {});
    for (auto [statusID, op, setter, amount, change] :
         {Case{kHealth, SimpleOperator::Add, ValueSetter::Percent, 10.0f, 20},
          Case{kStrength, SimpleOperator::Add, ValueSetter::Percent, 10.0f, 5},
          Case{kHealth, SimpleOperator::Set, ValueSetter::Value, 30.0f, -20},
          Case{kStrength, SimpleOperator::Sub, ValueSetter::Value, 3.0f, -3}}) {
        auto condition = Condition(statusID, op, amount, StatusConditionSetOn::Apply);
        condition->setter = setter;
        // One slot for each status value, all at 0. The change is written at the id of the value
        // it belongs to.
        auto changes = List<int>::Filled(3, 0);
        condition->GetUnmodifiedChange(changes, target, target, {}, {}, {});
        EXPECT_EQ(changes[statusID], change) << statusID << " " << amount;
    }
}

// A poison ticks three times while a listener watches the health. The sources kept from the second
// and the third tick must be two objects, each still naming the poison and its carrier.
TEST_F(StatusEffectsTest, EachTimedChangeComesFromTheEffectAndASourceKeptByAListenerStaysAsItWas) {
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    const auto poison = Effects(target)->Get(kPoison);
    // The listener has no captures, so what it shares with the test is static. Statics outlive the
    // test, which is why all three are reset before use.
    static List<Ref<StatusValueChangeSource>> kept;
    static int seen;
    static bool keep;
    kept.Clear();
    seen = 0;
    keep = false;
    target->Status()->Get(kHealth)->Notification() +=
        [](Ref<Combatant>, int, int, StatusValueNotificationType, bool, bool, Ref<StatusValueChangeSource> source) {
            ++seen;
            if (keep) {
                kept.Add(source);
            }
        };
    // A change whose source nobody keeps may share its object with the next one, which a listener cannot tell.
    Effects(target)->CheckTime(1.0f);
    // The first tick goes by with no one holding on to its source. From here on the listener keeps
    // a reference, which must stop the object from being used again for the next tick.
    keep = true;
    Effects(target)->CheckTime(1.0f);
    Effects(target)->CheckTime(1.0f);
    // One notification for each tick, and 3 ticks of 5 explain the health of 85 checked further
    // down.
    EXPECT_EQ(seen, 3);
    ASSERT_EQ(kept.Count(), 2);
    EXPECT_NE(kept[0].Get(), kept[1].Get());
    for (auto source : kept) {
        EXPECT_TRUE(source->source == poison);
        EXPECT_EQ(source->combatant, target);
        EXPECT_TRUE(source->attackAttribute.IsNull());
    }
    EXPECT_EQ(Value(target, kHealth), 85);
    // Lets go of the sources, which the static list would otherwise hold beyond the test.
    kept.Clear();
}

// The timer of 1 second is counted down in halves and so reaches exactly 0 at the second step.
// Four steps make 2 seconds, in which a repeating condition would bring the strength to 12 instead
// of 11.
TEST_F(StatusEffectsTest, AOnceOnlyTimedConditionFiresOnceAlsoWhenItsTimerLandsOnZero) {
    auto gain = Condition(kStrength, SimpleOperator::Add, 1.0f, StatusConditionSetOn::Time);
    gain->timeInitialUse = false;
    gain->timeOnlyOnce = true;
    gain->setEvery = Make<FloatValue>(1.0f);
    effects->data[kCurse]->condition = {gain};
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
    for (int step = 0; step < 4; ++step) {
        Effects(target)->CheckTime(0.5f);
    }
    EXPECT_EQ(Value(target, kStrength), 11);
}

// Shows how far a timed change gets when a status value it needs does not exist. The id 7 lies
// beyond the three values of the project.
TEST_F(StatusEffectsTest, ATimedChangeThatReachesAMissingValueFailsWhereItDidWithTheTimerArmedAgain) {
    // Each case breaks one reference to a value after the combatant is made: the changed value, a consumable's
    // maximum, another value's bound. The change runs up to the reading of the missing value and fails there.
    struct Case {
        const char* name;
        int statusID;
        SimpleOperator op;
        void (*breakReference)();
        // The value expected after the failure, or -1 if the changed value itself is missing and
        // there is nothing to read.
        int valueAfter;
    };
    // For the second and third case the change is already in place when the bound is read: health
    // has gone from 100 to 95 and strength from 10 to 11. The missing bound then raises the error.
    const Case cases[] = {
        {"the changed value", 7, SimpleOperator::Sub, [] {}, -1},
        {"a consumable's maximum", kHealth, SimpleOperator::Sub,
         [] { Qarn::StatusValues()->Get(kHealth)->maxStatusID = 7; }, 95},
        {"another value's maximum", kStrength, SimpleOperator::Add,
         [] {
             auto strength = Qarn::StatusValues()->Get(kStrength);
             strength->useOtherMinMax = true;
             strength->otherMinID = kHealthMax;
             strength->otherMaxID = 7;
         },
         11},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto tick = Condition(entry.statusID, entry.op, 1.0f, StatusConditionSetOn::Time);
        // Cases that subtract take 5, the one that adds keeps the 1.
        if (entry.op == SimpleOperator::Sub) {
            tick->value = Make<FloatValue>(5.0f);
        }
        tick->timeInitialUse = false;
        tick->setEvery = Make<FloatValue>(1.0f);
        effects->data[kCurse]->condition = {tick};
        // The project is started anew for each case, after the condition has been put in, so that
        // the curse applied below has it.
        StartProject({100, 100, 10});
        auto target = Spawn();
        Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
        // The reference is broken only now, since the spawn and the applying of the effect have to
        // work with intact values.
        entry.breakReference();
        EXPECT_THROW(Effects(target)->CheckTime(1.0f), Error);
        if (entry.valueAfter >= 0) {
            EXPECT_EQ(target->Status()->Get(entry.statusID)->RealValue(), entry.valueAfter);
        }
        // The timer was armed for the next change before the change failed.
        EXPECT_NO_THROW(Effects(target)->CheckTime(0.5f));
        // Half a second passes without a change and the next half reaches the full interval, where
        // the change fails again. A timer that was not armed anew would fail already at the first
        // half.
        EXPECT_THROW(Effects(target)->CheckTime(0.5f), Error);
    }
}

TEST_F(StatusEffectsTest, AHolderRenewsItsOwnInstanceAndStacksBesideAnotherHolders) {
    effects->data[kPoison]->condition.Clear();
    // A cap of 5 is well above the instances made here, so their number depends on the holders
    // alone.
    effects->data[kPoison]->maxStack = 5;
    StartProject();
    auto target = Spawn();
    auto sword = Make<DataObject>();
    auto shield = Make<DataObject>();
    // The sword comes twice and its second add falls on its own instance. The shield gets one of
    // its own, which makes two.
    for (auto holder : {sword, sword, shield}) {
        Effects(target)->Add(kPoison, target, {}, false, /*isAuto=*/true, holder, {}, {});
    }
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 2);

    // An always-on adding cast keeps an instance that came from a holder, unless it is forced off.
    target->Setting()->autoEffects->effect = {Cast(EffectCast::Add, kPoison)};
    // Neither forced nor on behalf of a holder, the removal is stopped by the automatic Add cast
    // and both instances stay.
    Effects(target)->Remove(kPoison, /*force=*/false, /*single=*/false, {});
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 2);
    Effects(target)->Remove(kPoison, /*force=*/false, /*single=*/false, sword);
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 1) << "a holder takes its own instance";
    // Force overrides the automatic cast and takes the shield's instance too.
    Effects(target)->Remove(kPoison, /*force=*/true, /*single=*/false, {});
    EXPECT_EQ(Effects(target)->GetStackedCount(kPoison), 0);
    target->Setting()->autoEffects->effect.Clear();
}

TEST_F(StatusEffectsTest, EffectsSortByPriorityAndTheFirstForcesTheAttackAttribute) {
    effects->data[kPoison]->condition.Clear();
    // The curse keeps its default priority and ends up in front of 2 and 5, so lower priorities
    // come first.
    effects->data[kPoison]->priority = 5;
    effects->data[kSilence]->priority = 2;
    effects->data[kPoison]->setAtkAttribute = {Make<AttackAttributeSelection>(0, 1)};
    effects->data[kSilence]->setAtkAttribute = {Make<AttackAttributeSelection>(0, 2)};
    StartProject();
    auto target = Spawn();
    // The order of adding differs from the sorted order, so the expected list cannot come about by
    // plain appending.
    for (int id : {kPoison, kCurse, kSilence}) {
        Effects(target)->Add(id, target, {}, false, false, {}, {}, {});
    }
    List<int> ids;
    for (auto instance : Effects(target)->GetEffects()) {
        ids.Add(instance->RealID());
    }
    EXPECT_EQ(ids, (List<int>{kCurse, kSilence, kPoison}));
    // One slot for an attack attribute, starting at -1. Poison would put 1 there and silence 2.
    auto attributes = List<int>::Filled(1, -1);
    Effects(target)->GetAttackAttributes(attributes);
    // The curse stands first but sets no attribute. Silence is the first that does, and poison
    // behind it must not overwrite its 2.
    EXPECT_EQ(attributes[0], 2);
}

// Each new effect takes the place that sorting the list with it at the end gives it, whether the list was in order,
// set whole in another or loaded from a save.
TEST_F(StatusEffectsTest, ANewEffectStandsWhereSortingTheListWithItAtTheEndPutsIt) {
    // Compares each insertion with a full sort, over a long random series of adds, removals,
    // reorderings and loads.
    effects->data[kPoison]->condition.Clear();
    effects->data[kPoison]->setMaxStack = false;
    // Priorities as far apart as an int holds order by their size, as any others.
    for (const int priority : {1, 0, 2, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // Seven stacking effects join the fixture's three. Priority 1 appears twice, so effects of
        // equal priority but different kind meet in the list.
        auto stacking = Make<StatusEffectSetting>("Stacking");
        stacking->stackable = EffectStacking::Enabled;
        stacking->priority = priority;
        effects->data.Add(stacking);
    }
    StartProject();
    auto target = Spawn();
    // The fixed seed makes each run draw the same numbers, so a failure can be repeated by its
    // step number.
    std::mt19937 random(3);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int step = 0; step < 300; ++step) {
        // A copy, taken before the change, against which the new list is compared.
        const List<Ref<StatusEffect>> before = Effects(target)->GetEffects();
        const int id = pick(effects->data.Count());
        // Of the six draws 0 shuffles the list, 1 removes, 2 saves and loads, and the other three
        // add an effect. Half of the draws make the list longer, so it grows over the 300 steps.
        switch (pick(6)) {
            case 0: {
                List<Ref<StatusEffect>> rest = before;
                List<Ref<StatusEffect>> shuffled;
                while (!rest.IsEmpty()) {
                    const int at = pick(rest.Count());
                    shuffled.Add(rest[at]);
                    rest.RemoveAt(at);
                }
                // Sets the same instances in random order. The next add then meets a list that is
                // not sorted.
                Effects(target)->SetEffects(shuffled);
                break;
            }
            case 1:
                // Forced, and with equal odds a single instance or all of that effect.
                Effects(target)->Remove(id, true, pick(2) == 0, {});
                break;
            case 2:
                Effects(target)->LoadGame(Effects(target)->SaveGame());
                break;
            default:
                Effects(target)->Add(id, target, {}, false, false, {}, {}, {});
        }
        const List<Ref<StatusEffect>> after = Effects(target)->GetEffects();
        // Picks out what was not in the list before. Instances are compared, not ids, so another
        // stack of the same effect counts as new.
        const auto added = after.Filter([&](const Ref<StatusEffect>& instance) { return !before.Contains(instance); });
        // Judges a step only if it brought exactly one new instance and lost none. Renewals,
        // removals, shuffles and other changes are passed over.
        if (added.Count() != 1 || after.Count() != before.Count() + 1) {
            continue;
        }
        List<Ref<StatusEffect>> expected = before;
        expected.Add(added[0]);
        expected.Sort(StatusEffectSorter());
        EXPECT_EQ(after, expected) << step;
        // Checks the rising order of priorities without the sorter, in case the sorter itself
        // orders them wrongly.
        for (int index = 1; index < after.Count(); ++index) {
            EXPECT_LE(after[index - 1]->Setting()->priority, after[index]->Setting()->priority) << step;
        }
    }
    // A list of more than 20 at the end shows that the series did build up a long list and that
    // insertions were really compared.
    EXPECT_GT(Effects(target)->GetEffects().Count(), 20);
}

// After 1 second the first poison has 2 seconds left. The second cast adds a stack and with
// recastOnStack also renews the first, so both have 3.
TEST_F(StatusEffectsTest, RecastingOnStackRenewsTheOtherInstances) {
    effects->data[kPoison]->condition.Clear();
    effects->data[kPoison]->recastOnStack = true;
    StartProject();
    auto target = Spawn();
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    Effects(target)->CheckTime(1.0f);
    Effects(target)->Add(kPoison, target, {}, false, false, {}, {}, {});
    ASSERT_EQ(Effects(target)->GetStackedCount(kPoison), 2);
    for (auto instance : Effects(target)->GetEffects()) {
        EXPECT_FLOAT_EQ(instance->RemainingTime(), 3.0f);
    }
    // Renewing does not make the two instances alike: each keeps a timestamp of its own.
    EXPECT_NE(Effects(target)->At(0)->Timestamp(), Effects(target)->At(1)->Timestamp());
}

TEST_F(StatusEffectsTest, OnlyAnInstanceThatDecidesStatusBlocksAChange) {
    // The amount is 0, so the condition changes no health itself and matters only through its
    // block on negative changes.
    auto block = Condition(kHealth, SimpleOperator::Add, 0.0f, StatusConditionSetOn::Apply);
    block->changeBlock = ChangeBlock::Negative;
    effects->data[kSilence]->condition = {block};
    StartProject();
    auto target = Spawn();
    struct Case {
        bool displayOnly, blocks;
    };
    for (auto [displayOnly, blocks] : {Case{false, true}, Case{true, false}}) {
        // The instance is made directly and not applied to the target, so only the displayOnly
        // argument differs between the cases.
        auto instance = Make<StatusEffect>(kSilence, target, "silence", displayOnly, 0.0f, 0.0f);
        EXPECT_EQ(instance->CanChangeStatusValue(kHealth, -5), !blocks) << displayOnly;
        EXPECT_TRUE(instance->CanChangeStatusValue(kHealth, 5)) << displayOnly;
    }
}

// With no effect at all the save lacks the timestamp. With the curse on, which is not saved, both
// keys are there and the list is empty, so the two situations can be told apart in the data.
TEST_F(StatusEffectsTest, TheSaveListsTheSavedEffectsOnlyWhenAnyIsApplied) {
    effects->data[kCurse]->saveGame = false;
    StartProject();
    auto target = Spawn();
    EXPECT_FALSE(Effects(target)->SaveGame()->Contains<float>("lastTimestamp"));
    Effects(target)->Add(kCurse, target, {}, false, false, {}, {}, {});
    auto saved = Effects(target)->SaveGame();
    EXPECT_TRUE(saved->GetFileArray("effect").IsEmpty());
    EXPECT_TRUE(saved->ContainsArray<Ref<DataObject>>("effect"));
    EXPECT_TRUE(saved->Contains<float>("lastTimestamp"));
}

// Battle and field each have a flag, and the one that matters is that of the place where the
// carrier stands. After 1 of 1.5 seconds either 0.5 is left or the full 1.5.
TEST_F(StatusEffectsTest, ATimedEndCountsDownOnlyWhereItIsSetToCountAndEndsThere) {
    struct Case {
        bool inBattle;
        bool countsInBattle;
        bool countsInField;
        float remaining;
    };
    StartProject();
    auto silence = Qarn::StatusEffects()->Get(kSilence);
    silence->endAfter = EndAfterType::Time;
    silence->endAfterDuration = Make<FloatValue>(1.5f);
    for (const auto& [inBattle, countsInBattle, countsInField, remaining] :
         {Case{false, false, true, 0.5f}, Case{false, true, false, 1.5f}, Case{true, true, false, 0.5f},
          Case{true, false, true, 1.5f}, Case{true, false, false, 1.5f}}) {
        silence->endAfterTimeInBattle = countsInBattle;
        silence->endAfterTimeInField = countsInField;
        auto target = Spawn();
        // The carrier is put into battle before the effect is added, so the effect is in that
        // place from its first frame.
        if (inBattle) {
            target->Battle()->StartBattle();
        }
        Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
        Effects(target)->CheckTime(1.0f);
        ASSERT_TRUE(Effects(target)->IsApplied(kSilence)) << inBattle << countsInBattle << countsInField;
        EXPECT_FLOAT_EQ(Effects(target)->At(0)->RemainingTime(), remaining) << inBattle << countsInBattle;
        // Where it counts, the next second ends it; elsewhere it stays.
        Effects(target)->CheckTime(1.0f);
        // The comparison with 1.5 is exact, as the number comes straight from the case. It means
        // the time stood still, and only then may the effect still be there after 2 seconds.
        EXPECT_EQ(Effects(target)->IsApplied(kSilence), remaining == 1.5f) << inBattle << countsInBattle;
    }
}

// The carrier's effects part counts its effects' times down by itself in a frame in which none falls due. A twin with
// an inert instance carried by someone else in its list leaves every frame to the effects themselves; both must see
// the same times, changes, events and ends, frame by frame.
TEST_F(StatusEffectsTest, TimesCountedByTheCarrierAgreeWithThoseTheEffectsCount) {
    struct Case {
        float frame, every, duration;
        bool inBattle, countsInBattle, displayOnly;
        /// How often the effect's timed event runs, or 0 for none.
        float eventEvery;
        /// How many timed changes it makes: the first every `every` seconds, the next every twice that, and so on.
        /// Seven fill the carrier's room for timers with the duration's; eight leave them all to the effect.
        int conditions = 1;
    };
    StartProject();
    // The effect's setting is changed anew for each case, before the two carriers get their
    // instances.
    auto poison = Qarn::StatusEffects()->Get(kPoison);
    // Kept apart because the list of conditions is rebuilt for each case, and put back as the only
    // one at the end.
    const auto firstCondition = poison->condition[0];
    auto other = Spawn();
    const auto fired = [] { return Qarn::Game()->Variables()->GetFloat("fired"); };
    // Some times land on zero exactly, which falls due as well.
    for (const auto& [step, every, duration, inBattle, countsInBattle, displayOnly, eventEvery, conditions] :
         {Case{0.1f, 0.3f, 1.0f, false, true, false, 0}, Case{0.25f, 0.5f, 1.0f, false, true, false, 0},
          Case{0.1f, 0.25f, 2.0f, true, false, false, 0}, Case{0.1f, 0.25f, 0.7f, true, true, false, 0},
          Case{0.25f, 0.5f, 1.5f, false, true, true, 0}, Case{0.1f, 1.0f, 2.5f, false, true, false, 0.4f},
          Case{0.1f, 0.3f, 2.5f, false, true, false, 0, 7}, Case{0.25f, 0.5f, 2.0f, false, true, true, 0, 7},
          Case{0.1f, 0.3f, 2.5f, false, true, false, 0, 8}}) {
        poison->condition = {firstCondition};
        // Further changes take 1 health each, at twice, three times and more of the first
        // interval. Their timers fall due in different frames, and now and then together.
        for (int index = 1; index < conditions; ++index) {
            auto change = Condition(kHealth, SimpleOperator::Sub, 1.0f, StatusConditionSetOn::Time);
            change->timeInitialUse = false;
            change->setEvery = Make<FloatValue>(every * static_cast<float>(index + 1));
            poison->condition.Add(change);
        }
        poison->condition[0]->setEvery = Make<FloatValue>(every);
        poison->endAfterDuration = Make<FloatValue>(duration);
        poison->endAfterTimeInBattle = countsInBattle;
        poison->effectEvent.Clear();
        if (eventEvery > 0) {
            poison->effectEvent.Add(TimedEvent(eventEvery));
        }
        // The variable belongs to the game and not to a carrier, so it starts from 0 in each case.
        Qarn::Game()->Variables()->Set("fired", 0.0f);
        const std::string where = std::to_string(step) + " a frame, " + std::to_string(every) + " every, " +
                                  std::to_string(duration) + (inBattle ? " in battle" : " in the field") +
                                  (countsInBattle ? "" : ", not there") + (displayOnly ? ", shown only" : "") +
                                  (eventEvery > 0 ? ", with an event" : "") + ", " + std::to_string(conditions) +
                                  " changes";
        // Two carriers with the same effect. The first is left as it is, the second gets the inert
        // instance added below.
        List<Ref<Combatant>> pair;
        for (int index = 0; index < 2; ++index) {
            auto carrier = Spawn();
            if (inBattle) {
                carrier->Battle()->StartBattle();
            }
            if (displayOnly) {
                // An instance that is only shown gets its duration through the constructor and is
                // put into the list directly, since it is not applied by a cast.
                Effects(carrier)->SetEffects(
                    {Make<StatusEffect>(kPoison, carrier, "shown", /*displayOnly=*/true, duration, 0.0f)});
            } else {
                Effects(carrier)->Add(kPoison, carrier, {}, false, false, {}, {}, {});
            }
            pair.Add(carrier);
        }
        // A curse without conditions or end, carried by a third combatant. It changes nothing and
        // is there just to keep the second carrier's part from counting the times by itself.
        auto inert = Make<StatusEffect>(kCurse, other, "inert", /*displayOnly=*/false, 0.0f, 0.0f);
        Effects(pair[1])->SetEffects({Effects(pair[1])->At(0), inert});
        // 30 frames last at least 3 seconds, more than the longest duration of 2.5, so a time that
        // counts runs out within them.
        for (int frame = 0; frame < 30; ++frame) {
            const float before = fired();
            Effects(pair[0])->CheckTime(step);
            // Both carriers add to the same variable, so each one's share is taken as a
            // difference: first after the one, then after the other without the first share.
            const float firstRan = fired() - before;
            Effects(pair[1])->CheckTime(step);
            ASSERT_EQ(firstRan, fired() - before - firstRan) << where << " frame " << frame;
            const bool applied = Effects(pair[0])->IsApplied(kPoison);
            ASSERT_EQ(applied, Effects(pair[1])->IsApplied(kPoison)) << where << " frame " << frame;
            ASSERT_EQ(Value(pair[0], kHealth), Value(pair[1], kHealth)) << where << " frame " << frame;
            // The time left can be read only while the effect is on. It is compared exactly, as
            // both ways must make the same float steps.
            if (applied) {
                ASSERT_EQ(Effects(pair[0])->At(0)->RemainingTime(), Effects(pair[1])->At(0)->RemainingTime())
                    << where << " frame " << frame;
            }
        }
        // Each case has its changes, and those that count down to their end have ended.
        EXPECT_EQ(Value(pair[0], kHealth) < 100, !displayOnly) << where;
        EXPECT_EQ(fired() > 0, eventEvery > 0) << where;
        // Poison outlasts the frames only where the carrier is in battle and the end does not
        // count there. Its changes keep ticking in that case although the end stands still.
        EXPECT_EQ(Effects(pair[0])->IsApplied(kPoison), inBattle && !countsInBattle) << where;
    }
    poison->condition = {firstCondition};
}

// After half a second 2.5 seconds are left, and 0.5 until the next change. Both numbers must
// survive the removal, so that the next half second brings the change due and leaves 2.0.
TEST_F(StatusEffectsTest, AnEffectTakenOffKeepsItsTimesAndCountsOnWhereverItIsListed) {
    StartProject();
    auto carrier = Spawn();
    auto holder = Spawn();
    Effects(carrier)->Add(kPoison, carrier, {}, false, false, {}, {}, {});
    Effects(carrier)->CheckTime(0.5f);
    auto instance = Effects(carrier)->At(0);
    Effects(carrier)->Remove(instance, /*showFlyingText=*/false, /*showConsole=*/false);
    EXPECT_FLOAT_EQ(instance->RemainingTime(), 2.5f);
    EXPECT_FLOAT_EQ(instance->Conditions()[0]->SetAfter(), 0.5f);
    // Listed by another combatant, it still counts where its carrier stands and changes its carrier's health.
    Effects(holder)->SetEffects({instance});
    Effects(holder)->CheckTime(0.5f);
    EXPECT_FLOAT_EQ(instance->RemainingTime(), 2.0f);
    // The instance stays tied to the combatant it was applied to. That one loses the 5 health, and
    // the one that merely lists it loses none.
    EXPECT_EQ(Value(carrier, kHealth), 95);
    EXPECT_EQ(Value(holder, kHealth), 100);
}

// Seconds are shown with the given number of decimals, and 2.5 without any gives 2. Counted in
// turns, the same 2.5 is shown as 3 even when two decimals are asked for. An effect without an end
// shows the text passed in.
TEST_F(StatusEffectsTest, TheRemainingTimeShowsInTurnsOrSeconds) {
    struct Case {
        EndAfterType endAfter;
        int decimals;
        std::string text;
    };
    StartProject();
    auto silence = Qarn::StatusEffects()->Get(kSilence);
    silence->endAfterDuration = Make<FloatValue>(2.5f);
    for (const auto& [endAfter, decimals, text] :
         {Case{EndAfterType::Time, 2, "2.50"}, Case{EndAfterType::Time, 1, "2.5"}, Case{EndAfterType::Time, 0, "2"},
          Case{EndAfterType::TurnStart, 2, "3"}, Case{EndAfterType::None, 2, "-"}}) {
        // Changed before the effect is added, so each new instance is shown by the rule of its own
        // case.
        silence->endAfter = endAfter;
        auto target = Spawn();
        Effects(target)->Add(kSilence, target, {}, false, false, {}, {}, {});
        EXPECT_EQ(Effects(target)->At(0)->RemainingTimeHUD(decimals, "-"), text) << decimals;
    }
}

// A cast whose effect does not take hold, or is not renewed, says why in the play trace at each cast: its requirement,
// a ward of automatic effects, its autoRemove, a missed chance, one that has no end to renew, or a stack of other
// users'.
TEST_F(StatusEffectsTest, TheTraceSaysWhyACastEffectIsNotApplied) {
    StartProject();
    auto curse = Qarn::StatusEffects()->Get(kCurse);
    const auto chance = [](float value) { return Make<FloatValue>(value); };
    // A case prepares target and cast through its function, casts the given number of times and
    // expects exactly one line with its reason.
    struct Case {
        const char* what;
        std::function<void(Ref<Combatant>, Ref<StatusEffectCast>)> set;
        int casts;
        std::string says;
    };
    const List<Case> cases{
        {"the cast's requirement",
         [](Ref<Combatant>, Ref<StatusEffectCast> cast) {
             auto entry = Make<CheckGameVariable>();
             // The project has no such variable set to true, so the requirement fails for the
             // target.
             entry->key = Make<StringValue>("cursed");
             entry->variable->type = GameVariableType::Bool;
             entry->variable->isValid = true;
             cast->requirementType = RequirementTargetType::Target;
             cast->requirement = Make<SimpleCombatantRequirement>();
             cast->requirement->condition->gameVariable = {entry};
         },
         1, "is not cast, since the cast's requirement fails for its target"},
        {"a ward",
         [](Ref<Combatant> target, Ref<StatusEffectCast>) {
             target->Setting()->autoEffects->effect = {Cast(EffectCast::Remove, kCurse)};
         },
         1,
         "is not applied, since automatic effects of the combatant (its own, its class's, its equipment's, its "
         "abilities' or an effect's) keep it off"},
        {"autoRemove", [&](Ref<Combatant>, Ref<StatusEffectCast>) { curse->autoRemove = true; }, 1,
         "is not applied, since its autoRemove requirements hold for the combatant, which would take it off at once"},
        {"its chance",
         [&](Ref<Combatant>, Ref<StatusEffectCast>) {
             curse->useHitChance = true;
             curse->hitChance = chance(0);
         },
         1, "is not applied, since its hitChance missed"},
        {"the cast's chance",
         [&](Ref<Combatant>, Ref<StatusEffectCast> cast) {
             cast->ownHitChance = true;
             cast->useHitChance = true;
             cast->hitChance = chance(0);
         },
         1, "is not applied, since the cast's own hitChance missed"},
        {"no end to renew", [](Ref<Combatant>, Ref<StatusEffectCast>) {}, 2,
         "is not applied, since it is on the combatant already, and one without an end (endAfter None) is not "
         "renewed"},
        {"a renewal's chance",
         [&](Ref<Combatant> target, Ref<StatusEffectCast> cast) {
             curse->endAfter = EndAfterType::Time;
             curse->endAfterDuration = chance(3);
             cast->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
             curse->useHitChance = true;
             curse->hitChance = chance(0);
         },
         1, "is not applied, since it is on the combatant already, and the hitChance of renewing it missed"},
        {"a stack of others",
         [&](Ref<Combatant> target, Ref<StatusEffectCast>) {
             curse->stackable = EffectStacking::OncePerCombatant;
             curse->setMaxStack = true;
             curse->maxStack = 1;
             // Another combatant puts the curse on first and uses up the maximum of one. The
             // traced cast comes from the target itself, which has no instance to renew.
             Effects(target)->Add(kCurse, Spawn(), {}, false, false, {}, {}, {});
         },
         1,
         "is not applied, since it stacks once for each user, and other users have put it on as often as its maxStack "
         "allows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto target = Spawn();
        auto cast = Cast(EffectCast::Add, kCurse);
        c.set(target, cast);
        // Throws away what the preparation has logged, so the list read below holds lines of the
        // traced casts only.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // Where two casts are made, the first takes hold without a line and the second gives the
        // one that is expected.
        for (int i = 0; i < c.casts; ++i) {
            cast->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
        }
        // The trace is switched off before the checks, so nothing that follows adds to the log.
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(),
                  List<std::string>{"trace status effect \"Curse\" on \"" + target->GetName() + "\": " + c.says});
        EXPECT_LE(Effects(target)->GetStackedCount(kCurse), 1);
        // The curse and the target's setting are used by the next case as well, so what a case
        // switched on is switched off here. Otherwise a reason of one case could come up in
        // another.
        target->Setting()->autoEffects->effect.Clear();
        curse->autoRemove = false;
        curse->useHitChance = false;
        curse->endAfter = EndAfterType::None;
        curse->stackable = EffectStacking::None;
        curse->setMaxStack = false;
    }
}

// What automatic effects cast, and a cast that takes hold, say nothing.
TEST_F(StatusEffectsTest, AnAutomaticOrAHeldCastSaysNothing) {
    StartProject();
    auto curse = Qarn::StatusEffects()->Get(kCurse);
    // With a chance of 0 the automatic add is sure to miss, and still no line may appear. The
    // silence cast succeeds and is just as quiet.
    curse->useHitChance = true;
    curse->hitChance = Make<FloatValue>(0.0f);
    auto target = Spawn();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Effects(target)->Add(kCurse, target, {}, false, /*isAuto=*/true, {}, {}, {});
    Cast(EffectCast::Add, kSilence)->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
    PlayTrace::Set(false, false);
    EXPECT_TRUE(TestLog::TakeInfos().IsEmpty());
    EXPECT_FALSE(Effects(target)->IsApplied(kCurse));
    EXPECT_TRUE(Effects(target)->IsApplied(kSilence));
}

// ChangeDuration works on the 3 seconds left and returns whether the effect is over, which it is
// at 0 or below. The time is not held at 0: taking 5 from 3 leaves -2.
TEST_F(StatusEffectsTest, ADurationChangesOnlyWhereThereIsOneAndEndsAtZero) {
    struct Case {
        FormulaOperator op;
        float value;
        float left;
        bool ends;
    };
    StartProject();
    auto target = Spawn();
    const Case cases[] = {
        {FormulaOperator::Set, 0.0f, 0.0f, true},       {FormulaOperator::Add, 2.0f, 5.0f, false},
        {FormulaOperator::Sub, 3.0f, 0.0f, true},       {FormulaOperator::Sub, 5.0f, -2.0f, true},
        {FormulaOperator::Multiply, 0.5f, 1.5f, false},
    };
    for (const auto& [op, value, left, ends] : cases) {
        // The instance is applied directly and not listed on the target, so a duration that runs
        // out is reported by the return value and nothing else.
        auto poison = Make<StatusEffect>(kPoison);
        ASSERT_TRUE(poison->ApplyEffect(target, target, {}, /*force=*/true, {}, {}, {}));
        ASSERT_FLOAT_EQ(poison->RemainingTime(), 3.0f);
        EXPECT_EQ(poison->ChangeDuration(value, op), ends) << static_cast<int>(op) << " " << value;
        EXPECT_FLOAT_EQ(poison->RemainingTime(), left) << static_cast<int>(op) << " " << value;
        EXPECT_FLOAT_EQ(poison->RemainingTimeMax(), 3.0f) << "the full duration stays";
    }
    // Silence has no duration: nothing changes, it does not end, and casting it again does not renew it.
    auto silence = Make<StatusEffect>(kSilence);
    ASSERT_TRUE(silence->ApplyEffect(target, target, {}, /*force=*/true, {}, {}, {}));
    EXPECT_FALSE(silence->ChangeDuration(0.0f, FormulaOperator::Set));
    EXPECT_FLOAT_EQ(silence->RemainingTime(), 0.0f);
    EXPECT_FALSE(silence->ReApply(target, {}, {}, {}));
}

TEST_F(StatusEffectsTest, AChangeBlockForbidsTheChangesOfItsSignOnItsValueOnly) {
    struct Case {
        // The first two kinds let a change of 0 pass, since it has no sign. All forbids that as
        // well.
        ChangeBlock block;
        bool down, none, up;  ///< Whether a change of -5, 0 and 5 is allowed.
    };
    StartProject();
    auto target = Spawn();
    const Case cases[] = {
        {ChangeBlock::Negative, false, true, true},
        {ChangeBlock::Positive, true, true, false},
        {ChangeBlock::All, false, false, false},
        {ChangeBlock::None, true, true, true},
    };
    for (const auto& [block, down, none, up] : cases) {
        auto condition = Condition(kStrength, SimpleOperator::Add, 0.0f, StatusConditionSetOn::Apply);
        condition->changeBlock = block;
        // The condition goes into the fixture's settings and into the running registry, so the
        // instance made next finds it in either.
        effects->data[kSilence]->condition = {condition};
        Qarn::StatusEffects()->Get(kSilence)->condition = {condition};
        auto silence = Make<StatusEffect>(kSilence, target, "silence", /*displayOnly=*/false, 0.0f, 0.0f);
        const int id = static_cast<int>(block);
        EXPECT_EQ(silence->CanChangeStatusValue(kStrength, -5), down) << id;
        EXPECT_EQ(silence->CanChangeStatusValue(kStrength, 0), none) << id;
        EXPECT_EQ(silence->CanChangeStatusValue(kStrength, 5), up) << id;
        EXPECT_TRUE(silence->CanChangeStatusValue(kHealthMax, -5)) << id << ": another value";
    }
}

// A reset of the status recomputes the normal values from their bases; an effect then puts back what its conditions
// changed, a setting condition the value it set, each in the pass of values that are or are not combined.
TEST_F(StatusEffectsTest, AfterAResetOfTheStatusTheConditionsPutBackWhatTheyChanged) {
    // Adding 5 and taking 3 makes 12 of the base 10, and setting makes 40. Both must be gone after
    // the reset and back after the matching ResetChange.
    struct Case {
        const char* what;
        List<Ref<StatusConditionSetting>> conditions;
        int applied;
    };
    const Case cases[] = {
        {"add 5 and take 3",
         {Condition(kStrength, SimpleOperator::Add, 5.0f, StatusConditionSetOn::Apply),
          Condition(kStrength, SimpleOperator::Sub, 3.0f, StatusConditionSetOn::Apply)},
         12},
        {"set 40", {Condition(kStrength, SimpleOperator::Set, 40.0f, StatusConditionSetOn::Apply)}, 40},
    };
    StartProject();
    for (const auto& [what, conditions, applied] : cases) {
        Qarn::StatusEffects()->Get(kCurse)->condition = conditions;
        auto target = Spawn();
        auto curse = Make<StatusEffect>(kCurse);
        ASSERT_TRUE(curse->ApplyEffect(target, target, {}, /*force=*/true, {}, {}, {}));
        ASSERT_EQ(Value(target, kStrength), applied) << what;
        // Not listed on the carrier, the instance has no part in the reset itself.
        target->Status()->ResetStatus(/*checkDeath=*/false);
        ASSERT_EQ(Value(target, kStrength), 10) << what;
        // The first call is for combined values and must pass strength over. If it did not, the
        // second call would apply the change twice and give 14 in the first case.
        curse->ResetChange(target, /*combined=*/true);
        EXPECT_EQ(Value(target, kStrength), 10) << what << ": strength is not combined";
        curse->ResetChange(target, /*combined=*/false);
        EXPECT_EQ(Value(target, kStrength), applied) << what;
    }
}

// Saves an effect with two conditions after one of its 4 turns, then loads it with one saved entry
// more and one fewer than it has conditions.
TEST_F(StatusEffectsTest, ASavedInstanceLoadsTheConditionsItHasAndIgnoresTheRest) {
    effects->data[kCurse]->condition = {Condition(kStrength, SimpleOperator::Sub, 2.0f, StatusConditionSetOn::Apply),
                                        Condition(kStrength, SimpleOperator::Add, 1.0f, StatusConditionSetOn::Apply)};
    effects->data[kCurse]->endAfter = EndAfterType::TurnEnd;
    effects->data[kCurse]->endAfterDuration = Make<FloatValue>(4.0f);
    StartProject();
    auto target = Spawn();
    auto curse = Make<StatusEffect>(kCurse);
    ASSERT_TRUE(curse->ApplyEffect(target, target, {}, /*force=*/true, {}, {}, {}));
    bool bounds = false;
    // One turn end brings the time left from 4 to 3, which makes it differ from the maximum in the
    // save.
    curse->TurnCheck(/*turnStart=*/false, bounds);
    auto saved = curse->SaveGame();
    EXPECT_FLOAT_EQ(saved->GetOr("endAfter", 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(saved->GetOr("endAfterMax", 0.0f), 4.0f);
    auto conditions = saved->GetFileArray("condition");
    ASSERT_EQ(conditions.Count(), 2);
    EXPECT_EQ(conditions[0]->GetOr("changeDone", 0), -2) << "what a taking condition took counts below zero";
    EXPECT_EQ(conditions[1]->GetOr("changeDone", 0), 1);

    // One saved entry too many is ignored; one too few leaves the condition as it starts.
    const auto savedWith = [&](const List<Ref<DataObject>>& entries) {
        auto data = Make<DataObject>();
        data->Set("realID", kCurse);
        data->Set("endAfter", 3.0f);
        data->Set("condition", entries);
        return data;
    };
    auto extra = Make<DataObject>();
    extra->Set("changeDone", 99);
    auto loaded = Make<StatusEffect>(savedWith({conditions[0], conditions[1], extra}), target);
    ASSERT_EQ(loaded->Conditions().Count(), 2);
    EXPECT_FLOAT_EQ(loaded->RemainingTime(), 3.0f);
    EXPECT_EQ(loaded->SaveGame()->GetFileArray("condition")[1]->GetOr("changeDone", 0), 1);
    auto shorter = Make<StatusEffect>(savedWith({conditions[0]}), target);
    EXPECT_EQ(shorter->SaveGame()->GetFileArray("condition")[0]->GetOr("changeDone", 0), -2);
    // The second condition has no saved entry and so starts with no change done, although the
    // first one got its -2 back.
    EXPECT_EQ(shorter->SaveGame()->GetFileArray("condition")[1]->GetOr("changeDone", 0), 0);
}

TEST_F(StatusEffectsTest, AnInstanceThatOnlyShowsTheEffectChangesNothingWhenItComesOrGoes) {
    // Each condition has an amount of its own, so the sum tells which ran: 5 on applying, 1 at
    // each turn end and 7 on removal.
    effects->data[kCurse]->condition = {Condition(kStrength, SimpleOperator::Add, 5.0f, StatusConditionSetOn::Apply),
                                        Condition(kStrength, SimpleOperator::Add, 7.0f, StatusConditionSetOn::Remove),
                                        Condition(kStrength, SimpleOperator::Add, 1.0f, StatusConditionSetOn::TurnEnd)};
    effects->data[kCurse]->endAfter = EndAfterType::TurnEnd;
    effects->data[kCurse]->endAfterDuration = Make<FloatValue>(2.0f);
    StartProject();
    for (bool displayOnly : {false, true}) {
        auto target = Spawn();
        auto curse = Make<StatusEffect>(kCurse, target, "curse", displayOnly, 0.0f, 0.0f);
        ASSERT_TRUE(curse->ApplyEffect(target, target, {}, /*force=*/true, {}, {}, {}));
        // ApplyEffect runs on the instance alone. It has to be listed as well, or CheckTurn would
        // not reach it.
        Effects(target)->SetEffects({curse});
        EXPECT_EQ(Value(target, kStrength), displayOnly ? 10 : 15) << displayOnly;
        // Two turn ends: 1 each, then it ends and gives 7.
        Effects(target)->CheckTurn(/*turnStart=*/false);
        Effects(target)->CheckTurn(/*turnStart=*/false);
        EXPECT_FALSE(Effects(target)->IsApplied(kCurse)) << displayOnly << ": the duration counts down all the same";
        // The real instance goes from 10 to 15, by two turn ends to 17 and by the removal to 24.
        // The one that is only shown passes through the same calls and leaves 10.
        EXPECT_EQ(Value(target, kStrength), displayOnly ? 10 : 24) << displayOnly;
    }
}

// Compares the console lines for applying, missing and removing an effect. Hidden wins over the
// effect's own texts, and switching off the status lines silences those as well.
TEST_F(StatusEffectsTest, TheNoticesOfAnEffectComeFromItsOwnTextsOrTheConsolesAndAHiddenOneHasNone) {
    struct Case {
        const char* what;
        bool hidden, own, displayStatus;
        const char* lines;
    };
    StartProject();
    auto console = Qarn::ConsoleSettings();
    console->useConsole = true;
    // The console's texts and the effect's own differ in wording, so the lines show which of them
    // was used.
    console->statusApplyEffect = Make<ConsoleTextStatusEffect>("%n on");
    console->statusMissEffect = Make<ConsoleTextStatusEffect>("%n missed");
    console->statusRemoveEffect = Make<ConsoleTextStatusEffect>("%n off");
    auto poison = Qarn::StatusEffects()->Get(kPoison);
    poison->consoleApply = Make<ConsoleTextStatusEffect>("own %n on");
    poison->consoleMiss = Make<ConsoleTextStatusEffect>("own %n missed");
    poison->consoleRemove = Make<ConsoleTextStatusEffect>("own %n off");
    const Case cases[] = {
        {"the console's", false, false, true, "Poison on#!all\nPoison missed#!all\nPoison off#!all\n"},
        {"its own", false, true, true, "own Poison on#!all\nown Poison missed#!all\nown Poison off#!all\n"},
        {"hidden", true, true, true, ""},
        {"no status lines", false, true, false, ""},
    };
    // Status lines are for the player's group.
    auto target = Spawn();
    ASSERT_TRUE(Qarn::Game()->ActiveGroup());
    Qarn::Game()->ActiveGroup()->Join(target, /*showNotification=*/false, /*showConsole=*/false);
    for (const auto& [what, hidden, own, displayStatus, lines] : cases) {
        // The flags are set on the shared setting for each case. The instance is made afterwards,
        // directly and without being applied, since only its text calls are used.
        poison->hidden = hidden;
        poison->ownConsoleApply = own;
        poison->ownConsoleMiss = own;
        poison->ownConsoleRemove = own;
        console->displayStatus = displayStatus;
        // Emptied for each case, so the lines compared below come from that case alone.
        Qarn::Game()->Console()->Clear();
        auto instance = Make<StatusEffect>(kPoison);
        instance->ShowAddText(target, /*showFlyingText=*/false, /*showConsole=*/true);
        instance->ShowMissText(target, false, true);
        instance->ShowRemoveText(target, false, true);
        // With the console switched off in the call no fourth line may appear, whatever the
        // settings say.
        instance->ShowAddText(target, false, /*showConsole=*/false);
        EXPECT_EQ(Qarn::Game()->Console()->GetLines(false), lines) << what;
    }
}

}  // namespace
}  // namespace QarnFramework
