#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A comparison of a number with one or two operands that are resolved when it is made.
class ValueCheck : public BaseData {
    QARN_DECLARE(ValueCheck);

public:
    ValueCheckType type = ValueCheckType::IsEqual;
    Ref<FloatValue> value = MakeDefault();
    Ref<FloatValue> value2;  ///< The upper end of a range; counts as 0 when absent.

    ValueCheck() = default;
    explicit ValueCheck(float fixedValue);

    bool Check(int checkValue, Ref<Combatant> combatant);
    bool Check(float checkValue, Ref<Combatant> combatant);
    bool Check(int checkValue, Ref<Combatant> user, Ref<Combatant> target);
    bool Check(float checkValue, Ref<Combatant> user, Ref<Combatant> target);
    bool CheckOffset(int checkValue, int offset, Ref<Combatant> user, Ref<Combatant> target);
    bool CheckOffset(float checkValue, float offset, Ref<Combatant> user, Ref<Combatant> target);
    std::string GetInfoText();

    // Reading the checks of older projects, whose owners name the keys.
    static void UpgradeOldType(Ref<DataObject> data, const std::string& typeName, ValueCheckType& type);
    static void UpgradeOldTypeVariable(Ref<DataObject> data, const std::string& typeName, ValueCheckType& type);
    void UpgradeInt(Ref<DataObject> data, const std::string& typeName, const std::string& valueName);
    void UpgradeFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName);
    void UpgradeFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                      const std::string& value2Name);
    void UpgradeFloatValue(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                           const std::string& value2Name);
};

}  // namespace QarnFramework
