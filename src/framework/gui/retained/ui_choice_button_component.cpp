#include "framework/gui/retained/ui_choice_button_component.h"

namespace QarnFramework {

QARN_CLASS(UIChoiceButtonComponent, Component) {}

}  // namespace QarnFramework
