#include "framework/gui/choices/custom_choice_call.h"

namespace QarnFramework {

QARN_CLASS(CustomChoiceCall, BaseData) {
    QARN_STORED(button, usePortrait, portrait, keepOpen, usePlugin, callPlugin, name, isStatic, method, findObject);
}

}  // namespace QarnFramework
