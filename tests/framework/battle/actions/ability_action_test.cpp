#include "framework/battle/actions/ability_action.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/status/combatant_status.h"

namespace QarnFramework {
namespace {

/// Fire with a use "cost" that shows as 10 experience, paid at the moment its settings name.
class AbilityActionTest : public AbilitiesTest {
protected:
    void StartWithCostlyFire() {
        auto active = abilities->data[kFire]->level[0]->active;
        auto cost = Make<ValueChange>();
        cost->simpleOperator = SimpleOperator::Add;
        cost->statusID = kExperience;
        cost->value = 10;
        cost->showFlyingText = false;
        cost->showConsole = false;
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
    for (auto [moment, paidWhenAdded] :
         {Case{UseCostAutoConsumeType::OnSelection, true}, Case{UseCostAutoConsumeType::Always, false},
          Case{UseCostAutoConsumeType::WithoutTargets, false}, Case{UseCostAutoConsumeType::No, false}}) {
        auto fire = Fire(moment);
        auto mage = Hero();
        auto target = Hero();
        auto action = Make<AbilityAction>(mage, fire);
        action->SetTarget(target);
        EXPECT_TRUE(action->IsType(ActionType::Ability));
        action->ActionAdded();
        EXPECT_EQ(Value(mage, kExperience), paidWhenAdded ? 10 : 0) << static_cast<int>(moment);
        action->PerformAction();
        EXPECT_EQ(Value(mage, kExperience), 10) << static_cast<int>(moment);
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
    action->finishedCallback = Bind(mage, [&finished](Ref<BaseAction>) { ++finished; });
    action->PerformAction();
    EXPECT_FALSE(action->ConsumeDone()) << "nothing was used, so nothing was paid";
    EXPECT_EQ(finished, 1);
}

// An attack at its place in the chain: only while the chain stands there, or at its start, which the choice resets.
TEST_F(AbilityActionTest, ABaseAttackSelectionAtAFixedPlaceAnswersOnlyThere) {
    StartProject();
    auto hero = Hero();
    auto selection = Make<BaseAttackSelection>();
    selection->useCurrentAttack = false;
    selection->attackIndex = 1;
    EXPECT_TRUE(selection->GetAttack(hero).IsNull()) << "the chain stands at its start";
    selection->attackIndex = 0;
    hero->Abilities()->SetAttackIndex(1);
    auto attack = selection->GetAttack(hero);
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->IsBaseAttack());
    EXPECT_EQ(hero->Abilities()->AttackIndex(), 0);
    selection->forceAttackIndex = true;
    selection->attackIndex = 0;
    hero->Abilities()->SetAttackIndex(1);
    EXPECT_EQ(selection->GetAttack(hero), hero->Abilities()->GetBaseAttack(0));
    EXPECT_EQ(hero->Abilities()->AttackIndex(), 1) << "a forced index leaves the chain alone";
}

}  // namespace
}  // namespace QarnFramework
