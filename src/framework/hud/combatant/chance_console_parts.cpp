#include "framework/hud/combatant/chance_console_parts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ChanceHUD, BaseData) {
    QARN_STORED(useBar, showNoChanceBar, bar, text, lineSpacing, alignment, vAlignment, textFormat);
}

QARN_CLASS(CombatantConsoletHUD, BaseData) {
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED(consoleInvert, allConsoleTypes, lineSpacing, alignment, vAlignment, textFormat);
}

}  // namespace QarnFramework
