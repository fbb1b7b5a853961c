// Turning the sides of a battle towards each other, and the centre points of groups.

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

// A null user is replaced by the active group's leader only for sorting combatants into allies and
// enemies. DoLookAt still gets the original user, so with a null user GroupLookAt makes no
// exception and skips each combatant that is in the middle of an action.
void Battle::SetLooks(Ref<Combatant> user) {
    auto from = user;
    if (!from) {
        auto group = Qarn::Game()->ActiveGroup();
        from = group ? group->Leader() : Ref<Combatant>();
    }
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    Qarn::Game()->Combatants()->Get(allies, enemies, from, /*addPlayerGroup=*/true, {}, Consider::Ignore, Consider::Yes,
                                    {});
    DoLookAt(user, allies, enemies);
}

// Each side faces the centre of the other, so with either list empty there is nothing to face and
// nobody turns.
void Battle::DoLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& group, const List<Ref<Combatant>>& enemies) {
    if (group.IsEmpty() || enemies.IsEmpty()) {
        return;
    }
    const auto groupCentre = GetGroupCenterPosition(group);
    const auto enemyCentre = GetGroupCenterPosition(enemies);
    GroupLookAt(user, group, enemyCentre);
    GroupLookAt(user, enemies, groupCentre);
}

// Null entries and combatants without an object are left out of both the sum and the divisor: x
// positions 2 and 6 plus a null entry give 8 / 2 = 4. When `count` comes back as 0 the result is
// only a placeholder, and callers that care must test the count, as PlaceGroupCenter does.
Vector3 Battle::AveragePosition(const List<Ref<Combatant>>& list, bool baseSpots, int& count) {
    Vector3 sum;
    count = 0;
    for (auto combatant : list) {
        if (!combatant) {
            continue;
        }
        auto object = baseSpots ? combatant->Object()->BattleSpot() : combatant->WorldObject();
        if (object) {
            sum = sum + object->GetTransform()->Position();
            count++;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : Vector3();
}

Vector3 Battle::GetGroupCenterPosition(const List<Ref<Combatant>>& list) {
    int count = 0;
    return AveragePosition(list, /*baseSpots=*/false, count);
}

void Battle::GroupLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& list, const Vector3& position) {
    for (auto combatant : list) {
        if (!combatant || !combatant->WorldObject()) {
            continue;
        }
        // A combatant in the middle of an action keeps its facing, unless it is the one the looks are for.
        if (combatant->Actions()->ActionState() != CombatantActionState::Available && combatant != user) {
            continue;
        }
        TurnTowards(combatant, position);
    }
}

// Unlike GroupLookAt, this does not ask for the action state, so the user turns even while its own
// action is running.
void Battle::UserLookAt(Ref<Combatant> user, const Vector3& position) {
    if (user && user->WorldObject()) {
        TurnTowards(user, position);
    }
}

// The combatant and its WorldObject must exist; both callers check this first.
void Battle::TurnTowards(Ref<Combatant> combatant, const Vector3& position) {
    combatant->Object()->LookAt(position);
    if (!grid) {
        return;
    }
    auto object = combatant->WorldObject();
    auto transform = object->GetTransform();
    auto angles = transform->EulerAngles();
    // On a grid the facing is limited to grid directions. The angles are read after LookAt and
    // only y is replaced, so x and z go back as they were.
    angles.y = BattleGridHelper::GetDirectionRotation(object, GridDirectionRotationType::Nearest,
                                                      /*allowSquareDiagonal=*/true);
    transform->SetEulerAngles(angles);
}

Ref<WorldObject> Battle::GetGroupCenter(const List<Ref<Combatant>>& list) {
    return PlaceGroupCenter(list, /*baseSpots=*/false);
}

Ref<WorldObject> Battle::GetGroupBaseCenter(const List<Ref<Combatant>>& list) {
    return PlaceGroupCenter(list, /*baseSpots=*/true);
}

// Both public centre methods share the one `groupCenter` object, so a later call moves the object
// an earlier caller may still hold. With nobody to average, it is returned where it last stood, or
// as null if it was not created yet.
Ref<WorldObject> Battle::PlaceGroupCenter(const List<Ref<Combatant>>& list, bool baseSpots) {
    int count = 0;
    const auto position = AveragePosition(list, baseSpots, count);
    if (count == 0) {
        return groupCenter;
    }
    if (!groupCenter) {
        groupCenter = Make<WorldObject>("_tmp");
        auto arenaObject = battleArena ? battleArena->Object() : Ref<WorldObject>();
        // The parent is chosen only when the object is created; a later change of arena does not
        // move it to another parent here.
        if (arenaObject && arenaObject->GetTransform()->Parent()) {
            groupCenter->GetTransform()->SetParent(arenaObject->GetTransform()->Parent());
        }
    }
    groupCenter->GetTransform()->SetPosition(position);
    return groupCenter;
}

// The result is not null, and each call moves the same object again. Callers that need a lasting
// point must copy the position.
Ref<WorldObject> Battle::GetCombatantCenter() {
    if (!combatantCenter) {
        combatantCenter = Make<WorldObject>("");
    }
    int count = 0;
    const auto position = AveragePosition(Qarn::Game()->Combatants()->GetInBattle(), /*baseSpots=*/false, count);
    combatantCenter->GetTransform()->SetPosition(position);
    return combatantCenter;
}

Ref<WorldObject> Battle::GetArenaCenter() {
    if (battleArena && battleArena->Object()) {
        return battleArena->Object();
    }
    return GetCombatantCenter();
}

}  // namespace QarnFramework
