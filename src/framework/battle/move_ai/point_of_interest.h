#pragma once

#include "engine/assets/storage_hooks.h"
#include "engine/scene/component.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Who visits a point of interest, how often, and what happens there.
class PointOfInterestSettings : public BaseData {
    QARN_DECLARE(PointOfInterestSettings);

public:
    std::string detectionTag;
    Ref<QarnGameEvent> gameEvent;
    bool waitForEvent = false;
    bool visitOnce = true;
    float revisitAfter = 1;
    Ref<Range> stopRange;
    bool ownMoveSpeed = false;
    Ref<MoveSpeed> moveSpeed;

    PointOfInterestSettings();

    /// An empty list accepts every point.
    bool CheckTag(const List<std::string>& tags);
};

/// A place that draws patrolling combatants off their route.
class PointOfInterest : public Component, public virtual IStorageHooks {
    QARN_DECLARE(PointOfInterest);

public:
    /// A point that a combatant has visited, and the seconds until it may visit it again.
    struct Revisit {
        Ref<PointOfInterest> poi;
        float time = -1;

        QARN_TRACED(poi);
    };

    Ref<PointOfInterestSettings> settings = MakeDefault();
    Ref<QarnDataFile> serialize_settings;

    Revisit CreateRevisit();

    void OnBeforeStore() override;
    void OnLoaded() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace QarnFramework
