/*
 * Turns the numbers and contents of battle gains into text by replacing % codes in templates of
 * the current language. The three classes cover the battle's summary, one member's gains and a new
 * level, and share the helpers here: GainsCodes and GainsValueCodes gather what can be put in,
 * GainsFill and GainsValueText put it in. Single lines are built first and then passed to a whole
 * text such as GetGainText or GetLevelText. Replacement runs pair by pair, so a longer code must
 * come before a shorter one that it starts with. Hidden status values, items and abilities give an
 * empty text.
 */
#include "framework/battle/end/gains_texts.h"

#include "framework/battle/end/combatant_box_settings.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(BattleGainsText, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(gainText, Per(QarnDataType::Language));
    QARN_STORED_WITH(moneyText, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemText, Per(QarnDataType::Language));
    QARN_STORED_WITH(experienceText, Per(QarnDataType::Language));
    QARN_STORED_WITH(normalSVText, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
    QARN_MEANS(guiBoxID, "The box that shows what the battle gave.");
    QARN_MEANS(useTitle, "The box shows `title`.");
    QARN_MEANS(title, "The box's title, with `useTitle`.");
    QARN_MEANS(gainText,
               "The whole text: %m is put in for the money lines, %i for the item lines, %e for experience and %n for "
               "other values.");
    QARN_MEANS(moneyText, "One line for each currency gained; % is put in for the amount.");
    QARN_MEANS(itemText, "One line for each item gained; % is put in for the quantity.");
    QARN_MEANS(experienceText, "One line for each kind of experience gained.");
    QARN_MEANS(normalSVText, "One line for each other status value gained.");
}

QARN_CLASS(CombatantGainsText, BaseData) {
    QARN_STORED_WITH(gainText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gainLevelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(experienceText, Per(QarnDataType::Language));
    QARN_STORED_WITH(normalSVText, Per(QarnDataType::Language));
    QARN_STORED(combineLevelUps, box);
    QARN_MEANS(gainText,
               "The text for one member: %e is put in for its experience lines and %n for its other values; %lvl and "
               "%clvl give its levels.");
    QARN_MEANS(
        gainLevelUpText,
        "With `combineLevelUps`, the text for a member that gained a level; %lvl is put in for the level texts.");
    QARN_MEANS(experienceText, "One line for each kind of experience the member gained.");
    QARN_MEANS(normalSVText, "One line for each other status value the member gained.");
    QARN_MEANS(
        combineLevelUps,
        "A level gained is told in the member's gains text by `gainLevelUpText`, in place of its own box afterwards.");
    QARN_MEANS(box, "The box each member's gains are shown in.");
}

QARN_CLASS(LevelUpText, BaseData) {
    QARN_STORED_WITH(levelUpSeparator, Per(QarnDataType::Language));
    QARN_STORED_WITH(levelText, Per(QarnDataType::Language));
    QARN_STORED_WITH(levelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(classLevelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(abilityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(groupAbilityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(abilityTreeText, Per(QarnDataType::Language));
    QARN_STORED(combineLevelUps);
    QARN_MEANS(levelUpSeparator, "With `combineLevelUps`, the text between two levels gained at once.");
    QARN_MEANS(levelText,
               "The whole text of a level gained: %l for the level line, %s for the status values, %a for the "
               "abilities learned.");
    QARN_MEANS(levelUpText, "The line of a level gained; % is put in for the new level.");
    QARN_MEANS(classLevelUpText,
               "The line of a class level gained; % is put in for the new level and %c for the class.");
    QARN_MEANS(statusValueText, "One line for each status value a level raised.");
    QARN_MEANS(abilityText, "One line for each ability a combatant learned.");
    QARN_MEANS(groupAbilityText, "One line for each ability the group learned.");
    QARN_MEANS(abilityTreeText, "One line for each ability tree learned.");
    QARN_MEANS(combineLevelUps,
               "Several levels gained at once are told in one text, joined by `levelUpSeparator`; off, each on a page "
               "of its own.");
}

namespace {

// Asks for the language at each call, so a switch of language shows in the next text.
std::string GainsCurrent(const List<std::string>& texts) {
    return texts.GetOr(Qarn::Game()->Language());
}

/// The codes of a content; all of them empty without one.
struct GainsCodes {
    std::string name, shortName, description, icon;

    GainsCodes() = default;
    // Accepts a null content, so callers can pass on a pointer without a test of their own; the
    // strings then stay empty.
    explicit GainsCodes(IContentSimple* content) {
        if (content) {
            name = content->GetName();
            shortName = content->GetShortName();
            description = content->GetDescription();
            icon = content->GetIconTextCode();
        }
    }
};

// Texts work without a combatant too; its codes are then filled with nothing.
GainsCodes GainsOf(Ref<Combatant> combatant) {
    return GainsCodes(combatant ? combatant.Get() : nullptr);
}

/// The numbers of a changed status value, in its own format.
struct GainsValueCodes {
    GainsCodes value;
    std::string change, oldValue, newValue, oldBase, newBase;
    bool hidden = true;

    // statusID must name an existing status value, as its setting is read at once. All five
    // numbers go through the setting's own format, so one text does not mix formats. Experience
    // passes 0 for both base values, which its texts do not offer.
    GainsValueCodes(int statusID, int changed, int before, int after, int baseBefore, int baseAfter) {
        auto setting = Qarn::StatusValues()->Get(statusID);
        hidden = setting->hidden;
        value = GainsCodes(setting.Get());
        change = setting->FormatValue(changed);
        oldValue = setting->FormatValue(before);
        newValue = setting->FormatValue(after);
        oldBase = setting->FormatValue(baseBefore);
        newBase = setting->FormatValue(baseAfter);
    }
};

/// Fills in the receiver's codes, then the content's, then its quantity, one after the other. Only the battle's
/// summary offers the short names; a code left empty is passed over.
std::string GainsFill(std::string text, const GainsCodes& user, const GainsCodes& content, bool shortNames,
                      std::string_view quantityCode = {}, std::string_view quantity = {}) {
    const std::string_view userShort = shortNames ? "%csn" : "";
    const std::string_view contentShort = shortNames ? "%sn" : "";
    // The quantity comes last because its code can be a bare "%", which starts every other code:
    // put first, a quantity of 3 would turn "%cn" into "3cn". In last place, "You found % %n!"
    // with an item named Potion becomes "You found 3 Potion!".
    return Text::Replace(std::move(text), {{"%cn", user.name},
                                           {userShort, user.shortName},
                                           {"%cd", user.description},
                                           {"%ci", user.icon},
                                           {"%n", content.name},
                                           {contentShort, content.shortName},
                                           {"%d", content.description},
                                           {"%i", content.icon},
                                           {quantityCode, quantity}});
}

/// A changed status value's text; the base values are offered where the change can move them. Its numbers go in
/// first, so that "%old" does not take the start of "%oldb".
std::string GainsValueText(const List<std::string>& texts, Ref<Combatant> combatant, const GainsValueCodes& codes,
                           bool shortNames, bool withBase) {
    // A hidden status value gives no line at all; LayoutScreenLootDialogueSettings::CollectGains
    // leaves empty lines out.
    if (codes.hidden) {
        return {};
    }
    const std::string_view oldBase = withBase ? "%oldb" : "";
    const std::string_view newBase = withBase ? "%newb" : "";
    // These numbers must also go in before GainsFill runs, whose "%n" would take the start of
    // "%new" and whose bare "%" would break up "%old". A value named HP that went from 20 to 25
    // turns "%n: %old to %new" into "HP: 20 to 25".
    auto text = Text::Replace(
        GainsCurrent(texts),
        {{oldBase, codes.oldBase}, {newBase, codes.newBase}, {"%old", codes.oldValue}, {"%new", codes.newValue}});
    return GainsFill(std::move(text), GainsOf(combatant), codes.value, shortNames, "%", codes.change);
}

}  // namespace

// The summary of a battle

std::string BattleGainsText::GetTitle() const {
    // With useTitle off the title is empty, even where one is stored.
    return useTitle ? GainsCurrent(title) : std::string();
}

// The four parts are finished lines, already joined by the caller. The codes differ from those of
// the line texts: here %i is all item lines and %n the other status values, not an icon and a
// name.
std::string BattleGainsText::GetGainText(const std::string& money, const std::string& items,
                                         const std::string& experience, const std::string& normalValues) const {
    return Text::Replace(GainsCurrent(gainText),
                         {{"%m", money}, {"%i", items}, {"%e", experience}, {"%n", normalValues}});
}

std::string BattleGainsText::GetItemText(Ref<Combatant> combatant, Ref<IShortcut> item, int quantity) const {
    // Tested before any text is built, so that a hidden item leaves no line in the summary.
    if (ShortcutHelper::IsHidden(item)) {
        return {};
    }
    const GainsCodes content(item.Get());
    // The quantity is passed apart from the item, so the line can tell how many arrived and not
    // how many the entry held; the item only lends its format.
    return GainsFill(GainsCurrent(itemText), GainsOf(combatant), content, /*shortNames=*/true, "%",
                     item->FormatQuantity(quantity));
}

// count is the sum for one currency, and the currency formats it. currencyID must name an existing
// currency, as it is used right away. A count shown as 50 of a currency named Gold gives "You got
// 50 Gold!".
std::string BattleGainsText::GetMoneyText(Ref<Combatant> combatant, int currencyID, int count) const {
    auto currency = Qarn::Currencies()->Get(currencyID);
    const GainsCodes content(currency.Get());
    return GainsFill(GainsCurrent(moneyText), GainsOf(combatant), content, /*shortNames=*/true, "%",
                     currency->FormatQuantity(count));
}

// The two zeros only fill the places of the base values; this text offers %old and %new but no
// base codes.
std::string BattleGainsText::GetExperienceText(Ref<Combatant> combatant, int statusID, int change, int oldValue,
                                               int newValue) const {
    return GainsValueText(experienceText, combatant, GainsValueCodes(statusID, change, oldValue, newValue, 0, 0),
                          /*shortNames=*/true, /*withBase=*/false);
}

// A normal gain moves the base value as well as the current one, so %oldb and %newb are offered
// here, unlike for experience.
std::string BattleGainsText::GetNormalStatusValueText(Ref<Combatant> combatant, int statusID, int change, int oldValue,
                                                      int newValue, int oldBaseValue, int newBaseValue) const {
    const GainsValueCodes codes(statusID, change, oldValue, newValue, oldBaseValue, newBaseValue);
    return GainsValueText(normalSVText, combatant, codes, /*shortNames=*/true, /*withBase=*/true);
}

// What one receiver got

// Older data kept the box's keys on this level.
void CombatantGainsText::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // This class has no guiBoxID of its own, so the key marks such data. The box reads its fields
    // from the same object after the base call, so they win over what that call put into it.
    if (data->Contains<int>("guiBoxID")) {
        box->SetData(data);
    }
}

// Chooses between two templates, and %lvl changes its meaning with the choice: with
// combineLevelUps and a level gained it is the finished level-up text, otherwise the combatant's
// level. Levels are read at the time of the call, so the level-up check must have run before for
// the new level to show.
std::string CombatantGainsText::GetGainText(Ref<Combatant> combatant, const std::string& experience,
                                            const std::string& normalValues, const std::string& levelUp,
                                            bool isLevelUp) const {
    const auto user = GainsOf(combatant);
    std::string text;
    if (combineLevelUps && isLevelUp) {
        text = Text::Replace(GainsCurrent(gainLevelUpText),
                             {{"%cn", user.name}, {"%cd", user.description}, {"%ci", user.icon}, {"%lvl", levelUp}});
    } else {
        // The levels can only be reached through a combatant; without one both codes are filled
        // with nothing.
        const std::string level = combatant ? combatant->Status()->LevelFormatted() : std::string();
        const std::string classLevel = combatant ? combatant->Class()->LevelFormatted() : std::string();
        text = Text::Replace(GainsCurrent(gainText), {{"%cn", user.name},
                                                      {"%cd", user.description},
                                                      {"%ci", user.icon},
                                                      {"%lvl", level},
                                                      {"%clvl", classLevel}});
    }
    // Done once for both templates, so that the gain lines go in the same way with or without a
    // new level.
    return Text::Replace(text, {{"%e", experience}, {"%n", normalValues}});
}

std::string CombatantGainsText::GetExperienceText(Ref<Combatant> combatant, int statusID, int change, int oldValue,
                                                  int newValue) const {
    return GainsValueText(experienceText, combatant, GainsValueCodes(statusID, change, oldValue, newValue, 0, 0),
                          /*shortNames=*/false, /*withBase=*/false);
}

std::string CombatantGainsText::GetNormalStatusValueText(Ref<Combatant> combatant, int statusID, int change,
                                                         int oldValue, int newValue, int oldBaseValue,
                                                         int newBaseValue) const {
    const GainsValueCodes codes(statusID, change, oldValue, newValue, oldBaseValue, newBaseValue);
    return GainsValueText(normalSVText, combatant, codes, /*shortNames=*/false, /*withBase=*/true);
}

// What a new level brought

std::string LevelUpText::GetLevelText(Ref<Combatant> combatant, const std::string& level,
                                      const std::string& statusValues, const std::string& abilities) const {
    // The three parts are expected as finished text, such as the line methods below return. %cn,
    // %cd and %ci are the combatant's, as %l, %s and %a are taken by the parts.
    const auto user = GainsOf(combatant);
    return Text::Replace(GainsCurrent(levelText), {{"%cn", user.name},
                                                   {"%cd", user.description},
                                                   {"%ci", user.icon},
                                                   {"%l", level},
                                                   {"%s", statusValues},
                                                   {"%a", abilities}});
}

// No other content is involved, so the plain codes %n, %d and %i stand for the combatant here.
std::string LevelUpText::GetLevelUpSeparatorText(Ref<Combatant> combatant) const {
    const auto user = GainsOf(combatant);
    return Text::Replace(GainsCurrent(levelUpSeparator),
                         {{"%n", user.name}, {"%d", user.description}, {"%i", user.icon}});
}

// The level takes the format of the combatant's setting, or is a plain number without a combatant.
// For a combatant named Hero and a level shown as 5, "%n reached level %!" gives "Hero reached
// level 5!". The bare "%" is replaced last, or it would break up "%n".
std::string LevelUpText::GetLevelUpText(Ref<Combatant> combatant, int level) const {
    const auto user = GainsOf(combatant);
    const std::string formatted = combatant ? combatant->Setting()->FormatLevel(level) : std::to_string(level);
    return Text::Replace(GainsCurrent(levelUpText),
                         {{"%n", user.name}, {"%d", user.description}, {"%i", user.icon}, {"%", formatted}});
}

// Two contents meet in this line: %n, %d and %i belong to the combatant and the %c codes to the
// class. In GetLevelText, by contrast, %cd and %ci are the combatant's.
std::string LevelUpText::GetClassLevelUpText(Ref<Combatant> combatant, int classID, int level) const {
    const auto user = GainsOf(combatant);
    const GainsCodes classCodes(Qarn::Classes()->Get(classID).Get());
    const std::string formatted = combatant ? combatant->Setting()->FormatClassLevel(level) : std::to_string(level);
    // "%cd" and "%ci" must come before "%c", and "%c" before the bare "%". With a class named
    // Knight, an early "%c" would turn "%cd" into "Knightd".
    return Text::Replace(GainsCurrent(classLevelUpText), {{"%n", user.name},
                                                          {"%d", user.description},
                                                          {"%i", user.icon},
                                                          {"%cd", classCodes.description},
                                                          {"%ci", classCodes.icon},
                                                          {"%c", classCodes.name},
                                                          {"%", formatted}});
}

// %n is the status value here and %cn the combatant. For a value named HP and a change shown as 3,
// "%n +%" gives "HP +3".
std::string LevelUpText::GetStatusValueText(Ref<Combatant> combatant, int statusID, int change, int oldValue,
                                            int newValue, int oldBaseValue, int newBaseValue) const {
    const GainsValueCodes codes(statusID, change, oldValue, newValue, oldBaseValue, newBaseValue);
    return GainsValueText(statusValueText, combatant, codes, /*shortNames=*/false, /*withBase=*/true);
}

namespace {

// Passes no quantity code, so these templates have no use for a bare "%". With an ability named
// Fireball, "%n learned!" gives "Fireball learned!"; the combatant is reached through %cn.
std::string GainsLearnedText(const List<std::string>& texts, Ref<Combatant> combatant, IContentSimple* content) {
    return GainsFill(GainsCurrent(texts), GainsOf(combatant), GainsCodes(content), /*shortNames=*/false);
}

}  // namespace

// A hidden ability gives an empty text, so the caller can tell it apart and leave the line out of
// the %a part.
std::string LevelUpText::GetAbilityText(Ref<Combatant> combatant, Ref<AbilityShortcut> ability) const {
    if (ShortcutHelper::IsHidden(ability)) {
        return {};
    }
    return GainsLearnedText(abilityText, combatant, ability.Get());
}

// Takes the same path as GetAbilityText with a template of its own, so that what the group learns
// can be worded differently. The combatant still fills the %c codes.
std::string LevelUpText::GetGroupAbilityText(Ref<Combatant> combatant, Ref<AbilityShortcut> ability) const {
    if (ShortcutHelper::IsHidden(ability)) {
        return {};
    }
    return GainsLearnedText(groupAbilityText, combatant, ability.Get());
}

// Trees come as an ID and not as a shortcut, so the tree found in the registry is itself the
// content that fills %n, %d and %i.
std::string LevelUpText::GetAbilityTreeText(Ref<Combatant> combatant, int abilityTreeID) const {
    return GainsLearnedText(abilityTreeText, combatant, Qarn::AbilityTrees()->Get(abilityTreeID).Get());
}

}  // namespace QarnFramework
