#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Gives a linked fader its elapsed time and its direction.
using GetColorFade = Callback<void(float& time, bool& reverting)>;

/// Fades, flashes or blinks one colour or number of an object's renderers.
class ColorFader : public Component {
    QARN_DECLARE(ColorFader);

public:
    /// Counts real time instead of game time.
    bool inPause = false;

    void Fade(Ref<FadeColorSettings> settings, bool fadeChildren, bool shared, const std::string& materialProperty,
              bool isFloat);
    /// There and back within the settings' time.
    void Flash(Ref<FadeColorSettings> settings, bool fadeChildren, bool shared, const std::string& materialProperty,
               bool isFloat);
    /// There and back until stopped, each way taking the settings' time.
    void Blink(Ref<FadeColorSettings> settings, bool fadeChildren);
    void StopBlink();

    void Clear(bool initRenderers);
    /// Looks the renderers up for good.
    void OneTimeInit();
    void IsFading(bool fade);
    GetColorFade LinkedTime() const { return linkedTime; }
    void SetLinkedTime(GetColorFade callback) { linkedTime = callback; }
    void StoreCurrentColors();
    void RestoreCurrentColors();

private:
    GetColorFade linkedTime;
};

/// The fader of event steps, apart from that of highlights.
class EventFader : public ColorFader {
    QARN_DECLARE(EventFader);
};

/// The fader of target and cell highlights, which goes on during a pause.
class TargetBlinker : public ColorFader {
    QARN_DECLARE(TargetBlinker);

public:
    void OnWake() override;
};

/// Keeps an interface element out of its box's flash.
class NoFlashComponent : public Component {
    QARN_DECLARE(NoFlashComponent);
};

}  // namespace QarnFramework
