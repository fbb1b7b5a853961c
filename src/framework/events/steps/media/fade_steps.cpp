/*
 * Fades, flashes and blinks the colours of objects, and fades the whole screen. Object steps put
 * an EventFader on each selected object and hand it the settings, so the change itself is run by
 * that component and not by the step. The screen step does the same with the fader of the GUI.
 * Where a step can wait, it waits for the time held in the colour settings and does not ask the
 * fader whether it has finished.
 */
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
    QARN_STORED(onObject, wait, fadeChildren, flash, setProp, prop, isFloat, color, shared, useAudio);
    QARN_STORED_WITH(id2, Plain);
    QARN_STORED(audio);
    QARN_MEANS(onObject, "The objects whose colour fades.");
    QARN_MEANS(wait, "The event waits for the fade's time before `next`.");
    QARN_MEANS(fadeChildren, "Fades the renderers of the objects' children too; off, only the object's own.");
    QARN_MEANS(flash, "Fades to the colour and back again, each way in half the time; off, fades and stays.");
    QARN_MEANS(setProp, "Fades the material property `prop` in place of the colour.");
    QARN_MEANS(prop, "With `setProp`, the name of the material property faded.");
    QARN_MEANS(isFloat, "With `setProp`, the property is a number, which follows the colour's alpha.");
    QARN_MEANS(color, "The colours faded from and to, which of their parts change, and the fade's time.");
    QARN_MEANS(shared, "Fades the materials shared by every object that uses them; off, the objects' own copies.");
    QARN_MEANS(useAudio, "Each object plays the event's sound `id2` as the fade starts.");
    QARN_MEANS(id2, "With `useAudio`, the index of the sound among the event's sounds.");
    QARN_MEANS(audio, "With `useAudio`, how the sound plays: its volume, whether it loops, and the like.");
}

QARN_CLASS(BlinkObjectStep, ObjectWalkStep) {
    QARN_STORED(onObject, start, fadeChildren, color);
    QARN_MEANS(onObject, "The objects that blink.");
    QARN_MEANS(start, "The objects start blinking, going on until a step stops them; off, they stop.");
    QARN_MEANS(fadeChildren, "The renderers of the objects' children blink too; off, only the object's own.");
    QARN_MEANS(color, "The colours blinked between, which of their parts change, and the time of one blink.");
}

QARN_CLASS(FadeScreenStep, BaseEventStep) {
    QARN_STORED(wait, flash, color);
    QARN_MEANS(wait, "The event waits for the fade's time before `next`.");
    QARN_MEANS(flash, "The screen fades to the colour and back again; off, it fades and stays.");
    QARN_MEANS(color, "The colours the screen fades from and to, which of their parts change, and the fade's time.");
}

List<Ref<WorldObject>> FadeObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void FadeObjectStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // Reuses a fader already on the object, so repeated fades do not pile up components.
    auto fader = object->GetOrAddComponent<EventFader>();
    if (useAudio) {
        // A missing sound skips only the audio; the fade below still starts.
        if (auto clip = event->GetAudioClip(id2)) {
            OrDefault(audio)->PlayAudio(object, clip);
        }
    }
    // `prop` counts only with `setProp`; otherwise the name is ignored and "_Color" is faded.
    const std::string property = setProp ? prop : "_Color";
    // Tied to `setProp` so that an `isFloat` left switched on cannot make the colour property be
    // treated as a number.
    const bool floatProperty = setProp && isFloat;
    if (flash) {
        fader->Flash(color, fadeChildren, shared, property, floatProperty);
    } else {
        fader->Fade(color, fadeChildren, shared, property, floatProperty);
    }
}

void FadeObjectStep::FinishWalk(Ref<BaseEvent> event) {
    if (wait) {
        // All objects share one colour setting, so no longest time has to be tracked. A flash fits
        // both ways into the same time: with 2 seconds it takes 1 out and 1 back, and the wait is
        // still 2.
        event->StartTime(color->time, next);
    } else {
        event->StepFinished(next);
    }
}

List<Ref<WorldObject>> BlinkObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void BlinkObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    // Has to reach the same component that an earlier start used, or StopBlink would not end that
    // blinking. The step never waits, since blinking has no end of its own.
    auto fader = object->GetOrAddComponent<EventFader>();
    if (start) {
        fader->Blink(OrDefault(color), fadeChildren);
    } else {
        fader->StopBlink();
    }
}

void FadeScreenStep::Execute(Ref<BaseEvent> event) {
    // Without a screen fader the visual part is left out, but the event still goes on.
    if (auto fader = Qarn::GUI()->ScreenFader()) {
        if (flash) {
            fader->FlashScreen(color);
        } else {
            fader->FadeScreen(color);
        }
    }
    // Stands outside the fader check, so the event's timing is the same whether or not a fader
    // exists.
    if (wait) {
        event->StartTime(color->time, next);
    } else {
        event->StepFinished(next);
    }
}

}  // namespace QarnFramework::Events::Steps
