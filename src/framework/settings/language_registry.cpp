/*
 * Gives access by index to entries whose names, descriptions and icons come from their language
 * data. The text lookups answer an unknown index with a message and GetIcon answers with null, so
 * GetContent can combine both without a test of its own. New and copied entries are returned to
 * the caller.
 */
#include "framework/settings/language_registry.h"

#include "engine/gui/display_content.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(BaseLanguageSettings, BaseRegistry) {}

Ref<IContentSimple> BaseLanguageSettings::GetContentInformation(int index) {
    return As<IContentSimple>(GetEntry(index));
}

Ref<IContentSimple> BaseLanguageSettings::GetTypeContentInformation(int index) {
    // An entry that offers no IContent yields null, as does one without type content.
    auto content = As<IContent>(GetEntry(index));
    return content ? content->GetTypeContent() : nullptr;
}

std::string BaseLanguageSettings::GetShortName(int index) {
    return HasEntry(index) ? As<IContentSimple>(GetEntry(index))->GetShortName() : NotFound(index);
}

std::string BaseLanguageSettings::GetDescription(int index) {
    return HasEntry(index) ? As<IContentSimple>(GetEntry(index))->GetDescription() : NotFound(index);
}

Ref<Texture> BaseLanguageSettings::GetIcon(int index) {
    // Uses the entry's own fallback, so null here mainly tells of an unknown index.
    return HasEntry(index) ? As<BaseLanguageData>(GetEntry(index))->GetIconOrFallback() : nullptr;
}

Ref<DisplayContent> BaseLanguageSettings::GetContent(int index) {
    auto name = GetName(index);
    auto icon = GetIcon(index);
    return Make<DisplayContent>(name, icon);
}

Ref<BaseData> BaseLanguageSettings::NewEntry(const std::string& name) {
    auto entry = CreateEntry();
    // Named before it is returned, so callers don't receive an unnamed entry.
    As<BaseLanguageData>(entry)->SetLanguageName(name);
    return entry;
}

Ref<BaseData> BaseLanguageSettings::CopyEntry(int index) {
    auto copy = BaseRegistry::CopyEntry(index);
    // Unlike a plain entry, the copy keeps the index that it was made from.
    if (HasEntry(index)) {
        // Done after the base class has made the copy, so this index replaces whatever the base
        // set.
        As<BaseIndexData>(copy)->SetRealID(index);
    }
    return copy;
}

std::string BaseLanguageSettings::EntryName(Ref<BaseData> entry) {
    auto content = As<IContentSimple>(entry);
    return content ? content->GetName() : std::string();
}

// For index 7 the text is the name of the data type followed by "7 not found".
std::string BaseLanguageSettings::NotFound(int index) {
    return DataTypeName(DataType()) + " " + ToString(index) + " not found";
}

}  // namespace QarnFramework
