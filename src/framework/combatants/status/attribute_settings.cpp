/*
 * Holds the settings of attack and defence attributes and of their sub-attributes: names per
 * language, value bounds, number formats and immunity texts. The shared base does the work and
 * asks its attack or defence subclass for what differs, such as the default format and the text
 * code. An attribute hands its number and each position down to its sub-attributes, which use them
 * to find their way back to the attribute. Loading also takes over immunity texts from older data.
 */
#include "framework/combatants/status/attribute_settings.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseSubAttribute, BaseData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_STORED(startValue, ownImmunityFlyingText, immunityFlyingText);
    QARN_MEANS(languageInfo, "The attribute's name, description and icon in each language.");
    QARN_MEANS(startValue,
               "The value a combatant starts with, unless its own or its class's start values for the attribute say "
               "otherwise.");
    QARN_MEANS(ownImmunityFlyingText,
               "A status change that meets a value of 0 of this attribute shows `immunityFlyingText`; off, the "
               "attribute set's immunity text.");
    QARN_MEANS(
        immunityFlyingText,
        "The flying texts of immunity, with `ownImmunityFlyingText`; the first that fits the combatant is shown.");
}

// The colours are kept as numbers of colour entries, and each pair has its own switch, so a rise
// can have its own colours while a fall does not.
QARN_CLASS(AttackSubAttribute, BaseSubAttribute) {
    QARN_STORED_WITH(refreshColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(refreshShadowColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageShadowColorID, Id(QarnDataType::Color));
    QARN_STORED(ownRefreshColors, ownDamageColors);
    QARN_MEANS(ownRefreshColors,
               "A status value rise led by this sub-attribute (the one with the target's highest value) shows its "
               "flying text in `refreshColorID` and `refreshShadowColorID`.");
    QARN_MEANS(refreshColorID, "The text colour of a rise, with `ownRefreshColors`.");
    QARN_MEANS(refreshShadowColorID, "The shadow and outline colour of a rise, with `ownRefreshColors`.");
    QARN_MEANS(ownDamageColors,
               "A status value fall led by this sub-attribute shows its flying text in `damageColorID` and "
               "`damageShadowColorID`.");
    QARN_MEANS(damageColorID, "The text colour of a fall, with `ownDamageColors`.");
    QARN_MEANS(damageShadowColorID, "The shadow and outline colour of a fall, with `ownDamageColors`.");
}

QARN_CLASS(BaseAttributeSetting, BaseLanguageData) {
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(minValue, maxValue, strengthDisplay, weaknessDisplay, recoveryDisplay, ownValueFormat, valueFormat,
                immunityFlyingText, previewOwnNoChangeValueText, previewUseNoChangeValueText,
                previewOwnNoChangeChangeText, previewUseNoChangeChangeText);
    QARN_MEANS(minValue, "The lowest a combatant's value of each sub-attribute can be set or changed to.");
    QARN_MEANS(maxValue,
               "The highest a combatant's value of each sub-attribute can be set or changed to; below `minValue`, "
               "every value is held at `minValue`.");
    QARN_MEANS(strengthDisplay,
               "Where a value starts to count as a strength for the HUDs' trait lists: an attack attribute's value "
               "above 0 and below it, a defence attribute's value above it.");
    QARN_MEANS(weaknessDisplay,
               "Where a value starts to count as a weakness for the HUDs' trait lists: an attack attribute's value "
               "above it, a defence attribute's value above 0 and below it.");
    QARN_MEANS(recoveryDisplay,
               "A value below it (and not 0) counts as a recovery for the HUDs' trait lists, before strengths and "
               "weaknesses; 0 itself is an immunity.");
    QARN_MEANS(ownValueFormat,
               "The values are written by `valueFormat`; off, by the text display settings' format for this kind of "
               "attribute.");
    QARN_MEANS(valueFormat, "The number format of the values, with `ownValueFormat`.");
    QARN_MEANS(immunityFlyingText,
               "The flying texts shown when a status change meets a sub-attribute value of 0, for sub-attributes "
               "without their own; the first that fits the combatant is shown.");
    QARN_MEANS(previewOwnNoChangeValueText,
               "For a HUD part that writes unchanged previewed values by a no-change text, this attribute decides by "
               "`previewUseNoChangeValueText`; off, the menu settings' preview decides.");
    QARN_MEANS(previewUseNoChangeValueText,
               "With `previewOwnNoChangeValueText`, an unchanged previewed value is written as "
               "`previewNoChangeValueText`; off, as the plain number.");
    QARN_MEANS(previewNoChangeValueText,
               "The text of an unchanged previewed value in each language; `%` stands for the number.");
    QARN_MEANS(previewOwnNoChangeChangeText,
               "For a HUD part that writes previewed changes of nothing by a no-change text, this attribute decides by "
               "`previewUseNoChangeChangeText`; off, the menu settings' preview decides.");
    QARN_MEANS(previewUseNoChangeChangeText,
               "With `previewOwnNoChangeChangeText`, a previewed change of nothing is written as "
               "`previewNoChangeChangeText`; off, as the plain number.");
    QARN_MEANS(previewNoChangeChangeText,
               "The text of a previewed change of nothing in each language; `%` stands for the number.");
}

// Stores nothing beyond the base; it differs from the attack kind in its text code and in the
// registry it looks in.
QARN_CLASS(DefenceSubAttribute, BaseSubAttribute) {}

QARN_CLASS(AttackAttributeSetting, BaseAttributeSetting) {
    QARN_STORED(attribute);
    QARN_MEANS(attribute,
               "The sub-attributes: the kinds of attack a change can carry, each with a value per combatant that "
               "scales the changes it receives.");
}

QARN_CLASS(DefenceAttributeSetting, BaseAttributeSetting) {
    QARN_STORED(attribute);
    QARN_MEANS(attribute,
               "The sub-attributes, of which each combatant has one current: a user's value for its target's current "
               "one scales the changes it makes.");
}

namespace {

/// One group of immunity texts, read from the settings that older projects kept in place.
List<Ref<FlyingTextGroup<FlyingTextSettings>>> UpgradeImmunityTexts(Ref<DataObject> data) {
    // An empty result means that the data has no old settings, which tells the callers to keep the
    // texts they have just loaded.
    Ref<DataObject> settings;
    if (!data->Get("immunityTextSettings", settings)) {
        return {};
    }
    // The old form had one set of texts without groups, so it becomes the settings of a single new
    // group whose other fields keep their defaults.
    auto group = Make<FlyingTextGroup<FlyingTextSettings>>();
    group->settings->SetData(settings);
    return {group};
}

// A language without an entry falls back to the first one: with two entries, language 3 gives
// entry 0. An empty list has no entry 0 either, so the result can be null and each getter below
// tests for it.
Ref<LanguageContent> ContentOf(const List<Ref<LanguageContent>>& languageInfo) {
    const int language = CurrentLanguage();
    return languageInfo.GetOr(languageInfo.HasIndex(language) ? language : 0);
}

}  // namespace

// Sub-attributes

BaseSubAttribute::BaseSubAttribute(const std::string& name) {
    auto languages = Qarn::Languages();
    // Without language settings, one entry is still made, so that the name given here can be found
    // through the fallback to entry 0.
    const int count = languages ? languages->Count() : 1;
    for (int language = 0; language < count; ++language) {
        languageInfo.Add(Make<LanguageContent>(name));
    }
}

void BaseSubAttribute::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Reads the flag under its older name too, after the base has read the current one. It must
    // come before the test below, which depends on it.
    data->Get("ownImmunityNotification", ownImmunityFlyingText);
    // Old texts are taken over only when the sub-attribute uses its own; otherwise the list stays
    // as the base loaded it.
    if (ownImmunityFlyingText) {
        if (auto upgraded = UpgradeImmunityTexts(data); !upgraded.IsEmpty()) {
            immunityFlyingText = upgraded;
        }
    }
}

std::string BaseSubAttribute::GetName() {
    auto content = ContentOf(languageInfo);
    return content ? content->GetName() : std::string();
}

std::string BaseSubAttribute::GetShortName() {
    auto content = ContentOf(languageInfo);
    return content ? content->GetShortName() : std::string();
}

std::string BaseSubAttribute::GetDescription() {
    auto content = ContentOf(languageInfo);
    return content ? content->GetDescription() : std::string();
}

Ref<Texture> BaseSubAttribute::GetIcon() {
    auto content = ContentOf(languageInfo);
    return content ? content->GetIcon() : Ref<Texture>();
}

// Gives an empty content object in place of null, unlike `GetIcon`, so a caller can use the result
// without a test.
Ref<DisplayContent> BaseSubAttribute::GetContent() {
    auto content = ContentOf(languageInfo);
    return content ? content->GetContent() : Make<DisplayContent>();
}

std::string AttackSubAttribute::GetIconTextCode() {
    // Both numbers come from `SetIDs`, so the code is right only after the attribute has handed
    // them out. A type of 2 and an ID of 1 give "#atkattr.subicon2#1#".
    return "#atkattr.subicon" + ToString(TypeID()) + "#" + ToString(ID()) + "#";
}

Ref<IContentSimple> AttackSubAttribute::GetTypeContent() {
    return Qarn::AttackAttributes()->Get(TypeID());
}

std::string DefenceSubAttribute::GetIconTextCode() {
    return "#defattr.subicon" + ToString(TypeID()) + "#" + ToString(ID()) + "#";
}

// Leads from the sub-attribute back to the attribute that holds it, by the number passed down in
// `SetSubIDs`.
Ref<IContentSimple> DefenceSubAttribute::GetTypeContent() {
    return Qarn::DefenceAttributes()->Get(TypeID());
}

// Attributes

void BaseAttributeSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // No flag is asked here, unlike in the sub-attributes: old texts, where present, replace the
    // loaded list.
    if (auto upgraded = UpgradeImmunityTexts(data); !upgraded.IsEmpty()) {
        immunityFlyingText = upgraded;
    }
}

void BaseAttributeSetting::SetRealID(int id) {
    // The base call comes first because `SetSubIDs` reads the number back through `RealID`.
    BaseLanguageData::SetRealID(id);
    SetSubIDs();
}

// The position in the list is the sub-attribute's ID, so this has to run again after
// sub-attributes are added, removed or moved; until then they carry old numbers.
void BaseAttributeSetting::SetSubIDs() {
    for (int index = 0; index < SubAttributeCount(); ++index) {
        SubAttribute(index)->SetIDs(RealID(), index);
    }
}

std::string BaseAttributeSetting::FormatValue(float value) {
    // The subclass is asked for its default format only when the attribute has none of its own.
    return FormatNumber(value, ownValueFormat ? valueFormat : DefaultValueFormat());
}

void BaseAttributeSetting::Limit(float& value) {
    // `std::clamp` is undefined when the upper bound is below the lower one, so the upper bound is
    // raised to `minValue` first. With bounds of 0 and 100, 130 becomes 100; with a `minValue` of
    // 50 and a `maxValue` of 20, every value becomes 50.
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
}

void BaseAttributeSetting::ShowImmunityFlyingText(Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                                  int subAttributeIndex) {
    // The index is tested before `SubAttribute` is called with it, and the combatant before its
    // setting is read. A combatant can also block these texts by its own setting.
    if (combatant.IsNull() || subAttributeIndex < 0 || subAttributeIndex >= SubAttributeCount() ||
        combatant->Setting()->blockFlyingTextsAttributeImmunity) {
        return;
    }
    auto sub = SubAttribute(subAttributeIndex);
    const bool own = sub->ownImmunityFlyingText;
    // The two lists are not mixed: when the sub-attribute uses its own texts and none of them fits
    // the combatant, the attribute's list is not tried and nothing is shown.
    auto settings =
        FlyingTextGroup<FlyingTextSettings>::Find(own ? sub->immunityFlyingText : immunityFlyingText, combatant);
    if (!settings.IsNull()) {
        settings->ShowText(own ? GetName() : sub->GetName(), combatant, targetObject, sub);
    }
}

// Has one number where a sub-attribute's code has two: attribute 3 gives "#atkattr.icon3#".
std::string AttackAttributeSetting::GetIconTextCode() {
    return "#atkattr.icon" + ToString(RealID()) + "#";
}

std::string AttackAttributeSetting::DefaultValueFormat() {
    return Qarn::TextDisplaySettings()->numberFormatting->attackAttributeFormat;
}

std::string DefenceAttributeSetting::GetIconTextCode() {
    return "#defattr.icon" + ToString(RealID()) + "#";
}

// Used by `FormatValue` when `ownValueFormat` is off. It is read on each call, so a change to the
// text display settings shows at once.
std::string DefenceAttributeSetting::DefaultValueFormat() {
    return Qarn::TextDisplaySettings()->numberFormatting->defenceAttributeFormat;
}

}  // namespace QarnFramework
