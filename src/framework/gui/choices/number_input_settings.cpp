/*
 * Builds and runs the pair of buttons that lower and raise a number. The public CreateButtons
 * overloads turn the change into two signed texts and pass them to the private one, which builds
 * both buttons, gives them one common size and sets them at the two ends of the bounds.
 * ShowButtons then takes that list in each GUI pass, together with a list of highlight times that
 * the caller keeps between calls. Index 0 is the decrease button and index 1 the increase button
 * throughout.
 */
#include "framework/gui/choices/number_input_settings.h"

#include "engine/gui/display_content.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberInputSettings, BaseData) {
    QARN_STORED(type, increase, decrease);
    QARN_MEANS(
        type, "How a number is put in: with a slider, or with buttons to either side that take from it and add to it.");
    QARN_MEANS(increase, "With buttons, the button that adds to the number; `%` in its text stands for the step.");
    QARN_MEANS(decrease, "With buttons, the button that takes from the number; `%` in its text stands for the step.");
}

namespace {

/// The button of one direction, with its "%" standing for the signed step.
Ref<ChoiceContent> NumberInputButton(Ref<ContentButton> source, const std::string& step, Ref<GUIBox> box, Rect bounds,
                                     Vector2& size) {
    auto choice = source->GetChoiceContent();
    if (auto content = choice->Content()) {
        // The step is put into a clone, so the content that was handed out keeps its "%" and can
        // be filled with another step later.
        auto replaced = content->Clone();
        replaced->text = Text::Replace(replaced->text, "%", step);
        choice->SetContent(replaced);
    }
    if (choice->IconSize().IsNull()) {
        choice->SetIconSize(box->IconSize());
    }
    auto settings = box->Settings()->buttonSettings;
    choice->InitContent(box, bounds, settings, /*adjustHeight=*/true);
    choice->SetToContentSize(settings->padding);
    // Both buttons pass the same `size` through here, so it holds the larger measure only once the
    // second button has been built.
    choice->CheckBiggestContent(size);
    return choice;
}

/// The buttons have no title, so moving one later moves its button alone.
void NumberInputPlace(Ref<ChoiceContent> button, Vector2 position, Vector2 size) {
    button->titleBounds = Rect(position, Vector2(0, size.y));
    button->buttonBounds = Rect(position, size);
    button->UpdateObjectBounds();
}

}  // namespace

List<Ref<ChoiceContent>> NumberInputSettings::CreateButtons(const std::string& decreaseStep,
                                                            const std::string& increaseStep, Ref<GUIBox> box,
                                                            Rect bounds, Vector2& size) {
    size = Vector2();
    if (!IsButtons()) {
        return {};
    }
    // Both buttons are built before either is placed, since NumberInputPlace needs the final
    // common size.
    List<Ref<ChoiceContent>> buttons{NumberInputButton(decrease, decreaseStep, box, bounds, size),
                                     NumberInputButton(increase, increaseStep, box, bounds, size)};
    NumberInputPlace(buttons[0], Vector2(bounds.x, bounds.y), size);
    // The increase button ends flush with the right edge: bounds at x 10 with width 200 and a
    // button 30 wide put it at 180.
    NumberInputPlace(buttons[1], Vector2(bounds.x + bounds.width - size.x, bounds.y), size);
    return buttons;
}

List<Ref<ChoiceContent>> NumberInputSettings::CreateButtons(int change, Ref<GUIBox> box, Rect bounds, Vector2& size) {
    // The sign is part of the text: a change of 5 gives the decrease button -5 and the increase
    // button 5, each written in the configured number format.
    auto format = Qarn::TextDisplaySettings()->numberFormatting;
    return CreateButtons(format->FormatInt(-change), format->FormatInt(change), box, bounds, size);
}

List<Ref<ChoiceContent>> NumberInputSettings::CreateButtons(float change, Ref<GUIBox> box, Rect bounds, Vector2& size) {
    return CreateButtons(FormatNumber(-change, "0.0"), FormatNumber(change, "0.0"), box, bounds, size);
}

// `timeout` is read and written by button index, so it needs an entry for each button before the
// call.
int NumberInputSettings::ShowButtons(Ref<GUIBox> box, const List<Ref<ChoiceContent>>& buttons, List<float>& timeout) {
    namespace IMGUI = Engine::ImmediateGUI;
    int pressed = -1;
    // While the game is paused, only a box that itself belongs to the pause accepts a press.
    const bool mayAct = (box->inPause || !Qarn::Game()->Paused()) && !box->disableChoice;
    for (int i = 0; i < buttons.Count(); i++) {
        auto button = buttons[i];
        auto skin = IMGUI::Skin();
        button->SetInactiveAlpha(box, /*isTab=*/false);
        if (!box->disableChoice && button->isButton) {
            if (timeout[i] > Engine::Time::RealNow()) {
                button->SetSelectedSkin(box, /*isTab=*/false);
            } else {
                button->SetCustomSkin();
            }
        }
        // The button call stands before `mayAct`, so it is still made while presses are being
        // ignored; the other way round it would be skipped.
        if (button->isButton && box->Button(button->buttonBounds, box->Settings()->buttonSettings->showButton, -1) &&
            mayAct) {
            timeout[i] = Engine::Time::RealNow() + Qarn::GameControls()->cursorTimeout;
            pressed = i;
        }
        IMGUI::BeginGroup(button->buttonBounds);
        button->ShowContent(box);
        IMGUI::EndGroup();
        // The skin was taken at the start of this round, before the button changed it. Putting it
        // and the box's tint back lets the next button start from the same state.
        IMGUI::SetSkin(skin);
        IMGUI::SetTint(box->color);
    }
    return pressed;
}

}  // namespace QarnFramework
