#include "framework/combatants/group/group_member_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GroupMemberSelection, BaseData) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(type, index, offset);
}

}  // namespace QarnFramework
