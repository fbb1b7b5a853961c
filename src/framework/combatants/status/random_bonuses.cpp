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

QARN_CLASS(RandomStatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(setIn, bonus, useChance, chance);
}

QARN_CLASS(RandomAttackAttributeBonus, BaseData) {
    QARN_STORED(attackAttribute, bonus, useChance, chance);
}

QARN_CLASS(RandomDefenceAttributeBonus, BaseData) {
    QARN_STORED(defenceAttribute, bonus, useChance, chance);
}

namespace {

float Roll(Ref<RandomFloat> bonus) {
    return ValueHelper::GetRounded(bonus->GetValue(), bonus->rounding);
}

bool ChanceHolds(bool useChance, float chance) {
    return !useChance || Qarn::GameSettings()->CheckRandom(chance);
}

/// Adds one roll to the named sub-attribute; an array that is missing is made for every attribute first.
bool AddAttributeRoll(List<Ref<AttributeChange>>& attr, List<Ref<AttributeChange>> (*create)(), int index, int subIndex,
                      bool useChance, float chance, Ref<RandomFloat> bonus) {
    if (attr.IsEmpty()) {
        attr = create();
    }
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
    const int added =
        setIn == ValueSetter::Value ? ToInt(rolled) : ToInt(rolled / 100.0f * static_cast<float>(sv[statusID]));
    sv[statusID] = SaturatingAdd(sv[statusID], added);
    return true;
}

void RandomAttackAttributeBonus::SetData(Ref<DataObject> data) {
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
