#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

/// A kind of combatant, by which the bestiary and the menus group them.
class CombatantType : public TypeTreeData {
    QARN_DECLARE(CombatantType);

public:
    bool isSubType = false;
    int parentTypeID = 0;
    int itemTypeID = 0;

    using TypeTreeData::TypeTreeData;

    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }

protected:
    QarnDataType TreeKind() override { return QarnDataType::CombatantType; }
};

}  // namespace QarnFramework
