#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/render/fwd.h"
#include "engine/render/texture.h"
#include "engine/scene/fwd.h"
#include "engine/scene/world_object.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A colour laid over the whole screen, for fades and flashes.
class ScreenFader : public Managed {
    QARN_DECLARE(ScreenFader);

public:
    ScreenFader();

    void Clear();
    void FadeScreen(Ref<FadeColorSettings> fade);
    void FlashScreen(Ref<FadeColorSettings> fade);
    void SetColor(Color value);
    void Stop();
    Color CurrentColor() const { return color; }
    bool IsFading() const { return fadingScreen; }
    void Tick();
    void ShowGUI();
    void CreateObject(Ref<WorldObject> parent);

private:
    void Start(Ref<FadeColorSettings> fade, float length);
    /// Puts the current colour on the overlay of whichever interface is in use.
    void ShowColor();

    Ref<FadeColorSettings> settings;
    float time = 0;
    float time2 = 0;
    Color color{0, 0, 0, 0};
    Color start{0, 0, 0, 0};
    Ref<Texture> texture;
    Rect bounds;
    bool fadingScreen = false;
    bool flash = false;
    bool reverting = false;
    Ref<ImageWidget> image;
};

}  // namespace QarnFramework
