/*
 * Asks a yes-or-no question in a GUI box and reports the answer to the caller's callback as a
 * bool. Each kind stores its values and the callback first and then runs the shared `Show`, which
 * fills the texts through `ReplaceCodes` and opens the box. An answer is merely noted in `current`
 * when it is given; the box then starts to close, and `Closed` releases the focus and calls back.
 * Anything but index 0 counts as declined, a box closed unanswered included.
 */
#include "framework/gui/contents/question_choice.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(BaseQuestionChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(choiceSettings);
    QARN_HOLDS(box, parent, choice);
    QARN_MEANS(guiBoxID, "The GUI box the question is asked in.");
    QARN_MEANS(useTitle, "The question's box shows `title` as its title.");
    QARN_MEANS(title, "The question's title in each language, with `useTitle`; its codes are filled in.");
    QARN_MEANS(message, "The question in each language; codes such as the name of what it is about are filled in.");
    QARN_MEANS(choiceSettings, "Whether the question is answered by yes and no choices, and how they look.");
}

QARN_CLASS(QuestionChoice, BaseQuestionChoice) {}

QARN_CLASS(ContentQuestionChoice, BaseQuestionChoice) {
    QARN_HOLDS(content, combatant);
}

QARN_CLASS(QuantityQuestionChoice, BaseQuestionChoice) {
    QARN_HOLDS(data);
}

namespace {

std::string QuestionTextInLanguage(const List<std::string>& texts) {
    return texts.GetOr(CurrentLanguage(), std::string());
}

/// The names of a content, in the order of their codes: name, short name, description and icon.
struct QuestionNames {
    std::string name, shortName, description, icon;

    // Null content leaves the four texts empty, so their codes vanish from the message instead of
    // staying visible.
    explicit QuestionNames(Ref<IContentSimple> content) {
        if (content) {
            name = content->GetName();
            shortName = content->GetShortName();
            description = content->GetDescription();
            icon = content->GetIconTextCode();
        }
    }
};

// Abilities and equipment give their own level, and a leaf gives that of the shortcut it holds, if
// there is one. Anything else gives an empty text.
std::string QuestionLevelText(Ref<IShortcut> shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->LevelFormatted();
    }
    if (auto equipment = As<EquipShortcut>(shortcut)) {
        return equipment->LevelFormatted();
    }
    if (auto leaf = As<AbilityLeafShortcut>(shortcut); leaf && leaf->Shortcut()) {
        return leaf->Shortcut()->LevelFormatted();
    }
    return {};
}

}  // namespace

// Asking and answering.

void BaseQuestionChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Runs after the base has read the data, so settings built from the old fields are the ones
    // that stay.
    UpgradeButtons(data);
}

void BaseQuestionChoice::UpgradeButtons(Ref<DataObject> data) {
    // Older projects kept the yes and no buttons beside the question's own fields.
    bool useChoice = false;
    // The presence of this field marks the old layout, whatever its value; without it
    // `choiceSettings` stays as it is.
    if (!data->Get("useChoice", useChoice)) {
        return;
    }
    choiceSettings = Make<YesNoChoiceButtons>();
    choiceSettings->SetData(data);
    if (!choiceSettings->useChoice) {
        return;
    }
    for (const auto& [key, button] : {std::pair("yesButton", &YesNoChoiceButtons::yesButton),
                                      std::pair("noButton", &YesNoChoiceButtons::noButton)}) {
        List<Ref<DataObject>> entries;
        if (data->Get(key, entries)) {
            auto upgraded = Make<ContentButton>();
            upgraded->DataUpgrade(entries);
            (*choiceSettings).*button = upgraded;
        }
    }
}

void BaseQuestionChoice::Show() {
    // An answer belongs to one showing: a box that closes unanswered declines, whatever was answered before.
    current = -1;
    choice = choiceSettings->GetButtons();
    const std::string shownTitle = useTitle ? ReplaceTitleCodes(QuestionTextInLanguage(title)) : std::string();
    // `ReplaceCodes` belongs to the kind of question and reads its stored values, which therefore
    // have to be set before this runs.
    const std::string shownText = ReplaceCodes(QuestionTextInLanguage(message));
    auto content = Make<DialogueContent>(shownText, shownTitle, choice, this, 0);
    // Asked again while it is open, the question shows its new texts in the box that it has, which would otherwise
    // stay on screen with nobody to answer it.
    if (IsOpen()) {
        box->SetContent(content);
        return;
    }
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->inPause = true;
    box->SetContent(content);
    box->InitIn();
    // Set only for a newly opened box and lifted in `Closed`; a reused box already holds the
    // block.
    Qarn::GUI()->SetFocusBlocked(true);
}

bool BaseQuestionChoice::IsOpen() const {
    return GUIBox::IsActive(box);
}

void BaseQuestionChoice::Close() {
    // A question that is not open is left alone, so its callback is not called.
    if (GUIBox::IsActive(box)) {
        current = -1;
        box->InitOut();
    }
}

// The answer is reported when the box has closed, so `current` must be set before `InitOut`. Index
// 0 ends as true, index 1 as false.
void BaseQuestionChoice::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    current = index;
    if (box) {
        box->InitOut();
    }
}

void BaseQuestionChoice::Canceled(Ref<GUIBox> /*origin*/) {
    if (box) {
        box->Audio()->PlayCancel();
    }
    current = -1;
    if (box) {
        box->InitOut();
    }
}

void BaseQuestionChoice::Closed(Ref<GUIBox> origin) {
    // An old box that finishes closing after a new one was opened must not end the new question.
    if (box && !(origin == box)) {
        return;
    }
    Qarn::GUI()->SetFocusBlocked(false);
    // The box is forgotten before the callback runs, so a question asked again from within it
    // opens a new box.
    box = {};
    // The callback may ask the question again with a callback of its own, which must survive this one.
    QuestionClosed callback = parent;
    parent = {};
    // The answer is taken out before `current` is reset, and the reset precedes the callback,
    // which may start a new showing.
    const bool accepted = current == 0;
    current = -1;
    callback(accepted);
}

// One value from the caller.

void QuestionChoice::Show(const std::string& infoText, QuestionClosed callback) {
    info = infoText;
    // Asking again while the question is open replaces the callback, so the earlier caller gets no
    // answer.
    parent = callback;
    Show();
}

std::string QuestionChoice::ReplaceCodes(const std::string& pattern) {
    // With the info "Slot 2", the message "Delete %?" is shown as "Delete Slot 2?".
    return Text::Replace(pattern, "%", info);
}

// A content.

void ContentQuestionChoice::Show(Ref<IContentSimple> subject, QuestionClosed callback, Ref<Combatant> user) {
    content = subject;
    parent = callback;
    combatant = user;
    Show();
}

std::string ContentQuestionChoice::ReplaceCodes(const std::string& pattern) {
    if (!Text::Contains(pattern, "%")) {
        return pattern;
    }
    const QuestionNames names(content);
    Ref<IContentSimple> type;
    std::string level, levelInfo, infoText;
    // A plain `IContentSimple` has no type or info, so %tn, %tsn, %td, %ti and the bare % become
    // empty for it. The level codes are filled for shortcuts alone.
    if (auto full = As<IContent>(content)) {
        type = full->GetTypeContent();
        infoText = full->GetInfo(combatant);
    }
    if (auto shortcut = As<IShortcut>(content)) {
        level = QuestionLevelText(shortcut);
        if (auto cost = As<ILevelUpCostText>(shortcut)) {
            levelInfo = cost->GetLevelUpCostString(combatant);
        }
    }
    const QuestionNames types(type);
    // Longer codes stand before the shorter ones they begin with, %lvl before %l and the bare %
    // last; keep that order when adding a code, so that a short one cannot break up a longer one.
    return Text::Replace(pattern, {{"%n", names.name},
                                   {"%sn", names.shortName},
                                   {"%d", names.description},
                                   {"%i", names.icon},
                                   {"%tn", types.name},
                                   {"%tsn", types.shortName},
                                   {"%td", types.description},
                                   {"%ti", types.icon},
                                   {"%lvl", level},
                                   {"%l", levelInfo},
                                   {"%", infoText}});
}

// A trade.

void QuantityQuestionChoice::Show(Ref<QuantityData> trade, QuestionClosed callback) {
    data = trade;
    parent = callback;
    Show();
}

void QuantityQuestionChoice::Show() {
    // The box has to exist before the preview is set, since the preview is given it as its origin.
    BaseQuestionChoice::Show();
    FocusGained(box);
}

void QuantityQuestionChoice::FocusGained(Ref<GUIBox> origin) {
    if (!data) {
        return;
    }
    Qarn::GUI()->Tooltip()->SetPreview(Make<PreviewSelection>(
        data->combatant, std::nullopt, As<IPreviewable>(data->shortcut), /*isTooltip=*/false, origin));
}

void QuantityQuestionChoice::FocusLost(Ref<GUIBox> /*origin*/) {
    Qarn::GUI()->Tooltip()->SetPreview({});
}

std::string QuantityQuestionChoice::ReplaceCodes(const std::string& pattern) {
    // Without a trade the codes stay in the text unreplaced.
    if (!Text::Contains(pattern, "%") || !data) {
        return pattern;
    }
    auto shortcut = data->shortcut;
    const QuestionNames names(shortcut);
    const QuestionNames types(shortcut ? shortcut->GetTypeContent() : Ref<IContentSimple>());
    auto currency = Qarn::Currencies()->Get(data->currencyID);
    const QuestionNames money(currency);
    // A quantity of 3 at a price of 20 makes a total of 60. With 100 in currency and 5 available,
    // `less` is 40, `more` 160, `quantityLess` 2 and `quantityMore` 8; the message picks the
    // fitting side by its codes.
    const int total = data->quantity * data->price;
    auto asQuantity = [&](int value) { return shortcut ? shortcut->FormatQuantity(value) : ToString(value); };
    const std::string less = currency->FormatQuantity(data->availableCurrency - total);
    const std::string more = currency->FormatQuantity(data->availableCurrency + total);
    const std::string quantityLess = asQuantity(data->availableQuantity - data->quantity);
    const std::string quantityMore = asQuantity(data->quantity + data->availableQuantity);
    const std::string available = asQuantity(data->availableQuantity);
    const std::string maximum = asQuantity(data->maxQuantity);
    const std::string quantity = asQuantity(data->quantity);
    const std::string price = currency->FormatQuantity(data->price);
    const std::string sum = currency->FormatQuantity(total);
    // Here too a code precedes its own prefix, as %qis before %qi before %q, and %tn before %t. A
    // bare % is not a code in a trade.
    return Text::Replace(
        pattern, {{"%tn", types.name}, {"%tsn", types.shortName}, {"%td", types.description}, {"%ti", types.icon},
                  {"%n", names.name},  {"%sn", names.shortName},  {"%d", names.description},  {"%i", names.icon},
                  {"%cn", money.name}, {"%csn", money.shortName}, {"%cd", money.description}, {"%cis", less},
                  {"%cia", more},      {"%ci", money.icon},       {"%qis", quantityLess},     {"%qia", quantityMore},
                  {"%qi", available},  {"%qm", maximum},          {"%q", quantity},           {"%p", price},
                  {"%t", sum}});
}

}  // namespace QarnFramework
