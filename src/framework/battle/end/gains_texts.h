/*
 * Declares three sets of text templates for battle gains, each with methods that fill the % codes
 * of the current language's template. Apart from loading, the methods only read the templates, so
 * one object can serve any number of texts. A caller builds the single lines first and passes them
 * on, joined, to GetGainText or GetLevelText. A code can mean different things from one template
 * to the next, so look at the matching method before changing a default.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The summary of a battle's gains.
class BattleGainsText : public BaseData {
    QARN_DECLARE(BattleGainsText);

public:
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    // The codes take blocks of finished lines here: %n is the block of other status values, while
    // in the line templates below it is a name.
    List<std::string> gainText = PerLanguage("Victory gains:\n%m\n%i\n%e\n%n");
    List<std::string> moneyText = PerLanguage("You got % %n!");
    List<std::string> itemText = PerLanguage("You found % %n!");
    // %cn is the combatant, the bare % the change and %n the status value.
    List<std::string> experienceText = PerLanguage("%cn received % %n!");
    List<std::string> normalSVText = PerLanguage("%cn received % %n!");

    std::string GetTitle() const;
    std::string GetGainText(const std::string& money, const std::string& items, const std::string& experience,
                            const std::string& normalValues) const;
    std::string GetItemText(Ref<Combatant> combatant, Ref<IShortcut> item, int quantity) const;
    std::string GetMoneyText(Ref<Combatant> combatant, int currencyID, int count) const;
    std::string GetExperienceText(Ref<Combatant> combatant, int statusID, int change, int oldValue, int newValue) const;
    std::string GetNormalStatusValueText(Ref<Combatant> combatant, int statusID, int change, int oldValue, int newValue,
                                         int oldBaseValue, int newBaseValue) const;
};

/// What one combatant gained.
class CombatantGainsText : public BaseData {
    QARN_DECLARE(CombatantGainsText);

public:
    bool combineLevelUps = false;
    // Exists from the start, so that SetData can hand it data directly.
    Ref<CombatantBoxSettings> box = MakeDefault();
    List<std::string> gainText = PerLanguage("%cn:\n%e\n%n");
    // Replaces gainText only with combineLevelUps and a level gained; %lvl is then the whole
    // level-up text.
    List<std::string> gainLevelUpText = PerLanguage("%cn:\n%e\n%n\n\n%lvl");
    List<std::string> experienceText = PerLanguage("Received % %n!");
    List<std::string> normalSVText = PerLanguage("Received % %n!");

    // Also accepts data that keeps the box's keys beside the texts.
    void SetData(Ref<DataObject> data) override;
    std::string GetGainText(Ref<Combatant> combatant, const std::string& experience, const std::string& normalValues,
                            const std::string& levelUp, bool isLevelUp) const;
    std::string GetExperienceText(Ref<Combatant> combatant, int statusID, int change, int oldValue, int newValue) const;
    std::string GetNormalStatusValueText(Ref<Combatant> combatant, int statusID, int change, int oldValue, int newValue,
                                         int oldBaseValue, int newBaseValue) const;
};

/// What a new level brought.
class LevelUpText : public BaseData {
    QARN_DECLARE(LevelUpText);

public:
    // Joins several levels of one combatant. CombatantGainsText::combineLevelUps is a separate
    // switch, which joins the level-up text to the gains.
    bool combineLevelUps = false;
    List<std::string> levelUpSeparator = PerLanguage("");
    List<std::string> levelText = PerLanguage("%l\n%s\n%a");
    // In the two level lines %n is the combatant; in the lines below them it is the status value,
    // ability or tree.
    List<std::string> levelUpText = PerLanguage("%n reached level %!");
    List<std::string> classLevelUpText = PerLanguage("%n reached class level %!");
    List<std::string> statusValueText = PerLanguage("%n +%");
    List<std::string> abilityText = PerLanguage("%n learned!");
    List<std::string> groupAbilityText = PerLanguage("%n learned!");
    List<std::string> abilityTreeText = PerLanguage("%n learned!");

    std::string GetLevelText(Ref<Combatant> combatant, const std::string& level, const std::string& statusValues,
                             const std::string& abilities) const;
    std::string GetLevelUpSeparatorText(Ref<Combatant> combatant) const;
    std::string GetLevelUpText(Ref<Combatant> combatant, int level) const;
    std::string GetClassLevelUpText(Ref<Combatant> combatant, int classID, int level) const;
    std::string GetStatusValueText(Ref<Combatant> combatant, int statusID, int change, int oldValue, int newValue,
                                   int oldBaseValue, int newBaseValue) const;
    std::string GetAbilityText(Ref<Combatant> combatant, Ref<AbilityShortcut> ability) const;
    std::string GetGroupAbilityText(Ref<Combatant> combatant, Ref<AbilityShortcut> ability) const;
    std::string GetAbilityTreeText(Ref<Combatant> combatant, int abilityTreeID) const;
};

}  // namespace QarnFramework
