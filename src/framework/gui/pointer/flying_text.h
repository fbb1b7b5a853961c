#pragma once

#include "engine/gui/retained/text_widget.h"
#include "engine/scene/component.h"
#include "framework/battle/fwd.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/events/core/event_starter.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

/// A short text or a counting number that floats over a scene object and then destroys itself.
class FlyingText : public Component, public virtual IEventStarter {
    QARN_DECLARE(FlyingText);

public:
    void ShowText(const std::string& shown, Ref<Engine::WorldObject> target, Ref<FlyingTextSettings> source,
                  const TextFormat& format);
    void ShowNumber(int number, const std::string& shown, Ref<Engine::WorldObject> target,
                    Ref<FlyingTextSettings> source, const TextFormat& format, const std::string& numberFormat);
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color tint);

    /// The text as it reads now, with the number counted so far.
    std::string ShownText() const;
    /// Where the text stands on the interface.
    Vector3 ScreenPosition() const { return screenPosition; }
    /// The retained interface's widget, while there is one.
    Ref<TextWidget> Widget() const { return widget; }

    /// Draws the text on the immediate-mode interface. The GUI handler calls it before it draws the boxes, so that a
    /// box stands over the texts of the scene as the scene's picture lies beneath it.
    void ShowGUI();

    void OnFrame() override;
    void OnDestroyed() override;

    void EventEnded() override;
    Ref<Engine::WorldObject> WorldObject() override { return Object(); }

private:
    void SetUp(const std::string& shown, Ref<Engine::WorldObject> target, Ref<FlyingTextSettings> source,
               const TextFormat& format);
    void ReadFormatCodes();
    void UpdateScreenPosition();
    void CreateWidget();
    void UpdateWidget();
    void Count();
    std::string WithValue(int number) const;

    Ref<FlyingTextSettings> settings;
    Ref<Engine::WorldObject> targetObject;
    Ref<MoveEvent> moveEvent;
    Vector3 screenPosition;
    float time = 0;

    std::string text;
    TextFormat textFormat;
    Engine::Color color = Engine::Color::White();
    Engine::Color textColor;
    Engine::Color shadowColor;
    Ref<TextWidget> widget;

    bool counting = false;
    std::string valueFormat = "0";
    int value = 0;
    int currentValue = 0;
    int startValue = 0;
    int countDistance = 0;
    Interpolate::Function countInterpolation = nullptr;
};

}  // namespace QarnFramework
