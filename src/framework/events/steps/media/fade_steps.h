#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/gui/boxes/fade_color_settings.h"

// Steps that fade, flash and blink the colours of objects and of the screen.

namespace QarnFramework::Events::Steps {

/// Fades or flashes the colour of each object, and may play a sound on it.
class FadeObjectStep : public ObjectWalkStep {
    QARN_DECLARE(FadeObjectStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool wait = false;
    bool fadeChildren = true;
    bool flash = false;
    bool setProp = false;
    std::string prop;
    bool isFloat = false;
    Ref<FadeColorSettings> color = MakeDefault();
    bool shared = false;
    bool useAudio = false;
    int id2 = 0;
    Ref<PlayAudioSettings> audio;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Fade"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;
};

/// Starts or stops the blinking of each object.
class BlinkObjectStep : public ObjectWalkStep {
    QARN_DECLARE(BlinkObjectStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool start = false;
    bool fadeChildren = true;
    Ref<FadeColorSettings> color;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Fade"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

class FadeScreenStep : public BaseEventStep {
    QARN_DECLARE(FadeScreenStep);

public:
    bool wait = false;
    bool flash = false;
    Ref<FadeColorSettings> color = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Fade"); }
};

}  // namespace QarnFramework::Events::Steps
