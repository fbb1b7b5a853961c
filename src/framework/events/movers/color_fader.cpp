#include "framework/events/movers/color_fader.h"

namespace QarnFramework {

QARN_CLASS(ColorFader, Component) {
    QARN_STORED(inPause);
    QARN_HOLDS(linkedTime);
}

QARN_CLASS(EventFader, ColorFader) {}

QARN_CLASS(TargetBlinker, ColorFader) {}

QARN_CLASS(NoFlashComponent, Component) {}

}  // namespace QarnFramework
