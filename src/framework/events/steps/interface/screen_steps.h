#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

// Steps that block HUDs, set navigation markers, and show, move, tint and remove numbered screen images.

namespace QarnFramework::Events::Steps {

class BlockHUDStep : public InstantStep {
    QARN_DECLARE(BlockHUDStep);

public:
    bool block = false;
    bool all = false;
    int id = 0;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "UI/HUD"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Sets a copy of a marker under a name, or removes one or all of them.
class NavigationMarkerStep : public InstantStep {
    QARN_DECLARE(NavigationMarkerStep);

public:
    bool removeAll = false;
    std::string name;
    bool remove = false;
    Ref<NavigationMarker> marker;

    EventStepInfo Info() override { return InFamily(*this, "UI/HUD"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// A step on the numbered image `id` of a GUI layer.
class ImageStep : public BaseEventStep {
    QARN_DECLARE(ImageStep);

public:
    int layerID = 0;
    int id = 0;

    EventStepInfo Info() override { return InFamily(*this, "UI/Image"); }

protected:
    /// The image, when the layer shows one under that number.
    Ref<ImageFader> Image() const;
};

class ShowImageStep : public ImageStep {
    QARN_DECLARE(ShowImageStep);

public:
    Rect bounds{0, 0, 100, 100};
    Color color = Color::White();
    Ref<BaseImage> image = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
};

class ChangeImagePositionStep : public ImageStep {
    QARN_DECLARE(ChangeImagePositionStep);

public:
    Rect bounds{0, 0, 100, 100};
    bool fadePosition = false;
    Ref<EventFloat> time;
    bool wait = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
};

class ChangeImageColorStep : public ImageStep {
    QARN_DECLARE(ChangeImageColorStep);

public:
    bool fadeColor = false;
    Ref<FadeColorSettings> fadeSettings;
    bool wait = false;
    Color color = Color::White();

    void Execute(Ref<BaseEvent> event) override;
};

class RemoveImageStep : public ImageStep {
    QARN_DECLARE(RemoveImageStep);

public:
    void Execute(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
