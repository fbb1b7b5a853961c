#include "framework/core/startup/event_roles_check.h"

#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/steps/camera/camera_steps.h"
#include "framework/events/steps/combatants/combatant_steps.h"
#include "framework/events/steps/factions/faction_steps.h"
#include "framework/events/steps/media/audio_steps.h"
#include "framework/events/steps/movement/move_ai_steps.h"
#include "framework/events/steps/objects/component_steps.h"
#include "framework/events/steps/objects/object_steps.h"
#include "framework/events/steps/objects/rigidbody_steps.h"
#include "framework/events/steps/selection/combatant_content_steps.h"

namespace QarnFramework {
namespace {

std::optional<MissingRole> Past(std::string key, std::string_view role, int index, int count) {
    if (count < 0 || (index >= 0 && index < count)) {
        return std::nullopt;
    }
    return MissingRole{std::move(key), BaseEvent::MissingRoleNote(role, index, count)};
}

/// An actor or waypoint past those the event declares or, in a kind that fixes them, past those the kind has.
std::optional<MissingRole> PastRole(std::string key, std::string_view role, int index, int count,
                                    const BaseEvent& event) {
    const auto fixed = event.FixedRoles(role);
    if (fixed.empty()) {
        return Past(std::move(key), role, index, count);
    }
    if (index >= 0 && index < count) {
        return std::nullopt;
    }
    return MissingRole{std::move(key), BaseEvent::MissingFixedRoleNote(role, index, fixed)};
}

std::optional<MissingRole> OfSelection(const EventObjectSetting& selection, BaseEvent& event) {
    switch (selection.type) {
        case EventObjectType::Actor:
            return PastRole("aID", "actor", selection.aID, event.DeclaredActors(), event);
        case EventObjectType::Waypoint:
            return PastRole("wID", "waypoint", selection.wID, event.DeclaredWaypoints(), event);
        case EventObjectType::Model:
            return Past("pID", "model", selection.pID, event.model.Count());
        default:
            return std::nullopt;
    }
}

/// Whether the step leaves its selection under `key` unused by its other settings, so that the number the selection
/// names is never asked for: a model spawned at a position rather than at an object, a
/// name given to a member of the group rather than to an actor, and the like.
bool LeftUnused(const Events::Steps::BaseEventStep& step, std::string_view key) {
    using namespace Events::Steps;
    using Camera = CameraControlTargetStep;
    if (const auto* spawn = dynamic_cast<const SpawnModelStep*>(&step)) {
        return key == "useObject" && spawn->usePosition;
    }
    if (const auto* point = dynamic_cast<const MoveAIPOIModeStep*>(&step)) {
        return key == "pointOfInterest" && point->clear;
    }
    if (const auto* camera = dynamic_cast<const Camera*>(&step)) {
        return key == "onObject" && camera->type != Camera::TargetType::WorldObject;
    }
    if (const auto* force = dynamic_cast<const PositionForceRigidbodyStep*>(&step)) {
        return key == "forceObject" && !force->useObject;
    }
    if (const auto* explosion = dynamic_cast<const ExplosionRigidbodyStep*>(&step)) {
        return key == "explosionObject" && !explosion->useObject;
    }
    if (const auto* control = dynamic_cast<const TransferPlayerControlStep*>(&step)) {
        return key == "onObject" && control->reset;
    }
    if (const auto* name = dynamic_cast<const SetCombatantNameStep*>(&step)) {
        return key == "usedObject" && !name->actor;
    }
    if (const auto* change = dynamic_cast<const ChangeFactionSympathyStep*>(&step)) {
        return (key == "usedObject" && !change->useActor) || (key == "usedObject2" && !change->useActor2);
    }
    if (const auto* check = dynamic_cast<const CheckFactionSympathyStep*>(&step)) {
        return (key == "usedObject" && !check->useActor) || (key == "usedObject2" && !check->useActor2);
    }
    if (const auto* abilities = dynamic_cast<const SelectAbilityStep*>(&step)) {
        return key == "usedObject" && abilities->createAbility;
    }
    if (const auto* items = dynamic_cast<const SelectItemStep*>(&step)) {
        return key == "usedObject" && items->createItem;
    }
    return false;
}

/// Whether the selection at `path` stands in a step of the event that leaves it unused.
bool LeftUnusedAt(BaseEvent& event, const List<DataPathStep>& path) {
    if (path.Count() != 2 || path[0].key != "step") {
        return false;
    }
    const auto& step = event.step.GetOr(path[0].index);
    return step && LeftUnused(*step, path[1].key);
}

}  // namespace

std::optional<MissingRole> MissingRoleOf(Managed& record, BaseEvent& event, const List<DataPathStep>& path) {
    using namespace Events::Steps;
    if (const auto* selection = dynamic_cast<EventObjectSetting*>(&record)) {
        return LeftUnusedAt(event, path) ? std::nullopt : OfSelection(*selection, event);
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
