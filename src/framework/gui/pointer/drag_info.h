#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// The place where a drag began, which answers for its drop.
class IDragOrigin {
public:
    virtual ~IDragOrigin() = default;

    virtual void Dropped(Ref<DragInfo> drag) = 0;
    virtual bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) = 0;
    virtual bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) = 0;
};

/// What is being dragged, and from where.
class DragInfo : public Managed {
    QARN_DECLARE(DragInfo);

public:
    bool noChoiceLayout = false;

    /// The origin is the box's controller, if that is one.
    DragInfo(Ref<Managed> content, Ref<GUIBox> boxOrigin, int index);
    DragInfo(Ref<IDragOrigin> origin, Ref<Managed> content, Ref<GUIBox> boxOrigin, int index);

    Ref<IDragOrigin> Origin() const { return origin; }
    Ref<GUIBox> BoxOrigin() const { return boxOrigin; }
    bool InPause() const { return inPause; }
    Ref<Managed> Content() const { return content; }
    int Index() const { return index; }
    Ref<MenuAudioClips> Audio() const;
    bool IsChoiceContent(Ref<ChoiceContent>& choice) const;
    bool IsShortcut(Ref<ShortcutHUDWrapper>& wrapper) const;
    bool IsDragable() const;
    /// Counts a click; true when it picks the content up.
    bool CheckClick(bool& clickUsed, int& clickCount, float& lastClickTime);

private:
    Ref<IDragOrigin> origin;
    Ref<GUIBox> boxOrigin;
    bool inPause = false;
    Ref<Managed> content;
    int index = -1;
};

}  // namespace QarnFramework
