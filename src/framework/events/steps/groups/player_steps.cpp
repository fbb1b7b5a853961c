/*
 * Tests, replaces, spawns, destroys and moves the player, who is here the leader of the active
 * group. Each step looks up the active group or its leader when it runs, so a change made by an
 * earlier step counts for the next one. Selections of combatants and objects are resolved against
 * the running event, and a selection or member lookup that finds nothing leaves the scene and the
 * player as they were. TeleportToStep stands apart: it ends the event itself and leaves the move
 * to be done after that.
 */
#include "framework/events/steps/groups/player_steps.h"

#include "engine/scene/transform.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckPlayerStep, ConditionStep) {
    QARN_STORED(checkObject, useObject);
    QARN_STORED_WITH(combatant, Id(QarnDataType::Combatant));
    QARN_MEANS(checkObject,
               "Passes when the player is one of the combatants of `useObject`, in place of testing `combatant`.");
    QARN_MEANS(useObject, "With `checkObject`, the combatants the player must be among.");
    QARN_MEANS(combatant, "Without `checkObject`, the combatant (by its ID in the project) the player must be.");
}

QARN_CLASS(DestroyPlayerStep, InstantStep) {
    QARN_STORED(useMember, memberIndex, onlyBattle, all, fieldLeader, onlyFieldLeader);
    QARN_MEANS(useMember,
               "Destroys the object of the active group's member at `memberIndex`, in place of the player's.");
    QARN_MEANS(memberIndex, "With `useMember`, the member's place in the group.");
    QARN_MEANS(onlyBattle, "With `useMember`, counts only the group's battle members.");
    QARN_MEANS(all, "Without `useMember`, destroys the objects of every member of the active group, the player's too.");
    QARN_MEANS(fieldLeader,
               "Without `useMember` or `all`, destroys the field leader's object, in place of the leader's.");
    QARN_MEANS(onlyFieldLeader, "With `fieldLeader`, leaves the field leader when it is the battle leader too.");
}

QARN_CLASS(SetPlayerStep, InstantStep) {
    QARN_STORED(actor, usedObject);
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_MEANS(
        actor,
        "The player becomes the last combatant of `usedObject`, in place of the active group's member `combatantID`.");
    QARN_MEANS(usedObject, "With `actor`, the combatants the new player is taken from.");
    QARN_MEANS(combatantID,
               "Without `actor`, the combatant (by its ID in the project) whose member in the active group becomes the "
               "player.");
}

// `useMember` decides who is placed and `target` decides where, independently of each other.
// Fields that belong to another target stay stored but have no effect.
QARN_CLASS(SpawnPlayerStep, InstantStep) {
    QARN_STORED(useMember, memberIndex, onlyBattle, target);
    QARN_STORED_WITH(id, Plain);
    QARN_STORED(position, setYRotation, yRotation, setScale, scale, useObject);
    QARN_MEANS(useMember, "Places one member of the player's group, `memberIndex`, in place of the player.");
    QARN_MEANS(memberIndex, "With `useMember`, the member's place in the group.");
    QARN_MEANS(onlyBattle, "With `useMember`, counts only the members who fight.");
    QARN_MEANS(target,
               "Where: at the spawn point `id`, at `position`, at the objects of `useObject`, or where the "
               "player last stood.");
    QARN_MEANS(id, "The `sceneID` of the spawn point, with the SpawnPoint `target`.");
    QARN_MEANS(position, "The place, with the Position `target`.");
    QARN_MEANS(setYRotation, "With the Position `target`, turns the player to `yRotation`.");
    QARN_MEANS(yRotation, "The turn about the vertical axis, in degrees.");
    QARN_MEANS(setScale, "With the Position `target`, gives the player `scale`.");
    QARN_MEANS(scale, "The player's scale.");
    QARN_MEANS(useObject,
               "The objects at whose middle the player appears, with the Object `target`, facing as "
               "they do.");
}

QARN_CLASS(SwitchPlayerStep, InstantStep) {
    QARN_STORED(previous, onlyBattle, notDead);
    QARN_MEANS(previous, "Control goes to the member before the player; off, to the one after it.");
    QARN_MEANS(onlyBattle, "Only the group's battle members are switched to.");
    QARN_MEANS(notDead, "Dead members are passed over.");
}

QARN_CLASS(TeleportToStep, BaseEventStep) {
    QARN_STORED_WITH(teleport, Id(QarnDataType::Teleport));
    QARN_MEANS(teleport,
               "The teleport used once the game event ends, which this step does at once; in another event nothing "
               "happens but the end.");
}

// Also accepts the combatant under the key `id`, read after the base call so that it wins over
// what was loaded there.
void CheckPlayerStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    data->Get("id", combatant);
}

// Data with the key `id` gets a fresh actor selection whose `aID` comes from `id2`, replacing the
// one the base call loaded. Without that key the loaded selection stays. `actor` is not touched
// here, so it still decides whether the selection is used.
void SetPlayerStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (data->Get("id", combatantID)) {
        usedObject = Make<EventObjectSetting>();
        usedObject->type = EventObjectType::Actor;
        data->Get("id2", usedObject->aID);
    }
}

// The flag `atObject` can turn the target to Object but never away from it: when it is false or
// absent, the target from the base call stands.
void SpawnPlayerStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    bool atObject = false;
    if (data->Get("atObject", atObject) && atObject) {
        target = PlayerSpawnTarget::Object;
    }
}

void TeleportToStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    data->Get("id", teleport);
}

// Names GameEvent, the event type that Execute can hand a teleport to.
EventStepInfo TeleportToStep::Info() {
    return InFamily(*this, "Game/Player", {&GameEvent::classInfo});
}

// Without a leader both tests fail, and the leader is checked first because RealID is called on
// it. With `checkObject`, one match among several selected combatants is enough, and `combatant`
// is ignored.
bool CheckPlayerStep::Holds(Ref<BaseEvent> event) {
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    if (checkObject) {
        return leader && SelectedCombatants(event, useObject).Contains(leader);
    }
    return leader && leader->RealID() == combatant;
}

// The first switch that is on wins, in the order `useMember`, `all`, `fieldLeader`, and the leader
// is the fallback. The fallback does not cover a failed lookup: with `useMember` on and no member
// at the index, nothing is destroyed.
void DestroyPlayerStep::Apply(Ref<BaseEvent> /*event*/) {
    auto group = Qarn::Game()->ActiveGroup();
    if (useMember) {
        if (auto member = onlyBattle ? group->BattleMemberAt(memberIndex) : group->MemberAt(memberIndex)) {
            member->Object()->DestroyModelAccess();
        }
    } else if (all) {
        Qarn::Access()->Group()->DestroyInstances(group, /*includeLeader=*/true);
    } else if (fieldLeader) {
        auto leader = group->FieldLeader();
        // With `onlyFieldLeader` on, a combatant who leads both on the field and in battle keeps
        // its object. With it off, the field leader's object goes in either case.
        if (leader && !(onlyFieldLeader && leader == group->BattleLeader())) {
            leader->Object()->DestroyModelAccess();
        }
    } else if (auto leader = group->Leader()) {
        leader->Object()->DestroyModelAccess();
    }
}

// Settles on one combatant first and calls SetPlayer once, so the others in a selection never
// become the player along the way. If none is found, the current player stays.
void SetPlayerStep::Apply(Ref<BaseEvent> event) {
    Ref<Combatant> player;
    if (actor) {
        for (auto combatant : SelectedCombatants(event, usedObject)) {
            // An empty entry keeps the combatant found before it: from A, empty, B, empty the
            // result is B.
            player = combatant ? combatant : player;
        }
    } else {
        // Looks in the active group alone, so the ID of a combatant outside it gives no new
        // player.
        player = Qarn::Game()->ActiveGroup()->GetMember(combatantID);
    }
    if (player) {
        Qarn::Game()->PlayerHandler()->SetPlayer(player, /*moveOldBack=*/false);
    }
}

// `onlyBattle` changes what the index counts. In a group of A, B and C whose battle members are A
// and C, index 1 means B without it and C with it.
void SpawnPlayerStep::Apply(Ref<BaseEvent> event) {
    if (!useMember) {
        SpawnPlayer(event);
        return;
    }
    auto group = Qarn::Game()->ActiveGroup();
    if (auto member = onlyBattle ? group->BattleMemberAt(memberIndex) : group->MemberAt(memberIndex)) {
        SpawnMember(event, member);
    }
}

// Places the player through the player handler, whereas SpawnMember works on the member's own
// object. Both read the same fields for the Position and Object targets, so a change to one
// usually belongs in the other.
void SpawnPlayerStep::SpawnPlayer(Ref<BaseEvent> event) {
    auto players = Qarn::Game()->PlayerHandler();
    switch (target) {
        case PlayerSpawnTarget::SpawnPoint:
            players->SpawnPlayer(id);
            break;
        case PlayerSpawnTarget::Position:
            // `position` has no default object in the class, so OrDefault stands in when none was
            // set.
            players->SpawnPlayer(OrDefault(position)->GetValue(event), setYRotation, yRotation, setScale, scale);
            break;
        case PlayerSpawnTarget::Object: {
            const auto objects = SelectedObjects(event, useObject);
            // An empty selection has no middle or facing to take, so the player is not spawned at
            // all.
            if (!objects.IsEmpty()) {
                // The turn comes from the objects, not from `yRotation`: two objects at x 0 and x
                // 4, turned 80 and 100 degrees, put the player at x 2 facing 90. `scale` just
                // fills its place in the call, as setScale is false.
                players->SpawnPlayer(TransformHelper::GetCenterPosition(objects), /*setRotation=*/true,
                                     TransformHelper::GetAverageEulerAngles(objects).y, /*setScale=*/false, scale);
            }
            break;
        }
        case PlayerSpawnTarget::LastPosition:
            players->SpawnPlayerAtLastPosition();
            break;
    }
}

// Does for one member what SpawnPlayer does for the player. The caller has already made sure that
// the member exists.
void SpawnPlayerStep::SpawnMember(Ref<BaseEvent> event, Ref<Combatant> member) {
    auto object = member->Object();
    switch (target) {
        case PlayerSpawnTarget::SpawnPoint:
            // The point is looked up here because the object is spawned from a position, not from
            // a point's id. When no point has the id, the member is not spawned.
            if (auto point = SpawnPoint::GetSpawnPoint(id)) {
                auto transform = point->GetTransform();
                // The point's own switches decide whether its turn and scale apply; the step's
                // `setYRotation` and `setScale` count just for the Position target.
                object->SpawnAccess(transform->Position(), point->useYRotation, transform->EulerAngles().y,
                                    point->useScale, transform->LocalScale());
            }
            break;
        case PlayerSpawnTarget::Position:
            object->SpawnAccess(OrDefault(position)->GetValue(event), setYRotation, yRotation, setScale, scale);
            break;
        case PlayerSpawnTarget::Object: {
            const auto objects = SelectedObjects(event, useObject);
            if (!objects.IsEmpty()) {
                object->SpawnAccess(TransformHelper::GetCenterPosition(objects), /*setRotation=*/true,
                                    TransformHelper::GetAverageEulerAngles(objects).y, /*setScale=*/false, scale);
            }
            break;
        }
        case PlayerSpawnTarget::LastPosition:
            object->SpawnAtLastPositionAccess();
            break;
    }
}

// The sign gives the direction from the current leader: in a group of A, B and C led by B, -1
// leads to A and 1 to C. Passing over the dead and those outside the battle group is left to the
// control handler.
void SwitchPlayerStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Control()->SwitchMember(previous ? -1 : 1, Qarn::Game()->ActiveGroup()->Leader(), onlyBattle, notDead);
}

// Finishes the event itself through StepFinished, where most steps here just override Apply. The
// teleport must be set before that call, because the event uses it on ending. The step count is
// one past the last index: with 5 steps, numbered 0 to 4, going on at 5 finds no step to run.
void TeleportToStep::Execute(Ref<BaseEvent> event) {
    // The cast gives null for other kinds of event, which then end without a teleport.
    if (auto gameEvent = As<GameEvent>(event)) {
        gameEvent->SetTeleportID(teleport);
    }
    // The event ends here, and then uses the teleport.
    event->StepFinished(event->step.Count());
}

}  // namespace QarnFramework::Events::Steps
