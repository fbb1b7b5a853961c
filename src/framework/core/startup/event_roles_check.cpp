#include "framework/core/startup/event_roles_check.h"

#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/steps/media/audio_steps.h"
#include "framework/events/steps/objects/object_steps.h"

namespace QarnFramework {
namespace {

std::optional<MissingRole> Past(std::string key, std::string_view role, int index, int count) {
    if (count < 0 || (index >= 0 && index < count)) {
        return std::nullopt;
    }
    return MissingRole{std::move(key), BaseEvent::MissingRoleNote(role, index, count)};
}

std::optional<MissingRole> OfSelection(const EventObjectSetting& selection, BaseEvent& event) {
    switch (selection.type) {
        case EventObjectType::Actor:
            return Past("aID", "actor", selection.aID, event.DeclaredActors());
        case EventObjectType::Waypoint:
            return Past("wID", "waypoint", selection.wID, event.DeclaredWaypoints());
        case EventObjectType::Model:
            return Past("pID", "model", selection.pID, event.model.Count());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<MissingRole> MissingRoleOf(Managed& record, BaseEvent& event) {
    using namespace Events::Steps;
    if (const auto* selection = dynamic_cast<EventObjectSetting*>(&record)) {
        return OfSelection(*selection, event);
    }
    if (const auto* spawn = dynamic_cast<SpawnModelStep*>(&record)) {
        return Past("id", "model", spawn->id, event.model.Count());
    }
    if (const auto* destroy = dynamic_cast<DestroyModelStep*>(&record)) {
        return Past("id", "model", destroy->id, event.model.Count());
    }
    if (const auto* sound = dynamic_cast<PlaySoundStep*>(&record); sound && !sound->useSoundType) {
        return Past("id", "audio clip", sound->id, event.audioClip.Count());
    }
    if (const auto* sound = dynamic_cast<PlaySoundChannelStep*>(&record)) {
        return Past("id", "audio clip", sound->id, event.audioClip.Count());
    }
    return std::nullopt;
}

}  // namespace QarnFramework
