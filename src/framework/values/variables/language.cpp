/*
 * Supplies the texts and icons that entries show in each language, the records of the languages
 * themselves, and the overrides that replace another entry's texts. An override is picked by the
 * current language's index, and a placeholder in it takes in the entry's own text. Loading runs
 * the base class first and then passes the same data to the icon source.
 */
#include "framework/values/variables/language.h"

#include "engine/gui/display_content.h"
#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(OverrideLanguageContent, BaseData) {
    QARN_STORED(ownName);
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED(ownShortName);
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED(ownDescription);
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(ownIcon);
    QARN_STORED_WITH(icon, Per(QarnDataType::Language));
    QARN_MEANS(ownName, "Uses `name` in place of the name of what it stands for.");
    QARN_MEANS(name, "The name in each language, with `ownName`.");
    QARN_MEANS(ownShortName, "Uses `shortName` in place of the short name of what it stands for.");
    QARN_MEANS(shortName, "The short name in each language, with `ownShortName`.");
    QARN_MEANS(ownDescription, "Uses `description` in place of the description of what it stands for.");
    QARN_MEANS(description, "The description in each language, with `ownDescription`.");
    QARN_MEANS(ownIcon, "Uses `icon` in place of the icon of what it stands for.");
    QARN_MEANS(icon, "The icon in each language, with `ownIcon`.");
}

QARN_CLASS(LanguageContent, BaseData) {
    QARN_STORED(name, shortName, description, icon);
    QARN_MEANS(name, "The entry's name in this language, as boxes, menus and text codes show it.");
    QARN_MEANS(shortName, "A shorter name in this language, where there is little room, as in HUDs.");
    QARN_MEANS(description, "The longer text in this language that menus and info boxes show.");
    QARN_MEANS(icon, "The picture shown beside the name in this language.");
}

QARN_CLASS(Language, BaseIndexData) {
    QARN_STORED(name, shortName, description, icon, initialLanguage);
    QARN_MEANS(name, "The language's name, as the language choice shows it.");
    QARN_MEANS(shortName, "The language's short name where one is shown; empty, `name`.");
    QARN_MEANS(description, "The language's description where one is shown.");
    QARN_MEANS(icon, "The language's icon, beside its name in the language choice.");
    QARN_MEANS(initialLanguage,
               "The game starts in this language unless the save menu settings keep the player's choice and one is "
               "stored; with none marked, the first.");
}

namespace {

/// The current language's override, with the placeholder standing for the entry's own text.
std::string Overridden(const List<std::string>& texts, std::string_view placeholder, const std::string& own) {
    const int language = CurrentLanguage();
    // A list may be shorter than the number of languages. With two texts and current language 2,
    // index 2 doesn't exist, and the result is an empty string, not `own`.
    if (!texts.HasIndex(language)) {
        return {};
    }
    // The override "Old %name" over an entry called "Key" becomes "Old Key"; a text without the
    // placeholder drops the entry's own text altogether.
    return Text::Replace(texts[language], placeholder, own);
}

}  // namespace

void LanguageContent::SetData(Ref<DataObject> data) {
    // The base call comes first, so that the check and the upgrade below act on the `icon` that
    // loading leaves in place.
    BaseData::SetData(data);
    if (icon) {
        icon->Upgrade(data, "icon");
    }
}

Ref<Texture> LanguageContent::GetIcon() {
    return AssetOf(icon);
}

Ref<DisplayContent> LanguageContent::GetContent() {
    // Each call makes a new object from the full name; the short name plays no part.
    return Make<DisplayContent>(name, GetIcon());
}

void Language::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (icon) {
        icon->Upgrade(data, "icon");
    }
}

int Language::ID() {
    return RealID();
}

std::string Language::GetName() {
    return name;
}

std::string Language::GetShortName() {
    // Callers get an empty string only when both names are empty.
    return shortName.empty() ? name : shortName;
}

std::string Language::GetDescription() {
    return description;
}

std::string Language::GetIconTextCode() {
    // The language with id 2 gives "#language.icon2#".
    return "#language.icon" + ToString(ID()) + "#";
}

Ref<Texture> Language::GetIcon() {
    return AssetOf(icon);
}

Ref<DisplayContent> Language::GetContent() {
    return Make<DisplayContent>(name, GetIcon());
}

std::string OverrideLanguageContent::GetName(const std::string& entryName) {
    // `ownName` isn't tested here. The caller must do so first, or an entry without an override
    // loses its name to an empty string.
    return Overridden(name, "%name", entryName);
}

std::string OverrideLanguageContent::GetShortName(const std::string& entryShortName) {
    return Overridden(shortName, "%name", entryShortName);
}

std::string OverrideLanguageContent::GetDescription(const std::string& entryDescription) {
    // Only `%description` is replaced here; a `%name` in the text stays as written.
    return Overridden(description, "%description", entryDescription);
}

Ref<Texture> OverrideLanguageContent::GetIcon() {
    // The list may have no source for the current language. The caller then gets an empty Ref, not
    // the entry's own icon.
    auto source = icon.GetOr(CurrentLanguage());
    return source ? source->Get() : Ref<Texture>();
}

}  // namespace QarnFramework
