/*
 * Holds the part of a box that its kinds of content share: scrolling, typed text, focus and
 * pointer tests, the name box, the content panel and portraits. Positions pass between screen and
 * content coordinates through the window rectangle, the padding, the tabs' offset and `scroll`, so
 * a change to one of these affects hit tests as well as drawing. The immediate interface draws
 * from the calculated rectangles, while the new one keeps objects that are updated in place until
 * `Clear` destroys them. The control interface, where there is one, is told of ticks, focus and
 * closing.
 */
#include "framework/gui/boxes/gui_box_content.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/scroll_area.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/multi_content.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxContent, Managed) {
    QARN_HOLDS(box, controlInterface, okCancelSettings, ok, cancel, contentObject, tabsRect, scrollContentTransform,
               choiceIconObject, nameContent, portraitsInitialized, portraitsClearUpdate, scrollObject, scrollbarObject,
               tabsContent, portraitWrapper, picture);
}

namespace {

// Deflections up to and including 0.3 either way do not scroll, so a stick that rests slightly off
// center leaves the content still.
constexpr float kAxisDeadZone = 0.3f;

// Emptying the reference makes a second call harmless and lets the next build see that it must
// create the object anew.
void DestroyObject(Ref<WorldObject>& object) {
    if (object) {
        EngineWrapper::Destroy(object);
    }
    object = {};
}

// Destroys the object that carries the rectangle, not just the rectangle.
void DestroyRectangle(Ref<RectangleTransform>& rectangle) {
    if (rectangle) {
        EngineWrapper::Destroy(rectangle->Object());
    }
    rectangle = {};
}

}  // namespace

// The layout is marked on a change in either direction; setting the same value again costs
// nothing.
void GUIBoxContent::SetNewContent(bool value) {
    if (newContent == value) {
        return;
    }
    newContent = value;
    if (box && box->Layout()) {
        box->Layout()->MarkUpdate();
    }
}

void GUIBoxContent::SetName(const std::string& value) {
    // Compared after replacement, so a name whose source text is unchanged but whose inserted
    // values differ still counts as new. `newName` then stays set until `CalculateName` has run
    // through.
    const std::string replaced = TextHelper::ReplaceSpecials(value);
    if (replaced != name) {
        name = replaced;
        newName = true;
    }
}

// Life cycle.

void GUIBoxContent::Tick() {
    // Once a scroll area exists, the content's transform holds the scroll position and `scroll`
    // follows it, so that the hit tests agree with what is shown.
    if (scrollContentTransform) {
        scroll = scrollContentTransform->anchoredPosition;
    }
    CheckScrollKey();
}

void GUIBoxContent::CheckScrollKey() {
    if (!box || box->Settings()->heightAdjustment != BoxHeightAdjustment::Scroll) {
        return;
    }
    auto controls = box->Controls();
    if (!controls->useScrollAxis || !(controls->scrollAxisUnfocused || box->Focused())) {
        return;
    }
    const float axis = controls->ScrollKey()->GetAxis();
    if (axis < -kAxisDeadZone || axis > kAxisDeadZone) {
        // A positive axis lowers `scroll.y` and so moves towards the top: with an axis of 0.5 and
        // a speed of 20, it drops by 10 in one tick.
        scroll.y -= axis * box->ScrollSpeed();
    }
}

// Only a focused, controlable box passes on the control interface's own answer. The other two
// states report true once their tick has been handed on, and false otherwise means that there is
// no box or no interface.
bool GUIBoxContent::IsInterfaceTick() {
    if (!box || !controlInterface) {
        return false;
    }
    if (box->Controlable()) {
        if (box->Focused()) {
            return controlInterface->Tick(box);
        }
        controlInterface->UnfocusedTick(box);
        return true;
    }
    controlInterface->NotControlableTick(box);
    return true;
}

void GUIBoxContent::Clear() {
    DestroyObject(portraitWrapper);
    DestroyObject(contentObject);
    DestroyObject(scrollObject);
    // This transform belongs to `contentObject`, which is already destroyed above, so it is only
    // forgotten here.
    scrollContentTransform = {};
    DestroyObject(scrollbarObject);
    DestroyObject(tabsContent);
    tabsRect = {};
    DestroyRectangle(choiceIconObject);
}

void GUIBoxContent::Closed() {
    ClearInitializedPortraits();
    if (controlInterface) {
        controlInterface->Closed(box);
    }
}

// `area` is in content coordinates, and partly visible counts as visible. With `scroll.y` at 100
// and a height of 200, an area from 50 to 90 is hidden, while one from 80 to 120 is visible; so is
// one that just touches an edge.
bool GUIBoxContent::IsContentVisible(Rect area) {
    return !(area.y + area.height < scroll.y || area.y > scroll.y + contentBounds.height);
}

// The typewriter.

void GUIBoxContent::StartTextTyping() {
    if (!box) {
        return;
    }
    auto settings = box->Settings();
    if (!settings->useTextTyping) {
        typing.isTyping = false;
        return;
    }
    const int speed = Qarn::Game()->TextSpeed();
    // A text speed below 1 turns typing off, which also keeps the division below from meeting
    // zero.
    typing.isTyping = speed > 0;
    if (speed < 1) {
        return;
    }
    typing.index = 0;
    typing.accumulated = 0;
    // Zero lets the first typing tick play a sound at once.
    typing.audioInterval = 0;
    // A higher text speed shortens the wait: an interval of 0.1 at speed 2 gives 0.05 seconds.
    typing.interval = settings->typingInterval / static_cast<float>(speed);
    // Hides only the button objects; immediate drawing leaves the buttons out by itself in
    // `ShowButtons`. `TextTypingFinished` has to follow to bring the objects back.
    if (settings->typingHidesOkCancel) {
        for (auto button : {ok, cancel}) {
            if (button) {
                button->HideObject(true);
            }
        }
    }
}

void GUIBoxContent::TextTypingFinished() {
    if (!box || !box->Settings()->typingHidesOkCancel) {
        return;
    }
    for (auto button : {ok, cancel}) {
        if (button) {
            button->HideObject(false);
        }
    }
}

// Advances the typed position by GUI time. The countdown decides when to type and the accumulated
// fraction decides how many steps, so that a slow frame catches up instead of slowing the text
// down.
void GUIBoxContent::TextTypingTick(Ref<MultiContent> text) {
    if (!box) {
        return;
    }
    auto settings = box->Settings();
    const int speed = Qarn::Game()->TextSpeed();
    if (!typing.isTyping || !settings->useTextTyping || speed < 1) {
        return;
    }
    const float delta = QarnCore::Instance()->GUITimeDelta();
    typing.interval -= delta;
    if (typing.interval <= 0) {
        const float step = settings->typingInterval / static_cast<float>(speed);
        // Without an interval every tick types one step: the accumulated fraction has nothing to count in.
        int steps = 1;
        if (step > 0) {
            // With a step of 0.02 and a tick of 0.045 seconds, 2.25 steps are due: two are typed
            // now and 0.25 is kept for later.
            typing.accumulated += delta / step;
            steps = ToInt(typing.accumulated);
            typing.accumulated -= static_cast<float>(steps);
        }
        // At least one step is typed whenever the countdown has run out, even if the fraction has
        // not yet reached a whole one.
        typing.index += std::max(1, steps) * settings->typingIncrease;
        // Added rather than assigned, so the time by which the tick overshot counts towards the
        // next step.
        typing.interval += step;
        if (Qarn::GUI()->IsNewUI() && text) {
            text->DoNewUITyping(typing);
            // `DoNewUITyping` receives the typing state itself and may end the typing; the hidden
            // buttons then have to return right away.
            if (!typing.isTyping) {
                TextTypingFinished();
            }
        }
    }
    typing.audioInterval -= delta;
    if (typing.audioInterval <= 0) {
        PlayTypingSound();
        // Assigned, unlike the typing interval: a long tick plays one sound and leaves no backlog
        // of them.
        typing.audioInterval = settings->typingAudioInterval / static_cast<float>(speed);
    }
}

// Does not check `box`; `TextTypingTick` has done so before calling. Without an audio handler or a
// clip, typing stays silent.
void GUIBoxContent::PlayTypingSound() {
    auto settings = box->Settings();
    auto audio = Qarn::Audio();
    if (!audio || !settings->typingClip) {
        return;
    }
    if (auto clip = settings->typingClip->Get()) {
        audio->GetSoundChannel(settings->typingChannel)->PlayOneShot(clip, settings->typingVolume);
    }
}

// Focus and the pointer.

void GUIBoxContent::FocusGained() {
    if (!box) {
        return;
    }
    if (box->uiComponent) {
        // Flagged before the control interface is told, and also when there is no interface, since
        // focus can change how the box looks.
        box->uiComponent->SetContentUpdated(true);
    }
    if (controlInterface) {
        controlInterface->FocusGained(box);
    }
}

void GUIBoxContent::FocusLost() {
    if (!box) {
        return;
    }
    if (box->uiComponent) {
        box->uiComponent->SetContentUpdated(true);
    }
    if (controlInterface) {
        controlInterface->FocusLost(box);
    }
}

void GUIBoxContent::CheckUnfocusedClick() {
    if (box && box->Controlable() && !box->Focused()) {
        box->SetFocus();
        // `SetFocus` need not succeed, so the click is marked as the focusing one only if the box
        // now really has the focus.
        if (box->Focused()) {
            box->SetUnfocusedClick(true);
        }
    }
}

// Turns a screen position into a content position in place; needs a box. With the window at y 50,
// padding 10, tabs 20 and a scroll of 30, a screen y of 100 becomes 100 - 80 + 30 = 50.
void GUIBoxContent::GetInBoxPosition(Vector2& position) {
    position.x -= box->windowRect.x + box->boxPadding.x;
    position.y -= box->windowRect.y + box->boxPadding.y + tabsTopOffset;
    position.y += scroll.y;
}

// The exact inverse of `GetInBoxPosition`: in the same example, 50 + 80 - 30 gives 100 again. A
// term added to one must be added to the other.
void GUIBoxContent::GetOutOfBoxPosition(Vector2& position) {
    position.x += box->windowRect.x + box->boxPadding.x;
    position.y += box->windowRect.y + box->boxPadding.y + tabsTopOffset - scroll.y;
}

bool GUIBoxContent::InBox(Vector2 position) {
    if (!box) {
        return false;
    }
    if (box->windowRect.Contains(position)) {
        return true;
    }
    // The buttons may lie outside the window and still belong to the box. Their bounds are
    // relative to the window's corner, so the position is converted first.
    const Vector2 inWindow = position - box->windowRect.Position();
    return (ok && ok->buttonBounds.Contains(inWindow)) || (cancel && cancel->buttonBounds.Contains(inWindow));
}

// Tests against the visible part of the content, relative to the window, and so leaves `scroll`
// out.
bool GUIBoxContent::InContentBounds(Vector2 position) {
    return box && contentBounds.Contains(position - box->windowRect.Position());
}

bool GUIBoxContent::CheckDragWindow(Vector2 position) {
    if (!box || !box->Settings()->dragable || !box->Focused() || !InBox(position)) {
        return false;
    }
    // `dragBounds` counts from the window's corner and therefore moves along with the box.
    return box->Settings()->dragBounds.Contains(position - box->windowRect.Position());
}

// Accepts a drop anywhere in the box, whatever is dragged, and leaves the choice of sound as the
// caller set it.
bool GUIBoxContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 position, GUIBoxAudioType& /*playDropAudio*/) {
    return box && controlInterface && InBox(position);
}

// Takes the click whenever there is a box; the position is not tested here, so the caller must
// have done that, and both flags stay untouched.
bool GUIBoxContent::CheckClick(Vector2 /*position*/, float /*releasedAfter*/, bool& /*clickConsumed*/,
                               bool& /*toForeground*/) {
    return static_cast<bool>(box);
}

void GUIBoxContent::OutOfBoxClick(Vector2 /*position*/) {
    // A click beside a box that is not open does not reach the control interface.
    if (box && controlInterface && box->IsOpened()) {
        controlInterface->OutOfBoxClick(box);
    }
}

// `change` is the spare height to take from the content area. With 40, Middle moves the content
// down by 20 and pads 20 above and below, while Bottom moves it down by 40. The padding has to
// move along because `GetInBoxPosition` relies on it. Each call adds to the last, so it belongs
// once after each fresh calculation of the bounds.
void GUIBoxContent::AdjustVerticalContentPosition(float change) {
    if (change <= 0 || !box) {
        return;
    }
    switch (box->Settings()->contentVerticalAlignment) {
        case VerticalTextAlignment::Middle:
            contentBounds.height -= change;
            contentBounds.y += change / 2;
            box->boxPadding.y += change / 2;
            box->boxPadding.w += change / 2;
            break;
        case VerticalTextAlignment::Bottom:
            contentBounds.height -= change;
            contentBounds.y += change;
            box->boxPadding.y += change;
            break;
        case VerticalTextAlignment::Top:
            break;
    }
}

void GUIBoxContent::DrawChoiceIcon(Rect choiceRect) {
    if (box) {
        box->ChoiceIcon()->Show(choiceRect, iconFadePos);
    }
}

// Steps of 1 and -1 move along a line, other steps move between lines. `count` must be at least 1,
// since `std::clamp` needs a lower limit that is not above the upper one.
int GUIBoxContent::StepInGrid(int selection, int add, int count, int lineLength, int lineCount, bool loop) {
    int next = selection + add;
    const bool inside = next >= 0 && next < count;
    if (add == 1) {
        // Reaching a multiple of the line length means that the step left its line, so it returns
        // to the line's start: with lines of 3 and 6 choices, 2 goes to 0 instead of 3. A line
        // length of 1 is exempt, as each step would count as leaving the line.
        if (inside && lineLength > 1 && Remainder(next, lineLength) == 0) {
            next -= lineLength;
        }
    } else if (add == -1) {
        if (inside && lineLength > 1 && Remainder(next + 1, lineLength) == 0) {
            // The same to the left: from 3 the step lands on 2, the end of the line before, and is
            // sent on to 5.
            next += lineLength;
        }
    } else if (add != 0) {
        if (next < 0) {
            // Wraps over the full grid to stay in the same column: with 2 lines of 3, going up
            // from 1 gives -2 and then 4. If the last line is not full, this can land on an empty
            // place beyond `count`, which the code below brings back into range.
            next += lineLength * lineCount;
        } else if (next >= count) {
            next -= lineLength * lineCount;
        }
    }
    if (!loop) {
        return std::clamp(next, 0, count - 1);
    }
    if (next < 0) {
        return count - 1;
    }
    return next >= count ? 0 : next;
}

float GUIBoxContent::ScrollbarWidth() const {
    if (!box) {
        return 0;
    }
    if (Qarn::GUI()->IsNewUI()) {
        // The retained bar is as wide as the model that it is made from.
        auto model = box->Skins()->scrollbarModel->Get();
        auto rectangle = model ? model->GetComponent<RectangleTransform>() : Ref<RectangleTransform>();
        return rectangle ? rectangle->sizeDelta.x : 0;
    }
    // The immediate bar takes its width from the skin last used by the box; without one it counts
    // as 0.
    auto bar = box->lastSkin ? box->lastSkin->verticalScrollBar : Ref<Engine::ControlStyle>();
    return bar ? bar->fixedWidth : 0;
}

// The name box.

void GUIBoxContent::CalculateName() {
    // Leaving here keeps `newName` set, so `ShowName` tries again at the next drawing.
    if (!GUIBox::IsActive(box) || name.empty()) {
        return;
    }
    auto settings = box->Settings();
    const Vector2 measured = MeasureName();
    box->nameBounds = settings->nameBounds;
    if (settings->nameRelative) {
        box->nameBounds.SetPosition(box->nameBounds.Position() +
                                    GUIHelper::GetRectAnchor(box->bounds, settings->nameRelativeTo));
    }
    const float width = settings->nameAdjWidth ? measured.x : settings->nameBounds.width;
    const float height = settings->nameAdjHeight ? measured.y : settings->nameBounds.height;
    // Kept as a distance from the box, from which `CreateNameObject` places a relative name.
    box->nameOffset = box->nameBounds.Position() - box->bounds.Position();
    const Vector4 padding = settings->namePadding;
    nameContent = Make<MultiContent>(name, Ref<MultiContentIcon>(), Ref<Texture>(),
                                     Rect(padding.x, padding.y, width, height), settings->nameLineSpacing,
                                     settings->alignmentName, settings->vAlignmentName, BoxHeightAdjustment::Auto,
                                     /*oneline=*/false, TextFormat(settings->nameTextFormat), box->IconSize());
    // A forced box keeps the size from its settings. Otherwise the name box grows around the text:
    // a measured width of 80 with 10 of padding on each side gives 100.
    if (!box->forceSize) {
        if (settings->nameAdjWidth) {
            box->nameBounds.width = width + padding.x + padding.z;
        }
        if (settings->nameAdjHeight) {
            box->nameBounds.height = height + padding.y + padding.w;
        }
    }
    // Has to follow the sizing above, because the free space depends on the final height of the
    // name box.
    AlignNameVertically();
    newName = false;
    if (Qarn::GUI()->IsNewUI()) {
        CreateNameObject();
    }
}

Vector2 GUIBoxContent::MeasureName() const {
    auto settings = box->Settings();
    if (Qarn::GUI()->IsNewUI()) {
        return UIHelper::CalculateTextSize(name, settings->nameTextFormat);
    }
    // Works on a copy, since turning off word wrap on the skin's own label would change every
    // other label drawn with it.
    auto style = Engine::ImmediateGUI::Skin()->label->Clone();
    style->wordWrap = false;
    settings->nameTextFormat->SetTextStyle(style);
    return style->Measure(name);
}

void GUIBoxContent::AlignNameVertically() {
    auto settings = box->Settings();
    const float free = box->nameBounds.height - nameContent->bounds.height;
    // A name box fitted to its text has nothing to distribute. Otherwise, a box of height 60
    // around text of height 20 leaves 40, which moves the text down by 20 for Middle and by 40 for
    // Bottom.
    if (settings->nameAdjHeight || free <= 0) {
        return;
    }
    if (settings->nameVerticalAlignment == VerticalTextAlignment::Middle) {
        nameContent->ChangePosition(0, free / 2);
    } else if (settings->nameVerticalAlignment == VerticalTextAlignment::Bottom) {
        nameContent->ChangePosition(0, free);
    }
}

void GUIBoxContent::CreateNameObject() {
    auto settings = box->Settings();
    auto component = box->uiComponent;
    if (!component) {
        return;
    }
    Rect area = box->nameBounds;
    // The name object is a child of the box's object, so its area must be relative to the box. A
    // relative name already has that distance in `nameOffset`; a free one is anchored on the
    // screen first and then has the box's anchored corner subtracted.
    if (settings->nameRelative) {
        area.SetPosition(box->nameOffset);
        GUIHelper::GetRectAnchor(area, -area.width, -area.height, settings->nameAnchor);
    } else {
        GUIHelper::GetRectAnchor(area, -area.width, -area.height, settings->nameAnchor);
        Rect window = box->windowRect;
        GUIHelper::GetRectAnchor(window, -window.width, -window.height, settings->boxAnchor);
        area.SetPosition(area.Position() - window.Position());
    }
    auto skins = box->Skins();
    // A model is preferred; without one, the name box already held by the component is moved into
    // place, and only if there is none is an empty one created.
    Ref<WorldObject> nameBox;
    auto model = skins->nameBoxModel->Get();
    if (settings->showNameBox && model) {
        nameBox = UIHelper::InstantiateObject(model, "Name Box", area, box->worldObject);
        component->AddModel(model, nameBox);
    } else if (component->NameBox()) {
        nameBox = component->NameBox();
        UIHelper::UpdateBounds(RectangleTransform::Of(nameBox), area);
    } else {
        nameBox = UIHelper::CreateBaseObject("Name Box Empty", area, box->worldObject);
    }
    component->SetNameBox(nameBox);
    auto parent = TransformHelper::GetChildObject(skins->nameBoxChild, nameBox);
    MultiContent::CreateObject(nameContent, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
}

void GUIBoxContent::ShowName() {
    if (!box || name.empty()) {
        return;
    }
    namespace IMGUI = Engine::ImmediateGUI;
    auto skins = box->Skins();
    if (auto skin = skins->nameSkin->Get()) {
        IMGUI::SetSkin(skin);
    }
    // Follows the change of skin on purpose: `MeasureName` reads the label style from the current
    // skin.
    if (newName) {
        CalculateName();
    }
    auto settings = box->Settings();
    GUIHelper::GetRectAnchor(box->nameBounds, -box->nameBounds.width, -box->nameBounds.height, settings->nameAnchor);
    if (settings->showNameBox) {
        IMGUI::Box(box->nameBounds);
    }
    IMGUI::BeginGroup(box->nameBounds);
    MultiContent::Show(nameContent);
    IMGUI::EndGroup();
    if (auto skin = skins->skin->Get()) {
        IMGUI::SetSkin(skin);
    }
}

// The retained content panel.

Ref<WorldObject> GUIBoxContent::UpdatePanel() {
    // Objects that already exist are resized rather than rebuilt, so the returned panel can be one
    // that earlier calls have filled.
    auto skins = box->Skins();
    auto parent = TransformHelper::GetChildObject(skins->contentBoxChild, box->worldObject);
    auto mask = skins->contentMask->Get();
    if (box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll) {
        UpdateScrollPanel(parent, mask);
    } else {
        if (!contentObject) {
            contentObject = UIHelper::CreateContentPanel("Content", mask, contentBounds, parent);
        } else {
            UIHelper::UpdateBounds(RectangleTransform::Of(contentObject), contentBounds);
        }
        // An invisible picture lets the whole panel take the pointer, also where nothing is laid out.
        if (!contentObject->GetComponent<Engine::Widget>()) {
            contentObject->AddComponent<ImageWidget>()->color = Color(0, 0, 0, 0);
        }
    }
    // As first sibling the panel is drawn behind the other children of its parent.
    contentObject->GetTransform()->SetAsFirstSibling();
    if (box->uiComponent) {
        box->uiComponent->SetContentUpdated(true);
    }
    return contentObject;
}

void GUIBoxContent::UpdateScrollPanel(Ref<WorldObject> parent, Ref<Texture> mask) {
    auto settings = box->Settings();
    auto skins = box->Skins();
    // The viewport has the visible height, while `inner` below has the full one. With 200 visible
    // out of 600, the 600 high panel slides behind a window of 200.
    const Rect area(contentBounds.x, contentBounds.y, scrollRect.width, contentBounds.height);
    auto model = skins->scrollbarModel->Get();
    if (!scrollObject) {
        scrollObject = UIHelper::CreateContentPanel("Content Scroll", mask, area, parent);
        auto scrollArea = UIHelper::AddScrollRect(scrollObject, box->ScrollSpeed(), !skins->limitToScrollbar);
        scrollbarObject = UIHelper::AddScrollBar(scrollArea, settings->scrollPadding, model, parent);
    } else {
        UIHelper::UpdateBounds(RectangleTransform::Of(scrollObject), area);
        auto scrollArea = scrollObject->GetComponent<ScrollArea>();
        if (scrollbarObject) {
            UIHelper::UpdateScrollBar(scrollbarObject, scrollArea, settings->scrollPadding);
        } else {
            scrollbarObject = UIHelper::AddScrollBar(scrollArea, settings->scrollPadding, model, parent);
        }
    }
    const Rect inner(0, 0, scrollRect.width, scrollRect.height);
    if (!contentObject) {
        contentObject = UIHelper::CreateBaseObject("Content", inner, scrollObject);
    } else {
        // The panel may have been created without scrolling, directly under the box. Dropping its
        // world pose lets the bounds set next count from the scroll area.
        contentObject->GetTransform()->SetParent(scrollObject->GetTransform(), /*keepWorldPose=*/false);
        UIHelper::UpdateBounds(RectangleTransform::Of(contentObject), inner);
    }
    scrollContentTransform = RectangleTransform::Of(contentObject);
    UIHelper::SetScrollContent(scrollObject->GetComponent<ScrollArea>(), scrollContentTransform);
    // Restores the position after the rebuild. It comes last, since setting the bounds can move
    // the panel, and `Tick` would then read the wrong position back into `scroll`.
    scrollContentTransform->anchoredPosition = scroll;
}

// Portraits.

void GUIBoxContent::InitializePortrait(Ref<IPortrait> portrait) {
    // The list guards against a second `Init` when the same portrait turns up again.
    if (portrait.IsNull() || portraitsInitialized.Contains(portrait)) {
        return;
    }
    portrait->Init();
    portraitsInitialized.Add(portrait);
}

// Sets the current portraits aside without clearing them, so that new ones can be initialized
// before `ClearPortraitsUpdate` lets the old ones go.
void GUIBoxContent::StorePortraitsUpdate() {
    portraitsClearUpdate.AddRange(portraitsInitialized);
    portraitsInitialized.Clear();
}

void GUIBoxContent::ClearPortraitsUpdate() {
    for (auto portrait : portraitsClearUpdate) {
        portrait->Clear();
    }
    portraitsClearUpdate.Clear();
}

// Closing can fall between those two steps, so both lists are cleared here.
void GUIBoxContent::ClearInitializedPortraits() {
    for (int i = portraitsInitialized.Count() - 1; i >= 0; i--) {
        portraitsInitialized[i]->Clear();
    }
    portraitsInitialized.Clear();
    for (int i = portraitsClearUpdate.Count() - 1; i >= 0; i--) {
        portraitsClearUpdate[i]->Clear();
    }
    portraitsClearUpdate.Clear();
}

void GUIBoxContent::CreatePortraitObject(Ref<IPortrait> portrait, Ref<PortraitPosition> position) {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject || !box->uiComponent) {
        return;
    }
    auto component = box->uiComponent;
    // Handed back before the checks below, so that calling with no portrait or no image removes
    // the one shown so far.
    component->PortraitLabelToPool();
    if (!portrait || !portrait->Image() || !position) {
        return;
    }
    Rect area = box->bounds.Moved(box->BaseOffset());
    GUIHelper::GetRectAnchor(area, -area.width, -area.height, box->Settings()->boxAnchor);
    Ref<ImageWidget> image;
    switch (position->boxPosition) {
        // A wrapper the size of the box holds the portrait, and being first sibling puts it behind
        // the box's other children. The other cases attach to the component's object instead,
        // where the last sibling is drawn in front and the first behind.
        case PortraitBoxPosition::Within: {
            const Rect inside(0, 0, area.width, area.height);
            if (!portraitWrapper) {
                portraitWrapper = UIHelper::CreateContentPanel("Portrait", {}, inside, box->worldObject);
            } else {
                portraitWrapper->GetTransform()->SetParent(box->worldObject->GetTransform(), /*keepWorldPose=*/false);
                UIHelper::UpdateBounds(RectangleTransform::Of(portraitWrapper), inside);
            }
            image = position->CreateObject(portrait, area, portraitWrapper);
            portraitWrapper->GetTransform()->SetAsFirstSibling();
            break;
        }
        case PortraitBoxPosition::InFront:
            image = position->CreateObject(portrait, area, component->Object());
            if (image) {
                image->Object()->GetTransform()->SetAsLastSibling();
            }
            break;
        default:
            image = position->CreateObject(portrait, area, component->Object());
            if (image) {
                image->Object()->GetTransform()->SetAsFirstSibling();
            }
            break;
    }
    component->SetPortraitLabel(image);
}

}  // namespace QarnFramework
