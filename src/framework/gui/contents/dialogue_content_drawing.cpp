/*
 * Draws a dialogue content in two ways and takes the clicks on it. In immediate mode the Show
 * methods repaint from the laid-out bounds, and the buttons report their clicks while they are
 * being drawn. On the retained interface CreateNewUI builds objects instead and binds their clicks
 * to ChoiceClicked and TabClicked. Both ways share the selection, the scroll position and the
 * content bounds, so the layout has to be done before either runs. AddPictureKey mirrors what
 * ShowWindow reads and has to change along with it.
 */
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/header_content.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/hud/core/multi_hud_content.h"

namespace QarnFramework {

namespace IMGUI = Engine::ImmediateGUI;

namespace {

/// Draws HUD contents, each with or without the flash colour as its element asks.
void ShowDialogueHUDContents(Ref<GUIBox> box, Ref<HUDWrapper> data, Ref<ChoiceContent> inactive) {
    // The data of the content and of a choice are passed in unchecked, so an empty reference
    // simply draws nothing.
    if (!data) {
        return;
    }
    for (auto shown : data->hudContent) {
        box->SetGUIColor(shown->setting && shown->setting->noFlash);
        if (inactive) {
            inactive->SetInactiveAlpha(box, /*isTab=*/false);
        }
        shown->Show();
        box->SetGUIColor(false);
        // The alpha is set again after each colour change, so that what the choice draws after its
        // HUD data is still faded like the rest of it.
        if (inactive) {
            inactive->SetInactiveAlpha(box, /*isTab=*/false);
        }
    }
}

void ShowDialogueLabels(Ref<HeaderContent> header) {
    if (header) {
        MultiContent::Show(header->titleLabel);
        MultiContent::Show(header->contentLabel);
        MultiContent::Show(header->infoLabel);
    }
}

/// Clicks count while the game runs, or in a box that works during a pause.
bool DialogueTakesClicks(Ref<GUIBox> box) {
    // A disabled choice outweighs inPause. Callers ask this after the button call, so a button is
    // still drawn while its click is dropped.
    return !box->disableChoice && (box->inPause || !Qarn::Game()->Paused());
}

}  // namespace

// Immediate mode.

void DialogueContent::ShowPortrait(PortraitBoxPosition where) {
    // Each drawing stage calls this with its own position, and the comparison lets the portrait
    // through in the one it is set to.
    if (box && portrait && portraitPosition && portraitPosition->boxPosition == where) {
        portraitPosition->Show(portrait, box->windowRect);
    }
}

void DialogueContent::ShowBefore() {
    ShowPortrait(PortraitBoxPosition::Behind);
}

void DialogueContent::ShowAfter() {
    ShowPortrait(PortraitBoxPosition::InFront);
}

void DialogueContent::ShowWindow() {
    if (!box) {
        return;
    }
    // The base tint comes first; the inactive colours of an unfocused box are then set on top of
    // it, so the order matters.
    IMGUI::SetTint(box->doFlash ? box->flashColor : box->color);
    if (box->controlable && box->focusable && !box->Focused()) {
        box->InactiveColor()->SetColors();
    }
    // Drawn ahead of the group and the scroll view: the text and choices lie over the portrait,
    // and it does not scroll with them.
    ShowPortrait(PortraitBoxPosition::Within);

    Rect area = contentBounds;
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    if (scrolled) {
        // The returned position is kept, as the user may have moved the scroll bar during this
        // very call.
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
        area = scrollRect;
    }
    // Scrolling is applied once: by the scroll view where there is one, otherwise by the offset of
    // this group. Passing ChoicesScroll in both cases would move the choices twice.
    IMGUI::BeginGroup(area, scrolled ? Vector2() : ChoicesScroll());
    ShowDialogueHUDContents(box, data, {});
    if (typing.isTyping) {
        content->DoTyping(typing);
    } else {
        MultiContent::Show(content);
    }
    ShowDialogueLabels(header);
    const bool accept = ShowChoices();
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
    // The tabs come after the scroll view has ended, so they stay in place while the content
    // scrolls.
    if (!tabRow.tabs.IsEmpty()) {
        ShowTabs();
    }
    // The accept waits until the group and the scroll view are closed, because OkPressed may
    // change the box and must not run between a begin and its end. With choiceNoClickAccept a
    // click still selects, but goes no further.
    if (accept && !box->Settings()->choiceNoClickAccept && box->Controls()->CheckClickAccept()) {
        OkPressed(/*fireOnClick=*/false);
    }
}

// The selection scrolls the choices of a box that keeps its height as it does those of a scrolled one, and only the
// ones within the box are drawn; they are drawn where they stand then.
Vector2 DialogueContent::ChoicesScroll() const {
    if (!HasChoices()) {
        return {};
    }
    // The lowest choice need not be the last: in columns filled downwards the first column is the longest.
    float bottom = 0;
    for (const auto& entry : *choice) {
        bottom = std::max(bottom, entry->buttonBounds.YMax());
    }
    // With choices down to 300 in a content 200 high the limit is 100, so a scroll of 150 gives
    // 100. With choices down to 180 the difference is -20, and the inner max turns it into 0;
    // without it the upper limit of the clamp would lie below the lower one, which std::clamp does
    // not allow.
    return {0, std::clamp(scroll.y, 0.0f, std::max(0.0f, bottom - contentBounds.height))};
}

// Returns true when the key describes the whole picture, and false when the content has to be
// drawn anew. The key may already be partly filled when false comes back. Anything more that
// ShowWindow comes to read must be added to the key or refused here, or an outdated picture could
// be taken for a current one.
bool DialogueContent::AddPictureKey(Engine::PictureKey& key) {
    // What the drawing reads, in its order. A portrait, HUD data, choices, tabs, a name, the ok and cancel buttons and
    // a text that is being typed, which its drawing types on, are drawn anew every time.
    if (!box || (portrait && portraitPosition) || (data && !data->hudContent.IsEmpty()) || typing.isTyping ||
        HasChoices() || !tabRow.tabs.IsEmpty() || ok || cancel || !Name().empty()) {
        return false;
    }
    key.Add(box->doFlash ? box->flashColor : box->color);
    const bool inactive = box->controlable && box->focusable && !box->Focused();
    // The flag goes in before the colours, which follow only when it is set; a focused box
    // therefore keeps its key when the inactive colours change.
    key.Add(inactive);
    if (inactive) {
        auto colors = box->InactiveColor();
        key.Add(colors->setBC);
        key.Add(colors->bColor);
        key.Add(colors->setCC);
        key.Add(colors->cColor);
    }
    const auto skin = IMGUI::Skin();
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    key.Add(scrolled);
    key.Add(contentBounds);
    // Other boxes need no scroll position in the key: contents with choices were refused above,
    // and without choices ChoicesScroll is zero.
    if (scrolled) {
        Engine::ControlStyle::AddLook(key, skin->verticalScrollBar);
        Engine::ControlStyle::AddLook(key, skin->horizontalScrollBar);
        key.Add(scroll);
        key.Add(scrollRect);
    }
    // The labels are drawn in the skin's label style, with its font where they have none.
    key.Add(skin->font);
    Engine::ControlStyle::AddLook(key, skin->label);
    if (!MultiContent::AddPictureKey(key, content)) {
        return false;
    }
    key.Add(static_cast<bool>(header));
    return !header || (MultiContent::AddPictureKey(key, header->titleLabel) &&
                       MultiContent::AddPictureKey(key, header->contentLabel) &&
                       MultiContent::AddPictureKey(key, header->infoLabel));
}

// Draws the visible choices and handles a click on the spot, except for the accept, which is
// returned for ShowWindow to carry out after its groups are closed.
bool DialogueContent::ShowChoices() {
    if (!choice) {
        return false;
    }
    auto settings = box->Settings();
    // Kept from before the loop, since SetSelection can change the selection midway and a click
    // must be judged by what was selected when the drawing began.
    const int selectedAtStart = selection;
    bool accept = false;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        // Skipped choices still count, so the index stays that of the list, which the selection
        // uses as well.
        if (!IsContentVisible(shown->buttonBounds)) {
            continue;
        }
        shown->ShowTitle(box);
        shown->SetInactiveAlpha(box, /*isTab=*/false);
        const auto skin = IMGUI::Skin();
        if (ChoicesEnabled() && shown->isButton) {
            const bool highlighted = settings->unfocusedChoiceHighlight || (box->Focused() && !box->UnfocusedClick());
            if (i == selection && highlighted) {
                shown->SetSelectedSkin(box, /*isTab=*/false);
            } else {
                shown->SetCustomSkin();
            }
        }
        if (shown->isButton && box->Button(shown->buttonBounds, settings->buttonSettings->showButton, i) &&
            DialogueTakesClicks(box)) {
            // With selectFirst and choice 0 selected, a click on choice 2 takes the other branch:
            // it plays the cursor sound and selects. The next click on it finds 2 selected at the
            // start and accepts. Without selectFirst the first click does both. A choice whose
            // clickCount is above zero does not accept here, but can still be selected.
            if (shown->clickCount <= 0 && (i == selectedAtStart || !settings->selectFirst)) {
                if (i != selection) {
                    SetSelection(i);
                }
                accept = true;
            } else if (i != selectedAtStart) {
                box->Audio()->PlayCursorMove();
                SetSelection(i);
            }
        }
        // Within this group the HUD data, content and info are placed relative to the corner of
        // the button.
        IMGUI::BeginGroup(shown->buttonBounds);
        ShowDialogueHUDContents(box, shown->Data(), shown);
        shown->ShowContent(box);
        shown->ShowInfo(box);
        // Skin and tint are put back for the next choice, which would otherwise inherit the
        // selected skin and the faded alpha.
        IMGUI::SetSkin(skin);
        IMGUI::SetTint(box->color);
        IMGUI::EndGroup();
    }
    return accept;
}

void DialogueContent::ShowTabs() {
    const auto skin = IMGUI::Skin();
    IMGUI::BeginGroup(tabRow.contentBounds);
    if (auto tabsSkin = box->Skins()->tabsSkin->Get()) {
        IMGUI::SetSkin(tabsSkin);
    }
    IMGUI::BeginGroup(tabRow.bounds);
    for (int i = 0; i < tabRow.tabs.Count(); i++) {
        auto tab = tabRow.tabs[i];
        tab->SetInactiveAlpha(box, /*isTab=*/true);
        // Taken after the tabs skin is set, so each tab returns to that one; the skin from before
        // the row comes back at the end of the method.
        const auto tabSkin = IMGUI::Skin();
        if (ChoicesEnabled() && tab->isButton) {
            if (i == tabsSelection) {
                tab->SetSelectedSkin(box, /*isTab=*/true);
            } else {
                tab->SetCustomSkin();
            }
        }
        if (tab->isButton && box->TabButton(tab->buttonBounds) && DialogueTakesClicks(box)) {
            // Unlike a choice, a tab acts at once, and a click on the tab already selected is
            // passed on too.
            SelectTab(i, /*reportAgain=*/true);
        }
        ShowTabContent(tab, tabSkin);
    }
    IMGUI::EndGroup();
    IMGUI::EndGroup();
    // The arrows stand outside the groups of the row, so their bounds are not relative to it, but
    // they are still drawn with the tabs skin.
    if (tabRow.scrollButtons) {
        ShowTabArrow(tabRow.leftArrow, /*toRight=*/false);
        ShowTabArrow(tabRow.rightArrow, /*toRight=*/true);
    }
    IMGUI::SetSkin(skin);
}

// Shared by tabs and arrows. The caller passes the skin to return to, since a tab may have put its
// own or the selected one in place.
void DialogueContent::ShowTabContent(Ref<ChoiceContent> tab, Ref<GUISkin> skin) {
    IMGUI::BeginGroup(tab->buttonBounds);
    tab->ShowContent(box);
    tab->ShowInfo(box);
    IMGUI::SetSkin(skin);
    IMGUI::SetTint(box->color);
    IMGUI::EndGroup();
}

void DialogueContent::ShowTabArrow(Ref<ChoiceContent> arrow, bool toRight) {
    if (!arrow) {
        return;
    }
    // With five tabs, offset 0 leaves just the right arrow active, and offset 4 just the left one.
    // An inactive arrow is still drawn, but its click does nothing.
    arrow->SetActive(toRight ? tabRow.scrollOffset < tabRow.tabs.Count() - 1 : tabRow.scrollOffset > 0);
    arrow->SetInactiveAlpha(box, /*isTab=*/true);
    if (box->TabButton(arrow->buttonBounds) && arrow->Active() && DialogueTakesClicks(box)) {
        ScrollTabs(toRight);
    }
    ShowTabContent(arrow, IMGUI::Skin());
}

void DialogueContent::ShowSelectionIcon() {
    auto selected = SelectedChoice();
    if (!box || !selected) {
        return;
    }
    // With disabledChoiceIcon set, neither unusable choices nor an uncontrollable box hide the
    // icon; the focus test below still applies.
    if (!disabledChoiceIcon && (!ChoicesEnabled() || !box->Controlable())) {
        return;
    }
    auto icon = box->ChoiceIcon();
    if ((!icon->showUnfocused && !box->Focused()) || !icon->icon->Get()) {
        return;
    }
    const Vector4 padding = box->boxPadding;
    // Turns the button bounds from content into window coordinates. A button at y 100 with a
    // padding of 10, tabs taking 30 and a scroll of 40 ends up at 100. The window position is
    // added after the visibility test, because contentBounds is relative to the window too.
    Rect area = selected->buttonBounds.Moved(Vector2(padding.x, padding.y + tabsTopOffset - scroll.y));
    // Drawn while any of it reaches into the visible content.
    if (area.YMax() < contentBounds.y || area.y >= contentBounds.YMax()) {
        return;
    }
    DrawChoiceIcon(area.Moved(box->windowRect.Position()));
}

// The retained interface.

void DialogueContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject) {
        return;
    }
    auto parent = UpdatePanel();
    // The titles of replaced choices are destroyed here, and the list is emptied so that the next
    // build does not destroy them again.
    for (auto old : oldChoice) {
        if (old->titleTransform) {
            EngineWrapper::Destroy(old->titleTransform->Object());
        }
    }
    oldChoice.Clear();
    if (data) {
        for (auto shown : data->hudContent) {
            shown->CreateObjects(box, parent);
        }
    }
    // Text is built for typing when it is still being typed and the box setting allows it;
    // otherwise it is built whole at once.
    if (typing.isTyping && box->Settings()->useTextTyping) {
        MultiContent::CreateObjectTyping(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    } else {
        MultiContent::CreateObject(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    }
    if (header) {
        for (auto label : {header->titleLabel, header->contentLabel, header->infoLabel}) {
            MultiContent::CreateObject(label, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
        }
    }
    CreateChoiceObjects(parent);
    CreateTabsObjects(tabRow, QARN_BIND(this, TabClicked));
    CreateChoiceIconObject();
    CreatePortraitObject(portrait, portraitPosition);
}

void DialogueContent::CreateChoiceObjects(Ref<WorldObject> parent) {
    if (!choice) {
        return;
    }
    auto skins = box->Skins();
    // Without a shown button the model stays empty, but the choice objects are still created and
    // still bound to ChoiceClicked.
    auto model = box->Settings()->buttonSettings->showButton ? skins->button->model->Get() : Ref<WorldObject>();
    for (int i = 0; i < ChoiceCount(); i++) {
        (*choice)[i]->CreateObject("Choice", box, i, /*isTab=*/false, model, skins->button, skins->buttonEvents, parent,
                                   QARN_BIND(this, ChoiceClicked));
    }
}

// The icon object is kept from one build to the next. It is destroyed when there are no choices or
// no icon, and merely deactivated while the choices cannot be used.
void DialogueContent::CreateChoiceIconObject() {
    auto icon = box->ChoiceIcon();
    auto selected = SelectedChoice();
    if (!HasChoices() || !icon->HasIcon()) {
        if (choiceIconObject) {
            EngineWrapper::Destroy(choiceIconObject->Object());
            // Emptying the reference lets a later build with choices create a new icon object.
            choiceIconObject = {};
        }
        return;
    }
    if (!choiceIconObject) {
        choiceIconObject = icon->CreateObject(box->worldObject);
    }
    if (!ChoicesEnabled() || !box->Controlable() || !selected) {
        choiceIconObject->Object()->SetActive(false);
        return;
    }
    icon->SetObjectPosition(choiceIconObject, iconFadePos, selected->buttonBounds, contentBounds, scroll.y,
                            box->Focused());
}

Routine DialogueContent::NewUIFirstHighlight() {
    // Outside the retained interface there is no event system to ask for, and the routine ends
    // without doing anything.
    auto events = Qarn::GUI()->IsNewUI() ? Qarn::GUI()->EventSystem() : Ref<PointerEventSystem>();
    if (!events) {
        co_return;
    }
    // The interface's own highlight follows the pointer; it is reset so that only the selection stands out.
    events->Select({});
    if (choice) {
        for (auto shown : *choice) {
            if (shown->choiceButtonComponent) {
                shown->choiceButtonComponent->Deselect();
            }
        }
    }
    // The selection is looked up after the wait, as it or the choices may have changed during that
    // frame.
    co_await NextFrame();
    if (auto selected = SelectedChoice(); selected && selected->choiceButtonComponent) {
        selected->choiceButtonComponent->Select();
        selected->choiceButtonComponent->Selected();
    }
}

}  // namespace QarnFramework
