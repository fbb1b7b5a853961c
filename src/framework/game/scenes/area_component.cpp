/*
 * Makes an area the game's current one when an accepted object enters the trigger. The 2D and 3D
 * trigger events both end in `Entered`, where the inherited filter decides whether the object
 * counts. While the play trace follows events, it is also told why an area can never be entered or
 * why the player was left out.
 */
#include "framework/game/scenes/area_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/start_filter_meanings.h"
#include "framework/game/scenes/area.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(AreaComponent, Component) {
    QARN_STORED_WITH(areaID, Id(QarnDataType::Area));
    QARN_STORED(show, autoName, startByCollider, startByTrigger, startByRootObject, useOtherObject, startObjectCheck);
    QARN_MEANS(areaID,
               "The area the game is in once the player, or an object `useOtherObject` lets in, enters the object's "
               "trigger; entering while already in that area does nothing.");
    QARN_MEANS(show,
               "Entering shows the area's notification, as the game's and the area's settings lay it out; off, the "
               "area changes quietly.");
    QARN_MEANS(autoName, "As its scene starts, the object is renamed \"Area: \" and the area's name.");
    StartFilterMeaning::Keys<Self>(builder);
}

void AreaComponent::OnFirstFrame() {
    if (autoName) {
        SetAutoName();
    }
    // The search for a cause serves the trace alone, so it is skipped while no events are
    // followed.
    if (!PlayTrace::Events()) {
        return;
    }
    if (const auto why = WhyNeverEntered()) {
        PlayTrace::Write("area \"" + Object()->Name() + "\" of " + AreaName() + ": can never be entered, since " +
                         *why);
    }
}

std::optional<std::string> AreaComponent::WhyNeverEntered() {
    return WhyNeverReached(Object(), "enter");
}

void AreaComponent::SetAutoName() {
    // The name comes from the area registry, so until the framework is instantiated the object
    // keeps the name it has.
    if (Qarn::Instantiated()) {
        Object()->SetName("Area: " + Qarn::Areas()->Get(areaID)->GetName());
    }
}

void AreaComponent::OnTriggerEnter(Ref<Collider> other) {
    Entered(other->Object(), other->isTrigger);
}

void AreaComponent::OnTriggerEnter2D(Ref<Collider2D> other) {
    Entered(other->Object(), other->isTrigger);
}

void AreaComponent::Entered(Ref<WorldObject> object, bool isTrigger) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (AcceptsCollider(object, isTrigger)) {
        // Forgets the last cause told, so that being left out after a successful entry is reported
        // again, even for the same cause.
        toldLeftOut = nullptr;
        Qarn::Game()->SetArea(areaID, show);
    } else if (PlayTrace::Events()) {
        TraceLeftOut(object, isTrigger);
    }
}

void AreaComponent::TraceLeftOut(Ref<WorldObject> object, bool isTrigger) {
    const char* why = PlayerLeftOut(object, isTrigger);
    // No cause means there is nothing to tell. The comparison is of addresses, not of letters, so
    // a repeat is recognised only if the same cause comes as the same pointer.
    if (!why || why == toldLeftOut) {
        return;
    }
    toldLeftOut = why;
    PlayTrace::Write("area \"" + Object()->Name() + "\" of " + AreaName() +
                     ": the player enters it and the game's area stays as it was, since " + why);
}

std::string AreaComponent::AreaName() {
    // Area 4 named Harbor reads `the area 4 "Harbor"`, and just `the area 4` while the registries
    // cannot be asked yet.
    const std::string named = Qarn::Instantiated() ? " \"" + Qarn::Areas()->Get(areaID)->GetName() + "\"" : "";
    return "the area " + ToString(areaID) + named;
}

}  // namespace QarnFramework
