#pragma once

#include "framework/events/core/base_event.h"

namespace QarnFramework {

/// The light event that moves the objects it is given. They stand for every actor and every waypoint.
class MoveEvent : public BaseEvent {
    QARN_DECLARE(MoveEvent);

public:
    MoveEvent() = default;
    explicit MoveEvent(const Objects& movingObjects) : movingObject(movingObjects) {}

    void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) override;
    void EndEvent() override;

    std::string GetActorName(int index) override;
    std::string GetActorShortName(int index) override;
    void ReplaceActorTextCodes(std::string& text, int index) override;
    Ref<IPortrait> GetActorPortrait(int index, int typeID) override;
    /// Each gives a copy of the moving objects, kept apart on purpose (the reason is beside it).
    Objects GetActorObject(int index) override;
    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;

private:
    Objects movingObject;
};

}  // namespace QarnFramework
