/*
 * Runs object steps on objects made for the test and checks layers, components, player control and
 * spawned models. Objects reach a step through the event's found list "moved", which RunWith
 * fills, and the probe after shows whether the event went on. Checks set nextFail to -1, so a
 * failed check ends the event before the probe. The probe's count adds up over several runs within
 * a test, and the expected numbers rely on that.
 */
#include "framework/events/steps/objects/object_steps.h"

#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using ObjectStepsTest = SceneStepTest;

TEST_F(ObjectStepsTest, ALayerIsSetOnTheObjectAndBelowItOnlyWithinRange) {
    struct Case {
        float layer;
        bool children;
        int objectLayer;
        int childLayer;
    };
    // Layers run from 0 to 31. The values 32 and -1 lie just outside and leave both objects on
    // layer 0 instead of being clamped or wrapped.
    for (const auto& [layer, children, objectLayer, childLayer] :
         List<Case>{{5, true, 5, 5}, {5, false, 5, 0}, {32, true, 0, 0}, {-1, true, 0, 0}}) {
        SCOPED_TRACE(layer);
        auto object = NewObject("parent");
        auto child = NewObject("child");
        child->GetTransform()->SetParent(object->GetTransform());
        // An inactive child must get the layer too, so the step may not search active objects
        // only.
        child->SetActive(false);
        auto step = Make<SetObjectLayerStep>();
        step->layer = Make<EventFloat>(layer);
        step->setObject = Found("moved");
        step->setChilObjects = children;
        RunWith(step, {object});
        EXPECT_EQ(object->Layer(), objectLayer);
        EXPECT_EQ(child->Layer(), childLayer);
    }
}

TEST_F(ObjectStepsTest, AComponentIsFoundByItsTypeNameAndTestedOnEachObject) {
    auto off = NewObject("off");
    off->AddComponent<SpriteRenderer>()->SetEnabled(false);
    auto on = NewObject("on");
    on->AddComponent<SpriteRenderer>();
    auto check = Make<CheckComponentEnableStep>();
    check->name = "SpriteRenderer";
    check->onObject = Found("moved");
    check->nextFail = -1;
    // The disabled renderer comes first, so the check has to look past it: one enabled component
    // among the objects is enough.
    RunWith(check, {off, on});
    EXPECT_EQ(after->runs, 1) << "the second object's renderer is on";

    auto enable = Make<EnableComponentStep>();
    enable->name = "SpriteRenderer";
    enable->enable = true;
    enable->onObject = Found("moved");
    RunWith(enable, {off});
    EXPECT_TRUE(off->GetComponent<SpriteRenderer>()->IsEnabled());

    auto add = Make<AddComponentStep>();
    add->name = "NoSuchComponent";
    add->onObject = Found("moved");
    RunWith(add, {off});
    // The count is 1 from the check, 1 from the enabling and 1 from this step.
    EXPECT_EQ(after->runs, 3) << "a name that names no type adds nothing and goes on";
}

TEST_F(ObjectStepsTest, PlayerControlGoesToAnObjectAndIsTestedThere) {
    auto has = Make<HasPlayerControlStep>();
    has->onObject = Found("moved");
    has->nextFail = -1;
    auto hero = NewObject("hero");
    Qarn::Control()->SetControlledPlayer(nullptr);
    RunWith(has, {hero});
    EXPECT_EQ(after->runs, 0) << "no object is under control";

    auto transfer = Make<TransferPlayerControlStep>();
    transfer->onObject = Found("moved");
    // RunWith gets no objects here, so the selection finds nothing. Control must neither move nor
    // cause a failure.
    RunWith(transfer, {});
    EXPECT_FALSE(Qarn::Control()->ControlledPlayer()) << "an empty selection changes nothing";
    RunWith(transfer, {hero});
    EXPECT_EQ(Qarn::Control()->ControlledPlayer(), hero);
    after->runs = 0;
    // The controlled object stands second, so the check may not stop at the first object.
    RunWith(has, {NewObject("other"), hero});
    EXPECT_EQ(after->runs, 1);
}

TEST_F(ObjectStepsTest, ModelsAreSpawnedAtEachObjectAndDestroyedOneOrAll) {
    auto crate = Make<EventModel>();
    auto model = WorldObject::CreateModel("Crate");
    // Instances carry over the tag and can be found by it. The model itself has it as well but is
    // not counted among the scene's objects below.
    model->SetTag("crate");
    crate->SetModel(model);
    models = {crate};
    auto spawn = Make<SpawnModelStep>();
    spawn->useObject = Found("moved");
    spawn->addToObjectList = true;
    spawn->foundObject = Make<FoundObjectSetting>();
    spawn->foundObject->objectKey = Make<EventString>("crates");
    auto places =
        List<Ref<WorldObject>>{NewObject("a", {1, 0, 0}), NewObject("b", {2, 0, 0}), NewObject("c", {3, 0, 0})};
    auto destroyOne = Make<DestroyModelStep>();
    // Counted from 0, this is the instance spawned at "b", so those at x = 1 and x = 3 remain. The
    // delay set below does not hold for a single instance, only for the removal of all.
    destroyOne->id2 = 1;
    destroyOne->destroyAfter = true;
    destroyOne->time = Make<EventFloat>(2.0F);
    auto destroyAll = Make<DestroyModelStep>();
    destroyAll->destroyAfter = true;
    destroyAll->time = Make<EventFloat>(2.0F);
    // The found list is read before the instances go.
    auto list = Make<FoundObjectsCountStep>();
    list->objectKey = Make<EventString>("crates");
    list->check->value = Make<EventFloat>(3.0F);
    // The steps run in this order within one event: the list is counted while all three instances
    // exist, then one goes, then the rest are given 2 seconds.
    RunWith({spawn, list, destroyOne, destroyAll}, places);
    EXPECT_EQ(after->runs, 1) << "three instances were listed";
    auto spawned = Engine::Scenes::FindAllWithTag("crate");
    ASSERT_EQ(spawned.Count(), 2) << "a single instance goes at once";
    EXPECT_EQ(X(spawned[0]), 1);
    EXPECT_EQ(X(spawned[1]), 3);
    // At 1.9 seconds the delayed instances still exist; at 2.1 seconds they are gone.
    StepSeconds(1.9F);
    EXPECT_TRUE(spawned[0]);
    StepSeconds(0.2F);
    EXPECT_FALSE(spawned[0]);
    EXPECT_FALSE(spawned[1]);
}

TEST_F(ObjectStepsTest, ObjectsAreCountedInTheGlobalListOrTheEventsOwn) {
    auto count = Make<FoundObjectsCountStep>();
    count->objectKey = Make<EventString>("moved");
    count->globalObjects = true;
    // The event's own list under the same key holds one object, so reading that list by mistake
    // would give 1, fail the check and leave the probe at 0.
    count->check->value = Make<EventFloat>(0.0F);
    count->nextFail = -1;
    RunWith(count, {NewObject("own")});
    EXPECT_EQ(after->runs, 1) << "the global list is empty, whatever the event keeps";
}

}  // namespace
}  // namespace QarnFramework
