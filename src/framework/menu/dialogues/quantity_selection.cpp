/*
 * Settles how many pieces a transfer moves, either at once or by asking the player. `QuantityCall`
 * picks the way, `QuantityDefault` can skip the question for small stacks, and `QuantitySelection`
 * shows the box. The `QuantityData` is shared along this path: each step writes its quantity, and
 * its `Execute` or `Cancel` ends the transfer. In the dialogue a button press only sets
 * `cancelFlag` and starts closing the box; the transfer itself runs in `Closed`.
 */
#include "framework/menu/dialogues/quantity_selection.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/quantity_content.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(QuantityDefault, BaseData) {
    QARN_STORED_WITH(quantitySelection, Id(QarnDataType::QuantitySelection));
    QARN_STORED(minimum);
    QARN_MEANS(quantitySelection, "The quantity selection that asks how many.");
    // With 5, a stack of 4 moves one piece and a stack of 5 asks. Values of 0 and 1 always ask.
    QARN_MEANS(minimum, "A stack smaller than this moves one at a time, without asking.");
}

QARN_CLASS(QuantityCall, BaseData) {
    QARN_STORED(type, selection);
    QARN_MEANS(type,
               "How many move: the default way for the kind of transfer, always one, the whole stack, or as "
               "`selection` asks.");
    QARN_MEANS(selection,
               "The quantity selection asked, with the select way; none uses the default for the kind of transfer.");
}

QARN_CLASS(QuantityButtons, BaseData) {
    QARN_STORED(change, loop, hideButtons, isButton, increase, decrease);
    QARN_MEANS(change, "How much one press of these buttons or their keys adds or takes away.");
    // With a most of 5, one step up from 5 gives 1 and one step down from 1 gives 5.
    QARN_MEANS(loop, "Going past the most comes back to the least, and the other way.");
    QARN_MEANS(hideButtons, "The buttons are not shown; their keys still change the quantity.");
    QARN_MEANS(isButton, "The buttons can be clicked; off, they only show.");
    QARN_MEANS(increase, "The text and icon of the button that raises the quantity.");
    QARN_MEANS(decrease, "The text and icon of the button that lowers the quantity.");
}

QARN_CLASS(QuantitySelection, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(topMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(bottomMessage, Per(QarnDataType::Language));
    QARN_STORED(name, useTitle, type, horizontal, vertical);
    QARN_HOLDS(data, box);
    QARN_MEANS(name, "Names the selection in the project's lists; the player never sees it.");
    QARN_MEANS(guiBoxID, "The GUI box that asks how many.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`; \"%n\" is the name of what is moved.");
    QARN_MEANS(topMessage,
               "The text above the quantity, in each language; \"%n\" what is moved, \"%p\" its price, \"%t\" the "
               "total, \"%m\" the money, \"%q\" the quantity held and more.");
    // `QuantityText` shows the bare number when the text has no percent sign at all.
    QARN_MEANS(quantityMessage,
               "How the chosen quantity is shown, in each language: \"%\" the quantity, \"%m\" the most there can be.");
    QARN_MEANS(bottomMessage, "The text below the quantity, in each language, with the codes of `topMessage`.");
    QARN_MEANS(type, "Which buttons change the quantity: left and right, up and down, or both.");
    QARN_MEANS(horizontal, "The left and right buttons, and how much they change.");
    QARN_MEANS(vertical, "The up and down buttons, and how much they change.");
}

// Settling the quantity

namespace {

// A mode without a case gives an empty reference, which `CallDefault` checks for. A new mode needs
// its setting added here.
Ref<QuantityDefault> DefaultQuantityOf(QuantitySelectionMode mode) {
    auto settings = Qarn::MenuSettings();
    switch (mode) {
        case QuantitySelectionMode::Remove:
            return settings->quantityRemove;
        case QuantitySelectionMode::Drop:
            return settings->quantityDrop;
        case QuantitySelectionMode::Give:
            return settings->quantityGive;
        case QuantitySelectionMode::Buy:
            return settings->quantityBuy;
        case QuantitySelectionMode::Sell:
            return settings->quantitySell;
    }
    return {};
}

}  // namespace

// Returns the dialogue when one has opened. An empty result after one or all means that the
// transfer has already been executed or handed to its question.
Ref<QuantitySelection> QuantityCall::Call(Ref<QuantityData> data) const {
    switch (type) {
        case QuantityType::One:
            data->quantity = 1;
            data->Execute();
            return {};
        case QuantityType::All:
            data->quantity = data->maxQuantity;
            data->Execute();
            return {};
        case QuantityType::Select:
            // Without a selection the way to select falls back on the default, just like the
            // default type.
            return selection ? selection->Call(data) : CallDefault(data);
        case QuantityType::Default:
            break;
    }
    return CallDefault(data);
}

Ref<QuantitySelection> QuantityCall::CallDefault(Ref<QuantityData> data) {
    auto byMode = DefaultQuantityOf(data->mode);
    // Without a default for the mode the transfer is neither executed nor cancelled, and its
    // callback hears nothing.
    return byMode ? byMode->Call(data) : Ref<QuantitySelection>();
}

// Older data named the selection by "id".
void QuantityDefault::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Read after the base call, so the value under the old key is not overwritten by the base
    // class.
    data->Get("id", quantitySelection);
}

Ref<QuantitySelection> QuantityDefault::Call(Ref<QuantityData> data) const {
    // The entry's own stack is compared, not the transfer's maximum. An empty stack is not handled
    // as a small one and goes on to the dialogue.
    const int held = data->shortcut->Quantity();
    if (held >= 1 && held < minimum) {
        data->quantity = 1;
        data->Execute();
        return {};
    }
    auto dialogue = Qarn::QuantitySelections()->Get(quantitySelection);
    dialogue->Show(data);
    return dialogue;
}

}  // namespace QarnFramework

namespace QarnFramework {

// Older data held one button per language.
void QuantityButtons::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Only `increase` is tested for the old form; `decrease` is expected in the same form and is
    // upgraded with it.
    if (data->ContainsArray<Ref<DataObject>>("increase")) {
        increase->DataUpgrade(data->GetFileArray("increase"));
        decrease->DataUpgrade(data->GetFileArray("decrease"));
    }
}

// The dialogue

namespace {

/// The codes of a content, empty without one.
struct QuantityCodes {
    std::string name, shortName, description, icon;

    // Copies the texts out once, so that `Message` can list its codes without testing each content
    // for null.
    explicit QuantityCodes(IContentSimple* content) {
        if (content) {
            name = content->GetName();
            shortName = content->GetShortName();
            description = content->GetDescription();
            icon = content->GetIconTextCode();
        }
    }
};

}  // namespace

// Needs `data`; both callers test it first. Each call computes the texts anew from the current
// quantity.
std::string QuantitySelection::Message(const List<std::string>& texts) const {
    auto shortcut = data->shortcut;
    const QuantityCodes content(shortcut.Get());
    auto typeContent = shortcut ? shortcut->GetTypeContent() : Ref<IContentSimple>();
    const QuantityCodes type(typeContent.Get());
    auto currency = Qarn::Currencies()->Get(data->currencyID);
    const QuantityCodes money(currency.Get());
    // With a quantity of 3, a price of 30 and 200 in money, the total is 90, "%ms" shows 110 and
    // "%ma" shows 290.
    const int total = SaturatingMultiply(data->quantity, data->price);
    const auto formatMoney = [&](int value) { return currency->FormatQuantity(value); };
    // The shortcut formats its own counts; without one the plain number is shown.
    const auto formatCount = [&](int value) {
        return shortcut ? shortcut->FormatQuantity(value) : std::to_string(value);
    };
    // A code that begins with a shorter code stands before it in the list, such as "%tsn" before
    // "%t" and "%qs" before "%q". Otherwise the short code would take the start of the long one
    // and leave its last letters in the text. Keep this order when adding codes.
    return Text::Replace(texts.GetOr(Qarn::Game()->Language()),
                         {{"%n", content.name},
                          {"%sn", content.shortName},
                          {"%d", content.description},
                          {"%i", content.icon},
                          {"%tn", type.name},
                          {"%tsn", type.shortName},
                          {"%td", type.description},
                          {"%ti", type.icon},
                          {"%ci", money.icon},
                          {"%cd", money.description},
                          {"%csn", money.shortName},
                          {"%c", money.name},
                          {"%p", formatMoney(data->price)},
                          {"%t", formatMoney(total)},
                          {"%ms", formatMoney(data->availableCurrency - total)},
                          {"%ma", formatMoney(SaturatingAdd(data->availableCurrency, total))},
                          {"%m", formatMoney(data->availableCurrency)},
                          {"%qs", formatCount(data->availableQuantity - data->quantity)},
                          {"%qa", formatCount(SaturatingAdd(data->availableQuantity, data->quantity))},
                          {"%q", formatCount(data->availableQuantity)}});
}

std::string QuantitySelection::QuantityText() const {
    const auto format = [this](int value) {
        return data->shortcut ? data->shortcut->FormatQuantity(value) : std::to_string(value);
    };
    const std::string message = quantityMessage.GetOr(Qarn::Game()->Language());
    if (!Text::Contains(message, "%")) {
        return format(data->quantity);
    }
    // "%m" comes before "%", which would otherwise match inside it. With 3 chosen out of 8, "% of
    // %m" becomes "3 of 8".
    return Text::Replace(message, {{"%m", format(data->maxQuantity)}, {"%", format(data->quantity)}});
}

std::string QuantitySelection::Title() const {
    if (!useTitle) {
        return {};
    }
    return Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n",
                         data->shortcut ? data->shortcut->GetName() : std::string());
}

// Replaces the transfer kept so far and clears the flag, so an earlier cancel cannot carry over to
// this one.
void QuantitySelection::Show(Ref<QuantityData> transfer) {
    data = transfer;
    cancelFlag = false;
    Show();
}

// Opens a new box for the transfer that is kept, and does nothing without one.
void QuantitySelection::Show() {
    if (!data) {
        return;
    }
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    // Set before `InitIn`, so the box already has its pause state when it starts to open.
    box->inPause = data->inPause;
    box->SetContent(Make<QuantityContent>(Message(topMessage), QuantityText(), Message(bottomMessage), Title(), this));
    box->InitIn();
    Qarn::GUI()->SetFocusBlocked(true);
    SetPreview();
}

// Called on opening and again whenever the box regains focus, because `FocusLost` clears the
// preview.
void QuantitySelection::SetPreview() {
    if (data && box) {
        Qarn::GUI()->Tooltip()->SetPreview(
            Make<PreviewSelection>(data->combatant, std::nullopt, data->shortcut, /*isTooltip=*/false, box));
    }
}

void QuantitySelection::Close() {
    // A box that is not active is left alone, so its choice is not turned into a cancel while it
    // closes.
    if (GUIBox::IsActive(box)) {
        cancelFlag = true;
        box->InitOut();
    }
}

// Keeps the quantity between 1 and the maximum, or at 0 when the maximum is 0. With a maximum of
// 5, going from 3 by -10 gives 1, or 5 with `loop`; going from 3 by 10 gives 5, or 1 with `loop`.
// Looping does not carry the rest over.
void QuantitySelection::ChangeQuantity(int change, bool loop) {
    if (!data) {
        return;
    }
    const int maximum = data->maxQuantity;
    // Saturates, so a very large step still ends up in the branch for its direction.
    int quantity = SaturatingAdd(data->quantity, change);
    if (quantity <= 0) {
        quantity = maximum == 0 ? 0 : loop ? maximum : 1;
    } else if (quantity > maximum) {
        quantity = maximum == 0 ? 0 : loop ? 1 : maximum;
    }
    data->quantity = quantity;
    // All texts are set again, not just the quantity, since the total and the remaining amounts
    // depend on it. The box stays open, and without one the quantity changes all the same.
    if (auto content = box ? As<QuantityContent>(box->Content()) : Ref<QuantityContent>()) {
        content->SetContent(Message(topMessage), QuantityText(), Message(bottomMessage), Title());
    }
}

void QuantitySelection::FocusGained(Ref<GUIBox>) {
    SetPreview();
}

void QuantitySelection::FocusLost(Ref<GUIBox>) {
    Qarn::GUI()->Tooltip()->SetPreview({});
}

void QuantitySelection::ChoiceSelected(int index, Ref<GUIBox> origin) {
    // Index 1 is the cancel button; any other index accepts. The transfer waits for `Closed`, so
    // the box is gone before a follow-up question or callback runs.
    cancelFlag = index == 1;
    origin->InitOut();
}

void QuantitySelection::Canceled(Ref<GUIBox> origin) {
    origin->Audio()->PlayCancel();
    cancelFlag = true;
    origin->InitOut();
}

void QuantitySelection::Closed(Ref<GUIBox> origin) {
    // A box from an earlier `Show` may finish closing after a new one has opened; it must not end
    // the new transfer.
    if (origin != box) {
        return;
    }
    // The members are emptied before the transfer runs, because its callback could show this
    // selection again. Clearing them afterwards would wipe out the new transfer and its box.
    auto transfer = data;
    const bool canceled = cancelFlag;
    data = {};
    box = {};
    cancelFlag = false;
    if (!transfer) {
        return;
    }
    if (canceled) {
        // Every way of cancelling ends here: the cancel button, the cancel key and a call of
        // `Close`.
        transfer->Cancel();
    } else {
        transfer->Execute();
    }
}

}  // namespace QarnFramework
