/*
 * Lays out and draws the choice that is carried along in a drag. `Init` binds the box and runs
 * `CalculateContent`, which sizes the box and its scroll areas; `ShowWindow` and `CreateNewUI`
 * then build the immediate or the retained interface from that layout. The content is either a
 * copied choice or, with `info` set, what the menu settings' layout makes of the shortcut.
 */
#include "framework/gui/contents/drag_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(DragContent, GUIBoxContent) {
    QARN_HOLDS(info, content);
}

namespace IMGUI = Engine::ImmediateGUI;

// A copy is needed because the layout turns off `isButton`, may set an icon size and computes new
// bounds, none of which should reach the caller's choice.
DragContent::DragContent(Ref<ChoiceContent> choice) : content(choice->GetCopy()) {}

void DragContent::Init(Ref<GUIBox> owner) {
    if (!NewContent() && box) {
        return;
    }
    box = owner;
    if (box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    CalculateContent(box->bounds.width - box->Settings()->boxPadding.x - box->Settings()->boxPadding.z,
                     /*secondPass=*/false);
    SetNewContent(false);
}

// The first pass uses the full inner width. If scrolling content proves too tall, a second pass
// repeats the layout with room for the scrollbar: a width of 280 with a scrollbar of 16 and a
// padding of 4 becomes 260. `secondPass` ends the recursion, since narrower content can still be
// too tall.
void DragContent::CalculateContent(float baseWidth, bool secondPass) {
    auto settings = box->Settings();
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    const Rect area(0, 0, baseWidth, box->bounds.height - padding.y - padding.w);
    if (info) {
        content = Qarn::MenuSettings()->dragContentLayout->GetChoiceContentForShortcut(info->Shortcut(), info->User());
    }
    if (!content) {
        return;
    }
    content->isButton = false;
    if (!content->IconSize()) {
        content->SetIconSize(box->IconSize());
    }
    content->InitContent(box, area, settings->buttonSettings, /*adjustHeight=*/true);
    const float height = content->buttonBounds.height;
    // With content 40 high and padding of 5 above and below, the box becomes 50 high, or 64 if the
    // minimum is in use and the configured height is 64.
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        box->bounds.height = height + padding.y + padding.w;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        scrollRect = Rect(padding.x, padding.y, baseWidth, height);
    }
    contentBounds = Rect(padding.x, padding.y, box->bounds.width - padding.x - padding.z,
                         box->bounds.height - padding.y - padding.w);
    if (!secondPass && height > contentBounds.height && settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        CalculateContent(baseWidth - ScrollbarWidth() - settings->scrollPadding, /*secondPass=*/true);
        return;
    }
    AdjustVerticalContentPosition(contentBounds.height - height);
    box->ContentUpdated();
}

void DragContent::ShowWindow() {
    if (!box || !content) {
        return;
    }
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
    }
    IMGUI::BeginGroup(contentBounds);
    IMGUI::BeginGroup(content->buttonBounds);
    if (auto data = content->Data()) {
        // HUD elements are drawn before the content and so lie beneath it; the box's color is set
        // again after each one, so that no element's tint carries over.
        for (auto element : data->hudContent) {
            box->SetGUIColor(element->setting->noFlash);
            element->Show();
            IMGUI::SetTint(box->color);
        }
    }
    content->ShowContent(box);
    content->ShowInfo(box);
    IMGUI::EndGroup();
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
}

void DragContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject || !content) {
        return;
    }
    auto panel = UpdatePanel();
    content->CreateObject("Drag Content", box, 0, /*isTab=*/false, {}, {}, {}, panel, {});
}

}  // namespace QarnFramework
