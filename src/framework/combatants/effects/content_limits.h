#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Some abilities, and whole ability types with their sub-types.
class LimitAbility : public BaseData {
    QARN_DECLARE(LimitAbility);

public:
    List<int> abilityType;
    List<int> ability;

    bool Contains(int abilityID, int typeID);
    bool Contains(int abilityID);
    bool ContainsType(int typeID);
    void UpdateData(Ref<DataObject> data, const std::string& typeKey, const std::string& idKey);
};

/// Some items, and whole item types with their sub-types.
class LimitItem : public BaseData {
    QARN_DECLARE(LimitItem);

public:
    List<int> itemType;
    List<int> item;

    bool Contains(int itemID, int typeID);
    bool Contains(int itemID);
    bool ContainsType(int typeID);
    void UpdateData(Ref<DataObject> data, const std::string& typeKey, const std::string& idKey);
};

}  // namespace QarnFramework
