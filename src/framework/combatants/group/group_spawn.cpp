/*
 * Places a group's members in the scene and works out where each stands in the group's formation.
 * The public spawn methods choose a list and pass it to the SpawnGroup that takes a leader, which
 * finds an anchor with a model and puts each entry at its formation place or, failing that, in a
 * fan around the anchor. The formation queries all end in FindFormationPlace, which measures from
 * the battle leader's battle spot in battle and from the field leader outside it. An anchor must
 * already be in the scene, or nothing is spawned.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/formations_settings.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

// Bringing a group's members into the scene around their leader, and the places of its formation.

namespace QarnFramework {

namespace {

/// The angle by which the follower at `index` of `count` is turned about the leader, so that they fan out behind.
float FanAngle(int index, int count) {
    const float i = static_cast<float>(index);
    const float n = static_cast<float>(count);
    // Two entries stand at 45 and -45 degrees.
    if (count == 2) {
        return 45.0f - 90.0f * i;
    }
    // Even indexes turn one way and odd ones the other, ever further: with 4 entries the angles
    // are 0, -45, 90 and -135.
    if (count <= 6) {
        return index % 2 == 0 ? 180.0f * i / n : -180.0f * i / n;
    }
    // From index 1 on, neighbours form pairs with equal angles on opposite sides: with 8 entries,
    // indexes 1 and 2 get about -33 and 33 degrees, 3 and 4 get -100 and 100.
    return index % 2 == 0 ? 300.0f * (i - 1.0f) / (n + 1.0f) : -300.0f * i / (n + 1.0f);
}

bool HasModel(Ref<Combatant> combatant) {
    return combatant && combatant->WorldObject();
}

}  // namespace

// Formations

bool Group::InFormation() {
    // The ID is used as an index into the formations, so a negative one, or one past the end,
    // means no formation.
    return formationID >= 0 && formationID < Qarn::Formations()->Count();
}

void Group::SetFormation(int id) {
    // Stored first, since both calls below read it.
    formationID = id;
    UpdateFormationPositions();
    CheckFormationGridFormation();
}

void Group::UpdateFormationPositions() {
    for (auto member : members) {
        if (member.IsNull()) {
            continue;
        }
        if (const auto moveAI = member->Object()->MoveAI()) {
            moveAI->UpdateFormation();
        }
        member->Object()->UpdateFormationBattleSpot();
    }
}

// Acts only if the formation asks for a grid formation, the battle has a grid and the battle
// leader is in battle.
void Group::CheckFormationGridFormation() {
    if (!InFormation()) {
        return;
    }
    const Ref<Formation> formation = Qarn::Formations()->Get(formationID);
    const Ref<Combatant> leader = BattleLeader();
    if (!formation->useGridFormation || !Qarn::Battle()->Grid() || leader.IsNull() || !leader->Battle()->InBattle()) {
        return;
    }
    const Ref<GroupGridFormation> grid = GridFormation();
    // A grid formation that is already active isn't set up again.
    if (grid->InFormation() && grid->Formation()->RealID() == formation->gridFormationID) {
        return;
    }
    grid->InitFormation(formation->gridFormationID, leader);
}

// Runs the same checks as the position queries but skips the calculation.
bool Group::IsInFormation(Ref<Combatant> combatant) {
    Vector3 unused;
    return FindFormationPlace(combatant, /*forceBattle=*/false, /*compute=*/false, unused);
}

bool Group::GetFormationPosition(Ref<Combatant> combatant, Vector3& position) {
    return FindFormationPlace(combatant, /*forceBattle=*/false, /*compute=*/true, position);
}

// Gives the battle place even if the combatant isn't in battle at the moment.
bool Group::GetFormationBattlePosition(Ref<Combatant> combatant, Vector3& position) {
    return FindFormationPlace(combatant, /*forceBattle=*/true, /*compute=*/true, position);
}

// Only battle members have places, and the leader they are measured from has none. The position is
// zeroed first, so after a false result it holds zero, not an old value.
bool Group::FindFormationPlace(Ref<Combatant> combatant, bool forceBattle, bool compute, Vector3& position) {
    position = Vector3();
    if (!InFormation() || !IsBattleMember(combatant)) {
        return false;
    }
    const Ref<Formation> formation = Qarn::Formations()->Get(formationID);
    const int battleIndex = battleMembers.IndexOf(combatant);
    Ref<Combatant> reference;
    Ref<Transform> anchor;
    Ref<FormationPosition> place;
    if (forceBattle || combatant->Battle()->InBattle()) {
        reference = BattleLeader();
        const Ref<Engine::WorldObject> spot =
            reference ? reference->Object()->BattleSpot() : Ref<Engine::WorldObject>();
        if (combatant == reference || !spot) {
            return false;
        }
        anchor = spot->GetTransform();
        // The leader uses up no place, so members behind it move down by one: with the leader at
        // index 1, members 0 and 2 take places 0 and 1.
        place = formation->battlePosition.GetOr(battleIndex >= battleLeaderIndex ? battleIndex - 1 : battleIndex);
    } else {
        reference = FieldLeader();
        if (combatant == reference || !HasModel(reference)) {
            return false;
        }
        anchor = reference->WorldObject()->GetTransform();
        // Places move down only if the field leader is also the battle leader; with a different
        // field leader each member keeps its own index.
        const bool shifted = reference == BattleLeader() && battleIndex >= battleLeaderIndex;
        place = formation->fieldPosition.GetOr(shifted ? battleIndex - 1 : battleIndex);
    }
    // The formation has fewer places than the group has members, so this one goes without.
    if (place.IsNull()) {
        return false;
    }
    if (compute) {
        // Both radii are added so that the distance allows for the size of both combatants.
        const float radius = reference->Object()->BoxRadius() + combatant->Object()->BoxRadius();
        position = formation->Place(place->GetPosition(anchor, radius));
    }
    return true;
}

// Spawning

void Group::SpawnGroup(bool onlyBattle, bool onlyNonCreated) {
    // Works on a copy, because entries may be removed below and the group's own list must stay
    // intact.
    List<Ref<Combatant>> list = onlyBattle ? battleMembers : members;
    if (onlyNonCreated) {
        list.RemoveIf([](const Ref<Combatant>& entry) { return HasModel(entry); });
    }
    SpawnGroup(Ref<Combatant>(), list);
}

void Group::RespawnGroup() {
    List<Ref<Combatant>> list = battleMembers;
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i] && !list[i]->Object()->RespawnFlag()) {
            // Blanked rather than removed, so that the others keep their index and the count stays
            // the same; both decide the angle in the fan.
            list[i] = {};
        }
    }
    SpawnGroup(Ref<Combatant>(), list);
}

// The leader passed in is preferred; without a model on it, the group's leaders are tried in turn.
Ref<Combatant> Group::SpawnAnchor(Ref<Combatant> leader) {
    if (HasModel(leader)) {
        return leader;
    }
    for (auto candidate : {Leader(), BattleLeader(), FieldLeader()}) {
        if (HasModel(candidate)) {
            return candidate;
        }
    }
    return {};
}

void Group::SpawnGroup(Ref<Combatant> leader, const List<Ref<Combatant>>& list) {
    const Ref<Combatant> anchorCombatant = SpawnAnchor(leader);
    if (anchorCombatant.IsNull() || list.IsEmpty()) {
        return;
    }
    const Ref<Transform> leaderTransform = anchorCombatant->WorldObject()->GetTransform();
    const float spawnDistance = Qarn::GameSettings()->playerGroup->spawnDistance;
    const bool flat = Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ;
    // The point lies behind the anchor in its own space, raised by 1, on the XZ plane; otherwise
    // it lies down the y axis. Each fanned member starts there before being turned.
    const Vector3 fanAnchor =
        leaderTransform->TransformPoint(flat ? Vector3(0, 1, -spawnDistance) : Vector3(0, -spawnDistance, 0));
    const Vector3 axis = flat ? Vector3::Up() : Vector3::Forward();
    const bool playerControlled = IsPlayerControlled();
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        const Ref<Combatant> entry = list[i];
        // Dead members are placed only in a player-controlled group. Skipped entries still count
        // for the index and the total, so they leave gaps in the fan.
        if (entry.IsNull() || entry == anchorCombatant || (entry->Status()->IsDead() && !playerControlled)) {
            continue;
        }
        Vector3 place;
        const bool inFormation = InFormation() && GetFormationPosition(entry, place);
        PlaceMember(entry, inFormation ? place : fanAnchor);
        // The model is checked again because it must exist after placing before it can be turned.
        // A lone entry stays straight behind the anchor.
        if (!inFormation && HasModel(entry) && count >= 2) {
            entry->WorldObject()->GetTransform()->RotateAround(leaderTransform->Position(), axis, FanAngle(i, count));
        }
        // The flag is cleared only if there is a model, so a member that failed to appear can be
        // tried again by RespawnGroup. The rotation is set last, so the member faces as the anchor
        // does whatever the fan did.
        if (HasModel(entry)) {
            entry->Object()->SetRespawnFlag(false);
            entry->WorldObject()->GetTransform()->SetRotation(leaderTransform->Rotation());
        }
    }
}

// A combatant that already has a model is moved instead of being spawned a second time.
void Group::PlaceMember(Ref<Combatant> combatant, const Vector3& position) {
    const Ref<CombatantObject> object = combatant->Object();
    if (object->WorldObject()) {
        object->PlaceAtAccess(position, /*setRotation=*/true, 0.0f, /*setScale=*/false, Vector3(1, 1, 1));
    } else {
        object->SpawnAccess(position, /*setRotation=*/true, 0.0f, /*setScale=*/false, Vector3(1, 1, 1));
    }
}

// `includeLeader` spares only the leader among the active members; models of inactive members are
// removed either way.
void Group::DestroyInstances(bool includeLeader) {
    const Ref<Combatant> leader = Leader();
    for (auto member : members) {
        if (includeLeader || member != leader) {
            member->Object()->DestroyModelAccess();
        }
    }
    for (auto member : inactiveMembers) {
        member->Object()->DestroyModelAccess();
    }
}

}  // namespace QarnFramework
