#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/scene/fwd.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A numbered image on a layer, which events move and tint. It registers itself with the GUI handler.
class ImageFader : public Managed {
    QARN_DECLARE(ImageFader);

public:
    ImageFader(int layerID, int id, Ref<BaseImage> image, Rect bounds, Color color);

    int ID() const { return id; }
    Rect Bounds() const { return bounds; }
    Color CurrentColor() const { return color; }
    void SetPosition(Rect value);
    void FadeToPosition(Rect targetBounds, EaseType easeType, float time);
    void SetColor(Color value);
    void FadeToColor(Ref<FadeColorSettings> fade);
    void Tick(float t);
    void ShowGUI();
    void CreateObject(Ref<WorldObject> parent);
    void ClearObject();

private:
    void FadePosition(float t);
    /// Puts the retained image where the bounds say, in its layer's space, in the current colour.
    void PlaceObject();

    Ref<QarnGUILayer> guiLayer;
    int id;
    Ref<BaseImage> image;
    Ref<ImageWidget> imageComp;

    Rect bounds;
    Rect boundsStart;
    Rect boundsDistance;
    bool isFadingPosition = false;
    float timePosition = 0;
    float timePosition2 = 0;
    EaseType interpolation = EaseType::Linear;

    Color color;
    Color colorStart = Color::White();
    Ref<FadeColorSettings> fadeColorSettings;
    bool isFadingColor = false;
    float timeColor = 0;
};

}  // namespace QarnFramework
