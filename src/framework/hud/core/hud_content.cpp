/*
 * Keeps a HUD's content laid out inside its GUI box, shows it and passes pointer input to its
 * parts. Tick turns the auto-update timer into a marked update, which becomes a request for new
 * content once the minimum time since the last one has passed. CalculateContent then lays out the
 * parts and fits the box and scroll area around them. ShowWindow draws the laidOut list in
 * immediate mode, while CreateNewUI builds objects from the same list. The pointer methods convert
 * the position to box coordinates before asking the parts in order.
 */
#include "framework/hud/core/hud_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"

namespace QarnFramework {

QARN_CLASS(HUDContent, GUIBoxContent) {
    QARN_HOLDS(hudSetting, laidOut, bgObject, fgObject);
}

namespace IMGUI = Engine::ImmediateGUI;

HUDContent::HUDContent(Ref<HUDSetting> hudSetting) : hudSetting(hudSetting) {}

// Only drawing and object creation use this filter; the pointer methods ask every part in laidOut.
bool HUDContent::TakesPart(const Ref<MultiHUDContent>& content) const {
    return content->HasLabels() || emptyElements;
}

// Layout.

void HUDContent::BeginNewContent(Ref<GUIBox> owner) {
    box = owner;
    if (Qarn::GUI()->IsNewUI() && box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    // Both the request and the mark are dropped, since the content being built now already answers
    // them.
    SetNewContent(false);
    markUpdate = false;
    // This is the earliest time for the next marked update. With minUpdateTimeout at 0.2 and
    // content begun at 10.0, a mark set at 10.1 waits until 10.2.
    lastUpdateTimestamp = Engine::Time::RealNow() + minUpdateTimeout;
    RegisterChanges();
}

// A mark that comes too early is kept, not lost, and several marks in the waiting time lead to one
// request.
void HUDContent::CheckMarkedUpdate() {
    if (markUpdate && lastUpdateTimestamp <= Engine::Time::RealNow()) {
        SetNewContent(true);
        markUpdate = false;
    }
}

// A full interval passes before the first update, and an interval of zero or less turns the timer
// off.
void HUDContent::SetAutoUpdate(float interval) {
    updateInterval = interval;
    updateTime = interval;
    autoUpdate = interval > 0;
}

void HUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    if (autoUpdate) {
        updateTime -= Qarn::Core()->GUITimeDelta();
        if (updateTime <= 0) {
            markUpdate = true;
            // The timer restarts at the full interval and drops any overshoot: with 0.1 left and a
            // step of 0.3 it goes back to the interval, so a long frame marks one update, not
            // several.
            updateTime = updateInterval;
        }
    }
    // Checked after the timer, so a mark set in this tick can take effect at once.
    CheckMarkedUpdate();
    IsInterfaceTick();
}

void HUDContent::CalculateContent() {
    const Vector4 padding = box->Settings()->boxPadding;
    CalculateContent(box->bounds.width - padding.x - padding.z, /*recalced=*/false);
}

// Runs once, or twice when the content turns out to need a scrollbar; recalced marks the second
// pass.
void HUDContent::CalculateContent(float baseWidth, bool recalced) {
    auto settings = box->Settings();
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    bool shown = false;
    const float height =
        LayOutContent(Rect(0, 0, baseWidth, settings->boxBounds.height - padding.y - padding.w), shown);
    if (hideEmptyHUD) {
        box->SetHidden(!shown);
    }
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        // Content 60 high with padding of 5 above and below gives a box of 70; with
        // useAutoMinHeight and a configured height of 100 it becomes 100.
        box->bounds.height = height + padding.y + padding.w;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        scrollRect = Rect(padding.x, padding.y, baseWidth, height);
    }
    // Taken after the height adjustment above, because it depends on the final box height.
    contentBounds = Rect(padding.x, padding.y, box->bounds.width - padding.x - padding.z,
                         box->bounds.height - padding.y - padding.w);
    if (fitOnly) {
        box->ContentUpdated();
        return;
    }
    // The scrollbar takes width from the content, so everything is laid out again narrower: a
    // width of 280, a scrollbar of 16 and a scrollPadding of 4 give 260. The inner call finishes
    // the work, and its recalced flag rules out a third pass.
    if (!recalced && height > contentBounds.height && settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        CalculateContent(baseWidth - (ScrollbarWidth() + settings->scrollPadding), /*recalced=*/true);
        return;
    }
    AdjustVerticalContentPosition(contentBounds.height - height);
    box->ContentUpdated();
}

void HUDContent::Clear() {
    GUIBoxContent::Clear();
    bgObject.Clear();
    fgObject.Clear();
}

// Immediate-mode drawing.

void HUDContent::ShowBefore() {
    if (auto images = Images()) {
        images->ShowBackground(box->windowRect);
    }
}

void HUDContent::ShowWindow() {
    if (!box) {
        return;
    }
    // Kept in a local so that the scroll view begun here is matched by its end below; unbalanced
    // calls would break the GUI drawn afterwards.
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
        IMGUI::BeginGroup(scrollRect);
    } else {
        IMGUI::BeginGroup(contentBounds);
    }
    ShowContentBefore();
    for (auto content : laidOut) {
        if (TakesPart(content)) {
            box->SetGUIColor(content->setting->noFlash);
            content->Show();
            // Resets the colour so that one part's noFlash does not carry over to the next.
            box->SetGUIColor(false);
        }
    }
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
}

void HUDContent::ShowAfter() {
    if (auto images = Images()) {
        images->ShowForeground(box->windowRect);
    }
}

// The retained interface.

void HUDContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject) {
        return;
    }
    auto panel = UpdatePanel();
    for (auto content : laidOut) {
        if (TakesPart(content)) {
            content->CreateObjects(box, panel);
        }
    }
    CreateContentObjects(panel);
    if (auto images = Images()) {
        // An image object is created only while none is held, so repeated calls don't stack
        // copies; Clear empties both holders so they can be made anew.
        if (bgObject.IsEmpty() && !images->backgroundImage.IsEmpty()) {
            bgObject = images->CreateBackground(box);
        }
        if (fgObject.IsEmpty() && !images->foregroundImage.IsEmpty()) {
            fgObject = images->CreateForeground(box);
        }
    }
    if (box->uiComponent) {
        // Comes last so that the objects just created are there when the colours are updated.
        box->uiComponent->UpdateColors();
    }
}

// The pointer.

Ref<DragInfo> HUDContent::GetDragOnPosition(Vector2 position) {
    if (!box) {
        return {};
    }
    GetInBoxPosition(position);
    for (auto content : laidOut) {
        if (auto drag = content->GetDragOnPosition(box, ElementUser(), position)) {
            return drag;
        }
    }
    return {};
}

bool HUDContent::CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& /*playDropAudio*/) {
    if (!InBox(position)) {
        return false;
    }
    // The position is converted in a copy, because CheckContentDrop below gets the unconverted
    // one.
    Vector2 inBox = position;
    GetInBoxPosition(inBox);
    for (auto content : laidOut) {
        if (content->CheckDrop(ElementUser(), drag, inBox)) {
            return true;
        }
    }
    return CheckContentDrop(drag, position);
}

Ref<IContentSimple> HUDContent::GetTooltip(Vector2 position) {
    if (!box || box->IsClosing()) {
        return {};
    }
    GetInBoxPosition(position);
    for (auto content : laidOut) {
        if (auto tooltip = content->GetTooltip(position)) {
            return tooltip;
        }
    }
    return {};
}

bool HUDContent::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) {
    // Set before the early return, so the caller gets a valid answer even when no part can take
    // the click.
    toForeground = hudSetting && hudSetting->clickToForeground;
    if (!box || box->IsClosing() || laidOut.IsEmpty()) {
        return true;
    }
    GetInBoxPosition(position);
    // Whether a part used the click up is told only through clickConsumed; the return value is
    // true on every path.
    MultiHUDContent::PassClick(laidOut, ElementUser(), position, releasedAfter, clickConsumed);
    return true;
}

}  // namespace QarnFramework
