/*
 * Holds the settings of a place that combatants may visit and keeps the place known to the scene
 * handler from its first frame until it is destroyed. The settings are written to a data file
 * object before storing and read back from it after loading. Those who choose points match tags
 * with the settings, and ask the point for a record that makes a visitor wait before it returns.
 */
#include "framework/battle/move_ai/point_of_interest.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/stored_file_meaning.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(PointOfInterestSettings, BaseData) {
    QARN_STORED(detectionTag, gameEvent, waitForEvent, visitOnce, revisitAfter, stopRange, ownMoveSpeed, moveSpeed);
    QARN_MEANS(detectionTag,
               "The tag a move AI's `pointOfInterestTag` must list for its combatant to go to the point; a move AI "
               "that lists none goes to any point.");
    QARN_MEANS(gameEvent,
               "The game event started as a combatant arrives at the point, with the combatant as its starter and the "
               "point as its object; none, reaching it is the visit.");
    QARN_MEANS(waitForEvent,
               "The combatant stays at the point until `gameEvent` ends before it moves on; off, it moves on at "
               "once.");
    QARN_MEANS(visitOnce,
               "A combatant visits the point only once; off, it may come again `revisitAfter` seconds after a "
               "visit.");
    QARN_MEANS(revisitAfter,
               "Without `visitOnce`, the seconds after a visit before the same combatant may come again.");
    QARN_MEANS(stopRange, "How near the combatant must come to the point for it to count as reached.");
    QARN_MEANS(ownMoveSpeed,
               "Combatants walk to the point at `moveSpeed`; off, at their move AI's speed for points of interest.");
    QARN_MEANS(moveSpeed, "With `ownMoveSpeed`, how fast combatants walk to the point.");
}

QARN_CLASS(PointOfInterest, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(settings, "What a move AI's combatant does at the point, and which move AIs go to it.");
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
}

// Reached when the combatant's box touches the point.
PointOfInterestSettings::PointOfInterestSettings()
    : stopRange(Make<Range>(0.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f)) {}

bool PointOfInterestSettings::CheckTag(const List<std::string>& tags) {
    // One match is enough: for a list of "shop" and "well", a point tagged "well" is accepted and
    // one tagged "gate" is not.
    return tags.IsEmpty() || tags.Contains(detectionTag);
}

PointOfInterest::Revisit PointOfInterest::CreateRevisit() {
    // The record starts with the full wait, and counting it down is up to whoever holds it.
    // `visitOnce` is not looked at here, so the caller must.
    return Revisit{this, settings->revisitAfter};
}

void PointOfInterest::OnBeforeStore() {
    // Loading empties this member, so it has to be filled anew before each store to carry the
    // present settings.
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void PointOfInterest::OnLoaded() {
    // Without a stored file the settings stay as they are. The file is dropped once read, so its
    // content is not applied a second time over later changes.
    if (serialize_settings) {
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

void PointOfInterest::OnFirstFrame() {
    Qarn::Game()->Scene()->AddPointOfInterest(this);
}

void PointOfInterest::OnDestroyed() {
    // The game may already be gone when the point is destroyed, and there is then no handler to
    // leave.
    if (Qarn::Initialized() && Qarn::Game()) {
        Qarn::Game()->Scene()->RemovePointOfInterest(this);
    }
}

}  // namespace QarnFramework
