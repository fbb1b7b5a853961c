/*
 * Tests the step kit with a probe that records the names of the objects it is given. The first two
 * tests run a small graph of the probe and a counting step, and compare what was reached and
 * counted at the start and after ticks. The last runs no event: it builds stored data by hand and
 * checks what the upgrade makes of it.
 */
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/event_probes.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"

namespace QarnFramework::Events::Steps {

/// Names each object that it reaches.
class ProbeWalkObjectsStep : public ObjectWalkStep {
    QARN_DECLARE(ProbeWalkObjectsStep);

public:
    // Filled by the test before the event starts; left empty, the walk has nothing to handle.
    List<Ref<WorldObject>> walked;
    List<std::string> reached;

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> /*event*/) override { return walked; }
    void Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) override { reached.Add(object->Name()); }
};

QARN_CLASS(ProbeWalkObjectsStep, ObjectWalkStep) {
    QARN_HOLDS(walked);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StepKitTest = EventTest;

TEST_F(StepKitTest, AWalkHandlesItsObjectsApartAndWaitsForTheLastOnlyWhenAsked) {
    struct Case {
        bool waitBetween;
        // Runs of the following step right after the start: 0 if it must wait for the last object,
        // 1 if the walk goes on in the background.
        int afterStart;
    };
    Start();
    for (auto [waitBetween, afterStart] : {Case{true, 0}, Case{false, 1}}) {
        auto walk = Next<ProbeWalkObjectsStep>(1);
        walk->walked = {NewObject("a"), NewObject("b"), NewObject("c")};
        walk->timeBetween = 1;
        walk->waitBetween = waitBetween;
        auto after = Next<ProbeCountStep>(-1);
        auto event = Graph({walk, after});
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(walk->reached, List<std::string>{"a"});
        EXPECT_EQ(after->runs, afterStart) << waitBetween;
        // Slightly more than one interval, so each call reaches exactly one more object: b by
        // 1.05, c by 2.1.
        TickFor(event, 1.05F);
        EXPECT_EQ(walk->reached.Count(), 2);
        TickFor(event, 1.05F);
        EXPECT_EQ(walk->reached, (List<std::string>{"a", "b", "c"}));
        EXPECT_EQ(after->runs, 1);
        EXPECT_FALSE(event->Executing()) << "the end waited for the background";
    }
}

TEST_F(StepKitTest, AWalkOverNothingGoesOnAtOnce) {
    Start();
    auto walk = Next<ProbeWalkObjectsStep>(1);
    auto after = Next<ProbeCountStep>(-1);
    Graph({walk, after})->StartEvent(nullptr, nullptr);
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(walk->reached.IsEmpty());
}

TEST_F(StepKitTest, AFlatVariableOriginIsReadFromTheStepsDataAndAnObjectOriginFromItsOwnSubObject) {
    struct Case {
        // With nullopt the "origin" key is never written, so there is nothing to upgrade.
        std::optional<VariableOrigin> stored;
        std::string_view objectKey;
        bool upgraded;
        int actorOfSelection;  // -1: no selection
    };
    for (auto [stored, objectKey, upgraded, actorOfSelection] :
         {Case{std::nullopt, "variableObject", false, -1}, Case{VariableOrigin::Global, "variableObject", true, -1},
          Case{VariableOrigin::Object, "variableObject", true, 3}, Case{VariableOrigin::Object, "", true, -1}}) {
        auto data = Make<DataObject>();
        if (stored) {
            data->Set("origin", static_cast<int>(*stored));
        }
        // Stored in every case, so the cases that expect no object show that its mere presence is
        // not enough: the origin must be Object and the key not empty.
        auto selection = Make<DataObject>();
        selection->Set("aID", 3);
        data->Set("variableObject", selection);
        auto origin = Make<EventVariableOrigin>();
        // Refers to the same object, so the later comparison shows that the upgrade fills the
        // origin in place.
        const auto before = origin;
        EXPECT_EQ(UpgradeFlatOrigin(data, origin, objectKey), upgraded) << objectKey;
        EXPECT_EQ(origin->origin, stored.value_or(VariableOrigin::Global));
        EXPECT_TRUE(origin == before);
        if (actorOfSelection < 0) {
            EXPECT_FALSE(origin->fromObject) << objectKey;
        } else {
            ASSERT_TRUE(origin->fromObject);
            EXPECT_EQ(origin->fromObject->aID, actorOfSelection);
        }
    }
}

}  // namespace
}  // namespace QarnFramework
