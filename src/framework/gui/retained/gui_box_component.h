#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The root of a box on the retained interface. It places and tints the box's objects every tick, switches their
/// interactivity, and keeps the objects that the content made, so that they go back to the pool when it changes.
class GUIBoxComponent : public Component {
    QARN_DECLARE(GUIBoxComponent);

public:
    void Init(Ref<QarnFramework::GUIBox> owner, Ref<RectangleTransform> container, Ref<RectangleTransform> content,
              Ref<Engine::CanvasGroup> group);
    void UpdateBox();
    void UpdateColors();
    void Clear();
    /// The objects of the current content go back to the pool.
    void ToPoolRecalculate();
    /// Everything goes back to the pool; the box no longer exists for this component.
    void ToPoolUnregister();
    void PortraitLabelToPool();

    void AddTextLabel(Ref<TextWidget> label);
    void AddTextLabelUnregister(Ref<TextWidget> label);
    void AddImageLabel(Ref<ImageWidget> label);
    void AddImageLabelUnregister(Ref<ImageWidget> label);
    void AddNoModel(Ref<RectangleTransform> object);
    void AddModel(Ref<WorldObject> model, Ref<WorldObject> instance);
    void AddModelUnregister(Ref<WorldObject> model, Ref<WorldObject> instance);
    void AddShortcutLabel(Ref<ShortcutLabel> label);
    void SetPortraitLabel(Ref<ImageWidget> label) { portraitLabel = label; }

    bool ContentUpdated() const { return contentUpdated; }
    void SetContentUpdated(bool value);
    Ref<QarnFramework::GUIBox> GUIBox() const { return box; }
    Ref<WorldObject> NameBox() const { return nameBox; }
    void SetNameBox(Ref<WorldObject> value);
    /// Closes the box from an interface event of its own objects.
    void CloseBox();

private:
    bool Interactable() const;
    void CollectRenderers();
    void ApplyBoxColors();
    void DestroyPlainObjects();

    Ref<QarnFramework::GUIBox> box;
    Ref<RectangleTransform> containerTransform;
    Ref<RectangleTransform> boxTransform;
    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<WorldObject> nameBox;
    bool contentUpdated = false;
    Color lastColor;
    List<Ref<WidgetRenderer>> canvasRenderer;
    List<bool> doFlash;
    List<Ref<TextWidget>> textLabels;
    List<Ref<ImageWidget>> imageLabels;
    List<Ref<RectangleTransform>> noModels;
    List<Ref<UIPoolComponent>> models;
    Ref<ImageWidget> portraitLabel;
    List<Ref<TextWidget>> unregisterTextLabels;
    List<Ref<ImageWidget>> unregisterImageLabels;
    List<Ref<UIPoolComponent>> unregisterModels;
    List<Ref<ShortcutLabel>> shortcuts;
};

}  // namespace QarnFramework
