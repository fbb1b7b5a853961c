#include "framework/journal/bestiary/bestiary_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BestiaryChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(uiHidesBox, showOkButton, showCancelButton, useBestiaryInfo, atCombatantObject, childName,
                positionOffset, showPortrait, entryInfo);
    QARN_HOLDS(box, combatant);
}

}  // namespace QarnFramework
