/*
 * Registers the stored settings of the combatant steps and carries out what each does when its
 * event runs. A step resolves its object settings to combatants for the running event, then either
 * changes them in Apply or judges them in Holds. Groups matter as much as combatants: spawning and
 * respawning act on a combatant's group and remember the groups already handled, so that two
 * members do not trigger the work twice. The two search steps share one base search and differ in
 * what they do with its finds. The SetData overrides run the base reading first and then fill in
 * settings that the data holds under other keys or in a flatter layout.
 */
#include "framework/events/steps/combatants/combatant_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/core/combatant_links.h"
#include "framework/combatants/core/combatant_search.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SpawnCombatantStep, InstantStep) {
    // These names are both the fields of the step and what is stored for it. A renamed field
    // therefore needs its entry here and its description below changed together.
    QARN_STORED(atLastPosition, position, setRotation, rotation, setScale, scale, battleType, useSelectedData,
                selectedData, combatantSetting, spawnAll, despawn, despawnTime, useStoreSelectedData, storeSelectedData,
                changeType);
    QARN_MEANS(atLastPosition, "Spawns the group's leader where it was last, in place of `position`.");
    QARN_MEANS(position, "Without `atLastPosition`, where the leader is spawned.");
    QARN_MEANS(setRotation, "Turns the spawned leader to `rotation`.");
    QARN_MEANS(rotation, "With `setRotation`, the leader's turn about the vertical axis, in degrees.");
    QARN_MEANS(setScale, "Sets the spawned leader's scale to `scale`.");
    QARN_MEANS(scale, "With `setScale`, the leader's scale.");
    QARN_MEANS(battleType, "The battle system a fight with the spawned group uses.");
    QARN_MEANS(useSelectedData,
               "Spawns the groups of the combatants held in `selectedData`, each once, in place of a new group from "
               "`combatantSetting`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose combatants' groups are spawned.");
    QARN_MEANS(combatantSetting,
               "Without `useSelectedData`, the group made and spawned: its combatants, levels and faction.");
    QARN_MEANS(spawnAll, "Spawns the group's other battle members beside the leader too.");
    QARN_MEANS(despawn,
               "The spawned group goes again after `despawnTime` seconds, unless a member is in a battle then.");
    QARN_MEANS(despawnTime, "With `despawn`, the seconds until the group goes.");
    QARN_MEANS(useStoreSelectedData,
               "Stores the spawned leader (or with `spawnAll` the battle members) in `storeSelectedData`.");
    QARN_MEANS(storeSelectedData, "With `useStoreSelectedData`, the selected data that gets the spawned combatants.");
    QARN_MEANS(changeType,
               "With `useStoreSelectedData`, how they go into it: added, removed, set, or the key cleared.");
}

QARN_CLASS(AddCombatantStep, InstantStep) {
    QARN_STORED(usedObject, battleType);
    // The faction is a plain number in the class; the Id marker ties it to the project's factions,
    // as it does for the combatant and formation fields of later steps.
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(combatantSetting);
    QARN_MEANS(usedObject, "The objects that become combatants; an object that already carries one is left.");
    QARN_MEANS(battleType, "The battle system a fight with the new combatant uses.");
    QARN_MEANS(factionID, "The faction of the new combatant's own group.");
    QARN_MEANS(combatantSetting, "The combatant made for each object, and how it is set up.");
}

QARN_CLASS(RespawnCombatantStep, InstantStep) {
    QARN_STORED(force, usedObject);
    QARN_MEANS(force, "Respawns even while a battle member of the group is still alive; off, only once all are dead.");
    QARN_MEANS(usedObject,
               "The combatants whose groups their spawner spawns again, each group once; a group without a spawner "
               "that respawns is left.");
}

QARN_CLASS(CombatantSearchStep, InstantStep) {
    QARN_STORED(userObject, checkRange, checkPosition, range, position, search);
    QARN_MEANS(userObject, "The combatants searched from; the search's own settings say who counts.");
    QARN_MEANS(checkRange, "Only combatants within `range` count; off, any distance.");
    QARN_MEANS(checkPosition, "With `checkRange`, the range is measured from `position`, not from the user.");
    QARN_MEANS(range, "With `checkRange`, how far a combatant may be.");
    QARN_MEANS(position, "With `checkRange` and `checkPosition`, the place the range is measured from.");
    QARN_MEANS(search, "Who is found: the groups, factions, states and requirements the combatants must have.");
}

QARN_CLASS(SearchCombatantsStep, CombatantSearchStep) {
    QARN_STORED(foundObject, userNeeded);
    QARN_MEANS(foundObject, "Where the objects of the found combatants are stored, each once.");
    QARN_MEANS(userNeeded,
               "With One, only the first user is searched from; with All, every user, and all their finds are kept.");
}

QARN_CLASS(StoreCombatantCountStep, CombatantSearchStep) {
    QARN_STORED(variableOrigin, key, floatOperator);
    QARN_MEANS(
        variableOrigin,
        "Whose variables get the number of combatants found from the first user; with no user nothing is stored.");
    QARN_MEANS(key, "The key of the number variable that gets the count.");
    QARN_MEANS(floatOperator, "How the count goes into the variable: set, added and so on.");
}

QARN_CLASS(CheckCombatantStep, ConditionStep) {
    QARN_STORED_WITH(combatant, Id(QarnDataType::Combatant));
    QARN_STORED(useObject);
    QARN_MEANS(combatant, "The combatant (by its ID in the project) that one of `useObject` must be.");
    QARN_MEANS(useObject, "The combatants tested; `next` follows when any of them is `combatant`.");
}

QARN_CLASS(SetCombatantNameStep, InstantStep) {
    QARN_STORED(actor, usedObject);
    // Data may also carry this value under the key "id", which SetData reads into the field.
    QARN_STORED_WITH(combatant, Id(QarnDataType::Combatant));
    QARN_STORED(value);
    QARN_MEANS(actor,
               "Renames the first combatant of `usedObject`, in place of the active group's member `combatant`.");
    QARN_MEANS(usedObject, "With `actor`, the combatant renamed.");
    QARN_MEANS(combatant, "Without `actor`, the combatant whose member in the active group is renamed.");
    QARN_MEANS(value, "The new name, which the combatant shows from now on; `%n` in it stands for its present name.");
}

QARN_CLASS(CombatantPortraitSetStep, InstantStep) {
    QARN_STORED(usedObject, random, value);
    QARN_MEANS(usedObject, "The combatants whose portrait changes.");
    QARN_MEANS(random, "Chooses one of the combatants' portraits at random, in place of `value`.");
    QARN_MEANS(value, "Without `random`, the index of the portrait used, cut to a whole number.");
}

QARN_CLASS(BlockConditionalModelsStep, InstantStep) {
    QARN_STORED(block, usedObject);
    QARN_MEANS(block, "Keeps the combatants' conditional models from changing the model shown; off, lets them again.");
    QARN_MEANS(usedObject, "The combatants whose conditional models are blocked or unblocked.");
}

QARN_CLASS(ChangeFormationStep, InstantStep) {
    QARN_STORED(stopFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_STORED(usedObject);
    QARN_MEANS(stopFormation, "Ends the formation of the combatants' groups, in place of setting `formationID`.");
    QARN_MEANS(formationID, "Without `stopFormation`, the formation the combatants' groups walk in.");
    QARN_MEANS(usedObject, "The combatants whose groups' formation changes.");
}

QARN_CLASS(InFormationStep, ConditionStep) {
    QARN_STORED(checkCombatant, anyFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_STORED(usedObject, needed);
    QARN_MEANS(checkCombatant,
               "Passes when the combatant itself has a place in its group's formation, not only its group.");
    QARN_MEANS(anyFormation, "Without `checkCombatant`, any formation of the group passes, not only `formationID`.");
    QARN_MEANS(formationID, "Without `checkCombatant` or `anyFormation`, the formation the group must walk in.");
    QARN_MEANS(usedObject, "The combatants tested; one whose group walks in no formation fails.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must pass; with none found the test fails.");
}

QARN_CLASS(LinkCombatantsStep, InstantStep) {
    QARN_STORED(changeType, clearAll, linkedKey, usedObject, linkedObject);
    QARN_MEANS(changeType,
               "How the combatants of `linkedObject` go into the links under `linkedKey`: added, removed, set, or the "
               "key cleared.");
    QARN_MEANS(clearAll, "With the Clear `changeType`, clears every key of the links, not only `linkedKey`.");
    QARN_MEANS(linkedKey, "The key under which the combatants are linked.");
    QARN_MEANS(usedObject, "The combatants whose links change.");
    QARN_MEANS(linkedObject, "The combatants linked to them, or taken out of their links.");
}

QARN_CLASS(IsLinkedCombatantStep, ConditionStep) {
    QARN_STORED(linkedKey, usedObject, needed, linkedObject, linkedNeeded);
    QARN_MEANS(linkedKey, "The key of the links tested.");
    QARN_MEANS(usedObject, "The combatants whose links are tested.");
    QARN_MEANS(needed, "Whether one of them or all of them must pass; with none found, all pass and one fails.");
    QARN_MEANS(linkedObject, "The combatants that must be in the links.");
    QARN_MEANS(linkedNeeded,
               "Whether one or all of `linkedObject` must be linked; with none found, all pass and one fails.");
}

QARN_CLASS(LinkedCombatantCountStep, ConditionStep) {
    QARN_STORED(linkedKey, usedObject, needed, check);
    QARN_MEANS(linkedKey, "The key of the links counted.");
    QARN_MEANS(usedObject, "The combatants whose linked combatants are counted.");
    QARN_MEANS(needed, "Whether one of them or all of them must pass; with none found, all pass and one fails.");
    QARN_MEANS(check, "How the number of linked combatants is compared, and with what.");
}

namespace {

// Reads an optional number setting. A null setting counts as 0, so a despawn without a time hands
// 0 seconds to the spawn origin.
float CombatantStepValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? value->GetValue(event) : 0.0F;
}

// The links hang on the combatant's battle side, not on the combatant itself. The link steps go
// through here, so they read and change the same links.
Ref<CombatantLinks> LinksOf(Ref<Combatant> combatant) {
    return combatant->Battle()->CombatantLinks();
}

}  // namespace

// Bringing combatants in

void SpawnCombatantStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The key is only upgraded when the setting is in use; otherwise `selectedData` may be null,
    // as it has no default.
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void SpawnCombatantStep::Apply(Ref<BaseEvent> event) {
    // Collects the spawned combatants of all groups, so that Store runs once with the full list.
    // Storing group by group with Set would hand over a separate list for each group.
    List<Ref<Combatant>> stored;
    // Evaluated once, before the branch: several groups get the same point, and a new group is
    // also made for this point, even when its leader then appears at its last position.
    const Vector3 at = position->GetValue(event);
    if (useSelectedData) {
        List<Ref<Group>> spawned;
        // Without a setting there are no entries, so the loop is skipped and nothing is spawned.
        const auto entries = selectedData ? SelectedEntries(event, selectedData) : List<Ref<Managed>>();
        for (auto combatant : SelectedDataHelper::GetCombatants(entries)) {
            auto group = combatant->Group();
            // Three selected combatants of whom two share a group give two spawns. A combatant
            // without a group is skipped.
            if (group && !spawned.Contains(group)) {
                spawned.Add(group);
                Spawn(event, group, at, stored);
            }
        }
    } else if (Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        // Only making a new group asks for spawn creation authority; without it no group is made
        // and `stored` stays empty.
        Spawn(event, combatantSetting->GetGroup(/*allowLevelZone=*/true, at), at, stored);
    }
    Store(event, stored);
}

// Prepares one group, places its leader and adds what was spawned to `stored`. The battle type and
// the despawn origin are set before any member enters the scene, so they are in place once the
// spawn calls run.
void SpawnCombatantStep::Spawn(Ref<BaseEvent> event, Ref<Group> group, Vector3 at, List<Ref<Combatant>>& stored) {
    // The combatant setting may yield no group.
    if (!group) {
        return;
    }
    group->SetBattleType(battleType);
    if (despawn) {
        group->SetSpawnOrigin(Make<SpawnOrigin>(group, CombatantStepValue(despawnTime, event)));
    }
    auto leader = group->Leader();
    if (leader) {
        if (atLastPosition) {
            leader->Object()->SpawnAtLastPositionAccess();
        } else {
            // The angle is only evaluated when it is wanted. The flags go along with the values,
            // so a 0 that means "not set" can be told from a chosen angle of 0.
            const float yRotation = setRotation ? CombatantStepValue(rotation, event) : 0.0F;
            const Vector3 size = setScale && scale ? scale->GetValue(event) : Vector3();
            leader->Object()->SpawnAccess(at, setRotation, yRotation, setScale, size);
        }
    }
    // The leader already has its place by now. The two flags ask for battle members only, and only
    // those not created yet, so this call concerns the rest of the group.
    if (spawnAll) {
        Qarn::Access()->Group()->SpawnGroup(group, /*onlyBattle=*/true, /*onlyNonCreated=*/true);
        // The battle members are gathered after the spawn, including a leader that is one of them,
        // which is why the leader is not added separately here.
        group->GetBattle(stored);
    } else if (leader) {
        stored.Add(leader);
    }
}

void SpawnCombatantStep::Store(Ref<BaseEvent> event, const List<Ref<Combatant>>& stored) {
    // When nothing was spawned the selected data stays as it was, whatever `changeType` says.
    if (!useStoreSelectedData || !storeSelectedData || stored.IsEmpty()) {
        return;
    }
    // A clear needs no combatants, so an empty list goes with it.
    if (changeType == ListChangeType::Clear) {
        storeSelectedData->Change(event, List<Ref<Managed>>(), ListChangeType::Clear);
    } else if (stored.Count() == 1) {
        // One combatant is handed over as a single object, two or more as a list.
        storeSelectedData->Change(event, Ref<Managed>(stored[0]), changeType);
    } else {
        storeSelectedData->Change(event, stored.Map([](const Ref<Combatant>& c) { return Ref<Managed>(c); }),
                                  changeType);
    }
}

void AddCombatantStep::Apply(Ref<BaseEvent> event) {
    // Turning objects into combatants needs the same authority as making a new group, so without
    // it the whole step does nothing.
    if (!Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        return;
    }
    for (auto object : SelectedObjects(event, usedObject)) {
        // Missing objects are skipped, and an object with a combatant component keeps the
        // combatant it has. Running the step twice on one object therefore does not add a second
        // one.
        if (!object || object->GetComponent<CombatantComponent>()) {
            continue;
        }
        // A new group is made inside the loop, so three objects become three groups of the same
        // faction rather than one group of three.
        auto group = Make<Group>(factionID);
        // The battle type is set on the group the created combatant reports, and only if a
        // combatant was created.
        if (auto added = combatantSetting->CreateOn(object, group)) {
            added->Group()->SetBattleType(battleType);
        }
    }
}

void RespawnCombatantStep::Apply(Ref<BaseEvent> event) {
    List<Ref<Group>> treated;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto group = combatant->Group();
        if (!group || treated.Contains(group)) {
            continue;
        }
        // Noted before the origin is looked up, so a group without one is not examined again for
        // its other members.
        treated.Add(group);
        if (auto origin = group->SpawnOrigin()) {
            // The origin decides whether the group comes back; `force` is only passed on.
            origin->CheckRespawn(force);
        }
    }
}

// Searching and counting

List<Ref<Combatant>> CombatantSearchStep::Search(Ref<BaseEvent> event, const List<Ref<Combatant>>& users) {
    // Position and range work together: `checkPosition` alone changes nothing, and the search then
    // runs from the user without a limit.
    const bool aroundPosition = checkRange && checkPosition;
    const Vector3 at = aroundPosition && position ? position->GetValue(event) : Vector3();
    // A null range tells the search that there is no distance limit. With `checkRange` on, a
    // missing setting is replaced by the default range instead, so the limit is not dropped.
    const Ref<IRange> within = checkRange ? Ref<IRange>(OrDefault(range)) : nullptr;
    List<Ref<Combatant>> found;
    for (auto user : users) {
        if (!user) {
            continue;
        }
        // The user goes along even when the distance is measured from a position, because the
        // search still judges combatants in relation to the user. Finds are appended without
        // removing repeats: if one user finds A and B and another finds B and C, the result is A,
        // B, B, C.
        found.AddRange(aroundPosition ? search->Search(at, user, within) : search->Search(user, within));
    }
    return found;
}

void SearchCombatantsStep::SetData(Ref<DataObject> data) {
    CombatantSearchStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
    // Here the search settings lie directly in the step's own data instead of in a nested object.
    // The presence of this flag at the top level marks that layout, and the search then reads
    // itself from the step's data.
    if (data->Contains<bool>("addPlayerGroup")) {
        search->SetData(data);
    }
}

void SearchCombatantsStep::Apply(Ref<BaseEvent> event) {
    // A clear has no use for finds, so it returns before any user is selected or any search runs.
    if (foundObject->IsClear(event)) {
        return;
    }
    List<Ref<Combatant>> users = SelectedCombatants(event, userObject);
    // Cutting the list before the search spares the searches of the other users. An empty or
    // single list needs no cut.
    if (userNeeded == Needed::One && users.Count() > 1) {
        users = {users[0]};
    }
    List<Ref<WorldObject>> objects;
    for (auto combatant : Search(event, users)) {
        auto object = combatant ? combatant->WorldObject() : nullptr;
        // Repeats are dropped by object, not by combatant, so A, B, B, C is stored as three
        // objects. A combatant without an object in the scene is left out.
        if (object && !objects.Contains(object)) {
            objects.Add(object);
        }
    }
    // Reached even when `objects` is empty, so a search without finds is still reported to the
    // store.
    foundObject->Store(event, objects);
}

void StoreCombatantCountStep::Apply(Ref<BaseEvent> event) {
    // Gives null when no combatant is selected, which ends the step before the variable is
    // touched.
    auto user = SelectedCombatants(event, userObject).GetOr(0);
    if (!user) {
        return;
    }
    // Searching from a single user keeps the count free of the repeats that several users would
    // bring. A search that finds nobody gives 0, and that 0 is still applied to the variable.
    const int count = Search(event, {user}).Count();
    const std::string name = key->GetValue(event);
    // The variable is a float, so the count is converted: three finds with Set store 3.0, and with
    // an adding operator raise the present value by 3.
    variableOrigin->ChangeFloat(event, name, static_cast<float>(count), floatOperator);
}

// Names, portraits and models

void CheckCombatantStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // The combatant's ID is stored under the key "id", which differs from the field's name, so the
    // base reading does not look for it there.
    data->Get("id", combatant);
}

bool CheckCombatantStep::Holds(Ref<BaseEvent> event) {
    // One match is enough, and with nobody selected there is no match, so the condition fails.
    return SelectedCombatants(event, useObject).Any([&](const Ref<Combatant>& found) {
        return found->RealID() == combatant;
    });
}

void SetCombatantNameStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The object setting is filled from the actor ID under "id2", while "id" below belongs to the
    // member looked up in the active group. The two keys must not be swapped.
    UpgradeActorID(data, usedObject, "id2");
    data->Get("id", combatant);
}

void SetCombatantNameStep::Apply(Ref<BaseEvent> event) {
    // Both ways can end in null, with nobody selected or with no such member in the group, and the
    // rename is then skipped. Only the first selected combatant is taken, even if the selection
    // holds more.
    auto named =
        actor ? SelectedCombatants(event, usedObject).GetOr(0) : Qarn::Game()->ActiveGroup()->GetMember(combatant);
    if (named) {
        named->SetRenameableName(value->GetValue(event));
    }
}

void CombatantPortraitSetStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (random) {
            // Each combatant picks for itself, so several combatants can end up with different
            // indices.
            combatant->UI()->RandomPortraitIndex();
        } else {
            // Evaluated anew for each combatant, so a value that varies between reads can differ
            // among them.
            combatant->UI()->SetPortraitIndex(value->GetValue(event));
        }
    }
}

void BlockConditionalModelsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // Sets the state outright instead of toggling it, so repeating the step with the same
        // `block` changes nothing further.
        combatant->Object()->SetBlockConditionalModels(block);
    }
}

// Formations

void ChangeFormationStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // The formation belongs to the group, so selecting one member changes it for the whole
        // group, and selecting two members sets the same value twice. -1 stands for no formation.
        combatant->Group()->SetFormation(stopFormation ? -1 : formationID);
    }
}

bool InFormationStep::Holds(Ref<BaseEvent> event) {
    // Nobody to test fails for all as for one.
    const auto combatants = SelectedCombatants(event, usedObject);
    // Satisfies takes the answer for an empty selection from its caller. It is fixed to false
    // here, unlike in the link conditions below, where it depends on `needed`.
    return Satisfies(needed, combatants, /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return Passes(combatant); });
}

bool InFormationStep::Passes(Ref<Combatant> combatant) {
    auto group = combatant->Group();
    // Comes first, so that "any formation" still requires that there is one.
    if (!group->InFormation()) {
        return false;
    }
    // This test decides alone: `anyFormation` and `formationID` are not looked at. With
    // `formationID` 2 and a group in formation 5, a member that has a place passes here but would
    // fail the test below.
    if (checkCombatant) {
        return group->IsInFormation(combatant);
    }
    return anyFormation || group->IsFormation(formationID);
}

// Links

void LinkCombatantsStep::Apply(Ref<BaseEvent> event) {
    // The key and the linked combatants are resolved once, before the loop, so every changed
    // combatant gets the same key and the same partners. Links are written on the used combatants
    // only; nothing is entered on the partners in return.
    const std::string key = linkedKey->GetValue(event);
    const auto linked = SelectedCombatants(event, linkedObject);
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto links = LinksOf(combatant);
        switch (changeType) {
            case ListChangeType::Clear:
                // Clearing disregards `linkedObject`, so it works with nobody selected there.
                if (clearAll) {
                    links->Clear();
                } else {
                    links->Change(key, nullptr, ListChangeType::Clear);
                }
                break;
            case ListChangeType::Set:
                // The whole list goes over in one call, so an empty selection also reaches the
                // links as an empty set.
                links->Set(key, linked);
                break;
            default:
                // Adding and removing go entry by entry; with nobody to link, the links stay as
                // they are.
                for (auto entry : linked) {
                    links->Change(key, entry, changeType);
                }
                break;
        }
    }
}

bool IsLinkedCombatantStep::Holds(Ref<BaseEvent> event) {
    const std::string key = linkedKey->GetValue(event);
    const auto linked = SelectedCombatants(event, linkedObject);
    // Two tests are nested: `needed` ranges over the used combatants and `linkedNeeded` over the
    // partners of each. Say X and Y must both be linked, A is linked to X, and B to X and Y. A
    // fails and B passes, so the condition holds with `needed` One and fails with All.
    return Satisfies(needed, SelectedCombatants(event, usedObject), /*whenEmpty=*/needed == Needed::All,
                     [&](const Ref<Combatant>& combatant) {
                         auto links = LinksOf(combatant);
                         // An empty partner list gives the same answer for every used combatant:
                         // true with All, false with One.
                         return Satisfies(linkedNeeded, linked, /*whenEmpty=*/linkedNeeded == Needed::All,
                                          [&](const Ref<Combatant>& other) { return links->Contains(key, other); });
                     });
}

void LinkedCombatantCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // An integer under "check" marks the flat layout, where the comparison and its two values lie
    // side by side in the step's data. They are then gathered into the check setting.
    if (data->Contains<int>("check")) {
        check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
    }
}

bool LinkedCombatantCountStep::Holds(Ref<BaseEvent> event) {
    const std::string key = linkedKey->GetValue(event);
    // Each combatant's count is compared on its own; counts are not added up. With 1 and 3 links
    // and a check for at least 2, the condition holds for One and fails for All.
    return Satisfies(
        needed, SelectedCombatants(event, usedObject), /*whenEmpty=*/needed == Needed::All,
        [&](const Ref<Combatant>& combatant) { return check->Check(LinksOf(combatant)->Count(key), event); });
}

}  // namespace QarnFramework::Events::Steps
