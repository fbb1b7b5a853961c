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
}

QARN_CLASS(PointOfInterest, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
}

// Reached when the combatant's box touches the point.
PointOfInterestSettings::PointOfInterestSettings()
    : stopRange(Make<Range>(0.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.0f)) {}

bool PointOfInterestSettings::CheckTag(const List<std::string>& tags) {
    return tags.IsEmpty() || tags.Contains(detectionTag);
}

PointOfInterest::Revisit PointOfInterest::CreateRevisit() {
    return Revisit{this, settings->revisitAfter};
}

void PointOfInterest::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void PointOfInterest::OnLoaded() {
    if (serialize_settings) {
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

void PointOfInterest::OnFirstFrame() {
    Qarn::Game()->Scene()->AddPointOfInterest(this);
}

void PointOfInterest::OnDestroyed() {
    if (Qarn::Initialized() && Qarn::Game()) {
        Qarn::Game()->Scene()->RemovePointOfInterest(this);
    }
}

}  // namespace QarnFramework
