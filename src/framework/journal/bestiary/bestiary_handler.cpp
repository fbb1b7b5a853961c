#include "framework/journal/bestiary/bestiary_handler.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BestiaryLearnSetting, BaseData) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED_WITH(classID, Id(QarnDataType::Class));
    QARN_STORED(level, classLevel);
}

QARN_CLASS(BestiaryHandler, JournalHandler) {
    QARN_HOLDS(settings, information);
}

}  // namespace QarnFramework
