/*
 * Tells whether an ability or item falls under a limit, because its id is listed singly or because
 * its type, or a type above it, is listed. The checks that take both ids try the types first and
 * then the single ids, so a match in either list is enough and two empty lists take in nothing.
 * Both classes share one helper for the type tree and differ there in the kind of data they look
 * up.
 */
#include "framework/combatants/effects/content_limits.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(LimitAbility, BaseData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(ability, Id(QarnDataType::Ability));
    QARN_MEANS(abilityType,
               "Ability types whose abilities the limit takes in, with the types below them; the key that holds the "
               "limit says what is done to them.");
    QARN_MEANS(ability, "Single abilities the limit takes in as well, whatever their type.");
}

QARN_CLASS(LimitItem, BaseData) {
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(item, Id(QarnDataType::Item));
    QARN_MEANS(itemType,
               "Item types whose items the limit takes in, with the types below them; the key that holds the limit "
               "says what is done to them.");
    QARN_MEANS(item, "Single items the limit takes in as well, whatever their type.");
}

namespace {

/// Whether a type is listed, itself or through one of the types above it.
bool ListsTypeOrParent(const List<int>& types, QarnDataType kind, int typeID) {
    // With nothing listed the answer is known, so the type's data is not looked up.
    if (types.IsEmpty()) {
        return false;
    }
    auto type = As<TypeTreeData>(Qarn::Get(kind, typeID));
    for (int listed : types) {
        // The type's own id matches even when no data was found for it; a match through a parent
        // needs the data. With 3 listed and typeID 7, the answer is true if type 7 counts as a
        // sub-type of 3.
        if (listed == typeID || (type && type->IsSubTypeOf(listed))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool LimitAbility::Contains(int abilityID, int typeID) {
    return ContainsType(typeID) || Contains(abilityID);
}

bool LimitAbility::Contains(int abilityID) {
    return ability.Contains(abilityID);
}

bool LimitAbility::ContainsType(int typeID) {
    return ListsTypeOrParent(abilityType, QarnDataType::AbilityType, typeID);
}

// The caller names the keys, so one record can hold several limits under different keys.
void LimitAbility::UpdateData(Ref<DataObject> data, const std::string& typeKey, const std::string& idKey) {
    data->Get(typeKey, abilityType);
    data->Get(idKey, ability);
}

bool LimitItem::Contains(int itemID, int typeID) {
    return ContainsType(typeID) || Contains(itemID);
}

bool LimitItem::Contains(int itemID) {
    return item.Contains(itemID);
}

bool LimitItem::ContainsType(int typeID) {
    return ListsTypeOrParent(itemType, QarnDataType::ItemType, typeID);
}

void LimitItem::UpdateData(Ref<DataObject> data, const std::string& typeKey, const std::string& idKey) {
    data->Get(typeKey, itemType);
    data->Get(idKey, item);
}

}  // namespace QarnFramework
