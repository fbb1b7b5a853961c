#include "framework/menu/dialogues/exit_choice.h"

namespace QarnFramework {

QARN_CLASS(ExitChoice, BaseQuestionChoice) {
    QARN_STORED(quitApplication);
    QARN_HOLDS(backOption, starter, notifyClosed);
}

}  // namespace QarnFramework
