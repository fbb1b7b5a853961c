/*
 * Gives the five marker bases their class definitions, with empty bodies; a class name stored for
 * a CoreAIStep, for example, is looked up in QarnFramework::AI::Steps, the namespace that its
 * marker stands in here.
 */
#include "framework/core/records/markers.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CoreEventStep, BaseNode) {}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(CoreFormulaStep, BaseNode) {}

}  // namespace QarnFramework::Formulas::Steps

namespace QarnFramework::AI::Steps {

QARN_CLASS(CoreAIStep, BaseNode) {}

}  // namespace QarnFramework::AI::Steps

namespace QarnFramework::Menu::Parts {

QARN_CLASS(CoreMenuPart, BaseData) {}

}  // namespace QarnFramework::Menu::Parts

namespace QarnFramework {

QARN_CLASS(CoreHUDElement, BaseData) {}

}  // namespace QarnFramework
