/*
 * Puts steps under test into an event that already holds its scene objects. `RunWith` places a
 * polling step in front, which keeps the started event waiting while the lists "moved" and
 * "targets" are filled; once `done` is set, one frame lets the event go on to the steps. The
 * fixture's `after` closes the chain and counts arrivals.
 */
#include "framework/events/steps/scene_step_test.h"

#include "engine/scene/transform.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {

using namespace Events::Steps;

Ref<EventObjectSetting> SceneStepTest::Found(const std::string& key) {
    auto selection = Make<EventObjectSetting>();
    selection->type = EventObjectType::FoundObjects;
    selection->objectKey = Make<EventString>(key);
    return selection;
}

Ref<GameEvent> SceneStepTest::RunWith(StepRef step, const List<Ref<WorldObject>>& moved,
                                      const List<Ref<WorldObject>>& targets) {
    return RunWith(List<StepRef>{step}, moved, targets);
}

Ref<GameEvent> SceneStepTest::RunWith(const List<StepRef>& steps, const List<Ref<WorldObject>>& moved,
                                      const List<Ref<WorldObject>>& targets) {
    auto found = Next<ProbePollStep>(1);
    List<StepRef> graph{found};
    for (auto step : steps) {
        // The polling step has index 0, so the first step gets index 1 and `next` = 2. That is the
        // following step or, behind the last one, `after`. A `next` set by the caller is
        // overwritten.
        step->next = graph.Count() + 1;
        graph.Add(step);
    }
    graph.Add(after);
    event = Graph(graph);
    event->audioClip = clips;
    event->model = models;
    event->StartEvent(nullptr, nullptr);
    // Frames tick it as they tick an event whose starter has gone.
    Qarn::GameEventTicker()->Adopt(event);
    event->ChangeFoundObjects("moved", moved, ListChangeType::Set);
    event->ChangeFoundObjects("targets", targets, ListChangeType::Set);
    found->done = true;
    Step();
    return event;
}

List<Ref<WorldObject>> SceneStepTest::Row(int count) {
    List<Ref<WorldObject>> objects;
    for (int index = 0; index < count; ++index) {
        objects.Add(NewObject("moved", {0, 0, static_cast<float>(index)}));
    }
    return objects;
}

float SceneStepTest::X(Ref<WorldObject> object) {
    return object->GetTransform()->Position().x;
}

}  // namespace QarnFramework
