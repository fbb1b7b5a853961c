/*
 * Describes one dragged thing and answers what its content is, whether movement may drag it and
 * whether a click picks it up. The content may be a shortcut wrapper or a choice that carries one,
 * and the queries hide that difference from the drag handler. CheckClick works on counters owned
 * by its caller, so the click count outlives a single DragInfo.
 */
#include "framework/gui/pointer/drag_info.h"

#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(DragInfo, Managed) {
    QARN_HOLDS(origin, boxOrigin, content);
}

namespace {

// Null when there is no box, no content, or a controller that is no drag origin.
Ref<IDragOrigin> DragOriginOfBox(Ref<GUIBox> box) {
    return box && box->Content() ? As<IDragOrigin>(box->Content()->ControlInterface()) : Ref<IDragOrigin>();
}

}  // namespace

DragInfo::DragInfo(Ref<Managed> content, Ref<GUIBox> boxOrigin, int index)
    : DragInfo(DragOriginOfBox(boxOrigin), content, boxOrigin, index) {}

// The pause flag is copied now, so later changes to the box do not reach a running drag.
DragInfo::DragInfo(Ref<IDragOrigin> origin, Ref<Managed> content, Ref<GUIBox> boxOrigin, int index)
    : origin(origin), boxOrigin(boxOrigin), inPause(boxOrigin && boxOrigin->inPause), content(content), index(index) {}

Ref<MenuAudioClips> DragInfo::Audio() const {
    return boxOrigin ? boxOrigin->Audio() : Qarn::MenuSettings()->audio;
}

bool DragInfo::IsChoiceContent(Ref<ChoiceContent>& choice) const {
    // Overwritten even on failure, so the caller gets null and never a stale reference.
    choice = As<ChoiceContent>(content);
    return static_cast<bool>(choice);
}

bool DragInfo::IsShortcut(Ref<ShortcutHUDWrapper>& wrapper) const {
    wrapper = As<ShortcutHUDWrapper>(content);
    if (!wrapper) {
        if (auto choice = As<ChoiceContent>(content)) {
            wrapper = As<ShortcutHUDWrapper>(choice->Data());
        }
    }
    return static_cast<bool>(wrapper);
}

bool DragInfo::IsDragable() const {
    auto choice = As<ChoiceContent>(content);
    if (!choice) {
        return false;
    }
    if (choice->isDragable) {
        return true;
    }
    // A choice not marked as dragable can still be moved for sorting, if its dialogue allows that
    // and the choice does not opt out.
    auto dialogue = boxOrigin ? As<DialogueContent>(boxOrigin->Content()) : Ref<DialogueContent>();
    return dialogue && dialogue->AllowChoiceDragSort() && !choice->noDragSort;
}

bool DragInfo::CheckClick(bool& clickUsed, int& clickCount, float& lastClickTime) {
    auto choice = As<ChoiceContent>(content);
    if (!choice || choice->clickCount <= 0) {
        return false;
    }
    const float timeout = Qarn::GameControls()->clickTimeout;
    const float now = Engine::Time::RealNow();
    // With a timeout of 0.4 and a stored time of 10.0, a click at 10.2 raises a count of 1 to 2,
    // while one at 10.5 starts over at 1.
    clickCount = timeout > now - lastClickTime ? clickCount + 1 : 1;
    lastClickTime = now;
    if (clickCount != choice->clickCount || !(timeout > Engine::Time::RealNow() - lastClickTime)) {
        return false;
    }
    clickCount = 0;
    lastClickTime = -1;
    auto wrapper = As<ShortcutHUDWrapper>(choice->Data());
    if (!wrapper) {
        return false;
    }
    clickUsed = true;
    // The click is already marked as used here, so a check that returns true prevents the pick-up
    // but still spends the click.
    if (!wrapper->ClickCheck().IsEmpty() && wrapper->ClickCheck()(wrapper, boxOrigin)) {
        return false;
    }
    Audio()->PlayAccept();
    return true;
}

}  // namespace QarnFramework
