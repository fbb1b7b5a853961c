/*
 * Drives ability, item, command and attack-selection objects by hand and reads the effects back
 * from the heroes: experience, shield and health, cast state, last ability and place in the attack
 * chain. Settings are edited first, StartProject() then puts them to use, and heroes, shortcuts
 * and actions are made after that. An action gets its target through SetTarget() before
 * PerformAction() runs it to its end, so the checks can follow directly. Payment is made visible
 * by a cost that adds experience instead of taking something away.
 */
#include "framework/battle/actions/ability_action.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Fire with a use "cost" that shows as 10 experience, paid at the moment its settings name.
class AbilityActionTest : public AbilitiesTest {
protected:
    // Must run before heroes or shortcuts are made, since it ends with StartProject(). The
    // operator is Add, so a payment moves experience from 0 up to 10, and a second one would show
    // as 20.
    void StartWithCostlyFire() {
        auto active = abilities->data[kFire]->level[0]->active;
        auto cost = Make<ValueChange>();
        cost->simpleOperator = SimpleOperator::Add;
        cost->statusID = kExperience;
        cost->value = 10;
        cost->showFlyingText = false;
        cost->showConsole = false;
        // Assigning a new list drops whatever the ability cost before, so experience is the one
        // value that paying changes.
        active->useCost->consume = {cost};
        StartProject();
    }

    static Ref<AbilityShortcut> Fire(UseCostAutoConsumeType moment) {
        auto fire = Make<AbilityShortcut>(kFire, 1, AbilityState::Learned);
        fire->GetActiveLevel()->autoConsumeType = moment;
        return fire;
    }
};

TEST_F(AbilityActionTest, TheUseCostIsPaidOnceAtTheConfiguredMoment) {
    struct Case {
        UseCostAutoConsumeType moment;
        bool paidWhenAdded;
    };
    StartWithCostlyFire();
    // OnSelection pays when the action is added; the other three pay while it is performed. Even
    // No ends at 10, as it turns off early payment and not the cost itself.
    for (auto [moment, paidWhenAdded] :
         {Case{UseCostAutoConsumeType::OnSelection, true}, Case{UseCostAutoConsumeType::Always, false},
          Case{UseCostAutoConsumeType::WithoutTargets, false}, Case{UseCostAutoConsumeType::No, false}}) {
        auto fire = Fire(moment);
        // New heroes in each pass start with 0 experience, so payments from earlier moments cannot
        // add up.
        auto mage = Hero();
        auto target = Hero();
        auto action = Make<AbilityAction>(mage, fire);
        action->SetTarget(target);
        EXPECT_TRUE(action->IsType(ActionType::Ability));
        action->ActionAdded();
        EXPECT_EQ(Value(mage, kExperience), paidWhenAdded ? 10 : 0) << static_cast<int>(moment);
        action->PerformAction();
        // For OnSelection this is the check against paying twice: 10 after ActionAdded() and still
        // 10, not 20, after PerformAction().
        EXPECT_EQ(Value(mage, kExperience), 10) << static_cast<int>(moment);
        // Shield and health are summed so that the check holds whichever of the two the damage
        // lowers.
        EXPECT_LT(Value(target, kShield) + Value(target, kHealth), 130) << "the fire was used";
        EXPECT_TRUE(action->ConsumeDone());
    }
}

TEST_F(AbilityActionTest, AnAbilityThatNobodyCanUseIsNotUsedButItsActionStillEnds) {
    StartWithCostlyFire();
    auto mage = Hero();
    auto action = Make<AbilityAction>(mage, Fire(UseCostAutoConsumeType::Always));
    action->SetTarget(Hero());
    mage->Status()->SetDeathState(CombatantDeathState::Dead);  // the user fell before its turn came
    int finished = 0;
    // The lambda counts in a local by reference, so it must not run after the test returns.
    // PerformAction() calls it before coming back, even though the ability itself is skipped.
    action->finishedCallback = Bind(mage, [&finished](Ref<BaseAction>) { ++finished; });
    action->PerformAction();
    EXPECT_FALSE(action->ConsumeDone()) << "nothing was used, so nothing was paid";
    EXPECT_EQ(finished, 1);
}

// Traced, an action that comes to be performed and is not says why.
TEST_F(AbilityActionTest, TheTraceSaysWhyAnActionIsNotPerformed) {
    struct Case {
        std::string name;
        bool userFell;
        std::string why;
    };
    StartWithCostlyFire();
    // The two cases differ in who is dead. Both leave the ability unused, so only the traced
    // reason tells them apart.
    for (const auto& [name, userFell, why] :
         {Case{"the user fell", true, "its user is dead"},
          Case{"the target fell", false, "it has no target left in its use range (they left it, or fell)"}}) {
        auto mage = Hero();
        auto target = Hero();
        auto action = Make<AbilityAction>(mage, Fire(UseCostAutoConsumeType::Always));
        // The target is set while everybody is alive, so the death is met when the action is
        // performed and not when its target is chosen.
        action->SetTarget(target);
        (userFell ? mage : target)->Status()->SetDeathState(CombatantDeathState::Dead);
        // Tracing is on just around PerformAction(), which keeps the setup out of the log. The
        // whole list is compared below, so one extra line would fail the test as well.
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        action->PerformAction();
        PlayTrace::Set(false, false);
        EXPECT_FALSE(action->ConsumeDone()) << name;
        EXPECT_EQ(TestLog::TakeInfos(),
                  List<std::string>{"trace action \"" + action->Shortcut()->GetName() + "\" of \"" + mage->GetName() +
                                    "\": is not performed, since " + why})
            << name;
    }
}

TEST_F(AbilityActionTest, ACastStartsOnlyWithACastTimeAndCanBeCancelledOnceItHasRun) {
    auto cast = Make<CastTimeSettings>();
    cast->useCastTime = true;
    cast->cancelable = true;
    cast->castTimeValue = Make<FloatValue>(0.0f);
    auto active = abilities->data[kFire]->level[0]->active;
    active->ownCastTime = true;
    active->castTime = cast;
    StartProject();
    auto mage = Hero();
    auto instant = Make<AbilityAction>(mage, Make<AbilityShortcut>(kFire, 1, AbilityState::Learned));
    EXPECT_FALSE(instant->IsCasting()) << "a cast time of 0 casts nothing";

    // The project is already running, so the change goes to its live data, and the next action
    // made from it has a cast time of 2.
    Qarn::Abilities()->Get(kFire)->level[0]->active->castTime->castTimeValue = Make<FloatValue>(2.0f);
    auto slow = Make<AbilityAction>(mage, Make<AbilityShortcut>(kFire, 1, AbilityState::Learned));
    // IsCasting() is more than a query: the first call starts the cast and puts the user into the
    // Casting state, and the next call answers false. The order of these checks therefore matters.
    EXPECT_TRUE(slow->IsCasting());
    EXPECT_EQ(slow->CastTimeMax(), 2);
    EXPECT_EQ(mage->Actions()->ActionState(), CombatantActionState::Casting);
    EXPECT_FALSE(slow->IsCasting()) << "a cast starts once";
    EXPECT_TRUE(slow->CanCancelCasting());
    EXPECT_FALSE(slow->CancelCasting()) << "nothing has been cast yet";
    // Cancelling needs some cast time to have passed: at 0 it is refused, at 0.5 of 2 it succeeds.
    slow->SetCastTime(0.5f);
    EXPECT_TRUE(slow->CancelCasting());
}

// An item that uses an ability at level 1 revives as that ability's first level (index 0) does.
TEST_F(AbilityActionTest, AnItemThatUsesAnAbilityTakesItsDeadTargetRuleFromThatLevel) {
    abilities->data[kFire]->level[0]->active->targetSettings->isDead = Consider::Yes;
    auto scroll = Make<Item>();
    scroll->itemAbility = ItemAbilityType::Use;
    scroll->useAbilityID = kFire;
    scroll->abilityLevel = 1;
    auto plain = Make<Item>();
    auto items = Make<ItemsSettings>();
    // The place in this list is the item's ID: shortcut 0 below is the scroll, shortcut 1 the
    // plain item, which has no ability to take a rule from and answers No.
    items->data = {scroll, plain};
    SetData(SettingsKind::ItemsSettings, items);
    StartProject();
    auto mage = Hero();
    EXPECT_EQ(Make<ItemAction>(mage, Make<ItemShortcut>(0, 1))->TargetDead(), Consider::Yes);
    EXPECT_EQ(Make<ItemAction>(mage, Make<ItemShortcut>(1, 1))->TargetDead(), Consider::No);
    EXPECT_TRUE(Make<ItemAction>(mage, Make<ItemShortcut>(1, 1))->IsType(ActionType::Item));
}

// An attack at its place in the chain: only while the chain stands there, or at its start, which the choice resets.
TEST_F(AbilityActionTest, ABaseAttackSelectionAtAFixedPlaceAnswersOnlyThere) {
    StartProject();
    auto hero = Hero();
    auto selection = Make<BaseAttackSelection>();
    // With the current attack switched off, attackIndex decides which place in the chain is asked
    // for.
    selection->useCurrentAttack = false;
    selection->attackIndex = 1;
    EXPECT_TRUE(selection->GetAttack(hero).IsNull()) << "the chain stands at its start";
    selection->attackIndex = 0;
    // The chain stands at 1 and place 0 is asked for. The start is answered from anywhere, and
    // GetAttack() itself moves the chain back to 0, so calling it has a side effect.
    hero->Abilities()->SetAttackIndex(1);
    auto attack = selection->GetAttack(hero);
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->IsBaseAttack());
    EXPECT_EQ(hero->Abilities()->AttackIndex(), 0);
    // Forced, the same request returns attack 0 without that reset, so the chain stays at 1.
    selection->forceAttackIndex = true;
    selection->attackIndex = 0;
    hero->Abilities()->SetAttackIndex(1);
    EXPECT_EQ(selection->GetAttack(hero), hero->Abilities()->GetBaseAttack(0));
    EXPECT_EQ(hero->Abilities()->AttackIndex(), 1) << "a forced index leaves the chain alone";
}

// Each action that ends names the last ability used: an ability action its ability, and a base attack moves the
// chain on; an item, a defence, an escape and a none action that is not silent name none.
TEST_F(AbilityActionTest, AnEndedActionNamesTheLastAbilityAndABaseAttackMovesTheChainOn) {
    // Two attacks in the chain let the first one move the index from 0 to 1 without wrapping
    // around to the start.
    SetBaseAttacks({kAttack, kFire});
    StartProject();
    auto mage = Hero();
    auto target = Hero();
    auto abilities = mage->Abilities();
    const auto perform = [&](Ref<BaseAction> action) {
        action->SetTarget(target);
        action->PerformAction();
    };
    perform(Make<AbilityAction>(mage, abilities->GetCurrentBaseAttack()));
    EXPECT_EQ(abilities->LastAbilityID(), kAttack);
    EXPECT_EQ(abilities->AttackIndex(), 1);
    struct Case {
        const char* kind;
        std::function<Ref<BaseAction>()> make;
        int last;
    };
    // Factories rather than finished actions, so that each action is made only after the fire that
    // precedes it has ended.
    const Case cases[] = {
        {"item", [&] { return Make<ItemAction>(mage, Make<ItemShortcut>(0, 1)); }, -1},
        {"defence", [&] { return Make<DefendAction>(mage); }, -1},
        {"escape", [&] { return Make<EscapeAction>(mage); }, -1},
        {"none", [&] { return Make<NoneAction>(mage, /*isSilent=*/false); }, -1},
        {"silent none", [&] { return Make<NoneAction>(mage, /*isSilent=*/true); }, kFire},
    };
    for (const auto& c : cases) {
        // Fire goes first in each pass, so the last ability is known to be kFire. A -1 afterwards
        // must come from the case's own action, and the silent one shows itself by leaving kFire
        // in place.
        perform(Make<AbilityAction>(mage, Make<AbilityShortcut>(kFire, 1, AbilityState::Learned)));
        ASSERT_EQ(abilities->LastAbilityID(), kFire) << c.kind;
        perform(c.make());
        EXPECT_EQ(abilities->LastAbilityID(), c.last) << c.kind;
    }
    // Fire is also the second attack of the chain, yet five uses of it as a learned ability have
    // not moved the index: what counts is how the shortcut was obtained, not the ability's ID.
    EXPECT_EQ(abilities->AttackIndex(), 1) << "only a base attack moves the chain";
}

}  // namespace
}  // namespace QarnFramework
