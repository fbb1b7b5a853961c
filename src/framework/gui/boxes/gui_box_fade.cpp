/*
 * Holds the settings for how a box opens or closes: a sound, a fade, a move and a scaling. The
 * class registers its stored fields with their descriptions, takes them in through SetData and
 * plays the sound in PlayAudioClip; the fade, move and scaling are only described here, not
 * carried out.
 */
#include "framework/gui/boxes/gui_box_fade.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

// Fade, move and scaling each have their own switch and delay, so they can be combined freely. One
// set of values describes either direction: a `scale` of 0.5 is the start for an opening box and
// the end for a closing one.
QARN_CLASS(GUIBoxFade, BaseData) {
    QARN_STORED(audioClip, channel, audioVolume, useFade, fadeDelay, fade, useMove, moveRelative, moveDelay,
                useMoveCurve, moveCurveX, moveCurveY, moveTime, movePosition, moveInterpolation, useScale, scaleAnchor,
                scaleDelay, useScaleCurve, scaleCurveX, scaleCurveY, scaleTime, scale, scaleInterpolation);
    QARN_MEANS(audioClip, "A sound played as the box starts opening or closing.");
    QARN_MEANS(channel, "The sound channel of `audioClip`.");
    QARN_MEANS(audioVolume, "The volume of `audioClip`, 0 to 1.");
    QARN_MEANS(useFade, "The box fades in or out by `fade`.");
    QARN_MEANS(fadeDelay, "Seconds before the fade starts, with `useFade`.");
    QARN_MEANS(fade, "The colours, opacity, time and easing of the fade, with `useFade`.");
    QARN_MEANS(useMove, "The box moves in from `movePosition` as it opens, or out to it as it closes.");
    // With `movePosition` at x -200, a relative move is offset by -200 from the box's own x, while
    // an absolute one uses x -200 on the screen.
    QARN_MEANS(moveRelative,
               "`movePosition` is counted from the box's own position; off, it is a place on the screen.");
    QARN_MEANS(moveDelay, "Seconds before the move starts, with `useMove`.");
    QARN_MEANS(
        useMoveCurve,
        "The move follows `moveCurveX` and `moveCurveY` over time, instead of `moveTime` and `moveInterpolation`.");
    QARN_MEANS(moveCurveX, "The box's horizontal position over time, with `useMoveCurve`.");
    QARN_MEANS(moveCurveY, "The box's vertical position over time, with `useMoveCurve`.");
    QARN_MEANS(moveTime, "Seconds the move takes, without `useMoveCurve`.");
    QARN_MEANS(movePosition, "Where an opening box comes from, or a closing one goes, with `useMove`.");
    QARN_MEANS(moveInterpolation, "The easing of the move, without `useMoveCurve`.");
    QARN_MEANS(useScale, "The box grows from `scale` as it opens, or shrinks to it as it closes.");
    QARN_MEANS(scaleAnchor, "The point of the box that stays in place while it scales.");
    QARN_MEANS(scaleDelay, "Seconds before the scaling starts, with `useScale`.");
    QARN_MEANS(useScaleCurve,
               "The scaling follows `scaleCurveX` and `scaleCurveY` over time, instead of `scaleTime` and "
               "`scaleInterpolation`.");
    QARN_MEANS(scaleCurveX, "The box's horizontal scale over time, with `useScaleCurve`.");
    QARN_MEANS(scaleCurveY, "The box's vertical scale over time, with `useScaleCurve`.");
    QARN_MEANS(scaleTime, "Seconds the scaling takes, without `useScaleCurve`.");
    QARN_MEANS(scale, "The scale an opening box starts from, or a closing one ends at, with `useScale`.");
    QARN_MEANS(scaleInterpolation, "The easing of the scaling, without `useScaleCurve`.");
}

// The base class takes the data first and the clip's Upgrade follows with the same data; in the
// other order, the base call could overwrite what Upgrade had set.
void GUIBoxFade::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    audioClip->Upgrade(data, "audioClip");
}

// Does nothing when there is no audio handler or no clip, so a fade without a sound needs no check
// by the caller. The volume is passed on as stored, without being clamped to the 0 to 1 of its
// description.
void GUIBoxFade::PlayAudioClip() {
    auto audio = Qarn::Audio();
    if (!audio) {
        return;
    }
    if (auto clip = audioClip->Get()) {
        audio->GetSoundChannel(channel)->PlayOneShot(clip, audioVolume);
    }
}

}  // namespace QarnFramework
