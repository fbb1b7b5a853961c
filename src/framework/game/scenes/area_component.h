#pragma once

#include "engine/scene/component.h"
#include "framework/game/interactions/start_filter.h"

namespace QarnFramework {

/// A trigger volume that makes its area the current one.
class AreaComponent : public Component, public StartFilter {
    QARN_DECLARE(AreaComponent);

public:
    int areaID = 0;
    bool show = true;
    bool autoName = true;

    /// Names its object after the area.
    void SetAutoName();

    void OnFirstFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    /// Why nothing can ever enter the area, in the words of the play trace and the check, or none where something can.
    std::optional<std::string> WhyNeverEntered();

private:
    void Entered(Ref<WorldObject> object, bool isTrigger);
    /// Tells the play trace, while it follows events, why the player's entering did not make the area the current
    /// one; a cause is told once until the area is entered or the player is left out for another.
    void TraceLeftOut(Ref<WorldObject> object, bool isTrigger);
    std::string AreaName();

    const char* toldLeftOut = nullptr;
};

}  // namespace QarnFramework
