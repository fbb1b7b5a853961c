#include "framework/gui/messages/console_texts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseConsoleText, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(enabled);
}

QARN_CLASS(ConsoleTextActionPreview, BaseConsoleText) {
    QARN_STORED(usePerCombatant);
}

QARN_CLASS(ConsoleTextActionSimple, BaseConsoleText) {}

QARN_CLASS(ConsoleTextActionSingle, BaseConsoleText) {}

QARN_CLASS(ConsoleTextLearning, BaseConsoleText) {}

QARN_CLASS(ConsoleTextCrafting, BaseConsoleText) {}

QARN_CLASS(ConsoleTextStatusValue, BaseConsoleText) {}

QARN_CLASS(ConsoleTextStatusEffect, BaseConsoleText) {}

QARN_CLASS(ConsoleTextLevelUp, BaseConsoleText) {}

QARN_CLASS(ConsoleTextInventory, BaseConsoleText) {}

QARN_CLASS(ConsoleTextAI, BaseConsoleText) {}

QARN_CLASS(ConsoleTextResearchItem, BaseConsoleText) {}

QARN_CLASS(ConsoleTextCombatant, BaseConsoleText) {}

}  // namespace QarnFramework
