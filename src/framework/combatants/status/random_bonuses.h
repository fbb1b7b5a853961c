#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A random bonus on a status value. Like its kin, it adds one roll and tells whether it did.
class RandomStatusValueBonus : public BaseData {
    QARN_DECLARE(RandomStatusValueBonus);

public:
    int statusID = 0;
    ValueSetter setIn = ValueSetter::Value;
    Ref<RandomFloat> bonus = MakeDefault();
    bool useChance = false;
    float chance = 100.0f;

    bool GetBonus(List<int>& sv);
};

/// A random bonus on an attack sub-attribute.
class RandomAttackAttributeBonus : public BaseData {
    QARN_DECLARE(RandomAttackAttributeBonus);

public:
    Ref<AttackAttributeSelection> attackAttribute = MakeDefault();
    Ref<RandomFloat> bonus = MakeDefault();
    bool useChance = false;
    float chance = 100.0f;

    void SetData(Ref<DataObject> data) override;
    bool GetBonus(List<Ref<AttributeChange>>& attr);
};

/// A random bonus on a defence sub-attribute.
class RandomDefenceAttributeBonus : public BaseData {
    QARN_DECLARE(RandomDefenceAttributeBonus);

public:
    Ref<DefenceAttributeSelection> defenceAttribute = MakeDefault();
    Ref<RandomFloat> bonus = MakeDefault();
    bool useChance = false;
    float chance = 100.0f;

    void SetData(Ref<DataObject> data) override;
    bool GetBonus(List<Ref<AttributeChange>>& attr);
};

}  // namespace QarnFramework
