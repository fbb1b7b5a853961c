/*
 * Adds the bonuses of a source to a status sheet. Amounts go on top of what the sheet holds and
 * nothing is reset here, so several sources can be applied one after another.
 * `BonusSettings::GetBonus` applies its custom setting without conditions, then asks its
 * `DifficultyBonus` entries for their named bonuses and applies those that count.
 * `StatusBonusSetting` spreads the amounts over the sheet's status values, percentages, chances,
 * attributes and change modifiers. `GetStatusValueBonus` takes the same route for the flat amounts
 * of a single status value.
 */
#include "framework/combatants/status/bonus_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

// The two amounts are independent: with both set, the flat one goes to the sheet's value and the
// percentage to one of its two percentage lists.
QARN_CLASS(StatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(bonus, bonusPercent, percentMultiply);
    QARN_MEANS(statusID, "The status value this bonus raises or lowers.");
    QARN_MEANS(bonus, "A whole amount added to the status value.");
    QARN_MEANS(bonusPercent, "A percentage the status value is raised by, as `percentMultiply` says.");
    QARN_MEANS(percentMultiply,
               "The status value is multiplied by this bonus's percentage on its own; off, the percentage is added "
               "to the other bonuses' percentages first.");
}

// While `changeType` stays at its default, `ChangeBlock::None`, the entry has no effect, whatever
// its percentage.
QARN_CLASS(StatusChangeModifier, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(bonusPercent, changeType);
    QARN_MEANS(statusID, "The status value whose changes this modifies.");
    QARN_MEANS(bonusPercent, "Percent added to how strongly the changes of `changeType` alter the status value.");
    QARN_MEANS(changeType, "Which changes are modified: the positive ones, the negative ones or all.");
}

// Amounts belong to sub-attributes by position: the first goes to sub-attribute 0, the second to
// sub-attribute 1.
QARN_CLASS(AtkAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
    QARN_STORED(bonus);
    QARN_MEANS(attributeID, "The attack attribute this bonus is for.");
    QARN_MEANS(bonus,
               "One amount for each of the attribute's values, added to it; the list is fitted to their number.");
}

QARN_CLASS(DefAttrBonus, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(bonus);
    QARN_MEANS(attributeID, "The defence attribute this bonus is for.");
    QARN_MEANS(bonus,
               "One amount for each of the attribute's values, added to it; the list is fitted to their number.");
}

QARN_CLASS(StatusBonusSetting, BaseData) {
    // The field name is repeated here as a string, which the compiler does not check, so renaming
    // `attributeID` in the entry classes means changing it here too.
    QARN_STORED_WITH(atkAttrBonus, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrBonus, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED(hitBonus, counterBonus, criticalBonus, blockBonus, escapeBonus, walkBonus, runBonus, sprintBonus,
                itemStealBonus, moneyStealBonus, itemLimitBonus, randomBattleBonus, expFactorBonus, gridMoveRangeBonus,
                statusBonus, statusChangeModifier);
    QARN_MEANS(hitBonus, "Added to the hit chance of the combatant's abilities and items, in percent.");
    QARN_MEANS(counterBonus, "Added to the combatant's chance to counter attack, in percent.");
    QARN_MEANS(criticalBonus, "Added to the critical chance of the combatant's abilities and items, in percent.");
    QARN_MEANS(blockBonus, "Added to the combatant's chance to block an attack, in percent.");
    QARN_MEANS(escapeBonus, "Added to the combatant's chance to escape from battle, in percent.");
    QARN_MEANS(walkBonus, "Added to the combatant's walking speed, within its movement's least and most speed.");
    QARN_MEANS(runBonus, "Added to the combatant's running speed, within its movement's least and most speed.");
    QARN_MEANS(sprintBonus, "Added to the combatant's sprinting speed, within its movement's least and most speed.");
    QARN_MEANS(itemStealBonus, "Added to the combatant's chance to steal an item, in percent.");
    QARN_MEANS(moneyStealBonus, "Added to the combatant's chance to steal money, in percent.");
    QARN_MEANS(itemLimitBonus, "Added to how many items the combatant's inventory can hold, where it has a limit.");
    QARN_MEANS(randomBattleBonus,
               "Added, for each battle member of the player's group, to the chance of a random "
               "battle, in percent.");
    QARN_MEANS(expFactorBonus,
               "Added to the factor the combatant's experience gains are multiplied by; the factor "
               "never falls below 0.");
    QARN_MEANS(gridMoveRangeBonus, "Added to how far the combatant can move on a battle grid in a turn.");
    QARN_MEANS(statusBonus, "Bonuses to status values: a flat amount and a percentage, added or multiplied.");
    QARN_MEANS(statusChangeModifier,
               "Percentages added to how strongly positive, negative or all changes of a status "
               "value affect the combatant.");
    QARN_MEANS(atkAttrBonus, "Bonuses to the combatant's attack attributes, one for each of an attribute's values.");
    QARN_MEANS(defAttrBonus, "Bonuses to the combatant's defence attributes, one for each of an attribute's values.");
}

// Both conditions must hold for the bonus to count. `difficulty` is ignored while `useDifficulty`
// is off, but the requirement is tested either way.
QARN_CLASS(DifficultyBonus, BaseData) {
    QARN_STORED_WITH(bonusID, Id(QarnDataType::StatusBonus));
    QARN_STORED_WITH(difficulty, Id(QarnDataType::Difficulty));
    QARN_STORED(useDifficulty, requirement);
    QARN_MEANS(bonusID, "The status bonus given while the conditions hold.");
    QARN_MEANS(difficulty, "The game difficulty the bonus is given in, with `useDifficulty`.");
    QARN_MEANS(useDifficulty, "The bonus is given only while the game is played in `difficulty`; off, in every one.");
    QARN_MEANS(requirement,
               "What the combatant must meet for the bonus; it is tested each time the bonuses are added up.");
}

QARN_CLASS(StatusBonus, BaseIndexData) {
    QARN_STORED(name, setting);
    QARN_MEANS(name, "Names the bonus in the project's lists; the player never sees it.");
    QARN_MEANS(setting, "The bonuses given, to status values, attributes and chances, wherever this one is named.");
}

// Unlike the entries of `bonuses`, `custom` has no difficulty or requirement of its own. It starts
// out null, so the flag alone does not prove that there is a setting to apply.
QARN_CLASS(BonusSettings, BaseData) {
    QARN_STORED(useCustomBonus, custom, bonuses);
    QARN_MEANS(useCustomBonus, "The bonus `custom` is given as well as `bonuses`.");
    QARN_MEANS(custom, "A bonus written here, given with `useCustomBonus`.");
    QARN_MEANS(bonuses,
               "Named status bonuses, each given while its difficulty and requirement hold; previews test the "
               "requirements on the equipment being previewed.");
}

namespace {

// A list of the right length is left alone; one of another length is replaced by zeros, not
// stretched or cut. With three sub-attributes, {5, 3} becomes {0, 0, 0}, not {5, 3, 0}.
template <class Setting>
void FitBonusLength(List<float>& bonus, Ref<Setting> attribute) {
    const int count = attribute->SubAttributeCount();
    if (bonus.Count() != count) {
        bonus = List<float>::Filled(count, 0.0f);
    }
}

// Adds into the sheet's own lists through a reference, so repeated calls for one attribute pile
// up. An attribute the sheet has no place for is skipped.
void AddAttributeBonus(List<Ref<AttributeChange>>& sheet, int attributeID, const List<float>& bonus) {
    if (!sheet.HasIndex(attributeID)) {
        return;
    }
    auto& values = sheet[attributeID]->bonus;
    // Stops at the shorter list, as the lengths can differ until `CheckBonusLength` has run: {5,
    // 3, 2} on two values adds 5 and 3 and drops the 2.
    for (int index = 0; index < bonus.Count() && index < values.Count(); ++index) {
        values[index] += bonus[index];
    }
}

}  // namespace

// Goes by the attribute chosen now, so it has to run again after `attributeID` changes. If the new
// attribute has as many sub-attributes as the old one, the amounts stay and apply to the new one.
void AtkAttrBonus::CheckBonusLength() {
    FitBonusLength(bonus, Qarn::AttackAttributes()->Get(attributeID));
}

void DefAttrBonus::CheckBonusLength() {
    FitBonusLength(bonus, Qarn::DefenceAttributes()->Get(attributeID));
}

// Adding one setting to a sheet

void StatusBonusSetting::GetStatusBonus(Ref<StatusPreviewInformation> info) {
    for (auto entry : statusBonus) {
        // This check also stands for the two percentage lists below, which are indexed with the
        // same ID unchecked, so they must be at least as long as `statusValue`.
        if (!info->statusValue.HasIndex(entry->statusID)) {
            continue;
        }
        // A plain `+` would be undefined behaviour if the sum left the range of an int.
        info->statusValue[entry->statusID] = SaturatingAdd(info->statusValue[entry->statusID], entry->bonus);
        // Multiplied percentages compound, added ones are summed: 10 and 20 scale the factor by
        // 1.1 * 1.2 = 1.32, or raise the sum by 30. A multiplied -100 makes the factor 0, and no
        // later entry can raise it again.
        if (entry->percentMultiply) {
            info->statusValuePercentMultiply[entry->statusID] *= 1.0f + entry->bonusPercent / 100.0f;
        } else {
            info->statusValuePercentAdd[entry->statusID] += entry->bonusPercent;
        }
    }
    GetChanceBonus(info->chanceBonus->Items());
    GetAttackAttributeBonus(*info->atkAttr);
    GetDefenceAttributeBonus(*info->defAttr);
    GetConsumableChangeModifiers(info->positiveChange->Items(), info->negativeChange->Items());
}

void StatusBonusSetting::GetChanceBonus(List<float>& chance) {
    // The position in this array is the index in the sheet's chance list, so the order is a
    // contract with whoever reads that list: `hitBonus` lands at 0, `gridMoveRangeBonus` at 13.
    // Moving an entry would credit its bonus to another chance.
    const float bonuses[kChanceBonusCount] = {hitBonus,       counterBonus,      criticalBonus,  blockBonus,
                                              escapeBonus,    walkBonus,         runBonus,       sprintBonus,
                                              itemStealBonus, moneyStealBonus,   itemLimitBonus, randomBattleBonus,
                                              expFactorBonus, gridMoveRangeBonus};
    for (int index = 0; index < kChanceBonusCount && index < chance.Count(); ++index) {
        chance[index] += bonuses[index];
    }
}

void StatusBonusSetting::GetAttackAttributeBonus(List<Ref<AttributeChange>>& bonus) {
    // Two entries for the same attribute both count, as the helper adds rather than assigns.
    for (auto entry : atkAttrBonus) {
        AddAttributeBonus(bonus, entry->attributeID, entry->bonus);
    }
}

void StatusBonusSetting::GetDefenceAttributeBonus(List<Ref<AttributeChange>>& bonus) {
    for (auto entry : defAttrBonus) {
        AddAttributeBonus(bonus, entry->attributeID, entry->bonus);
    }
}

void StatusBonusSetting::GetConsumableChangeModifiers(List<float>& positiveChange, List<float>& negativeChange) {
    for (auto entry : statusChangeModifier) {
        // `All` sets both flags, so a single entry of 25 adds 25 to the positive and 25 to the
        // negative list. The lists are range-checked separately, so an ID missing from one still
        // reaches the other.
        const bool positive = entry->changeType == ChangeBlock::Positive || entry->changeType == ChangeBlock::All;
        const bool negative = entry->changeType == ChangeBlock::Negative || entry->changeType == ChangeBlock::All;
        if (positive && positiveChange.HasIndex(entry->statusID)) {
            positiveChange[entry->statusID] += entry->bonusPercent;
        }
        if (negative && negativeChange.HasIndex(entry->statusID)) {
            negativeChange[entry->statusID] += entry->bonusPercent;
        }
    }
}

// Named bonuses under conditions

void DifficultyBonus::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Read after the base class has filled the declared fields, so that a value stored under this
    // key is the one that ends up in `difficulty`.
    data->Get("difficultyID", difficulty);
}

// The difficulty is compared first, so the requirement is not tested at all in the wrong one.
// Callers must expect a null result, which is how a bonus that does not count is reported.
Ref<StatusBonus> DifficultyBonus::GetStatusBonus(Ref<Combatant> combatant) {
    if (useDifficulty && Qarn::Game()->Difficulty() != difficulty) {
        return {};
    }
    if (!requirement->Check(combatant)) {
        return {};
    }
    return Qarn::StatusBonuses()->Get(bonusID);
}

// A source's bonuses

void BonusSettings::GetBonus(Ref<StatusPreviewInformation> info) {
    // Applied before the equipment swap, since nothing in a custom setting depends on what the
    // combatant wears.
    if (useCustomBonus && !custom.IsNull()) {
        custom->GetStatusBonus(info);
    }
    auto combatant = info->combatant;
    // Without a combatant there is nothing to swap, and without previewed equipment the
    // requirements are tested on what is worn now.
    const bool swapEquipment = !combatant.IsNull() && info->equipment.has_value();
    List<Ref<EquipPartSlot>> ownEquipment;
    if (swapEquipment) {
        // Requirements see the equipment that is being previewed.
        ownEquipment = combatant->Equipment()->Parts();
        combatant->Equipment()->SetParts(*info->equipment);
    }
    // The swap has to stay in place for the whole loop, because the requirements are tested inside
    // it. An early return from here would leave the combatant wearing the previewed parts.
    for (auto bonus : bonuses) {
        auto statusBonus = bonus->GetStatusBonus(combatant);
        if (!statusBonus.IsNull()) {
            statusBonus->setting->GetStatusBonus(info);
        }
    }
    if (swapEquipment) {
        combatant->Equipment()->SetParts(ownEquipment);
    }
}

// Adds to the `value` passed in: 10 with a custom +5 and a named +3 comes back as 18. Percentages
// are left out, and requirements are tested on the equipment worn now, as no preview takes part.
void BonusSettings::GetStatusValueBonus(Ref<Combatant> user, int statusValueID, int& value) {
    if (useCustomBonus && !custom.IsNull()) {
        AddFlatBonus(custom, statusValueID, value);
    }
    for (auto bonus : bonuses) {
        auto statusBonus = bonus->GetStatusBonus(user);
        if (!statusBonus.IsNull()) {
            AddFlatBonus(statusBonus->setting, statusValueID, value);
        }
    }
}

void BonusSettings::AddFlatBonus(Ref<StatusBonusSetting> setting, int statusValueID, int& value) {
    for (auto entry : setting->statusBonus) {
        // The loop goes on after a match, so several entries for one status value add up, as they
        // do in `StatusBonusSetting::GetStatusBonus`.
        if (entry->statusID == statusValueID) {
            value = SaturatingAdd(value, entry->bonus);
        }
    }
}

}  // namespace QarnFramework
