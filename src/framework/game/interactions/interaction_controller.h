#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Orders interactions by their distance from a point in front of the player, nearest first.
struct InteractionDistanceSorter {
    Ref<InteractionController> controller;
    Vector3 position;

    /// Negative when `a` is nearer; interactions that are gone are equal to any.
    int operator()(const Ref<BaseInteraction>& a, const Ref<BaseInteraction>& b) const;

    QARN_TRACED(controller);
};

/// Sits on the player and keeps the interactions within its trigger, for the interaction key to try in turn.
class InteractionController : public Component {
    QARN_DECLARE(InteractionController);

public:
    bool interactWithNearest = false;
    bool nearestIgnoreHeightDistance = false;
    Vector3 nearestOffset;

    // An empty custom type matches any.
    virtual bool Interact();
    virtual bool Interact(InteractionType type, const std::string& customType);
    virtual bool InteractionAvailable(InteractionType type, const std::string& customType);
    virtual Ref<BaseInteraction> GetFirstAvailable(InteractionType type, const std::string& customType);
    virtual int AvailableCount();
    virtual void Remove(Ref<BaseInteraction> interaction);
    virtual void SortInteractions();

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    bool TryInteractions(bool filtered, InteractionType type, const std::string& customType);
    /// Tells the play trace that the interact key found nothing in reach to try.
    void TraceNothingInReach();
    /// Refuses further tries until the next frame.
    Routine BlockInteraction();
    /// The enabled ones that would start now; drops those that are gone.
    List<Ref<BaseInteraction>> Available(InteractionType type, const std::string& customType);
    void Collect(Ref<WorldObject> other);
    void Drop(Ref<WorldObject> other);

    bool interacting = false;    ///< For one frame after each try.
    bool tracedNothing = false;  ///< The play trace has told that nothing is in reach, and nothing has come since.
    List<Ref<BaseInteraction>> list;
    InteractionDistanceSorter sorter;
};

}  // namespace QarnFramework
