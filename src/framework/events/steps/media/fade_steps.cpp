#include "framework/events/steps/media/fade_steps.h"

#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/movers/color_fader.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/screen_fader.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(FadeObjectStep, ObjectWalkStep) {
    QARN_STORED(onObject, wait, fadeChildren, flash, setProp, prop, isFloat, color, shared, useAudio, id2, audio);
}

QARN_CLASS(BlinkObjectStep, ObjectWalkStep) {
    QARN_STORED(onObject, start, fadeChildren, color);
}

QARN_CLASS(FadeScreenStep, BaseEventStep) {
    QARN_STORED(wait, flash, color);
}

List<Ref<WorldObject>> FadeObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void FadeObjectStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto fader = object->GetOrAddComponent<EventFader>();
    if (useAudio) {
        if (auto clip = event->GetAudioClip(id2)) {
            OrDefault(audio)->PlayAudio(object, clip);
        }
    }
    const std::string property = setProp ? prop : "_Color";
    const bool floatProperty = setProp && isFloat;
    if (flash) {
        fader->Flash(color, fadeChildren, shared, property, floatProperty);
    } else {
        fader->Fade(color, fadeChildren, shared, property, floatProperty);
    }
}

void FadeObjectStep::FinishWalk(Ref<BaseEvent> event) {
    if (wait) {
        event->StartTime(color->time, next);
    } else {
        event->StepFinished(next);
    }
}

List<Ref<WorldObject>> BlinkObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void BlinkObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    auto fader = object->GetOrAddComponent<EventFader>();
    if (start) {
        fader->Blink(OrDefault(color), fadeChildren);
    } else {
        fader->StopBlink();
    }
}

void FadeScreenStep::Execute(Ref<BaseEvent> event) {
    if (auto fader = Qarn::GUI()->ScreenFader()) {
        if (flash) {
            fader->FlashScreen(color);
        } else {
            fader->FadeScreen(color);
        }
    }
    if (wait) {
        event->StartTime(color->time, next);
    } else {
        event->StepFinished(next);
    }
}

}  // namespace QarnFramework::Events::Steps
