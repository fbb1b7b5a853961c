#pragma once

#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// HUD elements and their subject, for a dialogue or a choice to show beside its text.
class HUDWrapper : public Managed {
    QARN_DECLARE(HUDWrapper);

public:
    HUDWrapperPlacement placement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<MultiHUDContent>> hudContent;  ///< The elements that had something to show at the last layout.

    /// The wrapper's own list of elements, for the length of the call.
    List<Ref<HUDElement>>& Elements() { return hudElement; }
    /// Keeps a copy of the list; the elements themselves are the caller's.
    void SetElements(const List<Ref<HUDElement>>& value) { hudElement = value; }
    virtual Ref<Combatant> User() { return {}; }
    virtual Ref<HUDWrapper> GetCopy() = 0;

    /// Subscribes to whatever makes the elements stale; true when there was any.
    virtual bool RegisterDisplayUpdate(Notify /*notify*/) { return false; }
    virtual bool UnregisterDisplayUpdate(Notify /*notify*/) { return false; }
    /// Whether the elements have gone stale without a notification.
    virtual bool CheckTickUpdate() { return false; }
    /// Lays the elements out in `bounds` and grows it to what they need.
    virtual void CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) = 0;

    virtual bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) = 0;
    virtual Ref<IContentSimple> GetTooltip(Vector2 /*position*/) { return {}; }
    virtual bool CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/) { return false; }

protected:
    List<Ref<HUDElement>> hudElement;
};

}  // namespace QarnFramework
