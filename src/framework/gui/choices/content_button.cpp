/*
 * Keeps the texts and icons of fixed buttons, one entry per language, and turns them into choices
 * for the language the game is in. The constructor fills the language entries with a name, loading
 * replaces them, and `GetChoiceContent` picks one and applies the button's own skin.
 * `DefaultButtonSettings` also reads an older stored form, where a button was a bare array, and
 * passes those arrays to `DataUpgrade`.
 */
#include "framework/gui/choices/content_button.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(ContentButton, BaseData) {
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(customSkin);
    QARN_MEANS(button, "The button's text, icon and description in each language.");
    QARN_MEANS(customSkin, "A skin of its own that the button is drawn with, instead of the box's.");
}

QARN_CLASS(IconInfo, BaseData) {
    QARN_STORED(icon);
    QARN_MEANS(icon, "The icon image.");
}

QARN_CLASS(DefaultButtonSettings, BaseData) {
    QARN_STORED(cancelButton, backButton, useButton, giveButton, equipButton, unequipButton, removeButton, dropButton,
                levelUpButton);
    QARN_MEANS(cancelButton,
               "The cancel entry that lists, slot choices and sub menus add where they have none of their own.");
    QARN_MEANS(backButton, "The back entry that menu lists and sub menus add where they have none of their own.");
    QARN_MEANS(useButton,
               "The use entry of sub menus, for an item or ability (and `equipButton` for equipment), where the entry "
               "has no text of its own.");
    QARN_MEANS(giveButton, "The give entry of sub menus, where the entry has no text of its own.");
    QARN_MEANS(equipButton,
               "The use entry of sub menus for equipment and AI parts, where the entry has no text of its own.");
    QARN_MEANS(unequipButton, "The unequip entry of equipment lists that have none of their own.");
    QARN_MEANS(removeButton, "The remove entry of sub menus, where the entry has no text of its own.");
    QARN_MEANS(dropButton, "The drop entry of sub menus, where the entry has no text of its own.");
    QARN_MEANS(levelUpButton, "The level up entry of sub menus, where the entry has no text of its own.");
}

QARN_CLASS(YesNoChoiceButtons, BaseData) {
    QARN_STORED(useChoice, yesButton, noButton);
    QARN_MEANS(useChoice,
               "The question offers `yesButton` and `noButton` as choices; off, the box shows no choices, only its ok "
               "and cancel buttons.");
    QARN_MEANS(yesButton, "The text and icon of the yes choice, with `useChoice`.");
    QARN_MEANS(noButton, "The text and icon of the no choice, with `useChoice`.");
}

// Every language starts with the same name. Without a language registry one entry is made, so that
// the first language still has a text.
ContentButton::ContentButton(const std::string& name) {
    const auto registry = Qarn::Languages();
    const int languages = registry ? registry->Count() : 1;
    for (int i = 0; i < languages; i++) {
        button.Add(Make<TextImageDescriptionContent>(name));
    }
}

Ref<ChoiceContent> ContentButton::GetChoiceContent() {
    const int language = Qarn::Game()->Language();
    // A language without an entry gives a button with default, unnamed content instead of an index
    // error.
    auto entry = button.HasIndex(language) ? button[language] : Make<TextImageDescriptionContent>();
    auto choice = Make<ChoiceContent>(Make<DisplayContent>(entry->name, entry->GetIcon(), entry->description));
    customSkin->SetSkin(choice);
    return choice;
}

// Entries are matched by language index and only up to the shorter list. With three stored entries
// and two languages the third is dropped; with one stored entry the second language keeps the name
// from the constructor. Empty entries are skipped in the same way.
void ContentButton::DataUpgrade(const List<Ref<DataObject>>& entries) {
    const int count = Math::Min(entries.Count(), button.Count());
    for (int i = 0; i < count; i++) {
        if (entries[i] && button[i]) {
            button[i]->SetData(entries[i]);
        }
    }
}

void IconInfo::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    icon->Upgrade(data, "icon");
}

// The form of `cancelButton` alone decides for the whole record: if it is not an array, the data
// is taken to be in the current form, and the base call has read it already.
void DefaultButtonSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (!data->ContainsArray<DataObject>("cancelButton")) {
        return;
    }
    // Older projects kept each button as a bare array of its language entries.
    const std::pair<const char*, Ref<ContentButton>> buttons[] = {
        {"cancelButton", cancelButton}, {"backButton", backButton},   {"useButton", useButton},
        {"giveButton", giveButton},     {"equipButton", equipButton}, {"unequipButton", unequipButton},
        {"removeButton", removeButton}, {"dropButton", dropButton},   {"levelUpButton", levelUpButton},
    };
    // The keys must match the stored names. A button whose key is absent keeps the content it has.
    for (const auto& [key, contentButton] : buttons) {
        List<Ref<DataObject>> entries;
        if (data->Get(key, entries)) {
            contentButton->DataUpgrade(entries);
        }
    }
}

// No value means that the question offers no choices at all, which differs from an empty list.
// Otherwise yes is at index 0 and no at index 1, so callers can tell the answer by its index.
std::optional<List<Ref<ChoiceContent>>> YesNoChoiceButtons::GetButtons() const {
    if (!useChoice) {
        return std::nullopt;
    }
    return List<Ref<ChoiceContent>>{yesButton->GetChoiceContent(), noButton->GetChoiceContent()};
}

}  // namespace QarnFramework
