#include "framework/combatants/group/group_member_selection.h"

namespace QarnFramework {

QARN_CLASS(GroupMemberSelection, BaseData) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
}

}  // namespace QarnFramework
