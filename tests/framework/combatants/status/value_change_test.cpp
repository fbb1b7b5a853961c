/*
 * Checks how a value change draws its amount from an origin, is scaled by attributes and
 * modifiers, is applied to a target and gives a share to its user, along with the status changes,
 * setters and timed changes built around it. Amount works out a change, Apply carries it out, and
 * Value reads what is left. Start values, attributes and effects are filled in before
 * StartProject, because the spawned combatants are built from them. Where chance matters, a test
 * injects the fractions and compares the draw count before and after, so the number and order of
 * draws are part of what is checked.
 */
#include "framework/combatants/status/value_change.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/change_pipeline_test.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A requirement that only one combatant meets.
class OnlyThisCombatant : public Requirements::BaseStatusRequirementType {
    QARN_DECLARE(OnlyThisCombatant);

public:
    // Set after construction; until then the requirement turns down every real combatant.
    Ref<Combatant> accepted;

    bool Check(Ref<Combatant> combatant) override { return combatant == accepted; }

protected:
    // The answer depends on no status value, so there is no change to listen for.
    void Listen(Ref<Combatant>, Ref<IStatusChanged>, bool) override {}
};

QARN_CLASS(OnlyThisCombatant, Requirements::BaseStatusRequirementType) {}

/// Keeps who was last recorded as a killer, and of whom.
class KillWatch : public CombatantAccessHandler {
    QARN_DECLARE(KillWatch);

public:
    // Both stay null until a killer is recorded, and a later record overwrites an earlier one.
    Ref<Combatant> killed, killer;

    // Notes the pair and then passes it on to the base, so watching does not replace the usual
    // handling.
    void SetKilledBy(Ref<Combatant> combatant, Ref<Combatant> attacker) override {
        killed = combatant;
        killer = attacker;
        CombatantAccessHandler::SetKilledBy(combatant, attacker);
    }
};

QARN_CLASS(KillWatch, CombatantAccessHandler) {}

/// A game that watches who kills whom.
class KillWatchAccess : public AccessHandler {
    QARN_DECLARE(KillWatchAccess);

public:
    // Replaces the combatant access in the constructor, so a game whose settings name this handler
    // reaches the watch through Qarn::Access()->Combatant().
    KillWatchAccess() { combatantAccess = Make<KillWatch>(); }
};

QARN_CLASS(KillWatchAccess, AccessHandler) {}

namespace {

/// The stages of one value change, from the base amount to the absorbed part, and the plain setter.
using ValueChangeTest = ChangePipelineTest;

/// Applies a change as an action does, counting its results.
int Apply(Ref<ValueChange> change, Ref<Combatant> user, Ref<Combatant> target, Ref<ActionResults> results = {},
          bool isCritical = false) {
    // Returns the amount of the change, or 0 when it was blocked.
    return change->ChangeValue(user, target, {}, 1.0f, 1.0f, {}, results, isCritical, {}, {}, {});
}

TEST_F(ValueChangeTest, TheBaseAmountComesFromItsOriginAndOnlyARandomOriginDraws) {
    // A maximum of 90 makes the percent case uneven, so that the cut to a whole number shows.
    startValues[kHealthMax] = 90;
    StartProject();
    auto combatant = Spawn();
    struct Case {
        ValueOrigin origin;
        int value, low, high;
        ValueSetter in;
        float fraction;
        int amount, draws;
    };
    // The upper end of a random range is left out: 5 to 6 yields 5 even at a fraction of 0.9, and
    // 5 to 10 yields 5 at fraction 0, 7 at one half and 9 at 1. The other origins must leave the
    // draw count alone.
    for (auto [origin, value, low, high, in, fraction, amount, draws] : {
             Case{ValueOrigin::Value, 30, 0, 0, ValueSetter::Value, 0.0f, 30, 0},
             // The target's own strength of 10.
             Case{ValueOrigin::Status, 0, 0, 0, ValueSetter::Value, 0.0f, 10, 0},
             // A percent of the maximum of the changed value, 90: 22.5 is cut to 22 before the later stages.
             Case{ValueOrigin::Value, 25, 0, 0, ValueSetter::Percent, 0.0f, 22, 0},
             Case{ValueOrigin::Random, 0, 5, 6, ValueSetter::Value, 0.9f, 5, 1},
             Case{ValueOrigin::Random, 0, 5, 10, ValueSetter::Value, 0.0f, 5, 1},
             Case{ValueOrigin::Random, 0, 5, 10, ValueSetter::Value, 1.0f, 9, 1},
             Case{ValueOrigin::Random, 0, 5, 10, ValueSetter::Value, 0.5f, 7, 1},
         }) {
        auto change = Change(SimpleOperator::Add, kHealth, value);
        change->valueOrigin = origin;
        // Names the value that a Status origin reads, which is separate from the health that the
        // change applies to.
        change->valID = kStrength;
        change->randomMin = low;
        change->randomMax = high;
        change->changeIn = in;
        Engine::Random::Inject({fraction});
        const auto before = EngineWrapper::DrawCount();
        EXPECT_EQ(Amount(change, combatant, combatant), amount) << static_cast<int>(origin) << " " << value;
        EXPECT_EQ(EngineWrapper::DrawCount() - before, draws) << static_cast<int>(origin) << " " << value;
        // Returns to a seeded sequence before the next case, since the fraction injected for a
        // Value or Status origin was not drawn.
        Engine::Random::Seed(1);
    }
}

TEST_F(ValueChangeTest, ARandomRangeOfMoreThanOneAmountDisplaysItsEndsWithoutDrawing) {
    StartProject();
    auto combatant = Spawn();
    struct Case {
        int low, high;
        bool ranged;
        int shownLow, shownHigh;
    };
    // 5 to 6 holds the single amount 5 and so is no range to display, whereas 5 to 10 is shown as
    // 5 to 9.
    for (auto [low, high, ranged, shownLow, shownHigh] : {Case{5, 6, false, 5, 5}, Case{5, 10, true, 5, 9}}) {
        auto change = Change(SimpleOperator::Sub, kStrength, 0);
        change->valueOrigin = ValueOrigin::Random;
        change->randomMin = low;
        change->randomMax = high;
        // Read before the display calls, because showing a change must not use up a draw that a
        // later real change would get.
        const auto before = EngineWrapper::DrawCount();
        EXPECT_EQ(change->HasRandomDisplay(), ranged) << low << " to " << high;
        // The change takes off, yet both ends are shown without a sign.
        EXPECT_EQ(change->GetDisplayChangeMin(combatant, combatant, 1.0f, 1.0f, {}, {}), shownLow);
        EXPECT_EQ(change->GetDisplayChangeMax(combatant, combatant, 1.0f, 1.0f, {}, {}), shownHigh);
        EXPECT_EQ(EngineWrapper::DrawCount(), before);
    }
}

TEST_F(ValueChangeTest, ChangeModifiersMeetTheDirectionTheValueMoves) {
    StartProject();
    auto combatant = Spawn();
    const int count = Qarn::StatusValues()->Count();
    // One slot for each status value; 100 percent leaves a change as it is, so only strength is
    // affected.
    auto positive = Make<SharedList<float>>(List<float>::Filled(count, 100.0f));
    auto negative = Make<SharedList<float>>(List<float>::Filled(count, 100.0f));
    (*positive)[kStrength] = 50.0f;
    (*negative)[kStrength] = 200.0f;
    // The lists are set on the status directly. A recalculation would put the collected lists in
    // their place, so none may come between here and the amounts below.
    combatant->Status()->SetPositiveChangeModifiers(positive);
    combatant->Status()->SetNegativeChangeModifiers(negative);
    struct Case {
        SimpleOperator op;
        int value;
        bool ignore;
        int amount;
    };
    // The sign of the movement picks the modifier, not the operator: adding 20 raises and gets 50
    // percent, 10, while adding -20 lowers and gets 200 percent, -40. A set takes neither
    // modifier, and the ignore flag switches both off.
    for (auto [op, value, ignore, amount] : {
             Case{SimpleOperator::Add, 20, false, 10},
             Case{SimpleOperator::Add, -20, false, -40},
             Case{SimpleOperator::Sub, 20, false, 40},
             // Taking off a negative amount raises the value, so the positive modifier counts.
             Case{SimpleOperator::Sub, -20, false, -10},
             Case{SimpleOperator::Set, 20, false, 20},
             Case{SimpleOperator::Add, 20, true, 20},
             Case{SimpleOperator::Sub, 20, true, 20},
         }) {
        auto change = Change(op, kStrength, value);
        change->ignoreStatusChangeModifier = ignore;
        EXPECT_EQ(Amount(change, combatant, combatant), amount) << static_cast<int>(op) << " " << value;
    }
}

TEST_F(ValueChangeTest, TheUserAbsorbsAShareOfTheWorkedOutAmountWhateverTheTargetLost) {
    // Starts strength in the middle so that the user has room both to gain and to lose by
    // absorbing.
    startValues[kStrength] = 50;
    StartProject();
    struct Case {
        SimpleOperator op;
        int value;
        bool onlyPositive;
        float percent;
        int health, strength;
    };
    // Health goes from 100 to 90, as the shield takes 30 of the 40. Half of 41 is 20.5 and is cut
    // to 20, so the user ends at 70, or at 30 when the change adds -41 and the share is negative.
    // With onlyPositive a negative amount is not absorbed, and a share of 0 percent gives nothing.
    for (auto [op, value, onlyPositive, percent, health, strength] : {
             // The shield takes 30 of the 40, yet the user gains half of 40.
             Case{SimpleOperator::Sub, 40, false, 50.0f, 90, 70},
             Case{SimpleOperator::Sub, 41, false, 50.0f, 89, 70},
             Case{SimpleOperator::Add, -41, false, 50.0f, 89, 30},
             Case{SimpleOperator::Add, -40, true, 50.0f, 90, 50},
             Case{SimpleOperator::Sub, 40, false, 0.0f, 90, 50},
         }) {
        auto user = Spawn();
        auto target = Spawn();
        auto change = Change(op, kHealth, value);
        change->absorb = true;
        change->absorbSettings = Make<AbsorbStatusValue>();
        change->absorbSettings->onlyPositive = onlyPositive;
        change->absorbSettings->percent = percent;
        // Sends the share to strength instead of the changed value, so the user's gain can be told
        // apart from any change of health.
        change->absorbSettings->toOther = true;
        change->absorbSettings->otherStatusID = kStrength;
        Apply(change, user, target);
        // Each case deals at least the shield's 30, so the shield is empty every time.
        EXPECT_EQ(Value(target, kShield), 0) << static_cast<int>(op) << " " << value;
        EXPECT_EQ(Value(target, kHealth), health) << static_cast<int>(op) << " " << value;
        EXPECT_EQ(Value(user, kStrength), strength) << static_cast<int>(op) << " " << value << " " << percent;
    }
}

// With a chance of 50, a fraction of 0.5 rolls exactly 50 and still blocks, while 0.51 does not. A
// roll of 0 does not block either, so a chance of 0 could not block by it. A critical change rolls
// as well.
TEST_F(ValueChangeTest, ABlockRollDrawsOnceAndABlockedChangeCountsOnlyItsBlock) {
    StartProject();
    Qarn::BattleSettings()->blockChance = Make<FloatValue>(50.0f);
    struct Case {
        float fraction;
        bool isCritical, blocked;
    };
    // The roll is 0 to 100; it blocks when above 0 and at most the chance.
    for (auto [fraction, isCritical, blocked] :
         {Case{0.5f, false, true}, Case{0.51f, false, false}, Case{0.0f, false, false}, Case{0.6f, true, false}}) {
        // New combatants for each case, so that strength starts from 10 again.
        auto user = Spawn();
        auto target = Spawn();
        auto change = Change(SimpleOperator::Sub, kStrength, 4);
        change->blockable = true;
        auto results = Make<ActionResults>();
        Engine::Random::Inject({fraction});
        const auto before = EngineWrapper::DrawCount();
        EXPECT_EQ(Apply(change, user, target, results, isCritical), blocked ? 0 : 4) << fraction;
        // The fixed amount draws nothing, so the single draw is the block roll.
        EXPECT_EQ(EngineWrapper::DrawCount() - before, 1);
        EXPECT_EQ(Value(target, kStrength), blocked ? 10 : 6) << fraction;
        EXPECT_EQ(results->block, blocked ? 1 : 0) << fraction;
        // Block, hit and critical exclude one another: one change raises exactly one of the three
        // counters.
        EXPECT_EQ(results->hit, !blocked && !isCritical ? 1 : 0) << fraction;
        EXPECT_EQ(results->critical, !blocked && isCritical ? 1 : 0) << fraction;
    }
}

TEST_F(ValueChangeTest, ABlockedStatusChangeMakesNoneOfItsValueChangesAndRollsBeforeThem) {
    StartProject();
    Qarn::BattleSettings()->blockChance = Make<FloatValue>(50.0f);
    // 0.2 rolls 20 and blocks the whole change. 0.8 rolls 80 and lets it through, after which the
    // second value change rolls its own 20 and is blocked.
    for (float fraction : {0.2f, 0.8f}) {
        auto user = Spawn();
        auto target = Spawn();
        auto status = Make<StatusChange>();
        status->blockable = true;
        status->consume = {Change(SimpleOperator::Sub, kStrength, 4), Change(SimpleOperator::Sub, kStrength, 3)};
        // Only the second value change can be blocked on its own; the first is made whenever the
        // status change gets through.
        status->consume[1]->blockable = true;
        auto results = Make<ActionResults>();
        // The whole change rolls first; the second value change rolls its own block after the first one is made.
        Engine::Random::Inject({fraction, 0.2f});
        status->Use(user, target, {}, 1.0f, 1.0f, {}, results, /*isCritical=*/false, {}, {}, {});
        const bool blocked = fraction <= 0.5f;
        // Past the first roll, only the 4 is taken and the blocked 3 is not: 10 - 4 = 6.
        EXPECT_EQ(Value(target, kStrength), blocked ? 10 : 6) << fraction;
        // One block in both rounds, though from different places: the whole status change, or its
        // second value change.
        EXPECT_EQ(results->block, 1) << fraction;
        EXPECT_EQ(results->hit, blocked ? 0 : 1) << fraction;
        // When the whole change is blocked, the second injected fraction is left undrawn, so a
        // seeded sequence is restored.
        Engine::Random::Seed(1);
    }
}

TEST_F(ValueChangeTest, ASwitchedTargetChangeFallsOnTheUserWithTheTargetAsItsUser) {
    startValues[kStrength] = 20;
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    // User and target get different strengths, 12 and 20, so the result tells whose value was read
    // and who was hit.
    user->Status()->Get(kStrength)->Set(12, 12);
    // Takes off the strength of whom it falls on, and gives half of it back to whom it is used by.
    auto change = Change(SimpleOperator::Sub, kStrength, 0);
    change->valueOrigin = ValueOrigin::Status;
    change->valID = kStrength;
    change->absorb = true;
    change->absorbSettings = Make<AbsorbStatusValue>();
    // No other status value is named, so the share goes to strength, the value that is changed.
    change->absorbSettings->percent = 50.0f;
    auto switched = Make<TargetStatusChange>();
    switched->switchUserTarget = true;
    switched->consume = {change};
    // After the switch the change reads the user's 12 and takes it off, leaving 0. Half of that,
    // 6, goes to the target: 20 + 6 = 26.
    switched->Use(user, target, {}, 1.0f, 1.0f, {}, {}, /*isCritical=*/false, {}, {}, {});
    EXPECT_EQ(Value(user, kStrength), 0);
    EXPECT_EQ(Value(target, kStrength), 26);
}

TEST_F(ValueChangeTest, ASetIsOnlyStoppedByAnImmunityAndAnImmunityStopsAChainedDecrease) {
    // The first element's fire deals 0 percent, which is an immunity, and the second element's
    // fire 150 percent.
    attackAttributes.Add(Element("Second element"));
    FireTakes(0, 0.0f);
    FireTakes(1, 150.0f);
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    struct Case {
        SimpleOperator op;
        AttributeCalculationType type;
        int count, amount;
    };
    // For a decrease of 100 the two factors chain to 0, the highest gives 150, the lowest 0, and
    // the divided sum (0 + 150) / 2 gives 75. A set becomes 0 as soon as one attribute is immune,
    // even where the highest factor would hide that from a decrease.
    for (auto [op, type, count, amount] : {
             Case{SimpleOperator::Set, AttributeCalculationType::Continuously, 2, 0},
             Case{SimpleOperator::Set, AttributeCalculationType::Highest, 2, 0},
             Case{SimpleOperator::Sub, AttributeCalculationType::Continuously, 2, 0},
             Case{SimpleOperator::Sub, AttributeCalculationType::Highest, 2, 150},
             Case{SimpleOperator::Sub, AttributeCalculationType::Lowest, 2, 0},
             Case{SimpleOperator::Sub, AttributeCalculationType::PerAttributeDivided, 2, 75},
         }) {
        EXPECT_EQ(Amount(FireChange(op, kHealth, 100, type, count), user, target), amount)
            << static_cast<int>(op) << " " << static_cast<int>(type);
    }
    // Without an immunity among them, the attributes leave a set as it is.
    auto second = FireChange(SimpleOperator::Set, kHealth, 100, AttributeCalculationType::Continuously, 0);
    // Starts from a change without attributes and adds the second element alone. Its 150 percent
    // would make a decrease of 150, but the set stays at 100.
    second->attributeChanges->atkAttribute.Add(Make<AttackAttributeSelection>(1, 0));
    EXPECT_EQ(Amount(second, user, target), 100);
}

TEST_F(ValueChangeTest, OlderValueChangesKeepTheirAttributesTextsAndAbsorbing) {
    StartProject();
    auto data = Make<DataObject>();
    // A plain flag in older data; set, it is read as Replace, one of several ways of using the
    // effects' attributes.
    data->Set("useEffectAttributes", true);
    // One flag for each defence attribute, which becomes the list of the marked indexes: flags 1
    // and 2 are set, so {1, 2}.
    data->Set("ignoreDefenceAttribute", List<bool>{false, true, true});
    data->Set("showNotification", false);
    data->Set("absorb", true);
    data->Set("absorbPositive", true);
    // The key has to be written in exactly this spelling, as that is the one the loading code
    // reads.
    data->Set("absorbePercent", 25.0f);
    auto change = Make<ValueChange>();
    change->SetData(data);
    EXPECT_FALSE(change->showFlyingText);
    ASSERT_TRUE(change->useAttributeChanges);
    ASSERT_FALSE(change->attributeChanges.IsNull());
    EXPECT_EQ(change->attributeChanges->useEffectAttributes, EffectAttributeUseType::Replace);
    EXPECT_EQ(change->attributeChanges->ignoreDefAttributeID, (List<int>{1, 2}));
    ASSERT_FALSE(change->absorbSettings.IsNull());
    EXPECT_TRUE(change->absorbSettings->onlyPositive);
    EXPECT_EQ(change->absorbSettings->percent, 25.0f);

    // Absorbing by the user's effects leaves the change's own settings unread.
    data->Set("useAbsorbEffect", true);
    // The same data with one more key is read into a new change, so no absorb settings can be left
    // over from the first.
    auto byEffects = Make<ValueChange>();
    byEffects->SetData(data);
    EXPECT_TRUE(byEffects->absorbSettings.IsNull());
}

TEST_F(ValueChangeTest, ASetterWorksOnlyOnConsumablesAndTakesItsPercentInWholeNumbers) {
    // 55 is the full health in each case, and it gives uneven percentages.
    startValues[kHealthMax] = 55;
    StartProject();
    struct Case {
        int statusID;
        SimpleOperator op;
        ValueSetter in;
        int value, result;
    };
    // 10 percent of 55 is 5.5, cut to 5, which leaves 50. Half of 55 is 27.5, cut to 27. A plain 7
    // leaves 48. Strength is no consumable, so the setter leaves it at 10.
    for (auto [statusID, op, in, value, result] : {
             Case{kHealth, SimpleOperator::Sub, ValueSetter::Percent, 10, 50},
             Case{kHealth, SimpleOperator::Set, ValueSetter::Percent, 50, 27},
             Case{kHealth, SimpleOperator::Sub, ValueSetter::Value, 7, 48},
             Case{kStrength, SimpleOperator::Add, ValueSetter::Value, 7, 10},
         }) {
        auto combatant = Spawn();
        // Empties the shield, which would otherwise take the loss before health does.
        combatant->Status()->Get(kShield)->Set(0, 0);
        auto setter = Make<StatusValueSetter>();
        setter->statusID = statusID;
        setter->simpleOperator = op;
        setter->setIn = in;
        setter->value = value;
        setter->showText = false;
        setter->showConsole = false;
        setter->Change(combatant);
        EXPECT_EQ(Value(combatant, statusID), result) << statusID << " " << static_cast<int>(op) << " " << value;
    }
}

/// A requirement met by `accepted` alone.
Ref<SimpleCombatantRequirement> Only(Ref<Combatant> accepted) {
    // Built from the inside out: the type goes into a selection, the selection into one status
    // requirement, and that requirement is the single entry of the list.
    auto type = Make<OnlyThisCombatant>();
    type->accepted = accepted;
    auto single = Make<StatusRequirement>();
    single->status = Make<Requirements::StatusRequirementSelection>();
    single->status->settings = type;
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->req = {single};
    return requirement;
}

TEST_F(ValueChangeTest, ARequirementIsAskedOfWhomItNamesAndAsAUseCostOfTheUserAlone) {
    StartProject();
    struct Case {
        RequirementTargetType who;
        bool userMeetsIt, applies;
    };
    // None does not ask, so the change applies even though the user fails the requirement. The
    // other cases ask the named combatant alone.
    for (auto [who, userMeetsIt, applies] : {
             Case{RequirementTargetType::None, false, true},
             Case{RequirementTargetType::User, true, true},
             Case{RequirementTargetType::User, false, false},
             Case{RequirementTargetType::Target, true, false},
             Case{RequirementTargetType::Target, false, true},
         }) {
        auto user = Spawn();
        auto target = Spawn();
        auto status = Make<StatusChange>();
        status->consume = {Change(SimpleOperator::Sub, kStrength, 4)};
        status->consume[0]->requirementType = who;
        // Exactly one of the two meets the requirement, so asking the wrong one would turn the
        // result around.
        status->consume[0]->requirement = Only(userMeetsIt ? user : target);
        status->Use(user, target, {}, 1.0f, 1.0f, {}, {}, /*isCritical=*/false, {}, {}, {});
        EXPECT_EQ(Value(target, kStrength), applies ? 6 : 10) << static_cast<int>(who) << " " << userMeetsIt;
    }
    // As a cost the user stands for the target too: a cost it cannot pay that it need not meet refuses nothing.
    auto user = Spawn();
    auto cost = Make<StatusChange>();
    // One more than the user's strength of 10, so the cost can be refused whenever it counts.
    cost->consume = {Change(SimpleOperator::Sub, kStrength, 11)};
    cost->consume[0]->requirementType = RequirementTargetType::Target;
    // If the user is accepted, the cost counts and cannot be paid, so use is refused. If a
    // stranger is accepted, the user does not meet the requirement, the cost falls away and use is
    // allowed.
    for (auto [accepted, allowed] : {std::pair{user, false}, {Spawn(), true}}) {
        cost->consume[0]->requirement = Only(accepted);
        EXPECT_EQ(cost->CanUse(user, {}, {}), allowed) << (accepted == user);
    }
}

TEST_F(ValueChangeTest, OnlyAChangeThatLowersTheValueItselfMakesTheUserItsAttacker) {
    StartProject();
    struct Case {
        SimpleOperator op;
        int value;
        bool animated, attacked;
    };
    // The shield holds 30, so a loss of 31 is the smallest that reaches health. The operator does
    // not matter: adding -31 and setting 50 lower health too. Raising it makes no attacker, nor
    // does a value whose damage is not animated.
    for (auto [op, value, animated, attacked] : {
             // The shield takes all of it, so health never falls.
             Case{SimpleOperator::Sub, 30, true, false},
             Case{SimpleOperator::Sub, 31, true, true},
             Case{SimpleOperator::Add, -31, true, true},
             Case{SimpleOperator::Add, 31, true, false},
             Case{SimpleOperator::Set, 50, true, true},
             Case{SimpleOperator::Sub, 40, false, false},
         }) {
        // The flag sits on the setting, which all combatants share, so each case writes it anew
        // before spawning.
        Qarn::StatusValues()->Get(kHealth)->animateDamage = animated;
        auto user = Spawn();
        auto target = Spawn();
        Apply(Change(op, kHealth, value), user, target);
        EXPECT_EQ(target->Battle()->AttackedBy().Contains(user), attacked)
            << static_cast<int>(op) << " " << value << " " << animated;
    }
}

TEST_F(ValueChangeTest, AStatusChangeChecksTheTargetsDeathAfterItsValueChangesWithTheUserAsKiller) {
    // The access handler comes from the game settings, so they must be in place before the project
    // starts.
    auto settings = Make<GameSettings>();
    settings->accessHandler = Make<KillWatchAccess>();
    SetData(SettingsKind::GameSettings, settings);
    StartProject();
    // The cast yields nothing if the game runs with another access handler, and the assertion then
    // stops the test before the watch is used.
    auto watch = As<KillWatch>(Qarn::Access()->Combatant());
    ASSERT_TRUE(watch);
    auto user = Spawn();
    auto target = Spawn();
    // Exactly enough to kill: 30 for the shield and 100 for the health.
    auto blow = Change(SimpleOperator::Sub, kHealth, 130);
    Apply(blow, user, target);
    EXPECT_EQ(Value(target, kHealth), 0);
    EXPECT_FALSE(target->Status()->IsDead()) << "a value change alone leaves the death to the next bounds check";

    auto other = Spawn();
    auto status = Make<StatusChange>();
    status->consume = {blow};
    // The same blow as part of a status change, on a fresh target. The status change checks the
    // death itself once its value changes are made, which is when the killer is recorded.
    status->Use(user, other, {}, 1.0f, 1.0f, {}, {}, /*isCritical=*/false, {}, {}, {});
    EXPECT_TRUE(other->Status()->IsDead());
    EXPECT_EQ(watch->killed, other);
    EXPECT_EQ(watch->killer, user);
}

TEST_F(ValueChangeTest, ATimedChangePausesOutsideItsLimitsAndAtTheMaximum) {
    StartProject();
    struct Case {
        bool minCheck, maxCheck;
        int start, change;
    };
    // The limits are 5 and 8; the change adds 1 a second.
    for (auto [minCheck, maxCheck, start, change] : {
             // The limits include their ends: 5 and 8 still change, while 4 and 9 pause. A limit
             // whose check is off does not count, so 4 rises in the first case. At 100 health is
             // at its maximum and has nowhere to go.
             Case{false, false, 4, 1},
             Case{true, false, 4, 0},
             Case{true, false, 5, 1},
             Case{false, true, 9, 0},
             Case{false, true, 8, 1},
             Case{false, false, 100, 0},
         }) {
        auto combatant = Spawn();
        // Goes past the shield, so that health itself takes the start value.
        combatant->Status()->Get(kHealth)->SetValueAccess(start, false, /*ignoreBarrier=*/true, false, false, {});
        auto regain = Make<StatusTimeChange>();
        regain->statusID = kHealth;
        regain->value = Make<FloatValue>(1.0f);
        regain->minCheck = minCheck;
        regain->minValue = 5;
        regain->maxCheck = maxCheck;
        regain->maxValue = 8;
        // One second at 1 a second gives a change of 1 wherever the change is not paused.
        regain->Tick(1.0f, combatant);
        EXPECT_EQ(Value(combatant, kHealth), start + change) << minCheck << maxCheck << " from " << start;
    }
}

TEST_F(ValueChangeTest, AChangeRollsItsBlockBeforeItDrawsItsAmount) {
    StartProject();
    Qarn::BattleSettings()->blockChance = Make<FloatValue>(50.0f);
    struct Case {
        float blockDraw, amountDraw;
        int amount, draws;
    };
    // 0.2 rolls 20 and blocks, so the amount is not drawn at all. 0.6 rolls 60 and passes, and the
    // second fraction, 0, then picks the low end of the range, 5. Drawing the amount first would
    // swap the two fractions.
    for (auto [blockDraw, amountDraw, amount, draws] : {Case{0.2f, 0.0f, 0, 1}, Case{0.6f, 0.0f, 5, 2}}) {
        auto change = Change(SimpleOperator::Sub, kStrength, 0);
        change->blockable = true;
        change->valueOrigin = ValueOrigin::Random;
        change->randomMin = 5;
        change->randomMax = 10;
        Engine::Random::Inject({blockDraw, amountDraw});
        const auto before = EngineWrapper::DrawCount();
        // Both combatants are spawned after the count was read, so the expected draws also require
        // that spawning draws nothing.
        EXPECT_EQ(Apply(change, Spawn(), Spawn()), amount) << blockDraw << " then " << amountDraw;
        EXPECT_EQ(EngineWrapper::DrawCount() - before, draws) << blockDraw << " then " << amountDraw;
        // A blocked change leaves the second fraction undrawn, so a seeded sequence is restored.
        Engine::Random::Seed(1);
    }
}

TEST_F(ValueChangeTest, TheUsersCarriedAttackAttributesJoinTheChangesOwnByTheirUse) {
    attackAttributes.Add(Element("Second element"));
    // Fire and water of the first attribute, then of the second; the target takes half of what water deals in both.
    for (auto [attribute, fire, water] : {std::tuple{0, 200.0f, 50.0f}, std::tuple{1, 300.0f, 50.0f}}) {
        auto start = Make<DataObject>();
        start->Set("attributeID", attribute);
        // One percentage for each sub-attribute, in order: index 0 is fire and index 1 is water.
        start->Set("startValue", List<float>{fire, water});
        attackStarts.Add(start);
    }
    // The user's effect carries water of both attributes.
    auto wet = Make<StatusEffectSetting>("Wet");
    // The first number picks the attribute and the second the sub-attribute, so this is water, 1,
    // in both attributes.
    wet->setAtkAttribute = {Make<AttackAttributeSelection>(0, 1), Make<AttackAttributeSelection>(1, 1)};
    auto effects = Make<StatusEffectsSettings>();
    effects->data = {wet};
    SetData(SettingsKind::StatusEffectsSettings, effects);
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    user->Status()->Effects()->Add(0, user, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
    // The position in the list is the attribute and the number its sub-attribute. The effect shows
    // here without a recalculation.
    ASSERT_EQ(user->Status()->GetAttackAttributes(), (List<int>{1, 1}));
    struct Case {
        EffectAttributeUseType use;
        List<int> carried;
        int amount;
        /// The attribute and the sub-attribute that weighed most.
        int attribute, sub;
    };
    // The change's own selection is fire of the first attribute alone.
    for (const auto& [use, carried, amount, attribute, sub] : {
             // -1 marks an attribute that the change does not use. Here fire of the first
             // attribute stands alone, and its 200 percent turns 100 into 200.
             Case{EffectAttributeUseType::None, {0, -1}, 200, 0, 0},
             // Only the second attribute, which the change leaves open, takes the water: 200 % and 50 %, the higher
             // of which weighs most.
             Case{EffectAttributeUseType::Add, {0, 1}, 100, 0, 0},
             // Only the first attribute, which the change names, takes it.
             Case{EffectAttributeUseType::Replace, {1, -1}, 50, 0, 1},
             // 50 % twice; of two equal values the first weighs most.
             Case{EffectAttributeUseType::AddReplace, {1, 1}, 25, 0, 1},
         }) {
        auto change = FireChange(SimpleOperator::Sub, kHealth, 100, AttributeCalculationType::Continuously);
        change->attributeChanges->useEffectAttributes = use;
        EXPECT_EQ(change->attributeChanges->GetAttackAttributes(user), carried) << EnumName(use);
        // The source is filled while the change is worked out: besides the amount, it then names
        // the sub-attribute that weighed most.
        auto source = Make<StatusValueChangeSource>(Ref<IStatusValueChangeSource>(), user);
        EXPECT_EQ(change->GetChange(user, target, 1.0f, 1.0f, {}, {}, source, false), amount) << EnumName(use);
        EXPECT_EQ(source->attackAttribute, Qarn::AttackAttributes()->Get(attribute)->attribute[sub]) << EnumName(use);
    }
}

TEST_F(ValueChangeTest, TheUsersValuesOfTheTargetsDefenceSubAttributesScaleADecrease) {
    auto hide = Make<DefenceAttributeSetting>("Hide");
    // The order sets the indexes used below: leather 0 and scale 1, and likewise light 0 and dark
    // 1.
    hide->attribute = {Make<DefenceSubAttribute>("Leather"), Make<DefenceSubAttribute>("Scale")};
    auto soul = Make<DefenceAttributeSetting>("Soul");
    soul->attribute = {Make<DefenceSubAttribute>("Light"), Make<DefenceSubAttribute>("Dark")};
    SetEntries(SettingsKind::DefenceAttributesSettings, List<Ref<DefenceAttributeSetting>>{hide, soul});
    // Everybody is of scale hide and a light soul.
    kind->Set("defenceAttributeID", List<int>{1, 0});
    StartProject();
    auto user = Spawn();
    auto target = Spawn();
    // The sub-attributes that the target does not have get values of their own, 100 for leather
    // and dark, so a wrong lookup would change the amounts.
    for (auto [attribute, first, second] : {std::tuple{0, 100.0f, 50.0f}, std::tuple{1, 200.0f, 100.0f}}) {
        user->Status()->GetDefenceAttribute(attribute)->SetValue(0, first);
        user->Status()->GetDefenceAttribute(attribute)->SetValue(1, second);
    }
    // The target's own values play no part.
    target->Status()->GetDefenceAttribute(0)->SetValue(1, 0.0f);
    ASSERT_EQ(target->Status()->GetDefenceAttributeIDs(), (List<int>{1, 0}));
    struct Case {
        AttributeCalculationType type;
        List<int> ignored;
        int amount;
    };
    // The user's scale hide is 50 and its light soul 200.
    for (const auto& [type, ignored, amount] : {
             // With factors of 50 and 200 percent on 100, chaining gives 100, the sum 250, half
             // the sum 125, the highest 200 and the lowest 50. Ignoring the soul leaves the 50
             // alone, and ignoring both attributes leaves the amount unscaled, whatever the
             // calculation type.
             Case{AttributeCalculationType::Continuously, {}, 100},
             Case{AttributeCalculationType::PerAttribute, {}, 250},
             Case{AttributeCalculationType::PerAttributeDivided, {}, 125},
             Case{AttributeCalculationType::Highest, {}, 200},
             Case{AttributeCalculationType::Lowest, {}, 50},
             Case{AttributeCalculationType::Continuously, {1}, 50},
             Case{AttributeCalculationType::Highest, {0, 1}, 100},
         }) {
        // A count of 0 gives the change no attack attributes, so only the defence attributes scale
        // it.
        auto change = FireChange(SimpleOperator::Sub, kHealth, 100, AttributeCalculationType::Continuously, 0);
        change->attributeChanges->defCalculationType = type;
        change->attributeChanges->ignoreDefAttributeID = ignored;
        EXPECT_EQ(Amount(change, user, target), amount) << EnumName(type) << " leaving out " << ignored.Count();
    }
}

}  // namespace
}  // namespace QarnFramework
