#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Something that a layout can place.
class IGUILayoutContent {
public:
    virtual ~IGUILayoutContent() = default;

    virtual Rect Bounds() = 0;
    virtual AnchorPoint LayoutAnchor() = 0;
    /// The position is that of the content's own anchor point.
    virtual void SetLayoutPosition(float x, float y) = 0;
};

/// Arranges a changing set of boxes in a rectangle. Its settings create the kind that does the placing.
class GUIBaseLayout : public Managed {
    QARN_DECLARE(GUIBaseLayout);

public:
    Rect Bounds() const { return bounds; }
    void SetBounds(Rect value) { bounds = value; }
    void Clear() { content.Clear(); }
    void MarkUpdate() { ++markUpdate; }
    void Add(Ref<IGUILayoutContent> item);
    void Remove(Ref<IGUILayoutContent> item);
    /// Follow a batch of these with `ContentChanged`.
    void Reorder(Ref<IGUILayoutContent> item, int index);
    virtual void ContentChanged() { MarkUpdate(); }
    /// Places the contents if anything has changed since the last time.
    void UpdatePlacement();

    bool UseMove() const;
    float MoveTime() const;
    EaseType MoveInterpolation() const;

    /// Puts the content's top-left corner on that point.
    static void Place(IGUILayoutContent& item, float x, float y);

protected:
    GUIBaseLayout(Ref<UI::GUIBaseLayoutSettings> settings, Rect area, Vector4 padding);

    /// Places every content; there is at least one.
    virtual void PlaceAll() = 0;

    Rect bounds;
    List<Ref<IGUILayoutContent>> content;

private:
    Ref<UI::GUIBaseLayoutSettings> moveSettings;
    int markUpdate = 0;
};

}  // namespace QarnFramework
