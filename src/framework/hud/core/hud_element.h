#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/core/records/markers.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// Where an element sits in its box.
class HUDElementBounds : public BaseData {
    QARN_DECLARE(HUDElementBounds);

public:
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool useLastElement = false;
    float width = 100;
    bool isPercentWidth = true;
    bool adjustWidth = true;
    float height = 100;
    bool isPercentHeight = false;
    bool adjustHeight = true;

    Rect GetBounds(Rect contentArea, Rect previous) const;
    /// `GetBounds` with the element's own anchor applied.
    Rect GetBoundsFinal(Rect contentArea, Rect previous) const;
    void SetBounds(Rect finalBounds, Rect contentArea, Rect previous);
};

/// One configured piece of a HUD, which turns a subject into labels.
class HUDElement : public CoreHUDElement {
    QARN_DECLARE(HUDElement);

public:
    bool box = false;
    bool noFlash = false;
    bool outsideBounds = false;
    Ref<HUDElementBounds> bounds = MakeDefault();
    bool showBackground = false;
    Ref<DisplayImage> bg;
    bool expandBoundsBG = false;

    void SetData(Ref<DataObject> data) override;
    virtual void CreateLabels(Ref<GUIBox> /*owner*/, List<Ref<BaseLabel>>& labels, Rect /*displayBounds*/,
                              Ref<Combatant> /*combatant*/) {
        labels.Clear();
    }
    /// The labels for a preview outside of play.
    virtual void CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                    Ref<Combatant> combatant) {
        CreateLabels(owner, labels, displayBounds, combatant);
    }
    virtual bool CheckClick(Ref<Combatant> /*owner*/, Vector2 /*position*/, float /*releasedAfter*/,
                            bool& /*clickConsumed*/) {
        return false;
    }
};

}  // namespace QarnFramework
