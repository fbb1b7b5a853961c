/*
 * Runs four kinds of option row on two interfaces. On the immediate one, ShowField draws the row
 * and returns whether it was changed or pressed; on the retained one, CreateObject builds widgets
 * and a change or press reaches the caller through a callback that carries the row's index. Layout
 * comes first: CreateField sets the rectangles that drawing and object creation then use. The
 * toggle and text rows leave a user's change in their widget until UpdateObjectInput copies it
 * into value, while the pop-up row writes value itself before it reports.
 */
#include "framework/gui/inputs/simple_value_inputs.h"

#include "engine/gui/display_content.h"
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_input_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(BoolValueInput, BaseValueInput) {
    QARN_HOLDS(toggle, listener, reportChange);
}

QARN_CLASS(ButtonValueInput, BaseValueInput) {
    QARN_HOLDS(button);
}

QARN_CLASS(PopupValueInput, BaseValueInput) {
    QARN_HOLDS(listObject, buttonCallback, fieldButton);
}

QARN_CLASS(StringValueInput, BaseValueInput) {
    QARN_HOLDS(style, inputField, listener, reportChange);
}

namespace IMGUI = Engine::ImmediateGUI;

// Toggle.

BoolValueInput::BoolValueInput(bool value, std::string fieldName, std::string description)
    : BaseValueInput(std::move(fieldName), std::move(description)), value(value) {}

// The base layout has to run first, because the new interface then replaces the height that it put
// into fieldRect, handing that height to KeptModelHeight as an input.
void BoolValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                 float& /*maxValueWidth*/) {
    CreateBaseField(box, textBounds, contentHeight, maxXPos);
    if (IsNewUI()) {
        auto skins = box->Skins();
        fieldRect.height =
            KeptModelHeight(skins->toggleInputModel->Get(), skins->keepToggleInputHeight, fieldRect.height);
    }
}

bool BoolValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    // Toggle returns the state after this frame's input, so it has to be compared with value
    // before value is overwritten.
    const bool shown = IMGUI::Toggle(fieldRect, value);
    const bool changedNow = shown != value;
    value = shown;
    return changedNow;
}

void BoolValueInput::Flip() {
    value = !value;
    if (toggle) {
        // Whoever flipped the row reports it; the toggle's own report would be a second one.
        writingToggle = true;
        // ToggleChanged can run from inside this call, so the flag must be raised before it and
        // lowered right after; left raised, it would swallow the user's next click.
        toggle->SetOn(value);
        writingToggle = false;
    }
}

bool BoolValueInput::OkPressed() {
    Flip();
    return true;
}

// The direction is ignored: a step to the left and a step to the right both flip the value, so two
// steps either way end where they began.
bool BoolValueInput::HorizontalChange(int /*add*/) {
    Flip();
    return true;
}

void BoolValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    // Clearing the old widget first means that an early return leaves null here, which Flip,
    // ToPool and UpdateObjectInput all test for.
    toggle = {};
    worldObject = InstantiateInputModel(box, box->Skins()->toggleInputModel->Get(), "Toggle", parent);
    if (!worldObject) {
        return;
    }
    toggle = worldObject->GetComponent<ToggleWidget>();
    if (!toggle) {
        return;
    }
    worldObject->SetActive(false);
    // The starting value is written before the listener is attached below, so that building the
    // row isn't reported as a change.
    toggle->SetOn(value);
    reportChange = callback;
    reportIndex = index;
    listener = QARN_BIND(this, ToggleChanged);
    toggle->ValueChanged() += listener;
    // The object was switched off above and stays off until the routine turns it on in the next
    // frame.
    Qarn::StartRoutine(ActivateNextFrame(worldObject));
}

// The new state isn't stored here. Code that handles the report gets it in value after
// UpdateObjectInput has read the toggle.
void BoolValueInput::ToggleChanged(bool /*on*/) {
    if (!writingToggle) {
        reportChange(reportIndex);
    }
}

// The object is passed in rather than read from worldObject after the wait, so a row rebuilt in
// the meantime doesn't get its new object switched on by the old routine. It is tested after the
// wait because it may be gone by then.
Routine BoolValueInput::ActivateNextFrame(Ref<WorldObject> object) {
    co_await NextFrame();
    if (object) {
        object->SetActive(true);
    }
}

// Detaches the row, so that a widget that lives on in a pool doesn't report to it.
void BoolValueInput::ToPool() {
    if (toggle) {
        toggle->ValueChanged() -= listener;
    }
}

void BoolValueInput::UpdateObjectInput() {
    if (toggle) {
        value = toggle->IsOn();
    }
}

// Button.

ButtonValueInput::ButtonValueInput(std::string fieldName, std::string description)
    : BaseValueInput(std::move(fieldName), std::move(description)) {}

// The flag is kept as well as passed on, because CreateField makes a new button and gives it
// isActive; a call made before the layout therefore still counts.
void ButtonValueInput::SetActive(bool active) {
    isActive = active;
    if (button) {
        button->SetActive(active);
    }
}

void ButtonValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& /*maxXPos*/,
                                   float& /*maxValueWidth*/) {
    auto settings = box->Settings();
    // An empty name is measured as "Field", so the row still gets the height of a line of text
    // instead of collapsing.
    float lineHeight = MeasureText(box, fieldName.empty() ? "Field" : fieldName).y;
    if (IsNewUI()) {
        // A text height of 20 with padding.y of 4 and padding.w of 6 gives RowTop a line height of
        // 30.
        lineHeight += settings->buttonSettings->padding.y + settings->buttonSettings->padding.w;
    }
    contentHeight = RowTop(box, contentHeight, lineHeight);
    button = Make<ChoiceContent>(Make<DisplayContent>(fieldName), isActive);
    button->SetIconSize(box->IconSize());
    textBounds.y = contentHeight;
    button->InitContent(box, textBounds, settings->buttonSettings, /*adjustHeight=*/true);
    // The button is the whole row, with no label beside it, so the field and the row share the
    // bounds that InitContent worked out. maxXPos is left alone, which keeps buttons from shifting
    // the value column of other rows.
    fieldRect = button->buttonBounds;
    bounds = button->buttonBounds;
}

void ButtonValueInput::SetPosition(Vector2 newPos) {
    BaseValueInput::SetPosition(newPos);
    if (button) {
        button->SetPosition(newPos);
    }
}

bool ButtonValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    if (!button) {
        return false;
    }
    // Kept because the calls below may switch the current skin; it is put back before returning so
    // that later controls aren't drawn with this button's look.
    auto skin = IMGUI::Skin();
    button->SetInactiveAlpha(box, /*isTab=*/false);
    if (!box->disableChoice && button->isButton) {
        if (selected) {
            button->SetSelectedSkin(box, /*isTab=*/false);
        } else {
            button->SetCustomSkin();
        }
    }
    // The order matters: box->Button comes before the pause, disableChoice and isActive tests, so
    // the control is still drawn when a press wouldn't count. With isButton false it isn't drawn
    // at all, and only the content below appears.
    const bool pressed = button->isButton &&
                         box->Button(button->buttonBounds, box->Settings()->buttonSettings->showButton, -1) &&
                         (box->inPause || !Qarn::Game()->Paused()) && !box->disableChoice && isActive;
    IMGUI::BeginGroup(button->buttonBounds);
    button->ShowContent(box);
    IMGUI::EndGroup();
    IMGUI::SetSkin(skin);
    IMGUI::SetTint(box->color);
    return pressed;
}

void ButtonValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    // The object comes from button->CreateObject and not from the row itself, so the row's own
    // flag for destroying it is cleared.
    destroyWorldObject = false;
    if (button) {
        // The callback and the index go straight to the button, so this row needs no listener, no
        // stored callback and no ToPool of its own.
        worldObject = button->CreateObject("Button", box, index, /*isTab=*/false, ButtonModel(box),
                                           box->Skins()->button, {}, parent, callback);
    }
}

// Pop-up list.

namespace {

/// The text under the field that shows the entry; the field's own text widget, if it has one, only takes the pointer.
Ref<TextWidget> PopupFieldLabel(Ref<WorldObject> field) {
    // Inactive children are included because UpdateListObjects may have hidden the field just
    // before it asks for the label.
    for (auto text : field->GetComponentsInChildren<TextWidget>(/*includeInactive=*/true)) {
        if (text->Object() != field) {
            return text;
        }
    }
    return {};
}

}  // namespace

PopupValueInput::PopupValueInput(int value, List<std::string> list, std::string fieldName, std::string description)
    : BaseValueInput(std::move(fieldName), std::move(description)), list(std::move(list)) {
    // Three entries and a value of 7 give 2. The inner max keeps the upper limit at 0 for an empty
    // list, since clamp needs a range that isn't reversed. The member is named through this->
    // because the parameter of the same name has already been moved from.
    this->value = std::clamp(value, 0, std::max(this->list.Count() - 1, 0));
}

// An empty list leaves value at 0, which is no valid index, so the range is tested here and the
// text is then empty.
std::string PopupValueInput::CurrentText() const {
    return value >= 0 && value < list.Count() ? list[value] : std::string();
}

// The opened list starts at the top of the field and gives every entry the field's height: four
// entries at 30 make 120. It is derived from fieldRect, so it has to be worked out again after the
// field is resized or moved, as CreateField and AlignField do.
void PopupValueInput::CalculateListRect(Ref<GUIBox> box) {
    listRect = Rect(fieldRect.x, fieldRect.y, fieldRect.width, fieldRect.height * static_cast<float>(list.Count()));
    if (!IsNewUI()) {
        listRect.x += box->Settings()->boxPadding.x;
        listRect.y += box->Settings()->boxPadding.y;
    }
}

void PopupValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                  float& /*maxValueWidth*/) {
    CreateBaseField(box, textBounds, contentHeight, maxXPos);
    if (IsNewUI()) {
        const Vector4 padding = box->Settings()->buttonSettings->padding;
        fieldRect.height += padding.y + padding.w;
    }
    CalculateListRect(box);
}

void PopupValueInput::AlignField(Ref<GUIBox> box, float newX, float /*newValueWidth*/) {
    AlignBaseField(newX);
    CalculateListRect(box);
}

bool PopupValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    // A row that loses the selection closes its list, so a list doesn't stay open over the box
    // once the player moves on.
    if (!selected) {
        displayList = false;
    }
    if (!displayList) {
        // With fewer than two entries there is nothing to choose, so a click doesn't open the
        // list. Opening returns true although value is still the same.
        if (IMGUI::Button(fieldRect, CurrentText()) && list.Count() >= 2) {
            displayList = true;
            return true;
        }
    } else {
        listRect.height = fieldRect.height * static_cast<float>(list.Count());
        // Turns the list's place in the box into one on the screen: a list at y 100 in a window at
        // y 50, scrolled by 30, is drawn at 120.
        viewRect = listRect.Moved(box->windowRect.Position() - Vector2(0, box->Content()->Scroll().y));
        const float screenBottom = Qarn::GameSettings()->defaultScreen.y;
        if (viewRect.y + viewRect.height > screenBottom) {
            // With a screen bottom of 1080, a list 300 high that starts at 900 is cut to 180.
            // listRect keeps the full height, so DrawList can scroll to the rest.
            viewRect.height = screenBottom - viewRect.y;
        }
        IMGUI::Window(0, viewRect, QARN_BIND(this, DrawList), IMGUI::Skin()->FindStyle("box"));
    }
    // DrawList runs as a window callback and can't return the pick, so it leaves it in changed.
    // Reading and clearing the flag together reports a pick once.
    const bool result = changed;
    changed = false;
    return result;
}

void PopupValueInput::DrawList(int /*id*/) {
    scroll = IMGUI::BeginScrollView(Rect(0, 0, viewRect.width, viewRect.height), scroll,
                                    Rect(0, 0, listRect.width, listRect.height));
    // Passing -1 marks no entry as chosen, so a result of 0 or more is a click. Picking the
    // current entry again therefore also counts as a change.
    const int clicked = IMGUI::SelectionGrid(Rect(0, 0, listRect.width, listRect.height), -1, list);
    IMGUI::EndScrollView();
    if (clicked >= 0) {
        value = clicked;
        displayList = false;
        changed = true;
    }
}

bool PopupValueInput::OkPressed() {
    displayList = !displayList;
    UpdateListObjects();
    return true;
}

// Stops at the ends instead of wrapping: with three entries, a step up from 2 stays at 2, and the
// return is still true.
bool PopupValueInput::HorizontalChange(int add) {
    value = std::clamp(value + add, 0, std::max(list.Count() - 1, 0));
    UpdateListObjects();
    return true;
}

void PopupValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    buttonCallback = callback;
    inputIndex = index;
    auto settings = box->Settings();
    auto skins = box->Skins();
    auto click = ButtonClick(QARN_BIND(this, PopupClick));

    fieldButton = Make<ChoiceContent>(Make<DisplayContent>(CurrentText()), list.Count() >= 2);
    fieldButton->InitContent(box, fieldRect, settings->buttonSettings, /*adjustHeight=*/false);
    fieldButton->SetBounds(fieldRect);
    // The field is created with index -1 and the entries below with 0 and up, which is how
    // PopupClick, shared by all of them, tells them apart.
    worldObject = fieldButton->CreateObject("Popup Button", box, -1, /*isTab=*/false, ButtonModel(box), skins->button,
                                            {}, parent, click);

    listObject = UIHelper::CreateBaseObject("Popup Scroll " + std::to_string(index), listRect, parent);
    if (box->uiComponent) {
        box->uiComponent->AddNoModel(listObject->GetComponent<RectangleTransform>());
    }
    const Rect inner(0, 0, listRect.width, listRect.height);
    auto panel = UIHelper::CreateContentPanel("Content Scroll", skins->contentMask->Get(), inner, listObject);
    auto scrollArea = UIHelper::AddScrollRect(panel, box->ScrollSpeed(), !skins->limitToScrollbar);
    UIHelper::AddScrollBar(scrollArea, settings->scrollPadding, skins->scrollbarModel->Get(), listObject);
    auto entries = UIHelper::CreateBaseObject("Content", inner, panel);
    UIHelper::SetScrollContent(scrollArea, entries->GetComponent<RectangleTransform>());
    listObject->SetActive(false);
    for (int i = 0; i < list.Count(); i++) {
        auto entry = Make<ChoiceContent>(Make<DisplayContent>(list[i]));
        // Entries are placed relative to the content object: at a height of 30, entry 2 starts at
        // 60. The last one ends exactly at the height of listRect.
        const Rect area(0, fieldRect.height * static_cast<float>(i), listRect.width, fieldRect.height);
        entry->InitContent(box, area, settings->buttonSettings, /*adjustHeight=*/false);
        entry->SetBounds(area);
        entry->CreateObject("Button", box, i, /*isTab=*/false, ButtonModel(box), skins->button, {}, entries, click);
    }
}

void PopupValueInput::PopupClick(int index) {
    if (index == -1) {
        displayList = true;
    } else {
        value = index;
        displayList = false;
        // The caller gets the row's index, not the entry's: clicking the third entry in row 5 sets
        // value to 2 and calls back with 5. value is set first, so the callback already sees the
        // new choice.
        buttonCallback(inputIndex);
    }
    UpdateListObjects();
}

// Brings the retained objects in line with displayList and value: the field and the list are shown
// in turn, and the label is refreshed. Without objects, as on the immediate interface, it does
// nothing, so OkPressed and HorizontalChange can call it on both.
void PopupValueInput::UpdateListObjects() {
    if (worldObject) {
        worldObject->SetActive(!displayList);
        if (auto text = PopupFieldLabel(worldObject)) {
            text->text = CurrentText();
            text->wrap = false;
            text->truncate = false;
        }
    }
    if (listObject) {
        listObject->SetActive(displayList);
        // Moved to the end of its siblings so that the open list is drawn over the rows around it.
        listObject->GetTransform()->SetAsLastSibling();
    }
}

// Text field.

StringValueInput::StringValueInput(std::string value, std::string fieldName, std::string description, bool isPassword,
                                   int characterLimit)
    : BaseValueInput(std::move(fieldName), std::move(description)),
      value(std::move(value)),
      isPassword(isPassword),
      characterLimit(characterLimit) {}

// The other constructor does the shared work; a constructor that delegates can't also initialise
// members in its list, so these two are set in the body.
StringValueInput::StringValueInput(std::string value, std::string fieldName, std::string description, bool isPassword,
                                   int characterLimit, int lines)
    : StringValueInput(std::move(value), std::move(fieldName), std::move(description), isPassword, characterLimit) {
    this->lines = lines;
    isTextArea = true;
}

void StringValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                   float& /*maxValueWidth*/) {
    CreateBaseField(box, textBounds, contentHeight, maxXPos);
    if (IsNewUI()) {
        auto skins = box->Skins();
        fieldRect.height = KeptModelHeight(skins->textInputModel->Get(), skins->keepTextInputHeight, fieldRect.height);
    }
    // Applied after the model's height has been settled, so that the result is multiplied: a
    // height of 30 with 3 lines becomes 90.
    if (lines > 1) {
        fieldRect.height *= static_cast<float>(lines);
    }
}

void StringValueInput::CreateStyle(Ref<GUIBox> box) {
    auto skin = IMGUI::Skin();
    // A clone, because the changes below would otherwise alter the skin's style for every other
    // field that uses it. ShowField makes it once and keeps it, so later changes to the text
    // format don't reach a row that has been drawn.
    style = (isTextArea ? skin->textArea : skin->textField)->Clone();
    if (!isTextArea) {
        style->wordWrap = false;
    }
    auto format = box->Settings()->textFormat;
    format->SetTextStyle(style);
    style->textColor = TextFormat(format).GetTextColor();
}

bool StringValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    if (!style) {
        CreateStyle(box);
    }
    const std::string controlName = "textField" + std::to_string(index);
    // The name must be set before the field is drawn and must match the one CheckEditKeys compares
    // with the focused control; the index keeps rows apart.
    IMGUI::NameNextControl(controlName);
    std::string edited;
    if (isTextArea) {
        edited = IMGUI::TextArea(fieldRect, value, style);
    } else if (isPassword) {
        edited = IMGUI::PasswordField(fieldRect, value, '*', style);
    } else {
        edited = IMGUI::TextField(fieldRect, value, style);
    }
    if (selected) {
        // Stands before the comparison below, because the keys must also work in frames where the
        // text didn't change.
        CheckEditKeys(box, controlName);
    }
    if (edited == value) {
        return false;
    }
    // The limit counts characters, not bytes: with a limit of 4, "héllo", which takes 6 bytes, is
    // cut to "héll" and no character is split.
    if (characterLimit > 0 && Utf8::Length(edited) > characterLimit) {
        edited = Utf8::Substring(edited, 0, characterLimit);
    }
    value = edited;
    return true;
}

void StringValueInput::CheckEditKeys(Ref<GUIBox> box, const std::string& controlName) {
    const float now = Engine::Time::RealNow();
    const bool focused = IMGUI::FocusedControl() == controlName;
    const bool accepted = focusPending || box->Controls()->AcceptKey()->GetButton();
    // Cleared whether or not it was needed, so a request from OkPressed lasts for a single check
    // and can't pull the focus back later.
    focusPending = false;
    if (!focused && accepted) {
        IMGUI::FocusControl(controlName);
        editTimestamp = now;
        IMGUI::UseEvent();
        return;
    }
    const auto& event = IMGUI::CurrentEvent();
    // The press that gave the field the keyboard can also arrive as a newline. Waiting 0.1 seconds
    // after editTimestamp keeps that same press from ending the edit at once.
    if (focused && event.kind == Engine::GUIEvent::Kind::KeyDown && event.text == "\n" && now - editTimestamp > 0.1f) {
        box->Audio()->PlayAccept();
        IMGUI::FocusControl("");
        IMGUI::UseEvent();
    }
}

bool StringValueInput::OkPressed() {
    if (!IsNewUI()) {
        // The field is given the keyboard when it is drawn next; one that has it keeps it.
        focusPending = true;
        return true;
    }
    auto events = Qarn::GUI()->EventSystem();
    if (!inputField || !events) {
        return true;
    }
    // A second press while the field is selected ends the edit and drops the selection; otherwise
    // editing starts and the selection follows one frame later.
    if (worldObject && events->Selected() == worldObject) {
        inputField->StopEditing();
        events->Select({});
    } else {
        inputField->StartEditing();
        Qarn::StartRoutine(SelectNextFrame());
    }
    return true;
}

Routine StringValueInput::SelectNextFrame() {
    co_await NextFrame();
    auto events = Qarn::GUI()->EventSystem();
    // Checked after the wait, since the object or the event system may be gone by then, and a
    // selection that is already being changed is left alone.
    if (worldObject && events && !events->IsChangingSelection()) {
        events->Select(worldObject);
    }
}

void StringValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    inputField = {};
    worldObject = InstantiateInputModel(box, box->Skins()->textInputModel->Get(), "Text Input", parent);
    if (!worldObject) {
        return;
    }
    inputField = worldObject->GetComponent<TextInputWidget>();
    if (!inputField) {
        return;
    }
    inputField->password = isPassword;
    // The number of lines decides here, not isTextArea, so a text area of one line is a
    // single-line field on this interface.
    inputField->multiLine = lines > 1;
    // The row takes 0 or less as no limit, so its default of -1 reaches the widget as 0.
    inputField->characterLimit = std::max(characterLimit, 0);
    // Set before the listener is attached, so that filling in the starting text isn't reported as
    // an edit.
    inputField->SetText(value);
    reportChange = callback;
    reportIndex = index;
    listener = QARN_BIND(this, TextChanged);
    inputField->ValueChanged() += listener;
}

// Passes on that something changed but not the text, which stays in the widget until
// UpdateObjectInput fetches it.
void StringValueInput::TextChanged(const std::string& /*text*/) {
    reportChange(reportIndex);
}

void StringValueInput::ToPool() {
    if (inputField) {
        inputField->ValueChanged() -= listener;
    }
}

void StringValueInput::UpdateObjectInput() {
    if (inputField) {
        value = inputField->Text();
    }
}

}  // namespace QarnFramework
