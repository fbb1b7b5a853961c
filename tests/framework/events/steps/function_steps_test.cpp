/*
 * Runs the steps that reach a component's methods and fields by name, and checks both their effect
 * on the objects and the exit they take. A probe component on the first and last of three objects
 * counts what reaches it. On builds a step aimed at that probe, and Passes turns the exit taken
 * into a bool by watching the run count of the step that follows. That count adds up over a whole
 * test, so later runs are judged against earlier ones.
 */
#include "framework/events/steps/functions/function_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/calls/event_call_method.h"
#include "framework/events/calls/event_fields.h"
#include "framework/events/calls/get_field_value.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

/// A component that events reach by name.
class FunctionStepsProbe : public Component {
    QARN_DECLARE(FunctionStepsProbe);

public:
    void Ring() { ++rings; }
    int Count() { return rings; }
    Vector2 Spot() { return {2, 3}; }
    // Adds instead of assigning, so a message delivered twice would show as 6 where 3 is expected.
    void Heard(int loudness) { heard += loudness; }

    // Public so that tests can seed and read the counters directly; the expected values rely on
    // both starting at 0.
    int rings = 0;
    int heard = 0;
};

// The tests name these members in strings, so renaming one means changing those strings as well.
QARN_CLASS(FunctionStepsProbe, Component) {
    QARN_METHODS(Ring, Count, Spot, Heard);
    QARN_FIELDS(rings, heard);
}

namespace {

using namespace Events::Steps;

class FunctionStepsTest : public SceneStepTest {
protected:
    /// Three objects, of which the middle one lacks the probe.
    List<Ref<WorldObject>> Probed() {
        // With the gap at index 1, a step has to get past an object without the probe before it
        // can reach objects[2].
        auto objects = Row(3);
        objects[0]->AddComponent<FunctionStepsProbe>();
        objects[2]->AddComponent<FunctionStepsProbe>();
        return objects;
    }

    // Returns -1 for an object without the probe, which keeps it apart from a probe that was never
    // rung and gives 0.
    static int Rings(Ref<WorldObject> object) {
        auto probe = object->GetComponent<FunctionStepsProbe>();
        return probe ? probe->rings : -1;
    }

    template <class Step>
    static Ref<Step> On() {
        auto step = Make<Step>();
        step->name = "FunctionStepsProbe";
        // Step types name their target member differently. The choice is made at compile time and
        // the other branch is discarded, so a step type needs just one of the two members.
        if constexpr (requires { step->onObject; }) {
            step->onObject = Found("moved");
        } else {
            step->functionObject = Found("moved");
        }
        return step;
    }

    /// Runs a check and says whether it went on at its success exit; its failure ends the event.
    bool Passes(Ref<BaseEventCheckStep> step, const List<Ref<WorldObject>>& objects) {
        // The counter is not reset between runs, so only its growth during this run tells the
        // outcome.
        const int before = after->runs;
        // Without this, a failure exit leading to the following step would also raise the counter
        // and look like a pass.
        step->nextFail = -1;
        RunWith(step, objects);
        return after->runs > before;
    }
};

Ref<EventCallMethod> FunctionStepsMethod(const std::string& name) {
    auto method = Make<EventCallMethod>();
    method->functionName = name;
    return method;
}

TEST_F(FunctionStepsTest, ACallReachesEachObjectThatHasTheComponent) {
    auto step = On<CallFunctionStep>();
    step->method = FunctionStepsMethod("Ring");
    auto objects = Probed();
    RunWith(step, objects);
    EXPECT_EQ(Rings(objects[0]), 1);
    EXPECT_EQ(Rings(objects[2]), 1);
    EXPECT_EQ(after->runs, 1);

    // The counts carry on from the first run: rings stays at 1 while the following step goes from
    // 1 to 2, so the event still goes on.
    step->method->functionName = "";
    RunWith(step, objects);
    EXPECT_EQ(Rings(objects[0]), 1) << "a call without a method name calls nothing";
    EXPECT_EQ(after->runs, 2);
}

TEST_F(FunctionStepsTest, AFunctionCheckPassesAtTheFirstTargetThatGivesTheExpectedValueOfItsType) {
    auto objects = Probed();
    // The first probe returns 0 and the last one 5, so a check for 5 has to go on past a target
    // that fails.
    objects[2]->GetComponent<FunctionStepsProbe>()->rings = 5;
    struct Case {
        ParameterType type;
        bool passes;
    };
    // Both expected values are set to 5 in each case, so the type alone decides: Count returns an
    // int, which matches Int and not Float.
    for (auto [type, passes] : {Case{ParameterType::Int, true}, Case{ParameterType::Float, false}}) {
        auto step = On<CheckFunctionStep>();
        step->method->functionName = "Count";
        step->method->type = type;
        step->method->intValue = Make<EventInteger>(5);
        step->method->floatValue = Make<EventFloat>(5.0F);
        EXPECT_EQ(Passes(step, objects), passes) << static_cast<int>(type);
    }
    auto unnamed = On<CheckFunctionStep>();
    unnamed->name = "";
    unnamed->method->functionName = "Count";
    EXPECT_FALSE(Passes(unnamed, objects));
}

TEST_F(FunctionStepsTest, FieldsAreChangedOnEachTargetAndCheckedUntilOnePasses) {
    auto objects = Probed();
    auto change = On<ChangeFieldsStep>();
    auto field = Make<EventChangeField>();
    field->fieldName = "heard";
    field->type = ParameterType::Int;
    field->intValue = Make<EventInteger>(4);
    change->fields->field = {field};
    RunWith(change, objects);
    // Reading the last object shows that the change got past the middle one; heard goes from 0 to
    // 4.
    EXPECT_EQ(objects[2]->GetComponent<FunctionStepsProbe>()->heard, 4);

    auto check = On<CheckFieldsStep>();
    auto heard = Make<EventCheckField>();
    heard->fieldName = "heard";
    heard->type = ParameterType::Int;
    heard->intValue = Make<EventInteger>(4);
    check->fields->field = {heard};
    EXPECT_TRUE(Passes(check, objects));
    // The check holds a reference to this same field object, so the new value applies without
    // filling the list again. Both probes still hold 4, so no target matches 5.
    heard->intValue = Make<EventInteger>(5);
    EXPECT_FALSE(Passes(check, objects));
    check->fields->field.Clear();
    EXPECT_FALSE(Passes(check, objects)) << "a check without fields has nothing to pass";
}

TEST_F(FunctionStepsTest, MembersGoIntoVariablesOfTheirKindAndOthersAreSkipped) {
    auto objects = Probed();
    // Gives the two probes different values, 7 and 0, so that the variable shows which of them was
    // written last.
    objects[0]->GetComponent<FunctionStepsProbe>()->rings = 7;
    auto variables = Qarn::Game()->Variables();

    auto field = On<FieldToVariableStep>();
    field->key = Make<EventString>("rings");
    field->field->fieldName = "rings";
    EXPECT_TRUE(Passes(field, objects));
    // The int field ends up among the float variables.
    EXPECT_TRUE(variables->ContainsFloat("rings"));
    EXPECT_EQ(variables->GetFloat("rings"), 0) << "the last target's value is the one kept";

    auto spot = On<FunctionToVariableStep>();
    spot->key = Make<EventString>("spot");
    spot->method = FunctionStepsMethod("Spot");
    EXPECT_TRUE(Passes(spot, objects));
    // The Vector2 result is stored as a Vector3 with z set to 0.
    EXPECT_EQ(variables->GetVector3("spot"), Vector3(2, 3, 0));

    auto nothing = On<FunctionToVariableStep>();
    nothing->key = Make<EventString>("nothing");
    nothing->method = FunctionStepsMethod("Ring");
    EXPECT_FALSE(Passes(nothing, objects)) << "a method without a result stores nothing";
}

TEST_F(FunctionStepsTest, OlderVariableStepsTakeTheirOneExitForBothOutcomes) {
    auto data = Make<DataObject>();
    // Only one exit is given in the data, and reading it has to fill nextFail with the same 4.
    data->Set("next", 4);
    data->Set("isStatic", true);
    auto step = Make<FieldToVariableStep>();
    step->SetData(data);
    EXPECT_EQ(step->nextFail, 4);
    EXPECT_EQ(step->classOrigin, ReflectionClassOrigin::Static);
}

TEST_F(FunctionStepsTest, ABroadcastReachesTheChildrenAndAMessageOnlyTheObjectItself) {
    // Each pass builds new objects, so heard starts at 0 for both modes.
    for (const bool broadcast : {false, true}) {
        auto parent = NewObject("parent");
        auto child = NewObject("child");
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        auto own = parent->AddComponent<FunctionStepsProbe>();
        auto below = child->AddComponent<FunctionStepsProbe>();
        auto step = Make<SendMessageStep>();
        step->name = "Heard";
        step->broadcast = broadcast;
        step->addParameter = true;
        step->parameter = Make<EventCallParameter>();
        step->parameter->type = ParameterType::Int;
        step->parameter->intValue = Make<EventInteger>(3);
        step->onObject = Found("moved");
        // Only the parent is handed to the step, so the child can be reached through the transform
        // hierarchy alone.
        RunWith(step, {parent});
        // Exactly 3 in both modes: a broadcast includes the parent itself and reaches it once.
        EXPECT_EQ(own->heard, 3);
        EXPECT_EQ(below->heard, broadcast ? 3 : 0);
    }
}

}  // namespace
}  // namespace QarnFramework
