/*
 * Turns a preview's bonuses into display text from templates set per language. `BonusDisplay`
 * fills one overall template with six lists, each built by its own display object from the same
 * preview information. The value and attribute lists share their helpers: the sign of a bonus
 * picks a template, an empty template leaves the entry out, and the info text is put in front only
 * if something was listed. Status effects have no sign and use a single template.
 */
#include "framework/combatants/status/bonus_display.h"

#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(BaseBonusListDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation, showNoValueChange);
    QARN_MEANS(infoText, "The text put before the list, in each language, when the list is not empty.");
    QARN_MEANS(lineSeparation,
               "Each bonus stands on a line of its own; off, they follow each other split by `separation`.");
    QARN_MEANS(separation, "What stands between two bonuses, without `lineSeparation`.");
    QARN_MEANS(showNoValueChange, "A bonus of 0 is listed with `noChange`; off, it is left out.");
    QARN_MEANS(negativeChange,
               "The text of a negative bonus, in each language: \"%n\" the name, \"%v\" the bonus, \"%d\" the "
               "description, \"%i\" the icon.");
    QARN_MEANS(positiveChange, "The text of a positive bonus, in each language, with the codes of `negativeChange`.");
    QARN_MEANS(noChange, "The text of a bonus of 0, with `showNoValueChange`.");
}

QARN_CLASS(StatusEffectBonusDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusEffectText, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation);
    QARN_MEANS(infoText, "The text put before the list, in each language, when the list is not empty.");
    QARN_MEANS(lineSeparation,
               "Each status effect stands on a line of its own; off, they follow each other split by `separation`.");
    QARN_MEANS(separation, "What stands between two status effects, without `lineSeparation`.");
    QARN_MEANS(statusEffectText,
               "The text of each status effect, in each language: \"%n\" the name, \"%sn\" the short name, \"%d\" the "
               "description, \"%i\" the icon.");
}

QARN_CLASS(BonusDisplay, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(svBonusDisplay, svBonusPercentDisplay, atkAtrBonusDisplay, defAtrBonusDisplay, effectAutoAddDisplay,
                effectAutoRemoveDisplay);
    QARN_MEANS(text,
               "The whole text of the bonuses, in each language: \"%sv\" and \"%svp\" the status value bonuses, "
               "\"%atkattr\" and \"%defattr\" the attribute bonuses, \"%effectadd\" and \"%effectremove\" the status "
               "effects granted and warded off.");
    QARN_MEANS(svBonusDisplay, "How the flat bonuses on status values are listed, for \"%sv\".");
    QARN_MEANS(svBonusPercentDisplay, "How the percent bonuses on status values are listed, for \"%svp\".");
    QARN_MEANS(atkAtrBonusDisplay, "How the bonuses on attack attributes are listed, for \"%atkattr\".");
    QARN_MEANS(defAtrBonusDisplay, "How the bonuses on defence attributes are listed, for \"%defattr\".");
    QARN_MEANS(effectAutoAddDisplay, "How the status effects that are granted are listed, for \"%effectadd\".");
    QARN_MEANS(effectAutoRemoveDisplay,
               "How the status effects that are warded off are listed, for \"%effectremove\".");
}

QARN_CLASS(StatusValueBonusDisplay, BaseBonusListDisplay) {}

// `attributeHeader` is one text for all languages and is used directly, unlike the templates of
// the base class.
QARN_CLASS(AttributeBonusDisplay, BaseBonusListDisplay) {
    QARN_STORED(lineBreaks, attributeHeader);
    QARN_MEANS(lineBreaks, "How many line breaks stand between the bonuses of two attributes.");
    QARN_MEANS(attributeHeader,
               "The heading above each attribute's bonuses: \"%n\" its name, \"%d\" its description, \"%i\" its icon.");
}

// `first` records whether an effect has been listed, so it also decides at the end whether the
// info text is added. An empty effect list, or one with only hidden effects, gives an empty
// string.
std::string StatusEffectBonusDisplay::GetText(const List<int>& effectIDs) {
    const int language = CurrentLanguage();
    std::string text;
    bool first = true;
    for (int id : effectIDs) {
        auto effect = Qarn::StatusEffects()->Get(id);
        // Skipping before the separator is written keeps hidden effects from leaving a stray
        // separator behind.
        if (effect->hidden) {
            continue;
        }
        if (!first) {
            text += lineSeparation ? "\n" : separation;
        }
        first = false;
        text += Text::Replace(statusEffectText.GetOr(language), {{"%n", effect->GetName()},
                                                                 {"%sn", effect->GetShortName()},
                                                                 {"%d", effect->GetDescription()},
                                                                 {"%i", effect->GetIconTextCode()}});
    }
    const std::string info = infoText.GetOr(language);
    return first || info.empty() ? text : info + text;
}

namespace {

// Falls back to the first language when the list has no entry for the current one: with two texts
// and language 3, the text at 0 is used. An entry that exists but is empty stays empty and does
// not fall back.
std::string InCurrentLanguage(const List<std::string>& texts) {
    const int language = CurrentLanguage();
    return texts.GetOr(texts.HasIndex(language) ? language : 0);
}

/// The entry text for a bonus by its sign, or nothing where a bonus of 0 is not shown.
std::string EntryFor(Ref<BaseBonusListDisplay> display, float value) {
    if (value < 0.0f) {
        return InCurrentLanguage(display->negativeChange);
    }
    if (value > 0.0f) {
        return InCurrentLanguage(display->positiveChange);
    }
    // Callers take an empty result as "leave this bonus out", so an empty template hides its
    // bonuses just as a switched-off `showNoValueChange` hides zeros.
    return display->showNoValueChange ? InCurrentLanguage(display->noChange) : std::string();
}

// The separator depends on the text so far, not on a loop index, so skipped entries leave no gap.
// In an attribute list the header already counts as text, so with `lineSeparation` the first bonus
// starts on the line below it.
void AppendEntry(Ref<BaseBonusListDisplay> display, std::string& text, const std::string& entry) {
    if (!text.empty()) {
        text += display->lineSeparation ? "\n" : display->separation;
    }
    text += entry;
}

// An empty list stays empty instead of showing a lone introduction.
std::string WithInfo(Ref<BaseBonusListDisplay> display, const std::string& text) {
    const std::string info = InCurrentLanguage(display->infoText);
    return text.empty() || info.empty() ? text : info + text;
}

// Fills the codes of one entry or header from the content's own texts. `value` must already be
// formatted; the attribute header passes an empty one, which blanks any "%v" in it.
std::string Named(const std::string& text, IContentSimple& content, const std::string& value) {
    return Text::Replace(text, {{"%n", content.GetName()},
                                {"%sn", content.GetShortName()},
                                {"%d", content.GetDescription()},
                                {"%i", content.GetIconTextCode()},
                                {"%v", value}});
}

}  // namespace

// Status values

std::string StatusValueBonusDisplay::GetValueText(Ref<StatusPreviewInformation> info) {
    std::string text;
    auto values = Qarn::StatusValues();
    for (int id = 0; id < values->Count() && id < info->statusValue.Count(); ++id) {
        auto setting = values->Get(id);
        const int bonus = info->statusValue[id];
        const std::string entry = EntryFor(this, static_cast<float>(bonus));
        if (!setting->hidden && !entry.empty()) {
            // A bonus of 0 is written as a plain "0" and bypasses the setting's format.
            AppendEntry(this, text, Named(entry, *setting, bonus == 0 ? "0" : setting->FormatValue(bonus)));
        }
    }
    return WithInfo(this, text);
}

std::string StatusValueBonusDisplay::GetPercentText(Ref<StatusPreviewInformation> info) {
    std::string text;
    auto values = Qarn::StatusValues();
    for (int id = 0; id < values->Count() && id < info->statusValue.Count(); ++id) {
        auto setting = values->Get(id);
        // The modifier is a factor with 1 as neutral, so subtracting 1 gives the sign that picks
        // the template. A factor of 1.25 leaves 0.25 and is formatted as 25; a factor of 0.5
        // leaves -0.5 and is formatted as -50.
        const float extra = info->GetTotalStatusValueModifier(id) - 1.0f;
        const std::string entry = EntryFor(this, extra);
        if (!setting->hidden && !entry.empty()) {
            AppendEntry(this, text,
                        Named(entry, *setting, extra == 0.0f ? "0" : setting->FormatPercent(extra * 100.0f)));
        }
    }
    return WithInfo(this, text);
}

// Attributes

std::string AttributeBonusDisplay::GetAttackText(Ref<StatusPreviewInformation> info) {
    auto attributes = Qarn::AttackAttributes();
    // Collecting the settings as their base type lets `AttributeText` serve both kinds. The
    // position in this list is the attribute ID and has to line up with the position in the
    // preview's `atkAttr`.
    List<Ref<BaseAttributeSetting>> settings;
    for (int id = 0; id < attributes->Count(); ++id) {
        settings.Add(attributes->Get(id));
    }
    return AttributeText(settings, *info->atkAttr, /*zeroShown=*/true);
}

std::string AttributeBonusDisplay::GetDefenceText(Ref<StatusPreviewInformation> info) {
    auto attributes = Qarn::DefenceAttributes();
    List<Ref<BaseAttributeSetting>> settings;
    for (int id = 0; id < attributes->Count(); ++id) {
        settings.Add(attributes->Get(id));
    }
    // Defence differs from attack in one point besides its lists: a bonus of 0 gets no number.
    return AttributeText(settings, *info->defAttr, /*zeroShown=*/false);
}

std::string AttributeBonusDisplay::AttributeText(const List<Ref<BaseAttributeSetting>>& settings,
                                                 const List<Ref<AttributeChange>>& bonuses, bool zeroShown) {
    std::string text;
    for (int id = 0; id < settings.Count() && id < bonuses.Count(); ++id) {
        auto setting = settings[id];
        auto bonus = bonuses[id];
        // An attribute without any bonus is skipped whole, header and line breaks included, unless
        // zeros are to be listed.
        if (!bonus->HasBonus() && !showNoValueChange) {
            continue;
        }
        if (!text.empty()) {
            // A negative `lineBreaks` is raised to 0 first, because casting it to `std::size_t`
            // would ask for an enormous string. With 2, the next attribute begins after two line
            // breaks.
            text += std::string(static_cast<std::size_t>(std::max(lineBreaks, 0)), '\n');
        }
        if (!attributeHeader.empty()) {
            text += Named(attributeHeader, *setting, "");
        }
        for (int sub = 0; sub < bonus->bonus.Count() && sub < setting->SubAttributeCount(); ++sub) {
            const float value = bonus->bonus[sub];
            const std::string entry = EntryFor(this, value);
            if (entry.empty()) {
                continue;
            }
            // Zeros get this far only with `showNoValueChange` and a filled `noChange` text.
            // Attack attributes then show a formatted 0, while defence attributes replace "%v"
            // with nothing.
            const std::string shown = value != 0.0f ? setting->FormatValue(value)
                                      : zeroShown   ? setting->FormatValue(0.0f)
                                                    : std::string();
            AppendEntry(this, text, Named(entry, *setting->SubAttribute(sub), shown));
        }
    }
    return WithInfo(this, text);
}

// A whole sheet

std::string BonusDisplay::GetText(Ref<StatusPreviewInformation> info) {
    // All six lists are built on each call, even those whose code the template does not contain.
    return Text::Replace(InCurrentLanguage(text),
                         {{"%svp", svBonusPercentDisplay->GetPercentText(info)},
                          {"%sv", svBonusDisplay->GetValueText(info)},
                          {"%atkattr", atkAtrBonusDisplay->GetAttackText(info)},
                          {"%defattr", defAtrBonusDisplay->GetDefenceText(info)},
                          {"%effectadd", effectAutoAddDisplay->GetText(info->effectAuto)},
                          {"%effectremove", effectAutoRemoveDisplay->GetText(info->effectImmunity)}});
}

}  // namespace QarnFramework
