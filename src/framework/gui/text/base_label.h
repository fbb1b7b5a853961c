#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace Engine {
class PictureKey;
}

namespace QarnFramework {

/// One positioned piece of laid-out content.
class BaseLabel : public Managed {
    QARN_DECLARE(BaseLabel);

public:
    Rect bounds;
    bool allowResize = true;

    /// The number of typing steps that the label takes.
    virtual int Length() = 0;
    virtual void Show() = 0;
    virtual void Show(int length) = 0;
    virtual void ShowAt(Vector2 offset) = 0;
    /// Adds what `Show` reads to a picture's key, but for the skin and its label style; false for a label that cannot
    /// tell its picture unchanged.
    virtual bool AddPictureKey(Engine::PictureKey& /*key*/) { return false; }

    virtual void ChangeX(float add) = 0;
    virtual void ChangeY(float add) = 0;
    virtual void SetPosition(Vector2 position);
    virtual void SetSize(float width, float height);
    virtual void SetHeight(float height);
    /// Grows the bounds to cover those of `check`.
    void CheckLabelBounds(Ref<BaseLabel> check);

    virtual Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> /*box*/, Vector2 /*position*/) { return {}; }
    virtual bool CheckDrop(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/, Vector2 /*position*/) { return false; }
    virtual Ref<IContentSimple> GetTooltip(Vector2 /*position*/) { return {}; }

    virtual void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) = 0;
    virtual void NewUITyping(int length, bool show) = 0;
    Ref<RectangleTransform> Widget() const { return uiRect; }

protected:
    /// Moves the widget, when there is one, right by `x` and down the screen by `y`.
    void MoveWidget(float x, float y);

    Ref<RectangleTransform> uiRect;
};

}  // namespace QarnFramework
