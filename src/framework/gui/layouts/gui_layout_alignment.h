#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/layouts/gui_base_layout.h"

namespace QarnFramework {

/// One row or column of a layout, whose contents are sized and placed together.
class GUILayoutBaseAlignment : public Managed {
    QARN_DECLARE(GUILayoutBaseAlignment);

public:
    List<Ref<IGUILayoutContent>> content;
    Vector2 cellSize;
    Rect bounds;

    /// Takes the largest content size, at least `cellSize`, sets `bounds` at `position` and moves `position` past
    /// the group.
    virtual void UpdateSizes(Vector2 cellSize, Vector2& position, Vector2 spacing, bool align);
    virtual void UpdatePlacement(Vector2 position, Vector2 spacing, AnchorPoint anchor, bool align) = 0;

    int Count() const { return content.Count(); }
    void Add(Ref<IGUILayoutContent> item) { content.Add(item); }
    void Remove(Ref<IGUILayoutContent> item) { content.Remove(item); }

protected:
    /// The sum of the contents' widths (x) and heights (y).
    Vector2 ContentSum();
};

/// Contents side by side, left to right.
class GUILayoutRowAlignment : public GUILayoutBaseAlignment {
    QARN_DECLARE(GUILayoutRowAlignment);

public:
    void UpdateSizes(Vector2 cellSize, Vector2& position, Vector2 spacing, bool align) override;
    void UpdatePlacement(Vector2 position, Vector2 spacing, AnchorPoint anchor, bool align) override;
};

/// Contents one below the other, top to bottom.
class GUILayoutColumnAlignment : public GUILayoutBaseAlignment {
    QARN_DECLARE(GUILayoutColumnAlignment);

public:
    void UpdateSizes(Vector2 cellSize, Vector2& position, Vector2 spacing, bool align) override;
    void UpdatePlacement(Vector2 position, Vector2 spacing, AnchorPoint anchor, bool align) override;
};

}  // namespace QarnFramework
