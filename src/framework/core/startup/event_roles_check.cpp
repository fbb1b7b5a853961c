/*
 * Finds numbers in an event's records that point outside the event's actors, waypoints, models or
 * audio clips. MissingRoleOf tells the record's kind by casts and passes its number, with the
 * matching count from the event, to Past or PastRole, which give nothing for a number in range and
 * otherwise the key and a note for the designer. Nothing is kept between calls.
 */
#include "framework/core/startup/event_roles_check.h"

#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/event_step.h"
#include "framework/events/steps/media/audio_steps.h"
#include "framework/events/steps/objects/object_steps.h"

namespace QarnFramework {
namespace {

// A count below 0 sets no limit, so nothing is told. Otherwise the valid numbers run from 0 to
// `count` - 1: with a count of 2, both 2 and -1 are told, and with a count of 0 every number is.
std::optional<MissingRole> Past(std::string key, std::string_view role, int index, int count) {
    if (count < 0 || (index >= 0 && index < count)) {
        return std::nullopt;
    }
    return MissingRole{std::move(key), BaseEvent::MissingRoleNote(role, index, count)};
}

/// An actor or waypoint past those the event declares or, in a kind that fixes them, past those the kind has.
std::optional<MissingRole> PastRole(std::string key, std::string_view role, int index, int count,
                                    const BaseEvent& event) {
    // Where the event's kind fixes the role, the range is still checked, but the note is made from
    // the fixed roles instead of the count.
    const auto fixed = event.FixedRoles(role);
    if (fixed.empty()) {
        return Past(std::move(key), role, index, count);
    }
    if (index >= 0 && index < count) {
        return std::nullopt;
    }
    return MissingRole{std::move(key), BaseEvent::MissingFixedRoleNote(role, index, fixed)};
}

// The selection's type decides which of its numbers counts; the others may hold anything and are
// not looked at. Models are counted from the event's own list, so they have no fixed roles to
// heed.
std::optional<MissingRole> OfSelection(const EventObjectSetting& selection, BaseEvent& event) {
    switch (selection.type) {
        case EventObjectType::Actor:
            return PastRole("aID", "actor", selection.aID, event.DeclaredActors(), event);
        case EventObjectType::Waypoint:
            return PastRole("wID", "waypoint", selection.wID, event.DeclaredWaypoints(), event);
        case EventObjectType::Model:
            return Past("pID", "model", selection.pID, event.model.Count());
        // These types use none of the three numbers checked above, so there is nothing to compare.
        case EventObjectType::FoundObjects:
        case EventObjectType::GlobalObjects:
        case EventObjectType::SelectedData:
            break;
    }
    return std::nullopt;
}

/// Whether the selection at `path` stands in a step of the event that leaves it unused.
bool LeftUnusedAt(BaseEvent& event, const List<DataPathStep>& path) {
    // Only a selection held directly by a step matches, as in "step" with index 3 followed by the
    // selection's key. One nested deeper, or outside the steps, counts as used and is checked.
    if (path.Count() != 2 || path[0].key != "step") {
        return false;
    }
    const auto& step = event.step.GetOr(path[0].index);
    return step && step->LeavesSelectionUnused(path[1].key);
}

}  // namespace

std::optional<MissingRole> MissingRoleOf(Managed& record, BaseEvent& event, const List<DataPathStep>& path) {
    using namespace Events::Steps;
    if (const auto* selection = dynamic_cast<EventObjectSetting*>(&record)) {
        // Asked before the range check, since a number left over in an unused selection does no
        // harm in play.
        return LeftUnusedAt(event, path) ? std::nullopt : OfSelection(*selection, event);
    }
    if (const auto* spawn = dynamic_cast<SpawnModelStep*>(&record)) {
        return Past("id", "model", spawn->id, event.model.Count());
    }
    if (const auto* destroy = dynamic_cast<DestroyModelStep*>(&record)) {
        return Past("id", "model", destroy->id, event.model.Count());
    }
    // With `useSoundType` set, `id` is not checked against the event's audio clips.
    if (const auto* sound = dynamic_cast<PlaySoundStep*>(&record); sound && !sound->useSoundType) {
        return Past("id", "audio clip", sound->id, event.audioClip.Count());
    }
    if (const auto* sound = dynamic_cast<PlaySoundChannelStep*>(&record)) {
        return Past("id", "audio clip", sound->id, event.audioClip.Count());
    }
    return std::nullopt;
}

}  // namespace QarnFramework
