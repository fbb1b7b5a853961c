/*
 * Checks event steps that work on separate parts of a combatant: its battle statistics, its
 * learned combos and its group's faction. Changes are run as single-step events and read back from
 * the hero, while yes-or-no steps go through a helper that turns the exit taken into a bool. Each
 * test uses the hero created during setup as actor 0, and index 5 as a selection that finds
 * nobody.
 */
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/battle/battle_statistic_steps.h"
#include "framework/events/steps/factions/faction_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class CombatantPartStepsTest : public StepTest {
protected:
    void SetUp() override {
        auto battle = Make<BattleSettings>();
        // Statistics are switched on in the settings before the game starts and the hero is
        // created.
        battle->battleStatistics->useStatictics = true;
        SetData(SettingsKind::BattleSettings, battle);
        StartGame();
        hero = Hero();
    }

    static bool Passes(Ref<BaseEventCheckStep> step) {
        auto passed = Next<ProbeCountStep>(-1);
        // The probe sits at step 1 and the failing exit ends the event, so the probe runs just
        // when the check holds. Both exits of the given step are overwritten, and the same step
        // can be passed again.
        step->next = 1;
        step->nextFail = -1;
        Run({step, passed});
        return passed->runs == 1;
    }

    Ref<Combatant> hero;
};

TEST_F(CombatantPartStepsTest, AStatisticTakenBelowNothingStaysAtNothing) {
    auto change = Make<ChangeBattleStatisticStep>();
    change->statisticKey = "hits";
    change->usedObject = Actor(0);
    change->value = Make<EventFloat>(4.9F);
    Run({change});
    auto total = hero->Battle()->Statistic()->Get("hits")->Total();
    EXPECT_EQ(total->DecreaseReceived(), 4) << "the value is truncated";
    change->floatOperator = FormulaOperator::Sub;
    // 4 minus 10 would be -6, but the total is held at 0.
    change->value = Make<EventFloat>(10.0F);
    Run({change});
    EXPECT_EQ(total->DecreaseReceived(), 0);
    auto clear = Make<ClearBattleStatisticStep>();
    clear->statisticKey = "hits";
    clear->usedObject = Actor(0);
    // The total is set to 10 first, so that the clear has something to remove.
    change->floatOperator = FormulaOperator::Set;
    Run({change});
    EXPECT_EQ(total->DecreaseReceived(), 10);
    Run({clear});
    // The statistic is looked up again, so the check does not depend on the object fetched before
    // the clear.
    EXPECT_EQ(hero->Battle()->Statistic()->Get("hits")->Total()->DecreaseReceived(), 0);
}

TEST_F(CombatantPartStepsTest, CombosAreKnownByThoseWhoLearnedThemAndNobodyKnowsNone) {
    auto has = Make<HasActionComboStep>();
    has->comboID = 2;
    has->usedObject = Actor(5);
    EXPECT_FALSE(Passes(has));
    has->usedObject = Actor(0);
    EXPECT_FALSE(Passes(has));
    auto add = Make<AddActionComboStep>();
    add->comboID = 2;
    add->usedObject = Actor(0);
    Run({add});
    EXPECT_TRUE(Passes(has));
    auto remove = Make<RemoveActionComboStep>();
    remove->comboID = 2;
    remove->usedObject = Actor(0);
    Run({remove});
    EXPECT_FALSE(Passes(has));
}

TEST_F(CombatantPartStepsTest, FactionsChangeOnlyForGroupsThatHaveOneAndEnmityOfNobodyHoldsForAll) {
    auto change = Make<ChangeFactionStep>();
    change->usedObject = Actor(0);
    change->factionID = 1;
    // With -1 the group has no faction and the step leaves it alone. Faction 0 is a real one, so
    // from there the change to 1 goes through.
    hero->Group()->SetFactionID(-1);
    Run({change});
    EXPECT_EQ(hero->Group()->FactionID(), -1);
    hero->Group()->SetFactionID(0);
    Run({change});
    EXPECT_EQ(hero->Group()->FactionID(), 1);

    auto sympathy = Make<CheckFactionSympathyStep>();
    sympathy->useActor = true;
    sympathy->usedObject = Actor(5);
    EXPECT_FALSE(Passes(sympathy)) << "no first faction";

    auto enemy = Make<IsEnemyStep>();
    enemy->needed = Needed::All;
    enemy->userObject = Actor(0);
    // With no target there is no pair to contradict All, so this check holds, unlike the sympathy
    // check above, which fails without a first faction.
    enemy->targetObject = Actor(5);
    EXPECT_TRUE(Passes(enemy));
    EXPECT_EQ(enemy->GetNextName(1), "Ally");
}

}  // namespace
}  // namespace QarnFramework
