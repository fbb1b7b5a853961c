/*
 * Lets the player move points between a shared pool and a set of status values, and writes the
 * result once the box has closed. Show counts the pool and builds a value input for each entry of
 * input, so both lists share their indices. A change arrives in ValueInputChanged, which updates
 * the pool first, then the limits of the inputs, the message and the preview. Accepting and
 * cancelling both go through Finish, which closes the screen; Closed then calls Apply unless
 * canceled was set.
 */
#include "framework/menu/parts/status_value_distribution_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_distribution.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(StatusValueDistributionMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showPortrait);
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(distributionPoints, allowCancel, enableTooltip, input);
    QARN_HOLDS(box, valueInputs);
    QARN_MEANS(guiBoxID, "The GUI box of the distribution.");
    QARN_MEANS(showPortrait, "The box shows the user's portrait of type `portraitType`.");
    QARN_MEANS(portraitType, "Which of the user's portraits the box shows, with `showPortrait`.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(message, "The text above the values, in each language.");
    QARN_MEANS(
        distributionPoints,
        "What the points spent come from: a value, an experience status value or items, and whether they are used up.");
    QARN_MEANS(allowCancel, "The player can cancel the distribution, which puts every value back.");
    QARN_MEANS(enableTooltip, "Pointing at a value shows the status value's tooltip.");
    QARN_MEANS(input, "The lines of the distribution: status values to raise, and accept and cancel buttons.");
}

// What the screen asks

bool StatusValueDistributionMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool StatusValueDistributionMenuPart::IsFocused() {
    return box && box->Focused();
}

bool StatusValueDistributionMenuPart::FocusFirst() {
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

void StatusValueDistributionMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // The flag is cleared here and not in the Show without an owner, so a refresh while the screen
    // is closing cannot turn a cancel into an accept.
    canceled = false;
    Show();
}

// The points are counted anew at every showing, so that a refresh drops edits that were not applied.
void StatusValueDistributionMenuPart::Show() {
    OpenBox(box, guiBoxID, PauseGame(), /*openFocused=*/true);
    auto user = MenuUser();
    // The three counters start out equal. availablePoints falls as points are spent, maxPoints is
    // its ceiling and rises when a value is lowered below its start, and initialPoints stays fixed
    // until the next showing so that Apply can tell how much was used. Without a user the pool is
    // 0 and no inputs are built.
    availablePoints = user ? distributionPoints->GetAvailablePoints(user) : 0;
    maxPoints = availablePoints;
    initialPoints = availablePoints;
    valueInputs.Clear();
    if (user) {
        for (auto entry : input) {
            // Nothing has been spent yet, so no value can be lowered. CanAccept reads
            // availablePoints, which has to be set before this loop: with useAllPoints and 5
            // points, accepting starts out refused, with 0 points it starts out allowed.
            valueInputs.Add(entry->GetValueInput(user, enableTooltip, /*canDecrease=*/false,
                                                 /*canIncrease=*/availablePoints > 0, availablePoints, CanAccept(),
                                                 /*canCancel=*/allowCancel));
        }
    }
    std::string name;
    if (useTitle) {
        name = Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n", user ? user->GetName() : std::string());
    }
    auto portrait = showPortrait && user ? user->GetPortrait(portraitType) : Ref<IPortrait>();
    box->SetContent(Make<ValueInputContent>(MessageText(), name, valueInputs, Ref<IChoice>(this), portrait, 0));
}

void StatusValueDistributionMenuPart::Refresh() {
    markRefresh = false;
    Show();
}

void StatusValueDistributionMenuPart::Close(bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (!closeImmediately) {
        // InitOut leaves box set, so IsClosed stays false for now, and valueInputs must survive
        // until Closed because Apply reads them.
        box->InitOut();
        return;
    }
    ClosePreview();
    box->SetOutDone();
    box = {};
    valueInputs.Clear();
}

// Buttons and accepting

bool StatusValueDistributionMenuPart::CanAccept() const {
    return !distributionPoints->useAllPoints || availablePoints == 0;
}

bool StatusValueDistributionMenuPart::HasButtonInputs() const {
    return input.Any([](const Ref<StatusValueDistributionInput>& entry) {
        return entry->type != StatusValueInputType::StatusValue;
    });
}

bool StatusValueDistributionMenuPart::ShowOKButton(Ref<GUIBox> /*origin*/) {
    return !HasButtonInputs();
}

bool StatusValueDistributionMenuPart::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !HasButtonInputs() && allowCancel;
}

void StatusValueDistributionMenuPart::ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {
    if (CanAccept()) {
        Finish(/*cancel=*/false);
    }
}

void StatusValueDistributionMenuPart::Canceled(Ref<GUIBox> origin) {
    if (!allowCancel) {
        return;
    }
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    Finish(/*cancel=*/true);
}

void StatusValueDistributionMenuPart::Finish(bool cancel) {
    ClosePreview();
    // The flag must be set before the screen closes, because Closed reads it to decide on Apply.
    // It can be raised here but not lowered, so accepting after a cancel leaves the cancel in
    // force.
    canceled = canceled || cancel;
    if (screen) {
        screen->Close();
    }
}

// Moving points

void StatusValueDistributionMenuPart::ValueInputChanged(int index, Ref<GUIBox> /*origin*/) {
    // The lists can differ in length: valueInputs is empty without a user and after closing.
    if (!input.HasIndex(index) || !valueInputs.HasIndex(index)) {
        return;
    }
    switch (input[index]->type) {
        case StatusValueInputType::Accept:
            if (CanAccept()) {
                Finish(/*cancel=*/false);
            }
            return;
        case StatusValueInputType::Cancel:
            if (allowCancel) {
                Finish(/*cancel=*/true);
            }
            return;
        case StatusValueInputType::StatusValue:
            break;
    }
    auto number = As<IntValueInput>(valueInputs[index]);
    if (!number) {
        return;
    }
    // Spending counts as positive and taking back as negative: with 5 points free, a change of 2
    // leaves 3, and a change of -2 then brings back 5.
    const int points = number->GetChangeInPoints();
    availablePoints -= points;
    // Lowering a value below where it started yields points to spend elsewhere.
    if (points < 0 && input[index]->canDecreaseStatus && number->value < number->initialValue) {
        // The start moves down together with the value, and the ceiling rises by the points
        // gained. Take a value that starts at 10 with 5 of 5 points free: lowering it to 9 for -1
        // point gives availablePoints 6, initialValue 9 and maxPoints 6. Raising it again for 1
        // point leaves 5 of 6.
        number->initialValue += points;
        maxPoints -= points;
    } else {
        availablePoints = std::min(availablePoints, maxPoints);
    }
    UpdateInputs();
    if (auto content = As<ValueInputContent>(box ? box->Content() : Ref<GUIBoxContent>())) {
        content->UpdateText(MessageText());
    }
    RenewPreview();
}

void StatusValueDistributionMenuPart::UpdateInputs() {
    auto user = MenuUser();
    if (!user) {
        return;
    }
    for (int index = 0; index < input.Count() && index < valueInputs.Count(); ++index) {
        // Lowering is open once something has been spent, raising while something is left: with 2
        // of 5 points free both are open, with 5 of 5 only raising, with 0 of 5 only lowering.
        input[index]->UpdateValueInput(valueInputs[index], user, /*canDecrease=*/
                                       availablePoints<maxPoints,
                                                       /*canIncrease=*/availablePoints> 0,
                                       availablePoints, CanAccept(),
                                       /*canCancel=*/allowCancel);
    }
}

std::string StatusValueDistributionMenuPart::MessageText() {
    auto format = Qarn::TextDisplaySettings()->numberFormatting;
    // With maxPoints 5 and availablePoints 2, "%s" becomes 3, "%m" becomes 5 and "%" becomes 2.
    // The bare "%" is also the start of the other two codes, so it is listed after them.
    return Text::Replace(message.GetOr(Qarn::Game()->Language()),
                         {{"%s", format->FormatInt(maxPoints - availablePoints)},
                          {"%m", format->FormatInt(maxPoints)},
                          {"%", format->FormatInt(availablePoints)}});
}

// The preview

void StatusValueDistributionMenuPart::ClosePreview() {
    Qarn::GUI()->Tooltip()->SetPreview({});
}

void StatusValueDistributionMenuPart::RenewPreview() {
    auto tooltip = Qarn::GUI()->Tooltip();
    tooltip->SetPreview({});
    tooltip->SetPreview(Make<PreviewSelection>(MenuUser(), std::nullopt, Ref<IPreviewable>(this),
                                               /*isTooltip=*/false, box));
}

Ref<StatusPreview> StatusValueDistributionMenuPart::GetPreview(Ref<Combatant> combatant,
                                                               Ref<PreviewSelection> /*selection*/) {
    // The inputs hold values of the menu's user, so another combatant gets no preview.
    if (valueInputs.IsEmpty() || !combatant || combatant != MenuUser()) {
        return {};
    }
    auto info = Make<StatusPreviewInformation>(combatant);
    for (int index = 0; index < input.Count() && index < valueInputs.Count(); ++index) {
        auto number = As<IntValueInput>(valueInputs[index]);
        const int statusID = input[index]->statusID;
        if (number && input[index]->type == StatusValueInputType::StatusValue && info->statusValue.HasIndex(statusID)) {
            // The preview works with differences to the base value: a base of 10 and an input at
            // 13 add 3. Adding instead of assigning lets two inputs for the same status value sum
            // up.
            info->statusValue[statusID] += number->value - combatant->Status()->Get(statusID)->GetBaseValue();
        }
    }
    combatant->Status()->GetStatusChanges(info);
    auto preview = combatant->Status()->GetPreviewChanges(info);
    if (preview) {
        preview->statusValue->CheckValues();
    }
    return preview;
}

// Applying, once the box has closed

void StatusValueDistributionMenuPart::Closed(Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    ClosePreview();
    // box is emptied before Apply, so the part already counts as closed while the values are
    // written.
    box = {};
    if (!canceled && MenuUser() && !valueInputs.IsEmpty()) {
        Apply();
    }
    valueInputs.Clear();
}

// The user is not checked here; Closed makes sure that there is one, and clears valueInputs only
// after this returns.
void StatusValueDistributionMenuPart::Apply() {
    auto user = MenuUser();
    for (int index = 0; index < input.Count() && index < valueInputs.Count(); ++index) {
        input[index]->SetNewValue(valueInputs[index], user);
    }
    // With 5 points at the start and 2 left, 3 are consumed. The number is negative when lowered
    // values yielded more points than were spent, as with 5 at the start and 6 left.
    distributionPoints->ConsumePoints(initialPoints - availablePoints, user);
    user->Status()->MarkResetStatus();
}

}  // namespace QarnFramework::Menu::Parts
