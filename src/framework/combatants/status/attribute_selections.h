#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Names one attack sub-attribute.
class AttackAttributeSelection : public BaseData {
    QARN_DECLARE(AttackAttributeSelection);

public:
    int index = 0;
    int subIndex = 0;

    AttackAttributeSelection() = default;
    AttackAttributeSelection(int index, int subIndex) : index(index), subIndex(subIndex) {}

    Ref<AttackSubAttribute> GetSubAttribute();
    static List<Ref<AttackAttributeSelection>> UpgradeData(Ref<DataObject> data, const std::string& fieldName);
};

/// Names one defence sub-attribute.
class DefenceAttributeSelection : public BaseData {
    QARN_DECLARE(DefenceAttributeSelection);

public:
    int index = 0;
    int subIndex = 0;

    DefenceAttributeSelection() = default;
    DefenceAttributeSelection(int index, int subIndex) : index(index), subIndex(subIndex) {}

    Ref<DefenceSubAttribute> GetSubAttribute();
    static List<Ref<DefenceAttributeSelection>> UpgradeData(Ref<DataObject> data, const std::string& fieldName);
};

/// The values of one attack attribute that a class or a combatant starts with.
class AtkAttrStartValue : public BaseData {
    QARN_DECLARE(AtkAttrStartValue);

public:
    int attributeID = 0;
    List<float> startValue;

    void CheckLength();
};

/// The values of one defence attribute that a class or a combatant starts with.
class DefAttrStartValue : public BaseData {
    QARN_DECLARE(DefAttrStartValue);

public:
    int attributeID = 0;
    List<float> startValue;

    void CheckLength();
};

}  // namespace QarnFramework
