#include "framework/events/core/move_event.h"

#include "framework/core/content.h"
#include "framework/core/helpers/component_helper.h"

namespace QarnFramework {

QARN_CLASS(MoveEvent, BaseEvent) {
    QARN_HOLDS(movingObject);
}

void MoveEvent::StartEvent(Ref<IEventStarter> newStarter, Ref<Managed> /*startingObject*/) {
    if (!AcceptStarter(newStarter)) {
        return;
    }
    starter = newStarter;
    ClearModelSlots();
    BaseEvent::StartEvent();
}

void MoveEvent::EndEvent() {
    if (!BeginEnding()) {
        return;
    }
    executing = false;
    timeRunning = false;
    DestroySpawnedModels();
    auto told = starter;
    starter = nullptr;
    if (told) {
        TellEnded(told, /*nothingAfter=*/true);
    }
}

// The moving objects stand for every actor and every waypoint.

std::string MoveEvent::GetActorName(int /*index*/) {
    return {};
}

std::string MoveEvent::GetActorShortName(int /*index*/) {
    return {};
}

void MoveEvent::ReplaceActorTextCodes(std::string& text, int /*index*/) {
    if (auto codes = ComponentHelper::GetFirstTextCodes(movingObject)) {
        codes->ReplaceCustomTextCodes(text);
    }
}

Ref<IPortrait> MoveEvent::GetActorPortrait(int /*index*/, int /*typeID*/) {
    return nullptr;
}

BaseEvent::Objects MoveEvent::GetActorObject(int /*index*/) {
    // A copy, as every event gives: an object selection swaps entries for their children in the list it gets back,
    // which must not change what this event moves.
    return movingObject;
}

List<Ref<Combatant>> MoveEvent::GetActorCombatant(int /*index*/) {
    return ComponentHelper::GetCombatants(movingObject);
}

BaseEvent::Objects MoveEvent::GetWaypoint(int /*index*/) {
    // A copy, for the same reason as the actors'.
    return movingObject;
}

}  // namespace QarnFramework
