#include "framework/gui/boxes/gui_box_fade.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxFade, BaseData) {
    QARN_STORED(audioClip, channel, audioVolume, useFade, fadeDelay, fade, useMove, moveRelative, moveDelay,
                useMoveCurve, moveCurveX, moveCurveY, moveTime, movePosition, moveInterpolation, useScale, scaleAnchor,
                scaleDelay, useScaleCurve, scaleCurveX, scaleCurveY, scaleTime, scale, scaleInterpolation);
}

}  // namespace QarnFramework
