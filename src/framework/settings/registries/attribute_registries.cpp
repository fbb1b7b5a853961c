/*
 * Answers questions about attack and defence attributes, where one index picks an attribute and a
 * second picks a sub-attribute inside it. The shared base class resolves the pair through
 * `Attribute` and `SubAttribute`, and its getters for names, descriptions and icons read from the
 * result. A sub-attribute that is not there yields a text saying so, or a null icon. The two
 * derived classes supply the entry type, file and label, and add a typed two-index `Get` that
 * falls back to the first sub-attribute instead.
 */
#include "framework/settings/registries/attribute_registries.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(BaseAttributesSettings, BaseLanguageSettings) {}

QARN_CLASS(AttackAttributesSettings, EntryList<AttackAttributeSetting, BaseAttributesSettings>) {}

QARN_CLASS(DefenceAttributesSettings, EntryList<DefenceAttributeSetting, BaseAttributesSettings>) {}

AttackAttributesSettings::AttackAttributesSettings() : EntryList({.file = "attackAttributes", .label = "Attack"}) {}

DefenceAttributesSettings::DefenceAttributesSettings() : EntryList({.file = "defenceAttributes", .label = "Defence"}) {}

Ref<BaseAttributeSetting> BaseAttributesSettings::Attribute(int index) {
    return As<BaseAttributeSetting>(GetEntry(index));
}

Ref<BaseSubAttribute> BaseAttributesSettings::SubAttribute(int index, int index2) {
    auto attribute = Attribute(index);
    // Unlike `index`, `index2` has no fallback here: with 3 sub-attributes, 3 or -1 gives null,
    // which lets the getters tell a missing sub-attribute from the first one.
    return attribute && index2 >= 0 && index2 < attribute->SubAttributeCount() ? attribute->SubAttribute(index2)
                                                                               : nullptr;
}

int BaseAttributesSettings::AttributeCount(int index) {
    auto attribute = Attribute(index);
    return attribute ? attribute->SubAttributeCount() : 0;
}

std::string BaseAttributesSettings::SubNotFound(int index, int index2) {
    return Shape().label + "Attribute " + ToString(index) + ", " + ToString(index2) + " not found";
}

std::string BaseAttributesSettings::NameNotFound(int index, int index2) {
    // `Attribute` falls back to entry 0, so the plural text, such as "AttackAttributes 2 not
    // found", is for a registry without entries. Otherwise only the second index failed, and the
    // text is "AttackAttribute 2, 5 not found".
    return Attribute(index) ? SubNotFound(index, index2)
                            : Shape().label + "Attributes " + ToString(index) + " not found";
}

std::string BaseAttributesSettings::GetName(int index, int index2) {
    auto sub = SubAttribute(index, index2);
    return sub ? sub->GetName() : NameNotFound(index, index2);
}

std::string BaseAttributesSettings::GetShortName(int index, int index2) {
    auto sub = SubAttribute(index, index2);
    return sub ? sub->GetShortName() : NameNotFound(index, index2);
}

std::string BaseAttributesSettings::GetDescription(int index, int index2) {
    auto sub = SubAttribute(index, index2);
    return sub ? sub->GetDescription() : SubNotFound(index, index2);
}

Ref<Texture> BaseAttributesSettings::GetIcon(int index, int index2) {
    auto sub = SubAttribute(index, index2);
    if (!sub) {
        return nullptr;
    }
    const int language = CurrentLanguage();
    auto content = sub->languageInfo.GetOr(language);
    auto icon = content ? content->GetIcon() : nullptr;
    // Language 0 steps in when the current language has no content or no icon. When it is already
    // the current one, a second lookup would only repeat the first.
    if (!icon && language != 0) {
        auto first = sub->languageInfo.GetOr(0);
        return first ? first->GetIcon() : nullptr;
    }
    return icon;
}

Ref<DisplayContent> BaseAttributesSettings::GetContent(int index, int index2) {
    auto name = GetName(index, index2);
    auto icon = GetIcon(index, index2);
    return Make<DisplayContent>(name, icon);
}

List<std::string> BaseAttributesSettings::GetSubNames(int index, bool addIndex) {
    List<std::string> names;
    auto attribute = Attribute(index);
    for (int index2 = 0; attribute && index2 < attribute->SubAttributeCount(); ++index2) {
        names.Add(Numbered(index2, attribute->SubAttribute(index2)->GetName(), addIndex));
    }
    return names;
}

namespace {

template <class Sub>
Ref<Sub> FirstIfMissing(const List<Ref<Sub>>& subs, int index2) {
    // With 3 sub-attributes, 1 gives the second, while 7 or -1 gives the first.
    return subs.GetOr(subs.HasIndex(index2) ? index2 : 0);
}

}  // namespace

Ref<AttackSubAttribute> AttackAttributesSettings::Get(int index, int index2) {
    auto attribute = Get(index);
    return attribute ? FirstIfMissing(attribute->attribute, index2) : nullptr;
}

Ref<DefenceSubAttribute> DefenceAttributesSettings::Get(int index, int index2) {
    auto attribute = Get(index);
    return attribute ? FirstIfMissing(attribute->attribute, index2) : nullptr;
}

}  // namespace QarnFramework
