#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/text/base_label.h"

namespace QarnFramework {

/// Groups laid-out labels under one content, so that the text or bar of an entry can say what lies under the cursor.
class TooltipLabel : public BaseLabel {
    QARN_DECLARE(TooltipLabel);

public:
    Ref<IContentSimple> tooltip;
    List<Ref<BaseLabel>> label;

    TooltipLabel(Ref<IContentSimple> tooltip, const List<Ref<BaseLabel>>& label);

    /// Takes the content and labels, and covers the labels' bounds.
    void Update(Ref<IContentSimple> newTooltip, const List<Ref<BaseLabel>>& newLabel);

    int Length() override { return 0; }
    void Show() override;
    void Show(int length) override;
    void ShowAt(Vector2 offset) override;
    void ChangeX(float add) override;
    void ChangeY(float add) override;
    void SetSize(float width, float height) override;
    void SetHeight(float height) override;
    Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Vector2 position) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) override;
    void NewUITyping(int length, bool show) override;
};

}  // namespace QarnFramework
