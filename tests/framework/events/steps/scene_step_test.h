#pragma once

#include "framework/events/actors/event_object_setting.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/event_probes.h"

namespace QarnFramework {

/// Runs one step on scene objects that the event keeps as its found objects under "moved" and "targets", and counts
/// at `after` what follows the step.
class SceneStepTest : public EventTest {
protected:
    SceneStepTest() { Start(); }

    static Ref<EventObjectSetting> Found(const std::string& key);
    /// Runs the step once the event has found the objects.
    Ref<GameEvent> RunWith(StepRef step, const List<Ref<WorldObject>>& moved,
                           const List<Ref<WorldObject>>& targets = {});
    /// The same with steps that follow each other.
    Ref<GameEvent> RunWith(const List<StepRef>& steps, const List<Ref<WorldObject>>& moved,
                           const List<Ref<WorldObject>>& targets = {});
    /// `count` objects one unit apart along z.
    static List<Ref<WorldObject>> Row(int count);
    static float X(Ref<WorldObject> object);

    Ref<Events::Steps::ProbeCountStep> after = Next<Events::Steps::ProbeCountStep>(-1);
    /// The audio clips that the event holds.
    List<Ref<EventAudio>> clips;
    /// The models that the event holds.
    List<Ref<EventModel>> models;
    Ref<GameEvent> event;
};

}  // namespace QarnFramework
