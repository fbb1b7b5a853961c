/*
 * Fills the text codes of the item dialogues from a content, its item type and its quantity.
 * ReplaceContent and ReplaceType run the same four steps over different codes, and TypeOf finds
 * the content that ReplaceType is given. Replace and ReplaceWithType end with the bare percent
 * sign, which has to come last.
 */
#include "framework/items/trade/collection_texts.h"

#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/content_button.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::CollectionTexts {

std::string InLanguage(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    // A list without an entry for the current language gives an empty text and is not read out of
    // range.
    return texts.HasIndex(language) ? texts[language] : std::string();
}

void PutCode(std::string& text, std::string_view code, FunctionRef<std::string()> value) {
    if (Text::Contains(text, code)) {
        text = Text::Replace(std::move(text), code, value());
    }
}

namespace {

// Each code goes into what the ones before it made.
std::string ReplaceCodes(std::string text, Ref<IContentSimple> content, const char* name, const char* shortName,
                         const char* description, const char* icon) {
    PutCode(text, name, [&] { return content ? content->GetName() : std::string(); });
    PutCode(text, shortName, [&] { return content ? content->GetShortName() : std::string(); });
    PutCode(text, description, [&] { return content ? content->GetDescription() : std::string(); });
    PutCode(text, icon, [&] { return content ? content->GetIconTextCode() : std::string(); });
    return text;
}

}  // namespace

std::string ReplaceContent(std::string text, Ref<IContentSimple> content) {
    return ReplaceCodes(std::move(text), content, "%n", "%sn", "%d", "%i");
}

std::string ReplaceType(std::string text, Ref<IContentSimple> type) {
    return ReplaceCodes(std::move(text), type, "%tn", "%tsn", "%td", "%ti");
}

Ref<IContentSimple> TypeOf(Ref<IContentSimple> content) {
    // An inventory entry is asked first, as it carries the ID of its item type. Other content
    // gives its type content, and what is no IContent gives null, for which ReplaceType removes
    // the type codes.
    if (auto entry = As<IInventoryShortcut>(content)) {
        return Qarn::ItemTypes()->Get(entry->ItemTypeID());
    }
    auto typed = As<IContent>(content);
    return typed ? typed->GetTypeContent() : Ref<IContentSimple>();
}

std::string Replace(std::string text, Ref<IShortcut> shortcut) {
    text = ReplaceContent(std::move(text), shortcut);
    // The other codes start with a percent sign too, so the bare one waits until they are gone.
    // For a Potion with the quantity text 3, "%n (%)" becomes "Potion (%)" and then "Potion (3)";
    // the other order would give "3n (3)".
    PutCode(text, "%", [&] { return shortcut->QuantityFormatted(); });
    return text;
}

std::string ReplaceWithType(std::string text, Ref<IShortcut> shortcut) {
    text = ReplaceContent(std::move(text), shortcut);
    text = ReplaceType(std::move(text), TypeOf(shortcut));
    PutCode(text, "%", [&] { return shortcut->QuantityFormatted(); });
    return text;
}

void UpgradeButton(Ref<DataObject> data, const char* key, Ref<ContentButton>& button) {
    List<Ref<DataObject>> entries;
    // Without such an array under the key, the button keeps what it has.
    if (data->Get(key, entries)) {
        button = Make<ContentButton>();
        button->DataUpgrade(entries);
    }
}

}  // namespace QarnFramework::CollectionTexts
