#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data_type.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// A node in the tree that sorts AI behaviours and rulesets.
class AIType : public TypeTreeData {
    QARN_DECLARE(AIType);

public:
    bool isSubType = false;
    int parentTypeID = 0;
    int itemTypeID = 0;

    Ref<QarnFramework::ItemType> ItemType();
    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::AIType; }

private:
    Ref<QarnFramework::ItemType> itemType;
};

}  // namespace QarnFramework
