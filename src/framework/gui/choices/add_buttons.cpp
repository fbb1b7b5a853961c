/*
 * Builds the extra entries of a choice list and puts them at its start or end. `GetButton` makes
 * the choice from the custom button or from the default that each subclass takes from the menu
 * settings. `AddButton` and `AddMenuItem` then place it according to `type`, and with `None` they
 * leave the list alone.
 */
#include "framework/gui/choices/add_buttons.h"

#include "framework/battle/menu/bm_item.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"

namespace QarnFramework {

QARN_CLASS(BaseAddButton, BaseData) {
    QARN_STORED(type, useCustomButton, customButton);
    QARN_MEANS(type, "Whether the entry is added, and where: not at all, first or last.");
    QARN_MEANS(useCustomButton, "The entry shows `customButton` instead of the menu settings' default button.");
    QARN_MEANS(customButton, "The entry's own text and icon, with `useCustomButton`.");
}

QARN_CLASS(AddBackButton, BaseAddButton) {}

QARN_CLASS(AddCancelButton, BaseAddButton) {}

QARN_CLASS(AddUnequipButton, BaseAddButton) {}

Ref<ChoiceContent> BaseAddButton::GetButton(Ref<ContentLayout> layout) {
    // The flag alone is not enough: without a `customButton` the default is still used.
    const auto button = useCustomButton && customButton ? customButton : DefaultButton();
    auto choice = layout ? layout->GetChoiceContentForButton(button) : button->GetChoiceContent();
    if (choice) {
        // Sorting the other choices by drag leaves the button where it is.
        choice->noDragSort = true;
    }
    return choice;
}

void BaseAddButton::AddButton(Ref<ContentLayout> layout, List<Ref<ChoiceContent>>& choices) {
    if (First()) {
        // Inserting at 0 moves the other choices up by one, so a choice at index 2 is then at 3.
        // The result of `GetButton` goes in even when null, which keeps the list in step with the
        // parallel actions of the template overload.
        choices.Insert(0, GetButton(layout));
    } else if (Last()) {
        choices.Add(GetButton(layout));
    }
}

void BaseAddButton::DataUpgrade(Ref<DataObject> data, const std::string& addKey, const std::string& firstKey) {
    bool add = false;
    // When the old flag is missing or off, `type` keeps the value it had.
    if (!data->Get(addKey, add) || !add) {
        return;
    }
    bool first = false;
    data->Get(firstKey, first);
    // Two old flags become one value: add with first gives `First`, add without first gives
    // `Last`.
    type = first ? AddButtonType::First : AddButtonType::Last;
}

void AddBackButton::AddMenuItem(Ref<ContentLayout> layout, List<Ref<BMItem>>& items) {
    if (First()) {
        // A battle menu lists items instead of choices, so the button is wrapped in a
        // `BackBMItem`.
        items.Insert(0, Make<BackBMItem>(GetButton(layout)));
    } else if (Last()) {
        items.Add(Make<BackBMItem>(GetButton(layout)));
    }
}

Ref<ContentButton> AddBackButton::DefaultButton() {
    return Qarn::MenuSettings()->defaultButtons->backButton;
}

Ref<ContentButton> AddCancelButton::DefaultButton() {
    return Qarn::MenuSettings()->defaultButtons->cancelButton;
}

Ref<ContentButton> AddUnequipButton::DefaultButton() {
    return Qarn::MenuSettings()->defaultButtons->unequipButton;
}

}  // namespace QarnFramework
