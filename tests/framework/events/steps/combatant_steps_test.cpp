/*
 * Runs steps that link, rename, check and add combatants inside small event graphs, then reads the
 * outcome from the combatants themselves or from a probe's run count. The link, name and check
 * tests share two heroes made before each test, which the steps address as actors 0 and 1; actor 5
 * selects nobody. The test of added combatants works on found scene objects instead and reads the
 * logged warnings.
 */
#include "framework/events/steps/combatants/combatant_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class CombatantStepsTest : public StepTest {
protected:
    void SetUp() override {
        StartGame();
        summoner = Hero();
        summoned = Hero();
    }

    // The probe sits at index 1, where a passed check goes on, while a failed one leaves at -1 and
    // ends the event, so one run of the probe means a pass. Both exits of the given step are
    // overwritten.
    static bool Passes(Ref<BaseEventCheckStep> step) {
        auto passed = Next<ProbeCountStep>(-1);
        step->next = 1;
        step->nextFail = -1;
        Run({step, passed});
        return passed->runs == 1;
    }

    Ref<Combatant> summoner;
    Ref<Combatant> summoned;
};

TEST_F(CombatantStepsTest, LinksGoOneWayAndAreTestedAndCountedByKey) {
    auto link = Make<LinkCombatantsStep>();
    link->linkedKey = Make<EventString>("summons");
    link->usedObject = Actor(0);
    link->linkedObject = Actor(1);
    Run({link});

    auto linked = Make<IsLinkedCombatantStep>();
    linked->linkedKey = Make<EventString>("summons");
    linked->usedObject = Actor(0);
    linked->linkedObject = Actor(1);
    EXPECT_TRUE(Passes(linked));
    linked->usedObject = Actor(1);
    linked->linkedObject = Actor(0);
    EXPECT_FALSE(Passes(linked)) << "the summons is not linked back";
    // The step is reused, so usedObject is still actor 1, which has no link of its own.
    linked->needed = Needed::All;
    linked->linkedNeeded = Needed::All;
    linked->linkedObject = Actor(5);
    EXPECT_TRUE(Passes(linked)) << "nobody to be linked holds for all";

    // The step's check keeps its defaults, which pass for a count of 0 and fail for the one link
    // made above.
    auto count = Make<LinkedCombatantCountStep>();
    count->usedObject = Actor(0);
    count->linkedKey = Make<EventString>("guards");
    EXPECT_TRUE(Passes(count)) << "a key never linked counts 0";
    count->linkedKey = Make<EventString>("summons");
    EXPECT_FALSE(Passes(count));

    link->changeType = ListChangeType::Clear;
    Run({link});
    EXPECT_TRUE(Passes(count));
}

TEST_F(CombatantStepsTest, ANewNameKeepsTheCurrentOneWhereItSaysAndAnEmptyOneGoesBack) {
    const std::string name = summoner->GetName();
    auto rename = Make<SetCombatantNameStep>();
    rename->actor = true;
    rename->usedObject = Actor(0);
    // %n is replaced by the name the combatant has when the step runs.
    rename->value = Make<EventString>("%n the Bold");
    Run({rename});
    EXPECT_EQ(summoner->GetName(), name + " the Bold");
    rename->value = Make<EventString>("");
    Run({rename});
    EXPECT_EQ(summoner->GetName(), name);
}

TEST_F(CombatantStepsTest, ChecksOfNobodyFail) {
    auto check = Make<CheckCombatantStep>();
    check->useObject = Actor(5);
    EXPECT_FALSE(Passes(check));
    check->useObject = Actor(0);
    EXPECT_TRUE(Passes(check));
    auto formation = Make<InFormationStep>();
    formation->usedObject = Actor(5);
    EXPECT_FALSE(Passes(formation)) << "with all, nobody in formation fails";
    formation->usedObject = Actor(0);
    EXPECT_FALSE(Passes(formation)) << "the party has no formation";
}

using AddCombatantStepTest = SceneStepTest;

TEST_F(AddCombatantStepTest, AnUnknownKindAddsNothingAndWarnsOfEachObject) {
    const int count = Qarn::Combatants()->Count();
    // Ids count from 0, so -1 and the count itself are the nearest ids outside the range on either
    // side.
    for (const int id : {-1, count}) {
        auto add = Make<AddCombatantStep>();
        add->usedObject = Found("moved");
        add->combatantSetting->id = id;
        const auto objects = Row(2);
        RunWith(add, objects);
        for (auto object : objects) {
            EXPECT_FALSE(object->GetComponent<CombatantComponent>()) << id;
        }
        // Taking the warnings empties the log; otherwise the second id would find four instead of
        // two.
        const auto warnings = TestLog::TakeWarnings();
        ASSERT_EQ(warnings.Count(), 2) << id;
        for (const auto& warning : warnings) {
            EXPECT_TRUE(
                warning.starts_with("\"moved\" adds no combatant: combatant " + ToString(id) + " is out of range"))
                << warning;
        }
        EXPECT_EQ(after->runs, 1) << "the event goes on";
        // The probe is shared by both rounds and would read 2 in the second.
        after->runs = 0;
    }
    // The same step with its default id does add the component, so the id alone made the
    // difference above.
    auto add = Make<AddCombatantStep>();
    add->usedObject = Found("moved");
    const auto known = Row(1);
    RunWith(add, known);
    EXPECT_TRUE(known[0]->GetComponent<CombatantComponent>());
}

}  // namespace
}  // namespace QarnFramework
