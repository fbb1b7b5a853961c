#pragma once

#include "framework/core/data/unread_keys.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// A number by which a record of an event asks for one of the event's actors, waypoints, models or audio clips,
/// past those that the event declares, so that what uses it finds nothing: the key of the number, and what a designer
/// is told.
struct MissingRole {
    std::string key;
    std::string says;
};

/// Of an object selection, a step that spawns or destroys a model, or a step that plays a sound of the event, found at
/// `path` in the event. None where the event's kind fixes what each number stands for, as a battle's events do, or
/// where the step that holds the selection leaves it unused by its other settings.
std::optional<MissingRole> MissingRoleOf(Managed& record, BaseEvent& event, const List<DataPathStep>& path);

}  // namespace QarnFramework
