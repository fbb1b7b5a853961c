#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

/// A node in the tree by which menus sort inventory content.
class ItemType : public TypeTreeData {
    QARN_DECLARE(ItemType);

public:
    bool isSubType = false;
    int parentTypeID = 0;
    int damageTypeID = 0;

    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::ItemType; }
};

/// A node in the tree of recipe types.
class CraftingType : public TypeTreeData {
    QARN_DECLARE(CraftingType);

public:
    bool isSubType = false;
    int parentTypeID = 0;
    int itemTypeID = 0;

    Ref<QarnFramework::ItemType> ItemType();
    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::CraftingType; }

private:
    Ref<QarnFramework::ItemType> itemType;
};

}  // namespace QarnFramework
