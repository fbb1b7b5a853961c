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
    return texts.HasIndex(language) ? texts[language] : std::string();
}

namespace {

std::string ReplaceCodes(std::string text, Ref<IContentSimple> content, const char* name, const char* shortName,
                         const char* description, const char* icon) {
    return Text::Replace(std::move(text), {{name, content ? content->GetName() : ""},
                                           {shortName, content ? content->GetShortName() : ""},
                                           {description, content ? content->GetDescription() : ""},
                                           {icon, content ? content->GetIconTextCode() : ""}});
}

}  // namespace

std::string ReplaceContent(std::string text, Ref<IContentSimple> content) {
    return ReplaceCodes(std::move(text), content, "%n", "%sn", "%d", "%i");
}

std::string ReplaceType(std::string text, Ref<IContentSimple> type) {
    return ReplaceCodes(std::move(text), type, "%tn", "%tsn", "%td", "%ti");
}

Ref<IContentSimple> TypeOf(Ref<IContentSimple> content) {
    if (auto entry = As<IInventoryShortcut>(content)) {
        return Qarn::ItemTypes()->Get(entry->ItemTypeID());
    }
    auto typed = As<IContent>(content);
    return typed ? typed->GetTypeContent() : Ref<IContentSimple>();
}

std::string Replace(std::string text, Ref<IShortcut> shortcut) {
    text = ReplaceContent(std::move(text), shortcut);
    return Text::Replace(std::move(text), "%", shortcut->QuantityFormatted());
}

std::string ReplaceWithType(std::string text, Ref<IShortcut> shortcut) {
    text = ReplaceContent(std::move(text), shortcut);
    text = ReplaceType(std::move(text), TypeOf(shortcut));
    return Text::Replace(std::move(text), "%", shortcut->QuantityFormatted());
}

void UpgradeButton(Ref<DataObject> data, const char* key, Ref<ContentButton>& button) {
    List<Ref<DataObject>> entries;
    if (data->Get(key, entries)) {
        button = Make<ContentButton>();
        button->DataUpgrade(entries);
    }
}

}  // namespace QarnFramework::CollectionTexts
