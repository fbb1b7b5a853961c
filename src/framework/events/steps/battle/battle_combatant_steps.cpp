/*
 * Carries out the event steps that act on combatants in and around a battle: spawning and placing,
 * joining and leaving, changing and testing battle values, AI control, and the records of targets,
 * attackers and killers. The class blocks at the top register the stored fields, and the methods
 * below read them when a step runs. Apply or Holds turns a selection or the event's actors into
 * combatants and handles them one by one. The value and flag steps share a base class loop, to
 * which derived steps add the reading, writing or test. Results are kept in the combatants, their
 * groups and the running battle.
 */
#include "framework/events/steps/battle/battle_combatant_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

// `all` picks one of two sources, so `id` counts only while it is off. Both sources pass the same
// test in Apply.
QARN_CLASS(SpawnBattleCombatantsStep, InstantStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(id, Plain);
    QARN_MEANS(all,
               "Spawns the combatants of the event's first three actors (the player's battle members, their allies and "
               "their enemies), in place of actor `id`.");
    QARN_MEANS(id,
               "Without `all`, the event actor whose combatants are spawned; only those without an object and with a "
               "battle spot are.");
}

QARN_CLASS(PlaceAtSpotsStep, InstantStep) {
    QARN_STORED(all, usedObject);
    QARN_MEANS(all, "Places every fighter of the battle on its battle spot, in place of those of `usedObject`.");
    QARN_MEANS(usedObject, "The combatants placed on their battle spots, without `all`.");
}

QARN_CLASS(PlaceSpotsOnGroundStep, InstantStep) {}

QARN_CLASS(LookAtEnemiesStep, InstantStep) {}

// `joinTurnOrder` and `markTemporary` count for both ways of joining. `newGroup`, `factionID`,
// `usedObject` and `member` are read only when a new combatant is made, since the branch for
// `useSelectedData` returns before it reaches them.
QARN_CLASS(JoinBattleStep, InstantStep) {
    QARN_STORED(joinTurnOrder, useSelectedData, selectedData, newGroup);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(usedObject, markTemporary, member);
    QARN_MEANS(joinTurnOrder, "The joined combatant also takes a place in the battle's turn order at once.");
    QARN_MEANS(useSelectedData,
               "The combatants held in `selectedData` join, in place of a new one made from `member`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose combatants join.");
    QARN_MEANS(newGroup,
               "The new combatant gets a new group of faction `factionID`; off, it joins the group of the first of "
               "`usedObject`.");
    QARN_MEANS(factionID, "With `newGroup`, the faction of the new group.");
    QARN_MEANS(
        usedObject,
        "Without `newGroup`, the combatants whose group the new combatant joins; with none found nothing joins.");
    QARN_MEANS(markTemporary,
               "Marks the joining combatants as temporary, so that a step that removes temporary members takes them "
               "out again.");
    QARN_MEANS(member,
               "Without `useSelectedData`, the combatant made and how it is set up: its level, class and the like.");
}

QARN_CLASS(LeaveBattleStep, InstantStep) {
    QARN_STORED(usedObject, removeFromGroup, destroy, showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants taken out of the battle.");
    QARN_MEANS(removeFromGroup, "They leave their group too.");
    QARN_MEANS(destroy, "Their objects are destroyed as they leave.");
    QARN_MEANS(showNotification, "With `removeFromGroup`, shows the notification that a member left the group.");
    QARN_MEANS(showConsole, "With `removeFromGroup`, writes the leaving into the console.");
}

QARN_CLASS(DestroyCombatantsStep, InstantStep) {
    QARN_STORED(player, all, usedObject);
    QARN_MEANS(player,
               "The player's own combatant is destroyed too, and with `all` the player's group even while it walks the "
               "field.");
    QARN_MEANS(all,
               "Destroys the objects of the event's first three actors (the player's members, their allies and their "
               "enemies), in place of `usedObject`.");
    QARN_MEANS(usedObject, "Without `all`, the combatants whose objects are destroyed.");
}

QARN_CLASS(MarkAsTemporaryStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants marked as temporary members of their group.");
}

QARN_CLASS(RemoveTemporaryStep, InstantStep) {
    QARN_STORED(usedObject, destroy, showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants whose groups lose every temporary member.");
    QARN_MEANS(destroy, "The removed members' objects are destroyed too.");
    QARN_MEANS(showNotification, "Shows the notification that a member left the group.");
    QARN_MEANS(showConsole, "Writes each removal into the console.");
}

QARN_CLASS(CancelDeathStep, InstantStep) {}

// Holds the fields shared by the steps that change one battle number. A derived step says through
// Read and Write which number that is, so it needs no loop, operator or rounding of its own.
QARN_CLASS(BattleValueChangeStep, InstantStep) {
    QARN_STORED(user, op, value, rounding);
    QARN_MEANS(user, "The combatants whose battle value (as the step's kind says) changes.");
    QARN_MEANS(op, "How `value` goes into the battle value: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the battle value.");
    QARN_MEANS(rounding, "How the new battle value is rounded before it is kept.");
}

QARN_CLASS(ChangeActionBarStep, BattleValueChangeStep) {
    QARN_STORED(usedActionBar);
    QARN_MEANS(usedActionBar, "Changes the part of the action bar already used, in place of the action bar itself.");
}

QARN_CLASS(ChangeActionTimeStep, BattleValueChangeStep) {}

QARN_CLASS(ChangeTurnValueStep, BattleValueChangeStep) {}

QARN_CLASS(ChangeActionTimeRunningStep, InstantStep) {
    QARN_STORED(isRunnning, usedObject);
    QARN_MEANS(isRunnning, "Lets the combatants' action time run; off, it stops.");
    QARN_MEANS(usedObject, "The combatants whose action time runs or stops.");
}

// Holds the fields shared by the steps that compare one battle number. A derived step gives the
// number in two forms, Own for a single combatant and Average for a group, and `useAverage` picks
// between them.
QARN_CLASS(BattleValueCheckStep, ConditionStep) {
    QARN_STORED(check, needed, checkObject, useAverage, onlyBattle);
    QARN_MEANS(check, "How the battle value (as the step's kind says) is compared, and with what.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must pass; with none found the test fails.");
    QARN_MEANS(checkObject, "The objects whose combatants are tested; only combatants with a scene object are found.");
    QARN_MEANS(useAverage, "Tests the average of each combatant's group, in place of the combatant's own value.");
    QARN_MEANS(onlyBattle, "With `useAverage`, only the group's battle members count.");
}

QARN_CLASS(CheckActionBarStep, BattleValueCheckStep) {
    QARN_STORED(usedActionBar);
    QARN_MEANS(usedActionBar, "Tests the part of the action bar already used, in place of the action bar itself.");
}

QARN_CLASS(CheckActionTimeStep, BattleValueCheckStep) {}

QARN_CLASS(CheckTurnStep, BattleValueCheckStep) {}

QARN_CLASS(CheckTurnValueStep, BattleValueCheckStep) {}

// Holds the fields shared by the yes-or-no tests. The four steps derived from it differ in their
// Flag method, while the selection, the dropping of null entries and the counting against `needed`
// are done once in Holds.
QARN_CLASS(BattleFlagCheckStep, ConditionStep) {
    QARN_STORED(needed, onObject);
    QARN_MEANS(needed,
               "Whether one combatant or every combatant must pass, as the step's kind tests; with none found the test "
               "fails.");
    QARN_MEANS(onObject, "The combatants tested.");
}

QARN_CLASS(IsActionTimeRunningStep, BattleFlagCheckStep) {}

QARN_CLASS(IsAIControlledStep, BattleFlagCheckStep) {}

QARN_CLASS(IsBattleAIBlockedStep, BattleFlagCheckStep) {}

QARN_CLASS(IsAggressiveStep, BattleFlagCheckStep) {}

QARN_CLASS(ChangeAIControlledStep, InstantStep) {
    QARN_STORED(aiControlled, usedObject);
    QARN_MEANS(aiControlled, "The combatants' battle actions are chosen by their AI; off, the player chooses them.");
    QARN_MEANS(usedObject, "The combatants whose control changes.");
}

QARN_CLASS(BlockBattleAIStep, InstantStep) {
    QARN_STORED(block, onObject);
    QARN_MEANS(block, "Blocks the combatants' battle AI, so that it chooses no action; off, unblocks it.");
    QARN_MEANS(onObject, "The combatants whose battle AI is blocked or unblocked.");
}

QARN_CLASS(ChangeAggressionStateStep, InstantStep) {
    QARN_STORED(isAggressive, onObject);
    QARN_MEANS(isAggressive, "Makes the combatants aggressive; off, not aggressive.");
    QARN_MEANS(onObject, "The combatants whose aggression changes.");
}

QARN_CLASS(ChangeLastTargetStep, InstantStep) {
    QARN_STORED(changeType, user, target);
    QARN_MEANS(
        changeType,
        "How the combatants of `target` go into each user's last targets: added, removed, set, or the list cleared.");
    QARN_MEANS(user, "The combatants whose last targets change.");
    QARN_MEANS(target, "The combatants added, removed or set as last targets.");
}

QARN_CLASS(ChangeSelectedTargetStep, InstantStep) {
    QARN_STORED(index, changeGroupTarget, useRequirements, user, remove, target);
    QARN_MEANS(
        index,
        "The place in the battle's target selections that is changed; a place that does not exist changes nothing.");
    QARN_MEANS(changeGroupTarget,
               "Changes the group's selected targets, using the group target selections; off, the combatant's own.");
    QARN_MEANS(useRequirements, "Only a target that meets the selection's target requirements is set.");
    QARN_MEANS(user, "The combatants (or their groups) whose selected target changes.");
    QARN_MEANS(remove, "Empties the place, in place of setting a target.");
    QARN_MEANS(target, "The combatants that can be set; the first that qualifies is.");
}

QARN_CLASS(SetAttackedByStep, InstantStep) {
    QARN_STORED(target, changeType, attacker);
    QARN_MEANS(target, "The combatants whose list of attackers changes.");
    QARN_MEANS(changeType,
               "How the combatants of `attacker` go into the list, with their factions: added, removed, set, or the "
               "list cleared.");
    QARN_MEANS(attacker, "The combatants added, removed or set as attackers.");
}

QARN_CLASS(SetKilledByStep, InstantStep) {
    QARN_STORED(target, clear, attacker);
    QARN_MEANS(target, "The combatants whose killer is set.");
    QARN_MEANS(clear, "Forgets the killer, in place of setting one.");
    QARN_MEANS(attacker, "Without `clear`, the killer set; with several, the last one found is kept.");
}

namespace {

/// The event's actors in order: the player's battle members, their allies and their enemies, or in a battle event
/// the user and its targets.
List<Ref<Combatant>> BattleStepActors(Ref<BaseEvent> event, int count) {
    // The lists are joined in actor order, so a count of 3 gives the combatants of actor 0, then
    // 1, then 2. Nothing is filtered here: duplicates and null entries would pass through, so
    // callers test each combatant before they use it.
    List<Ref<Combatant>> combatants;
    for (int actor = 0; actor < count; ++actor) {
        combatants.AddRange(event->GetActorCombatant(actor));
    }
    return combatants;
}

List<const ClassInfo*> BattleStepStartKinds() {
    return {&BattleStartEvent::classInfo};
}

/// The combatants that the scene objects of a selection carry.
List<Ref<Combatant>> BattleStepCombatantsOn(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    // The value checks find their combatants this way, while the flag checks and the changing
    // steps use SelectedCombatants. The same selection can therefore yield different combatants in
    // the two kinds of step.
    return ComponentHelper::GetCombatants(SelectedObjects(event, selection));
}

}  // namespace

// Taking part

EventStepInfo SpawnBattleCombatantsStep::Info() {
    return InFamily(*this, "Battle/Combatant", BattleStepStartKinds());
}

void SpawnBattleCombatantsStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = all ? BattleStepActors(event, 3) : event->GetActorCombatant(id);
    for (auto combatant : combatants) {
        // Spawn reads the battle spot without a test of its own, so this condition is its
        // precondition. The test for an existing object keeps a combatant that already stands in
        // the scene from being spawned again.
        if (combatant && !combatant->WorldObject() && combatant->Object()->BattleSpot()) {
            Spawn(combatant);
        }
    }
}

// Settles on a grid cell first, if the battle has a grid, and spawns the combatant afterwards. A
// cell can change the spot's position and the rotation, but the scale is taken from the spot
// either way.
void SpawnBattleCombatantsStep::Spawn(Ref<Combatant> combatant) {
    auto spots = Qarn::BattleSpots();
    auto spot = combatant->Object()->BattleSpot()->GetTransform();
    // These two are the values for a battle without a grid. They also stay in force when no cell
    // is found or when the cell sets no rotation.
    bool setRotation = spots->useYRotation;
    float yRotation = spot->EulerAngles().y;
    if (auto grid = Qarn::Battle()->Grid()) {
        // Cells are tried in a fixed order: the one the combatant already holds, then the nearest
        // deployment cell with the member index checked, then the nearest free cell. When none of
        // the three is found, the combatant is still spawned, at its unchanged spot.
        auto cell = combatant->Grid()->Cell();
        if (!cell) {
            cell = grid->GetNearestDeploymentCell(combatant, /*checkMemberIndex=*/true);
        }
        if (!cell) {
            cell = grid->GetNearestFreeCell(combatant);
        }
        if (cell) {
            // The spot and the cell are updated together, so that the place where the combatant
            // appears and the cell that holds it agree.
            combatant->Object()->SetBattleSpotPosition(cell->GetTransform()->Position());
            cell->SetCombatant(combatant, /*isSizeCombatant=*/false);
            // The cell's rotation wins over the spot's and applies even when `useYRotation` is
            // off. For example, with the spot at 90 degrees, `useYRotation` off and a cell
            // rotation of 180, the combatant is spawned with rotation set, at 180.
            if (cell->setSpawnRotation) {
                setRotation = true;
                yRotation = cell->SpawnRotation();
            }
        }
    }
    // The spot's position is read only now, after SetBattleSpotPosition, so that a spot moved onto
    // a cell gives its new place. Reading it at the top along with the rotation would give the old
    // one.
    combatant->Object()->SpawnAccess(spot->Position(), setRotation, yRotation, spots->useScale, spot->LocalScale());
}

// The base class loads the stored fields first. The upgrade works on `usedObject` afterwards, so
// the normal load cannot overwrite its result. The other steps with an actor upgrade keep the same
// order.
void PlaceAtSpotsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

EventStepInfo PlaceAtSpotsStep::Info() {
    return InFamily(*this, "Battle/Combatant", BattleFlowEventKinds());
}

void PlaceAtSpotsStep::Apply(Ref<BaseEvent> event) {
    List<Ref<Combatant>> combatants;
    if (!all) {
        combatants = SelectedCombatants(event, usedObject);
    } else {
        // A battle event has two actors, the user and its targets, so only indices 0 and 1 are
        // read there. Other events are read as player members, allies and enemies, with indices 0
        // to 2.
        combatants = BattleStepActors(event, Is<BattleEvent>(event) ? 2 : 3);
    }
    auto spots = Qarn::BattleSpots();
    for (auto combatant : combatants) {
        // Placing needs an object that exists, the reverse of the test in the spawn step. A
        // combatant that has not been spawned, or that has no battle spot, is passed over without
        // ending the loop.
        if (!combatant || !combatant->WorldObject()) {
            continue;
        }
        if (auto spot = combatant->Object()->BattleSpot()) {
            auto transform = spot->GetTransform();
            combatant->Object()->PlaceAtAccess(transform->Position(), spots->useYRotation, transform->EulerAngles().y,
                                               spots->useScale, transform->LocalScale());
        }
    }
}

EventStepInfo PlaceSpotsOnGroundStep::Info() {
    return InFamily(*this, "Battle/Combatant", BattleFlowEventKinds());
}

void PlaceSpotsOnGroundStep::Apply(Ref<BaseEvent>) {
    // Without an arena there are no spots to put down, and the step does nothing.
    if (auto arena = Qarn::Battle()->BattleArena()) {
        arena->PlaceSpotsOnGround();
    }
}

EventStepInfo LookAtEnemiesStep::Info() {
    return InFamily(*this, "Battle/Combatant", BattleFlowEventKinds());
}

void LookAtEnemiesStep::Apply(Ref<BaseEvent>) {
    // Neither the event nor a selection is used here; the empty reference names no particular
    // combatant.
    Qarn::Battle()->SetLooks(Ref<Combatant>());
}

void JoinBattleStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

// Joins combatants that already exist, or makes one new combatant and joins it. Both ways end in
// Join, and both mark the combatant as temporary before it enters the battle.
void JoinBattleStep::Apply(Ref<BaseEvent> event) {
    if (useSelectedData) {
        for (auto combatant : SelectedDataHelper::Get<Combatant>(SelectedEntries(event, selectedData))) {
            if (!combatant) {
                continue;
            }
            if (markTemporary) {
                combatant->SetIsTemporary(true);
            }
            Join(event, combatant);
        }
        return;
    }
    // Needed only for making a combatant; the branch above has returned by now. Without the
    // authority the step ends before a group or a combatant is made, so nothing is left half done.
    if (!Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        return;
    }
    Ref<Group> group;
    if (newGroup) {
        group = Make<Group>(factionID);
    } else {
        // Only the first combatant that is not null counts. If three are selected from two groups,
        // the new combatant joins the group of the first one, whatever the others belong to.
        for (auto combatant : SelectedCombatants(event, usedObject)) {
            if (combatant) {
                group = combatant->Group();
                break;
            }
        }
    }
    if (!group) {
        return;
    }
    // The group must exist before this call, as the member is created into it. If creation fails,
    // the step ends here, and a group made just above is not handed on to the battle.
    auto combatant = member->Create(group, /*allowLevelZone=*/false, Vector3());
    if (!combatant) {
        return;
    }
    if (markTemporary) {
        combatant->SetIsTemporary(true);
    }
    Join(event, combatant);
}

// Puts a combatant into the running battle. A grid cell is claimed first if the action behind the
// event points at one, then the battle takes the combatant in, and the turn order comes last.
void JoinBattleStep::Join(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    auto battle = Qarn::Battle();
    if (auto action = BattleEventAction(event); action && battle->Grid() && action->rayObject) {
        auto cell = action->rayObject->GetComponent<BattleGridCellComponent>();
        // The cell is tested anew for every joiner. When it is occupied or blocked, or when the
        // ray hit something that is not a cell, the combatant still joins, only without a cell
        // given to it here.
        if (cell && cell->IsEmpty() && !cell->IsBlocked()) {
            cell->SetCombatant(combatant, /*isSizeCombatant=*/false);
        }
    }
    battle->Join(combatant);
    // Comes after Join, so that the combatant is part of the battle before it is given a turn.
    // Without a battle system this is skipped, but the combatant has joined all the same.
    if (joinTurnOrder && battle->System()) {
        battle->System()->CombatantJoinTurnOrder(combatant);
    }
}

void LeaveBattleStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void LeaveBattleStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        // The group is left before the battle, and `destroyModel` is false here on purpose: the
        // object is still needed by the removal below, which alone acts on `destroy`. Passing
        // `destroy` to both calls would ask for the destruction twice.
        if (removeFromGroup) {
            Qarn::Access()->Group()->Remove(combatant->Group(), combatant, /*setGroup=*/true, /*destroyModel=*/false,
                                            showNotification, showConsole);
        }
        Qarn::Battle()->RemoveCombatant(combatant, /*died=*/false, /*useDestroy=*/destroy);
    }
}

void DestroyCombatantsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

EventStepInfo DestroyCombatantsStep::Info() {
    return InFamily(*this, "Battle/Combatant", {&BattleEndEvent::classInfo});
}

void DestroyCombatantsStep::Apply(Ref<BaseEvent> event) {
    List<Ref<Combatant>> combatants;
    if (!all) {
        combatants = SelectedCombatants(event, usedObject);
    } else {
        // The player's group stays when it walks the field, unless the player is destroyed too.
        if (player || !Qarn::GameSettings()->playerGroup->spawnGroup) {
            combatants.AddRange(event->GetActorCombatant(0));
        }
        combatants.AddRange(event->GetActorCombatant(1));
        combatants.AddRange(event->GetActorCombatant(2));
    }
    // The leader is looked up once before the loop, so that destroying other members cannot change
    // who is spared halfway through.
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    for (auto combatant : combatants) {
        // The leader is spared unless `player` is set, even when it was selected through
        // `usedObject`. For example, with `player` off and a list of leader L, member M and enemy
        // E, M and E lose their objects and L keeps its own.
        if (combatant && combatant->WorldObject() && (player || combatant != leader)) {
            combatant->Object()->DestroyModelAccess();
        }
    }
}

void MarkAsTemporaryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void MarkAsTemporaryStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            combatant->SetIsTemporary(true);
        }
    }
}

void RemoveTemporaryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void RemoveTemporaryStep::Apply(Ref<BaseEvent> event) {
    List<Ref<Group>> groups;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            // Each group is listed once, however many of its members were selected. Two selected
            // combatants of one group lead to a single pass over it.
            groups.AddUnique(combatant->Group());
        }
    }
    for (auto group : groups) {
        // The temporary members are gathered in a list of their own first, because Remove takes
        // members out of the group and must not do so while the group's list is being walked.
        List<Ref<Combatant>> temporary;
        for (auto member : group->GetGroup()) {
            if (member->IsTemporary()) {
                temporary.Add(member);
            }
        }
        for (auto member : temporary) {
            Qarn::Access()->Group()->Remove(group, member, /*setGroup=*/true, /*destroyModel=*/destroy,
                                            showNotification, showConsole);
        }
    }
}

EventStepInfo CancelDeathStep::Info() {
    return InFamily(*this, "Battle/Combatant", {&BattleEvent::classInfo});
}

void CancelDeathStep::Apply(Ref<BaseEvent> event) {
    // The cast gives null for any action that is not a death action. The step then leaves the
    // battle untouched, including a battle end that may be under way.
    auto death = As<DeathAction>(BattleEventAction(event));
    if (!death) {
        return;
    }
    // Three things are undone: the action is told to stop, its user is set back to alive, and the
    // end of the battle is called off. The last also happens when the action has no user.
    death->cancelDeath = true;
    if (auto user = death->User()) {
        user->Status()->SetDeathState(CombatantDeathState::Alive);
    }
    Qarn::Battle()->CancelBattleEnd();
}

// Battle values

void BattleValueChangeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, user)) {
        if (!combatant) {
            continue;
        }
        auto battle = combatant->Battle();
        float result = Read(battle);
        // The amount is asked for again for every combatant, so a value that varies between calls
        // can differ from one to the next.
        const float change = value->GetValue(event);
        // The operator changes `result` in place. With a value of 40 and an added 12.5 it becomes
        // 52.5, and only this final number is rounded, not the amount that went in.
        ValueHelper::UseOperator(result, change, op);
        Write(battle, ValueHelper::GetRounded(result, rounding));
    }
    // Called once after the loop, even if no combatant was found, so that follow-up work is not
    // repeated for every combatant.
    Changed();
}

float ChangeActionBarStep::Read(Ref<CombatantBattle> battle) {
    return usedActionBar ? battle->UsedActionBar() : battle->ActionBar();
}

// Must test `usedActionBar` in the same way as Read. If the two differed, one part of the bar
// would be computed from the other and overwrite it.
void ChangeActionBarStep::Write(Ref<CombatantBattle> battle, float result) {
    if (usedActionBar) {
        battle->SetUsedActionBar(result);
    } else {
        battle->SetActionBar(result);
    }
}

float ChangeActionTimeStep::Read(Ref<CombatantBattle> battle) {
    return battle->ActionTime();
}

void ChangeActionTimeStep::Write(Ref<CombatantBattle> battle, float result) {
    battle->SetActionTime(result);
}

float ChangeTurnValueStep::Read(Ref<CombatantBattle> battle) {
    return battle->TurnValue();
}

// The turn value and its dummy are set to the same number, so that the two do not drift apart
// after a change by an event.
void ChangeTurnValueStep::Write(Ref<CombatantBattle> battle, float result) {
    battle->SetTurnValue(result);
    battle->SetTurnValueDummy(result);
}

// The turn-based system is told when all new turn values are in place, so it works with the
// finished set. In other kinds of battle the call is skipped.
void ChangeTurnValueStep::Changed() {
    if (Qarn::Battle()->IsTurnBased()) {
        Qarn::BattleSystem()->turnBased->TurnValuesUpdated();
    }
}

void ChangeActionTimeRunningStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            combatant->Battle()->SetActionTimeRunning(isRunnning);
        }
    }
}

void BattleValueCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // Older data stored `check` as a plain whole number, and that type is what marks it as old. A
    // new check is then built from it with two value keys, the second being the first with 2
    // added: a key "bar" would be paired with "bar2".
    if (data->Contains(DataKind::Int, "check")) {
        check = Make<EventValueCheck>();
        check->UpgradeEventFloat(data, "check", OlderValueKey(), std::string(OlderValueKey()) + "2");
    }
}

// The `false` handed to Satisfies is the answer for an empty list, so finding nobody does not
// count as everybody passing.
bool BattleValueCheckStep::Holds(Ref<BaseEvent> event) {
    return Satisfies(needed, BattleStepCombatantsOn(event, checkObject), false, [&](Ref<Combatant> combatant) {
        // With `useAverage`, combatants of the same group are tested with the same number, so
        // several members of one group pass or fail together.
        const float tested = useAverage ? Average(combatant->Group(), onlyBattle) : Own(combatant);
        // Whole-number values such as turns are compared as integers, so that a test for equality
        // does not depend on fractions. Other values keep their fraction.
        return WholeNumber() ? check->Check(ToInt(tested), event) : check->Check(tested, event);
    });
}

float CheckActionBarStep::Own(Ref<Combatant> combatant) {
    return usedActionBar ? combatant->Battle()->UsedActionBar() : combatant->Battle()->ActionBar();
}

// `usedActionBar` and `battleMembers` together choose one of four averages: used or current bar,
// over battle members or over the whole group.
float CheckActionBarStep::Average(Ref<Group> group, bool battleMembers) {
    if (usedActionBar) {
        return battleMembers ? group->AverageBattleUsedActionBar() : group->AverageUsedActionBar();
    }
    return battleMembers ? group->AverageBattleActionBar() : group->AverageActionBar();
}

float CheckActionTimeStep::Own(Ref<Combatant> combatant) {
    return combatant->Battle()->ActionTime();
}

float CheckActionTimeStep::Average(Ref<Group> group, bool battleMembers) {
    return battleMembers ? group->AverageBattleActionTime() : group->AverageActionTime();
}

// The turn is cast because Own returns a float for every kind of value. A float holds whole
// numbers exactly up to 16,777,216, so turn counts in that range come through unchanged.
float CheckTurnStep::Own(Ref<Combatant> combatant) {
    return static_cast<float>(combatant->Battle()->Turn());
}

float CheckTurnStep::Average(Ref<Group> group, bool battleMembers) {
    return static_cast<float>(battleMembers ? group->AverageBattleTurn() : group->AverageTurn());
}

float CheckTurnValueStep::Own(Ref<Combatant> combatant) {
    return combatant->Battle()->TurnValue();
}

float CheckTurnValueStep::Average(Ref<Group> group, bool battleMembers) {
    return battleMembers ? group->AverageBattleTurnValue() : group->AverageTurnValue();
}

// Null entries are dropped before the test, since the Flag methods use the combatant without
// checking it. If only null entries were selected, the list is empty and the test fails.
bool BattleFlagCheckStep::Holds(Ref<BaseEvent> event) {
    List<Ref<Combatant>> combatants;
    for (auto combatant : SelectedCombatants(event, onObject)) {
        if (combatant) {
            combatants.Add(combatant);
        }
    }
    return Satisfies(needed, combatants, false, [&](Ref<Combatant> combatant) { return Flag(combatant); });
}

bool IsActionTimeRunningStep::Flag(Ref<Combatant> combatant) {
    return combatant->Battle()->ActionTimeRunning();
}

EventStepInfo IsAIControlledStep::Info() {
    return Titled(BattleFlagCheckStep::Info(), "Is AI Controlled");
}

bool IsAIControlledStep::Flag(Ref<Combatant> combatant) {
    return combatant->IsAIControlled();
}

EventStepInfo IsBattleAIBlockedStep::Info() {
    return Titled(BattleFlagCheckStep::Info(), "Is Battle AI Blocked");
}

bool IsBattleAIBlockedStep::Flag(Ref<Combatant> combatant) {
    return combatant->AI()->Blocked();
}

bool IsAggressiveStep::Flag(Ref<Combatant> combatant) {
    return combatant->IsAggressive();
}

// Index 0 carries the label for a combatant that is aggressive; any other index gets the opposite
// label.
std::string IsAggressiveStep::GetNextName(int index) {
    return index == 0 ? "Aggressive" : "Not Aggressive";
}

// AI control and aggression

EventStepInfo ChangeAIControlledStep::Info() {
    return Titled(InFamily(*this, "Battle/Combatant"), "Change AI Controlled");
}

void ChangeAIControlledStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            combatant->AI()->SetAIControlled(aiControlled);
        }
    }
}

void BlockBattleAIStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, onObject)) {
        if (combatant) {
            combatant->AI()->SetBlocked(block);
        }
    }
}

void ChangeAggressionStateStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, onObject)) {
        if (combatant) {
            combatant->SetIsAggressive(isAggressive);
        }
    }
}

// Targets, attackers and killers

void ChangeLastTargetStep::Apply(Ref<BaseEvent> event) {
    // The targets are gathered once, before the users are visited, so each user gets the same
    // list. For Clear the target selection is not looked at, as nothing from it is needed.
    List<Ref<Combatant>> targets;
    if (changeType != ListChangeType::Clear) {
        for (auto combatant : SelectedCombatants(event, target)) {
            if (combatant) {
                targets.Add(combatant);
            }
        }
    }
    for (auto combatant : SelectedCombatants(event, user)) {
        if (!combatant) {
            continue;
        }
        // A reference is taken so that the edits below reach the combatant's own list. With a
        // plain `auto` they would change a copy and be lost.
        auto& last = combatant->Battle()->LastTargets();
        // With a list of A and B and targets B and C, Add leaves A, B and C, Remove leaves A, and
        // Set leaves B and C. Set with no targets found ends up like Clear.
        switch (changeType) {
            case ListChangeType::Clear:
                last.Clear();
                break;
            case ListChangeType::Set:
                last.Clear();
                last.AddRange(targets);
                break;
            case ListChangeType::Add:
                for (auto added : targets) {
                    last.AddUnique(added);
                }
                break;
            case ListChangeType::Remove:
                for (auto removed : targets) {
                    last.Remove(removed);
                }
                break;
        }
    }
}

void ChangeSelectedTargetStep::Apply(Ref<BaseEvent> event) {
    const int slot = index->GetValue(event);
    auto settings = Qarn::Battle()->TargetSettings();
    if (!settings) {
        return;
    }
    const auto& selections = changeGroupTarget ? settings->groupTargetSelection : settings->individualTargetSelection;
    // Valid places run from 0 to the count less one. With two selections, 0 and 1 are accepted,
    // while 2 and -1 end the step before any user is touched.
    if (slot < 0 || slot >= selections.Count()) {
        return;
    }
    auto selection = selections[slot];
    const auto targets = SelectedCombatants(event, target);
    for (auto combatant : SelectedCombatants(event, user)) {
        if (!combatant) {
            continue;
        }
        // For group targets, users of the same group share one set of selected targets, so the
        // same place is written once for each of them.
        auto selected = changeGroupTarget ? combatant->Group()->SelectedTargets() : combatant->SelectedTargets();
        // A removal takes the target out of the slot; setting one needs a target that qualifies.
        if (remove) {
            selected->Set(slot, Ref<Combatant>());
            continue;
        }
        // The search starts from the first target again for every user. If no candidate qualifies,
        // nothing is written and the place keeps the target it had; it is not emptied.
        for (auto candidate : targets) {
            if (candidate && (!useRequirements || selection->CheckTargetRequirements(candidate))) {
                selected->Set(slot, candidate);
                break;
            }
        }
    }
}

void SetAttackedByStep::Apply(Ref<BaseEvent> event) {
    auto access = Qarn::Access()->Combatant();
    const auto attackers = SelectedCombatants(event, attacker);
    for (auto combatant : SelectedCombatants(event, target)) {
        if (!combatant) {
            continue;
        }
        // Set is a clearing followed by the adding below, while Clear stops after the first half.
        // With attacker A on record and B selected, Set leaves only B and Add leaves both. Set
        // with no attackers found leaves the list empty.
        if (changeType == ListChangeType::Clear || changeType == ListChangeType::Set) {
            access->ClearAttackedBy(combatant);
            if (changeType == ListChangeType::Clear) {
                continue;
            }
        }
        for (auto other : attackers) {
            if (!other) {
                continue;
            }
            // By this point only Add, Set and Remove are left, so everything except Remove adds.
            // The faction is added or removed along with the attacker, which keeps both records in
            // step.
            if (changeType == ListChangeType::Remove) {
                access->RemoveAttackedBy(combatant, other, /*removeFaction=*/true);
            } else {
                access->SetAttackedBy(combatant, other, /*addFaction=*/true);
            }
        }
    }
}

void SetKilledByStep::Apply(Ref<BaseEvent> event) {
    auto access = Qarn::Access()->Combatant();
    const auto attackers = SelectedCombatants(event, attacker);
    for (auto combatant : SelectedCombatants(event, target)) {
        if (!combatant) {
            continue;
        }
        if (clear) {
            // An empty reference stands for no killer. The attackers are not used in this case.
            access->SetKilledBy(combatant, Ref<Combatant>());
            continue;
        }
        // Each attacker overwrites the one before: with A, B and C selected, C remains. Null
        // entries are skipped so that they cannot wipe a killer already set, and with no attackers
        // found the earlier killer stays.
        for (auto other : attackers) {
            if (other) {
                access->SetKilledBy(combatant, other);
            }
        }
    }
}

}  // namespace QarnFramework::Events::Steps
