/*
 * Rolls a random amount and adds it to a status value or to one attack or defence sub-attribute,
 * in lists that the caller owns. `GetBonus` changes the list in place and returns true only if a
 * roll was added. The two attribute bonuses share one helper and differ just in the selection they
 * read and the function that builds a missing array. Loading runs the plain field loading first
 * and then lets two older keys replace the selection.
 */
#include "framework/combatants/status/random_bonuses.h"

#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/random_values.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

namespace {

/// The roll keys that the three random bonuses share.
template <class Self>
void DescribeRollMeanings(Foundation::ClassBuilder& builder) {
    QARN_MEANS(bonus, "The range the bonus is rolled from, and its rounding.");
    QARN_MEANS(useChance, "The bonus is given only when a roll against `chance` succeeds; off, always.");
    QARN_MEANS(chance, "The chance in percent that the bonus is given, with `useChance`.");
}

}  // namespace

QARN_CLASS(RandomStatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(setIn, bonus, useChance, chance);
    QARN_MEANS(statusID, "The status value the rolled bonus is added to.");
    QARN_MEANS(setIn, "Whether the roll is added as it is, or as a percentage of the status value so far.");
    DescribeRollMeanings<Self>(builder);
}

QARN_CLASS(RandomAttackAttributeBonus, BaseData) {
    QARN_STORED(attackAttribute, bonus, useChance, chance);
    QARN_MEANS(attackAttribute, "The attack attribute and which of its values the rolled bonus is added to.");
    DescribeRollMeanings<Self>(builder);
}

QARN_CLASS(RandomDefenceAttributeBonus, BaseData) {
    QARN_STORED(defenceAttribute, bonus, useChance, chance);
    QARN_MEANS(defenceAttribute, "The defence attribute and which of its values the rolled bonus is added to.");
    DescribeRollMeanings<Self>(builder);
}

namespace {

// The rounding is applied to the drawn number itself, before any percentage is worked out from it.
float Roll(Ref<RandomFloat> bonus) {
    return ValueHelper::GetRounded(bonus->GetValue(), bonus->rounding);
}

// With `useChance` off the random check is skipped altogether, so `chance` has no effect then.
bool ChanceHolds(bool useChance, float chance) {
    return !useChance || Qarn::GameSettings()->CheckRandom(chance);
}

/// Adds one roll to the named sub-attribute; an array that is missing is made for every attribute first.
bool AddAttributeRoll(List<Ref<AttributeChange>>& attr, List<Ref<AttributeChange>> (*create)(), int index, int subIndex,
                      bool useChance, float chance, Ref<RandomFloat> bonus) {
    // The array is built before the chance is tested, so a call that returns false can still leave
    // a filled list behind.
    if (attr.IsEmpty()) {
        attr = create();
    }
    // Both indices are checked before the random check, so a selection that doesn't exist ends the
    // call without a roll.
    if (!attr.HasIndex(index) || !attr[index]->bonus.HasIndex(subIndex)) {
        return false;
    }
    if (!ChanceHolds(useChance, chance)) {
        return false;
    }
    attr[index]->bonus[subIndex] += Roll(bonus);
    return true;
}

/// Older projects named the sub-attribute by two plain numbers.
template <class Selection>
void UpgradeSelection(Ref<DataObject> data, Ref<Selection>& selection) {
    // A key that is absent differs from one that holds 0: either key alone is enough to replace
    // the selection, and the other then counts as 0. With neither, the selection already loaded
    // stays.
    auto attributeID = data->Find<int>("attributeID");
    auto subID = data->Find<int>("subID");
    if (attributeID || subID) {
        selection = Make<Selection>(attributeID.value_or(0), subID.value_or(0));
    }
}

}  // namespace

bool RandomStatusValueBonus::GetBonus(List<int>& sv) {
    if (!sv.HasIndex(statusID) || !ChanceHolds(useChance, chance)) {
        return false;
    }
    const float rolled = Roll(bonus);
    // A percentage is taken of the value as it stands now, earlier bonuses included: a roll of 50
    // on a value of 200 adds 100 and gives 300.
    const int added =
        setIn == ValueSetter::Value ? ToInt(rolled) : ToInt(rolled / 100.0f * static_cast<float>(sv[statusID]));
    // A sum beyond the range of int stops at the limit instead of wrapping round.
    sv[statusID] = SaturatingAdd(sv[statusID], added);
    return true;
}

void RandomAttackAttributeBonus::SetData(Ref<DataObject> data) {
    // The base loading must come first, since it fills the selection that the older keys may then
    // replace.
    BaseData::SetData(data);
    UpgradeSelection(data, attackAttribute);
}

bool RandomAttackAttributeBonus::GetBonus(List<Ref<AttributeChange>>& attr) {
    return AddAttributeRoll(attr, &AttributeChange::CreateAttackAttribute, attackAttribute->index,
                            attackAttribute->subIndex, useChance, chance, bonus);
}

void RandomDefenceAttributeBonus::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeSelection(data, defenceAttribute);
}

bool RandomDefenceAttributeBonus::GetBonus(List<Ref<AttributeChange>>& attr) {
    return AddAttributeRoll(attr, &AttributeChange::CreateDefenceAttribute, defenceAttribute->index,
                            defenceAttribute->subIndex, useChance, chance, bonus);
}

}  // namespace QarnFramework
