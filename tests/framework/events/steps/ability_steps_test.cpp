/*
 * Runs the ability steps on a hero through short events and reads the outcome from the hero's
 * abilities. A check step has no such outcome, so its answer is read from the exit it takes. The
 * last test only loads a step from data and looks at the fields, without running it.
 */
#include "framework/events/steps/abilities/ability_steps.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Abilities 0 and 1.
class AbilityStepsTest : public StepTest {
protected:
    void SetUp() override {
        // The data goes in before the game starts and the hero is made. An ability's ID is its
        // index here, so 0 is Slash and 1 is Heal.
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Slash"), Make<Ability>("Heal")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        StartGame();
        hero = Hero();
    }

    bool Casting(Ref<IsCastingAbilityStep> step, int actors) {
        auto casting = Next<ProbeCountStep>(-1);
        // The success exit leads to the counter at index 1 and the failure exit to no step, so one
        // run of the counter means yes.
        step->next = 1;
        step->nextFail = -1;
        Run({step, casting}, actors);
        return casting->runs == 1;
    }

    Ref<Combatant> hero;
};

TEST_F(AbilityStepsTest, AbilitiesAreLearnedAndForgottenForEachCombatant) {
    auto learn = Make<LearnAbilityStep>();
    learn->usedObject = Actor(0);
    learn->ability->abilityID = 1;
    learn->showNotification = false;
    Run({learn});
    EXPECT_TRUE(hero->Abilities()->HasLearned(1, 1));
    auto forget = Make<ForgetAbilityStep>();
    forget->usedObject = Actor(0);
    forget->abilityID = 1;
    forget->showNotification = false;
    Run({forget});
    EXPECT_FALSE(hero->Abilities()->HasLearned(1, 1));
}

TEST_F(AbilityStepsTest, ATemporaryAbilityWithATimeGoesWhenItRunsOutAndAllAreRemovedAtOnce) {
    auto add = Make<AddTemporaryAbilityStep>();
    add->useObject = Actor(0);
    add->removeType = EndAfter::Time;
    add->removeAfter = Make<EventFloat>(1.0F);
    Run({add});
    // The same step is used again: its first run added ability 0 for 1 second, and this one adds
    // ability 1 without an end.
    add->ability->abilityID = 1;
    add->removeType = EndAfter::None;
    Run({add});
    EXPECT_TRUE(hero->Abilities()->HasTemporary(0, 1));
    EXPECT_TRUE(hero->Abilities()->HasTemporary(1, 1));
    StepSeconds(1.2F);
    EXPECT_FALSE(hero->Abilities()->HasTemporary(0, 1));
    EXPECT_TRUE(hero->Abilities()->HasTemporary(1, 1)) << "without an end it stays";
    auto remove = Make<RemoveTemporaryAbilityStep>();
    remove->useObject = Actor(0);
    remove->all = true;
    // Both settings compete with all on purpose. If the ID of 0 were followed, ability 1 would
    // survive.
    remove->useSelectedData = true;
    remove->abilityID = 0;
    Run({remove});
    EXPECT_FALSE(hero->Abilities()->HasTemporary(1, 1)) << "all wins over the selected data and the ID";
}

TEST_F(AbilityStepsTest, NobodyAndACombatantWhoCastsNothingAreNotCasting) {
    // With no combatant found, a plain test of all of them would hold for the empty set, so both
    // modes must answer no. Index 5 lies beyond the 2 actors.
    for (const Needed needed : {Needed::All, Needed::One}) {
        auto step = Make<IsCastingAbilityStep>();
        step->needed = needed;
        step->onObject = Actor(5);
        EXPECT_FALSE(Casting(step, 2)) << "nobody found, " << static_cast<int>(needed);
    }
    auto hero0 = Make<IsCastingAbilityStep>();
    hero0->onObject = Actor(0);
    EXPECT_FALSE(Casting(hero0, 2)) << "the hero casts nothing";
    EXPECT_EQ(hero0->GetNextName(1), "Not Casting");
}

TEST_F(AbilityStepsTest, OlderDataNamesTheActorAndTheAbility) {
    auto data = Make<DataObject>();
    // The older keys are flat, while the step keeps the actor and the ability in nested settings,
    // so loading has to move the values there.
    data->Set("id", 1);
    data->Set("abilityID", 1);
    data->Set("lvl", 3);
    auto learn = Make<LearnAbilityStep>();
    learn->SetData(data);
    EXPECT_EQ(learn->usedObject->aID, 1);
    EXPECT_EQ(learn->ability->abilityID, 1);
    EXPECT_EQ(learn->ability->level, 3);
}

}  // namespace
}  // namespace QarnFramework
