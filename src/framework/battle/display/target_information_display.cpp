/*
 * Turns a StatusChangeInformation into the title and text of an information box or confirmation by
 * replacing percent codes in a per-language pattern. GetTitle and GetText both start from the
 * current language's pattern, put in names, then chances and changes, and end with the faction
 * codes. A missing combatant, shortcut or information leaves its codes empty instead of visible.
 * Replacement is plain text substitution in sequence, so a code that begins with another code has
 * to be handled before the shorter one.
 */
#include "framework/battle/display/target_information_display.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data_type.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

// The same code can mean different things in the two patterns: %n is the action's name in `title`
// but the combatant's in `text`, where the action uses %an.
QARN_CLASS(TargetInformationDisplay, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(useTitle, hitChanceDisplay, criticalChanceDisplay, svChangeDisplay, svCritChangeDisplay,
                aseChangeDisplay, rseChangeDisplay, aseCritChangeDisplay, rseCritChangeDisplay);
    QARN_MEANS(useTitle, "The information has the title `title`; off, none.");
    QARN_MEANS(title,
               "The title in each language: `%n`, `%sn`, `%d`, `%i` stand for the action's name and short name, its "
               "description and its icon, `%cn`, `%csn`, `%cd`, `%ci` for the target's, `%hit` and `%crit` for the "
               "chances, plus the faction codes.");
    QARN_MEANS(text,
               "The text in each language: `%n` and the like are the target's, `%cn` and the like its class's, `%an` "
               "and the like the action's, `%lvl` and `%clvl` the levels, `%sv`, `%svc`, `%ase`, `%asec`, `%rse`, "
               "`%rsec`, `%hit`, `%crit` the changes and chances below.");
    QARN_MEANS(hitChanceDisplay, "How `%hit` is written: the action's chance to hit the target, when it has one.");
    QARN_MEANS(criticalChanceDisplay,
               "How `%crit` is written: the action's chance of a critical hit on the target, when it has one.");
    QARN_MEANS(svChangeDisplay,
               "How `%sv` is written: the status value changes the action would make; hidden as the bestiary says "
               "for a target not yet fully known.");
    QARN_MEANS(svCritChangeDisplay, "How `%svc` is written: the status value changes of a critical hit.");
    QARN_MEANS(aseChangeDisplay, "How `%ase` is written: the status effects the action would put on the target.");
    QARN_MEANS(rseChangeDisplay, "How `%rse` is written: the status effects the action would take off the target.");
    QARN_MEANS(aseCritChangeDisplay, "How `%asec` is written: the status effects a critical hit would put on.");
    QARN_MEANS(rseCritChangeDisplay, "How `%rsec` is written: the status effects a critical hit would take off.");
}

namespace {

/// Replaces the four codes of a content's name, short name, description and icon.
void InformationNames(std::string& text, const std::array<const char*, 4>& codes, Ref<IContentSimple> content) {
    // Null content still runs through the replacements, so its codes vanish from the text instead
    // of being shown raw.
    const bool present = !content.IsNull();
    text = Text::Replace(text, codes[0], present ? content->GetName() : "");
    text = Text::Replace(text, codes[1], present ? content->GetShortName() : "");
    text = Text::Replace(text, codes[2], present ? content->GetDescription() : "");
    text = Text::Replace(text, codes[3], present ? content->GetIconTextCode() : "");
}

// Faction codes are handled even without a combatant or faction; the static variant then takes the
// place of the faction's own replacement.
std::string InformationFactionTexts(Ref<Combatant> combatant, const std::string& text) {
    auto faction = combatant ? combatant->Faction() : Ref<FactionSetting>();
    return faction ? faction->ReplaceFactionTexts(text) : FactionSetting::ReplaceFactionTextsEmpty(text);
}

}  // namespace

// Shared by title and text. The flag telling whether the action has such a chance goes along with
// the number, so the display settings decide what is written when there is none. Without
// information both codes become empty.
std::string TargetInformationDisplay::ChanceTexts(std::string text, Ref<StatusChangeInformation> info) const {
    text = Text::Replace(text, "%hit", info ? hitChanceDisplay->GetValueText(info->useHitChance, info->hitChance) : "");
    return Text::Replace(text, "%crit",
                         info ? criticalChanceDisplay->GetValueText(info->hasCritical, info->criticalChance) : "");
}

// Gives an empty title when titles are off. Otherwise combatant and information may both be null,
// as they are for the box that joins several targets: only the action's codes are then filled with
// content.
std::string TargetInformationDisplay::GetTitle(Ref<Combatant> combatant, Ref<StatusChangeInformation> info,
                                               Ref<IShortcut> shortcut) const {
    if (!useTitle) {
        return {};
    }
    // A language without an entry starts from an empty pattern, which gives an empty title.
    std::string shown = title.GetOr(CurrentLanguage(), std::string());
    InformationNames(shown, {"%n", "%sn", "%d", "%i"}, shortcut);
    InformationNames(shown, {"%cn", "%csn", "%cd", "%ci"}, combatant);
    shown = ChanceTexts(shown, info);
    return InformationFactionTexts(combatant, shown);
}

// `isBestiary` comes in as a wish to respect the bestiary and is narrowed below to whether status
// values must really be hidden for this combatant. It affects the two status value codes; status
// effects and chances are written the same either way.
std::string TargetInformationDisplay::GetText(Ref<Combatant> combatant, Ref<StatusChangeInformation> info,
                                              Ref<IShortcut> shortcut, bool isBestiary) const {
    if (isBestiary) {
        auto entry = combatant ? combatant->Bestiary() : Ref<BestiaryEntry>();
        // Stays true only for an entry that is incomplete, has a status part and does not yet have
        // its status values known. A complete entry, or an incomplete one whose status values are
        // known, turns it off, and so does having no entry.
        isBestiary = entry && !entry->IsComplete() && entry->status && !entry->status->statusValues;
    }
    std::string shown = text.GetOr(CurrentLanguage(), std::string());
    InformationNames(shown, {"%n", "%sn", "%d", "%i"}, combatant);
    // The class may be null even when there is a combatant; its name codes then become empty.
    auto currentClass = combatant ? combatant->Class()->Current() : Ref<Class>();
    InformationNames(shown, {"%cn", "%csn", "%cd", "%ci"}, currentClass);
    shown = Text::Replace(shown, "%lvl", combatant ? combatant->Status()->LevelFormatted() : "");
    shown = Text::Replace(shown, "%clvl", combatant ? combatant->Class()->LevelFormatted() : "");
    InformationNames(shown, {"%an", "%asn", "%ad", "%ai"}, shortcut);
    // The critical code goes first because %sv is the start of %svc. In the other order, a change
    // text of "-12" would turn "%svc" into "-12c" and the critical values would never be written.
    shown = Text::Replace(
        shown, "%svc", info ? svCritChangeDisplay->GetValueText(combatant, info->criticalStatusValue, isBestiary) : "");
    shown = Text::Replace(shown, "%sv",
                          info ? svChangeDisplay->GetValueText(combatant, info->statusValue, isBestiary) : "");
    shown = ChanceTexts(shown, info);
    // Same rule for the effect codes: %asec and %rsec are replaced before %ase and %rse, which
    // they begin with.
    shown =
        Text::Replace(shown, "%asec", info ? aseCritChangeDisplay->GetValueText(info->criticalApplyStatusEffects) : "");
    shown = Text::Replace(shown, "%rsec",
                          info ? rseCritChangeDisplay->GetValueText(info->criticalRemoveStatusEffects) : "");
    shown = Text::Replace(shown, "%ase", info ? aseChangeDisplay->GetValueText(info->applyStatusEffects) : "");
    shown = Text::Replace(shown, "%rse", info ? rseChangeDisplay->GetValueText(info->removeStatusEffects) : "");
    return InformationFactionTexts(combatant, shown);
}

}  // namespace QarnFramework
