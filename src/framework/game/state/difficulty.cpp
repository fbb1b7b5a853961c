/*
 * Holds the levels of difficulty, with their speeds and their multipliers per faction, and the
 * check that compares the game's current level with others. A faction's multipliers are looked up
 * by its ID, while a check works on the levels' places in their list. The check also takes over
 * data stored under older keys when it is loaded.
 */
#include "framework/game/state/difficulty.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(DifficultyFaction, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED_WITH(statusMultiplier, Per(QarnDataType::StatusValue, 1));
    QARN_STORED_WITH(atkAttrMultiplier, Per(QarnDataType::AttackAttributes, 1));
    QARN_STORED_WITH(defAttrMultiplier, Per(QarnDataType::DefenceAttributes, 1));
    QARN_MEANS(factionID, "The faction whose combatants these multipliers scale while this difficulty is played.");
    QARN_MEANS(statusMultiplier,
               "One factor for each status value: a combatant of the faction starts with its normal values times "
               "it, and the rewards of that value for beating one are scaled by it too.");
    QARN_MEANS(atkAttrMultiplier,
               "One factor for each attack attribute, by which the attribute's values of the faction's combatants "
               "are scaled as they are made.");
    QARN_MEANS(defAttrMultiplier,
               "One factor for each defence attribute, by which the attribute's values of the faction's combatants "
               "are scaled as they are made.");
}

QARN_CLASS(DifficultyCheck, BaseData) {
    QARN_STORED_WITH(difficulty, Id(QarnDataType::Difficulty));
    QARN_STORED_WITH(difficulty2, Id(QarnDataType::Difficulty));
    QARN_STORED(type);
    QARN_MEANS(difficulty,
               "The difficulty the game's is compared with, by its place in the difficulties' list; the lower end with "
               "a range `type`.");
    QARN_MEANS(difficulty2, "With a range `type`, the difficulty at the upper end.");
    QARN_MEANS(type, "How the game's difficulty is compared: equal, less, greater, within the range and so on.");
}

QARN_CLASS(Difficulty, BaseLanguageData) {
    QARN_STORED(timeFactor, movementFactor, battleFactor, animationFactor, faction);
    QARN_MEANS(timeFactor, "How fast the game's time runs while this difficulty is played: 1 as is, 2 twice as fast.");
    QARN_MEANS(movementFactor,
               "How fast movement time runs, which moving combatants and random battle areas count in.");
    QARN_MEANS(battleFactor, "How fast battle time runs.");
    QARN_MEANS(animationFactor, "How fast combatants' animations play.");
    QARN_MEANS(faction,
               "Multipliers for the combatants of some factions; a faction not listed keeps its values as they are.");
}

// Starts each list with a factor of 1 for every registered value, so that a new entry changes
// nothing until it is edited: three status values give 1, 1, 1. The counts are read as the entry
// is made.
DifficultyFaction::DifficultyFaction()
    : statusMultiplier(List<float>::Filled(Qarn::Count(QarnDataType::StatusValue), 1.0f)),
      atkAttrMultiplier(List<float>::Filled(Qarn::Count(QarnDataType::AttackAttributes), 1.0f)),
      defAttrMultiplier(List<float>::Filled(Qarn::Count(QarnDataType::DefenceAttributes), 1.0f)) {}

Ref<DifficultyFaction> Difficulty::GetMultipliers(int factionID) {
    // A faction without an entry is a normal case and not an error, so callers must test the
    // result before reading factors from it.
    return faction.Find([factionID](Ref<DifficultyFaction> entry) { return entry->factionID == factionID; });
}

std::string Difficulty::GetIconTextCode() {
    // The real ID follows the word directly: 2 gives "#difficulty.icon2#".
    return "#difficulty.icon" + std::to_string(RealID()) + "#";
}

// The base reads the current keys first and the upgrade then writes over them; the other way
// round, the base's reading could undo the upgraded values.
void DifficultyCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeOlderCheck(data);
}

// Older data numbered its checks, and named the difficulties "id" and "id2".
void DifficultyCheck::UpgradeOlderCheck(Ref<DataObject> data) {
    // The two older forms are tested apart, so data that has only one of them is still taken over,
    // and a `type` read by the base stays when there is no "check".
    if (data->Contains<int>("check")) {
        ValueCheck::UpgradeOldType(data, "check", type);
    }
    // The presence of "id" decides for both fields: with it, a missing "id2" gives 0; without it,
    // an "id2" is not looked at.
    if (auto id = data->Find<int>("id")) {
        difficulty = *id;
        difficulty2 = data->GetOr("id2", 0);
    }
}

bool DifficultyCheck::Check() {
    // Compares places in the list, not strengths, so reordering the difficulties changes what a
    // stored check means. With an inclusive range from 1 to 3, the check holds while the game is
    // played at 2.
    return ValueHelper::CheckValue(Qarn::Game()->Difficulty(), difficulty, difficulty2, type);
}

std::string DifficultyCheck::ToString() {
    auto difficulties = Qarn::Difficulties();
    std::string text = EnumName(type) + " " + difficulties->GetName(difficulty);
    // The second difficulty has a meaning only for the range types, so it is left out for the
    // others. An inclusive range reads like "RangeInclusive Easy ~ Hard".
    if (type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive) {
        text += " ~ " + difficulties->GetName(difficulty2);
    }
    return text;
}

}  // namespace QarnFramework
