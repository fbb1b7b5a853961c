/*
 * Keeps a group's battle formation: a leader and a sorted list of positions whose grid coordinates
 * are worked out from the leader's cell. InitFormation chooses the leader, builds and sorts the
 * positions, places them around the leader and then looks for holders. That order matters, because
 * the search reads the cells at the new coordinates. Deaths, removals and cell changes come in as
 * separate calls that redo the affected part of this work. A flag remembers whether the finished
 * effects are in use, and the highlight is redrawn from what was shown before. An empty formation
 * reference means that no formation is active, and most methods test it first.
 */
#include "framework/battle/grid/group_grid_formation.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(GroupGridFormation, Managed) {
    QARN_HOLDS(owner, formation, leader, position, highlightedCells, highlightedPosition, highlightedCombatant);
}

QARN_CLASS(GroupGridFormationPosition, Managed) {
    QARN_HOLDS(settings, combatant);
}

namespace {

bool IsLivingFormationMember(Ref<Combatant> combatant) {
    return combatant && !combatant->Status()->IsDead();
}

bool FormationHighlightEnabled(GridHighlightType type) {
    return Qarn::BattleSystem()->gridHighlights->IsEnabled(type);
}

// Empty both without a combatant and for one that stands on no cell, so one test of the result
// covers both cases.
Ref<BattleGridCellComponent> CellOf(Ref<Combatant> combatant) {
    return combatant ? combatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
}

}  // namespace

// The positions.

Ref<BattleGridCellComponent> GroupGridFormationPosition::Cell() {
    // Looked up from the coordinate on each call, so the result follows the leader once
    // UpdatePositionCoords has run. The result can be empty and has to be tested.
    auto grid = Qarn::Battle()->Grid();
    return grid ? grid->GetCell(cubeCoord) : Ref<BattleGridCellComponent>();
}

// False for a position without a holder, so a true result also means that there is a combatant to
// work with.
bool GroupGridFormationPosition::OnPosition() {
    auto cell = CellOf(combatant);
    return cell && cell->CubeCoord() == cubeCoord;
}

// The -1 stands for no holder or a holder without a cell. PositionsFilled relies on it being lower
// than any distance limit it is given from 0 up.
int GroupGridFormationPosition::DistanceToPosition() {
    auto cell = CellOf(combatant);
    return cell ? cubeCoord.Distance(cell->CubeCoord()) : -1;
}

bool GroupGridFormationPosition::CanReach(Ref<BattleGridCellComponent> cell, bool keepBlockedCells) {
    if (!CellOf(combatant) || !Qarn::Battle()->Grid()) {
        return false;
    }
    // Uses the current move range, while CheckFormationPossible asks with the maximum one.
    return GridPathFinder::CanReach(combatant, cell, keepBlockedCells, /*ignoreFormationCombatants=*/true,
                                    MoveRangeType::Current, std::nullopt, std::nullopt);
}

// Higher priority comes first, then positions that may take holders from others, then the index in
// the settings. With priorities 5, 5 and 2, where only the second has fromPositions, the order
// becomes second, first, third. The searches for holders depend on this order.
int GroupGridFormationSorter::operator()(Ref<GroupGridFormationPosition> x, Ref<GroupGridFormationPosition> y) const {
    if (!x || !y) {
        // Empty entries go to the end, and two of them count as equal.
        return !x && !y ? 0 : (!x ? 1 : -1);
    }
    auto a = x->Settings();
    auto b = y->Settings();
    if (a->priority != b->priority) {
        return a->priority > b->priority ? -1 : 1;
    }
    if (a->fromPositions != b->fromPositions) {
        return a->fromPositions ? -1 : 1;
    }
    // The index settles the remaining ties, so equal settings give the same order each time.
    return x->Index() - y->Index();
}

// Starting and ending.

bool GroupGridFormation::IsFormation(int formationID) {
    return formation && formation->RealID() == formationID;
}

void GroupGridFormation::InitFormation(int formationID, Ref<Combatant> newLeader) {
    formation = Qarn::BattleGridFormations()->Get(formationID);
    finishedEffectsUsed = false;
    // The given leader is used only when the formation doesn't insist on the group leader and the
    // combatant belongs to this group. Otherwise the battle leader is taken.
    const bool keepGiven = newLeader && !formation->leader->isGroupLeader && owner->IsMember(newLeader);
    leader = keepGiven ? newLeader : owner->BattleLeader();
    // Coordinates can't be worked out without a leader on the grid, so the formation is dropped
    // again and the other methods see none as active.
    if (!leader || !leader->Grid()->Cell()) {
        formation = {};
        return;
    }
    position.Clear();
    for (int i = 0; i < formation->position.Count(); i++) {
        // The index passed here is the place in the settings, which the position keeps after
        // sorting.
        position.Add(Make<GroupGridFormationPosition>(i, formation->position[i]));
    }
    position.Sort(GroupGridFormationSorter{});
    UpdatePositionCoords();
    FindPositionCombatants();
    // Holders must be set by now, since the effects go to the leader and to whoever holds a
    // position.
    ApplyToMembers(&BattleGridFormation::UseCallStatusEffects);
    CheckFinishedEffects();
    UpdateHighlight();
}

// An ID of -1 ends whichever formation is active. Any other ID must match: with formation 3
// active, ending 5 does nothing.
void GroupGridFormation::EndFormation(int formationID) {
    if (!formation || (formationID != -1 && !IsFormation(formationID))) {
        return;
    }
    // Must run before the fields are cleared, because it reads the formation, the leader and the
    // holders from them.
    ApplyToMembers(&BattleGridFormation::UseBreakStatusEffects);
    formation = {};
    finishedEffectsUsed = false;
    leader = {};
    position.Clear();
    // With the formation already gone, this only switches off a highlight that is still shown.
    UpdateHighlight();
}

// Calls the given method of the formation settings once for the leader and once for each holder.
// Positions without a holder are skipped.
void GroupGridFormation::ApplyToMembers(void (BattleGridFormation::*use)(Ref<Combatant>, Ref<GroupGridFormation>)) {
    // The local reference keeps all calls on the same settings, even if one of them leads to the
    // formation being replaced or ended.
    auto applied = formation;
    if (leader) {
        (applied.Get()->*use)(leader, this);
    }
    for (auto held : position) {
        if (held->Combatant()) {
            (applied.Get()->*use)(held->Combatant(), this);
        }
    }
}

// Who holds what.

bool GroupGridFormation::IsInFormation(Ref<Combatant> combatant) {
    // Holding a position is enough here; IsInPosition also asks whether the combatant stands on
    // it.
    return formation && combatant && (combatant == leader || PositionOf(combatant));
}

bool GroupGridFormation::IsInPosition(Ref<Combatant> combatant) {
    if (!formation || !CellOf(combatant)) {
        return false;
    }
    // The positions are laid out around the leader, so wherever the leader stands is the right
    // place.
    if (combatant == leader) {
        return true;
    }
    auto held = PositionOf(combatant);
    return held && held->OnPosition();
}

// An empty combatant would match the first free position, so pass a real one.
Ref<GroupGridFormationPosition> GroupGridFormation::PositionOf(Ref<Combatant> combatant) {
    return position.Find([&](const Ref<GroupGridFormationPosition>& held) { return held->Combatant() == combatant; });
}

// The living members in battle who are neither the leader nor a holder. The list is a snapshot:
// code that hands out positions from it must also remove the combatants it has used.
List<Ref<Combatant>> GroupGridFormation::GetUnpositionedCombatants() {
    List<Ref<Combatant>> list;
    if (!formation) {
        return list;
    }
    for (auto member : owner->GetBattle()) {
        if (member != leader && !PositionOf(member) && IsLivingFormationMember(member) &&
            member->Battle()->InBattle()) {
            list.Add(member);
        }
    }
    return list;
}

// Only the coordinates change; holders keep their positions and nobody is moved. Without a leader
// cell the previous coordinates stay.
void GroupGridFormation::UpdatePositionCoords() {
    auto leaderCell = CellOf(leader);
    if (!formation || !leaderCell) {
        return;
    }
    const int turns = formation->leader->isLocalSpace ? BattleGridHelper::GetCombatantDirection(leader, false) : 0;
    for (auto held : position) {
        auto offset = held->Settings()->coord->Coord();
        // The offset is turned first and then added, so it turns around the leader. A leader at
        // (2, -1, -1) and an unturned offset of (1, -1, 0) give (3, -2, -1).
        held->SetCubeCoord(leaderCell->CubeCoord() + (turns != 0 ? offset.Rotate(turns) : offset));
    }
}

// Works in three passes: occupants who may change positions, then unpositioned occupants of free
// positions, then a search for the positions still empty. Combatants already standing in the right
// place are thereby preferred over others who would have to move.
void GroupGridFormation::FindPositionCombatants() {
    if (!formation) {
        return;
    }
    if (formation->allowRearranging) {
        for (auto held : position) {
            auto cell = held->Cell();
            auto occupant = cell ? cell->Combatant() : Ref<Combatant>();
            // CanRearrange has to be the last test, because it also frees the position the
            // occupant held before. Any earlier test that fails leaves that position untouched.
            if (IsLivingFormationMember(occupant) && occupant != held->Combatant() &&
                held->Settings()->CheckRequirements(occupant) && CanRearrange(occupant, true)) {
                held->SetCombatant(occupant);
            }
        }
    }
    // Taken after the first pass, since that pass can replace a holder, who then has no position
    // and should be available again.
    auto unpositioned = GetUnpositionedCombatants();
    for (auto held : position) {
        auto cell = held->Cell();
        auto occupant = cell ? cell->Combatant() : Ref<Combatant>();
        if (!held->Combatant() && IsLivingFormationMember(occupant) && unpositioned.Contains(occupant) &&
            held->Settings()->CheckRequirements(occupant)) {
            held->SetCombatant(occupant);
            // Without this the same combatant could be given a second position further down.
            unpositioned.Remove(occupant);
        }
    }
    // Goes in priority order, and ChooseHolder may empty a later position, which this loop then
    // still reaches. If position 0 takes the holder of position 1, position 1 is filled in the
    // next round where possible.
    for (int i = 0; i < position.Count(); i++) {
        if (!position[i]->Combatant()) {
            ChooseHolder(position[i], unpositioned, i);
        }
    }
}

// Tries four sources in turn: an unpositioned combatant who meets the requirements, a fitting
// holder of a lower position, the first unpositioned combatant, and any holder of a lower
// position. The last two need ignoreRequirements. The index must be that of the free position in
// the sorted list.
bool GroupGridFormation::ChooseHolder(Ref<GroupGridFormationPosition> free, List<Ref<Combatant>>& unpositioned,
                                      int fromIndex) {
    auto settings = free->Settings();
    // The list belongs to the caller, so removing the combatant here keeps the caller's next
    // search from choosing the same one.
    auto take = [&](Ref<Combatant> combatant) {
        free->SetCombatant(combatant);
        unpositioned.Remove(combatant);
        return true;
    };
    if (auto fits = unpositioned.Find([&](const Ref<Combatant>& c) { return settings->CheckRequirements(c); })) {
        return take(fits);
    }
    if (settings->fromPositions && TakeFromLaterPosition(fromIndex, /*tested=*/true)) {
        return true;
    }
    if (settings->useRequirements && settings->ignoreRequirements && !unpositioned.IsEmpty()) {
        return take(unpositioned[0]);
    }
    return settings->fromPositions && settings->ignoreRequirements && TakeFromLaterPosition(fromIndex, false);
}

// Moves the holder of a later position into this one and leaves the later one empty.
bool GroupGridFormation::TakeFromLaterPosition(int index, bool tested) {
    auto free = position[index];
    for (int later = index + 1; later < position.Count(); later++) {
        auto other = position[later];
        auto holder = other->Combatant();
        // The priority must be strictly lower, so equal positions don't take from each other. With
        // priorities 5, 5 and 2, index 0 passes over index 1 and can take only from index 2.
        if (holder && other->Settings()->priority < free->Settings()->priority &&
            (!tested || free->Settings()->CheckRequirements(holder))) {
            free->SetCombatant(holder);
            other->SetCombatant({});
            return true;
        }
    }
    return false;
}

// More than a question when freePosition is set: a yes then also empties the position the
// combatant holds. A combatant without a position can be placed freely.
bool GroupGridFormation::CanRearrange(Ref<Combatant> combatant, bool freePosition) {
    auto held = formation ? PositionOf(combatant) : Ref<GroupGridFormationPosition>();
    if (!held) {
        return true;
    }
    if (!formation->rearrangeUseRequired && held->Settings()->useRequirements) {
        return false;
    }
    if (freePosition) {
        held->SetCombatant({});
    }
    return true;
}

// Takes the first free position in priority order that accepts the combatant, without looking at
// where the combatant stands or moving other holders. If none accepts, nothing changes.
void GroupGridFormation::AssignToFreePosition(Ref<Combatant> combatant) {
    if (!formation) {
        return;
    }
    for (auto held : position) {
        auto settings = held->Settings();
        if (!held->Combatant() &&
            (settings->CheckRequirements(combatant) || (settings->useRequirements && settings->ignoreRequirements))) {
            held->SetCombatant(combatant);
            UpdateHighlight();
            return;
        }
    }
}

// Takes the position away from the combatant and looks for another holder, first the one standing
// on its cell.
void GroupGridFormation::ReassignPosition(Ref<Combatant> combatant) {
    auto held = formation ? PositionOf(combatant) : Ref<GroupGridFormationPosition>();
    if (!held) {
        return;
    }
    auto settings = held->Settings();
    auto cell = held->Cell();
    auto occupant = cell ? cell->Combatant() : Ref<Combatant>();
    // Collected while the combatant still holds the position, which keeps the combatant out of the
    // list and so out of the search for a replacement.
    auto unpositioned = GetUnpositionedCombatants();
    if (formation->allowRearranging && IsLivingFormationMember(occupant) && occupant != combatant &&
        settings->CheckRequirements(occupant) && CanRearrange(occupant, true)) {
        held->SetCombatant(occupant);
        return;
    }
    if (IsLivingFormationMember(occupant) && unpositioned.Contains(occupant) && settings->CheckRequirements(occupant)) {
        held->SetCombatant(occupant);
        return;
    }
    // Cleared before the search, so the position stays free when nobody can be found.
    held->SetCombatant({});
    ChooseHolder(held, unpositioned, position.IndexOf(held));
}

// Losing members.

void GroupGridFormation::CombatantDied(Ref<Combatant> combatant) {
    // The status must already say dead when this is called, otherwise nothing happens.
    if (!formation || !combatant || !combatant->Status()->IsDead()) {
        return;
    }
    if (combatant == leader) {
        switch (formation->leader->onDeath) {
            case BattleGridFormationLeaderDeath::Select:
                leader = {};
                FindNewLeader();
                UpdateHighlight();
                break;
            case BattleGridFormationLeaderDeath::Break:
                EndFormation(-1);
                break;
            // The dead leader stays in place, and the positions remain laid out around that cell.
            case BattleGridFormationLeaderDeath::Keep:
                break;
        }
    } else if (auto held = PositionOf(combatant); held && held->Settings()->freeOnDeath) {
        held->SetCombatant({});
        FindPositionCombatants();
        UpdateHighlight();
    }
}

// Call this once the combatant has left the group's battle list or is out of battle; the search
// for replacements draws on that list and could otherwise choose the same combatant again.
void GroupGridFormation::CombatantRemoved(Ref<Combatant> combatant) {
    if (!formation || !combatant) {
        return;
    }
    if (combatant == leader) {
        if (formation->leader->onDeath == BattleGridFormationLeaderDeath::Select) {
            leader = {};
            FindNewLeader();
            UpdateHighlight();
        } else {
            // Unlike on death, Keep also ends the formation here, since a removed leader can't
            // hold it together.
            EndFormation(-1);
        }
    } else if (auto held = PositionOf(combatant)) {
        held->SetCombatant({});
        FindPositionCombatants();
        UpdateHighlight();
    }
}

// Searches in the same order as ChooseHolder: fitting unpositioned combatants, fitting holders,
// then either kind without the requirement, as far as the settings allow.
void GroupGridFormation::FindNewLeader() {
    if (!formation || formation->leader->onDeath != BattleGridFormationLeaderDeath::Select) {
        return;
    }
    auto rules = formation->leader;
    auto meets = [&](const Ref<Combatant>& combatant) { return rules->newLeaderRequirement->Check(combatant); };
    auto unpositioned = GetUnpositionedCombatants();
    auto fromHolder = [&](bool tested) {
        for (auto held : position) {
            if (held->Combatant() && (!tested || meets(held->Combatant()))) {
                auto holder = held->Combatant();
                // The new leader must give up the position, or the same combatant would be both
                // leader and holder and get the effects twice.
                held->SetCombatant({});
                return holder;
            }
        }
        return Ref<Combatant>();
    };
    Ref<Combatant> found = unpositioned.Find(meets);
    if (!found && rules->fromPositions) {
        found = fromHolder(true);
    }
    if (!found && rules->ignoreRequirements && !unpositioned.IsEmpty()) {
        found = unpositioned[0];
    }
    if (!found && rules->fromPositions && rules->ignoreRequirements) {
        found = fromHolder(false);
    }
    leader = found;
    if (!leader) {
        // The leader is empty at this point, so the break effects reach only the remaining
        // holders.
        EndFormation(-1);
        return;
    }
    // The positions move to the new leader's cell first, because the search for holders looks at
    // who stands on them.
    UpdatePositionCoords();
    FindPositionCombatants();
}

// Call after the cell has changed, as the new cell is what gets compared. A moving leader shifts
// all positions, while a holder is turned only on arriving at the right cell.
void GroupGridFormation::CombatantCellChanged(Ref<Combatant> combatant) {
    if (!formation || !CellOf(combatant)) {
        return;
    }
    if (combatant == leader) {
        UpdatePositionCoords();
    } else if (auto held = PositionOf(combatant); held && held->OnPosition()) {
        held->Settings()->UseRotation(combatant, this);
    }
    // Needed in both cases: a step by the leader can leave every holder out of place, and a step
    // by a holder can complete the formation.
    CheckFinishedEffects();
    UpdateHighlight();
}

// Facing and the finished state.

void GroupGridFormation::UsePositionRotations() {
    if (!formation) {
        return;
    }
    for (auto held : position) {
        if (held->Combatant() && held->OnPosition()) {
            held->Settings()->UseRotation(held->Combatant(), this);
        }
    }
    // Facing matters to the finished state only with this setting, so the check is skipped
    // otherwise.
    if (formation->finishedEffectCheckRotation) {
        CheckFinishedEffects();
    }
}

void GroupGridFormation::UsePositionRotations(Ref<Combatant> combatant) {
    if (!formation) {
        return;
    }
    if (auto held = PositionOf(combatant); held && held->OnPosition()) {
        held->Settings()->UseRotation(combatant, this);
    }
    if (formation->finishedEffectCheckRotation) {
        CheckFinishedEffects();
    }
}

// Acts only when the state changes. For the results finished, finished, not finished, finished,
// the effects are used, left alone, ended and used again.
void GroupGridFormation::CheckFinishedEffects() {
    if (!formation) {
        return;
    }
    const bool finished = formation->CheckFinishStatusEffects(this);
    if (finished && !finishedEffectsUsed) {
        // Set before the effects are used, so a call that leads back here finds the change already
        // made and doesn't repeat them.
        finishedEffectsUsed = true;
        ApplyToMembers(&BattleGridFormation::UseFinishedStatusEffects);
    } else if (!finished && finishedEffectsUsed) {
        finishedEffectsUsed = false;
        ApplyToMembers(&BattleGridFormation::UseEndFinishedStatusEffects);
    }
}

// True when no position speaks against it, which includes a formation without positions. A
// negative gridDistance lets no position off for being far away.
bool GroupGridFormation::PositionsFilled(bool onlyFilled, bool checkRotation, int gridDistance) {
    if (!formation) {
        return false;
    }
    for (auto held : position) {
        if (onlyFilled && !held->Combatant()) {
            continue;
        }
        // OnPosition comes first because it also makes sure that there is a holder whose rotation
        // can be checked.
        if (held->OnPosition() && (!checkRotation || held->Settings()->CheckRotation(held->Combatant(), this))) {
            continue;
        }
        // A holder farther away than the distance does not count; an empty position counts as near.
        if (gridDistance < 0 || held->DistanceToPosition() <= gridDistance) {
            // With a distance of 3, a holder 5 cells away is let off, while one 2 cells away fails
            // the check. A holder on the cell with the wrong rotation has distance 0 and fails as
            // well.
            return false;
        }
    }
    return true;
}

// Fitting and distances.

bool GroupGridFormation::IsFormationPossible() {
    if (!formation) {
        return false;
    }
    // Looks for a position that is off the grid or blocked at the current coordinates. Occupied
    // cells don't matter here.
    return !position.Find([](const Ref<GroupGridFormationPosition>& held) {
        auto cell = held->Cell();
        return !cell || cell->IsBlocked();
    });
}

// Tests the formation as if the leader stood on the given cell with the given rotation. The stored
// coordinates stay as they are, so many cells can be tried in a row. Only the cells of the
// positions are tested, not the given cell itself.
bool GroupGridFormation::CheckFormationPossible(Ref<BattleGridCellComponent> cell,
                                                ConsiderFormationCombatants checkCombatants, int rotations,
                                                bool checkReachable, bool keepBlockedCells, bool sameCellType,
                                                const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
                                                const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells) {
    if (!formation || !cell || !cell->parentGrid) {
        return false;
    }
    const bool turned = formation->leader->isLocalSpace;
    for (auto held : position) {
        auto offset = held->Settings()->coord->Coord();
        // The rotation counts only for formations in local space, as in UpdatePositionCoords.
        auto target = cell->parentGrid->GetCell(cell->CubeCoord() + (turned ? offset.Rotate(rotations) : offset));
        if (!target || target->IsBlocked() || (sameCellType && target->cellTypeID != cell->cellTypeID)) {
            return false;
        }
        // With IgnoreFormation, a cell taken by the leader or a holder is accepted. A cell that
        // isn't empty but has no combatant is still refused, as IsInFormation is false for none.
        const bool occupied = !target->IsEmpty();
        if ((checkCombatants == ConsiderFormationCombatants::All && occupied) ||
            (checkCombatants == ConsiderFormationCombatants::IgnoreFormation && occupied &&
             !IsInFormation(target->Combatant()))) {
            return false;
        }
        // A position without a holder has nobody who must get there, so only its cell is tested.
        if (checkReachable && held->Combatant() &&
            !GridPathFinder::CanReach(held->Combatant(), target, keepBlockedCells, /*ignoreFormationCombatants=*/true,
                                      MoveRangeType::Max, ignoreCells, allowCells)) {
            return false;
        }
    }
    return true;
}

// One passing distance is enough, from the leader or from any position that the two filters let
// through.
bool GroupGridFormation::CheckGridDistance(Ref<Combatant> combatant, int checkFor, int checkFor2, ValueCheckType check,
                                           bool blockDiagonalDistance1, bool ignoreSizeCells, bool onlyFilled,
                                           bool onlyOnPosition) {
    if (!formation || !leader || !combatant) {
        return false;
    }
    auto combatantCell = CellOf(combatant);
    auto cubeDistancePasses = [&](Ref<BattleGridCellComponent> from) {
        return from && combatantCell &&
               ValueHelper::CheckValue(from->CubeCoord().Distance(combatantCell->CubeCoord(), blockDiagonalDistance1),
                                       checkFor, checkFor2, check);
    };
    // With ignoreSizeCells the distance runs from cell to cell; otherwise the combatants' grid
    // parts do the check.
    const bool leaderPasses = ignoreSizeCells ? cubeDistancePasses(CellOf(leader))
                                              : leader->Grid()->CheckDistance(combatant, blockDiagonalDistance1,
                                                                              checkFor, checkFor2, check, {});
    if (leaderPasses) {
        return true;
    }
    for (auto held : position) {
        auto cell = held->Cell();
        if (!cell || (onlyFilled && !held->Combatant()) || (onlyOnPosition && !held->OnPosition())) {
            continue;
        }
        bool passes = false;
        if (ignoreSizeCells) {
            passes = cubeDistancePasses(cell);
        } else if (auto occupant = cell->Combatant()) {
            // The occupant is whoever stands on the cell, which need not be the holder of the
            // position.
            passes = occupant->Grid()->CheckDistance(combatant, blockDiagonalDistance1, checkFor, checkFor2, check, {});
        } else {
            passes = combatant->Grid()->CheckDistance(cell, blockDiagonalDistance1, checkFor, checkFor2, check, {});
        }
        if (passes) {
            return true;
        }
    }
    return false;
}

// Gives a cell only to a holder who is out of place. Whether it is free or can be reached is not
// tested here.
Ref<BattleGridCellComponent> GroupGridFormation::GetMoveToPositionCell(Ref<Combatant> combatant) {
    auto grid = Qarn::Battle()->Grid();
    if (!formation || !CellOf(combatant) || combatant == leader || !grid) {
        return {};
    }
    auto held = PositionOf(combatant);
    return held && !held->OnPosition() ? grid->GetCell(held->CubeCoord()) : Ref<BattleGridCellComponent>();
}

// Highlights.

void GroupGridFormation::Highlight(Ref<Combatant> combatant, bool highlight) {
    if (!highlight) {
        if (FormationHighlightEnabled(GridHighlightType::GridFormation)) {
            BattleGridHelper::StopHighlight(highlightedCells, GridHighlightType::GridFormation);
        }
        // Emptied even when the highlight type is disabled, because the lists also tell
        // UpdateHighlight whether something is shown.
        highlightedCells.Clear();
        if (highlightedPosition && FormationHighlightEnabled(GridHighlightType::GridFormationPosition)) {
            BattleGridHelper::StopHighlight(highlightedPosition, GridHighlightType::GridFormationPosition);
        }
        highlightedPosition = {};
        highlightedCombatant = {};
        return;
    }
    if (!formation) {
        return;
    }
    // The cells are collected only once, so switching to another combatant leaves them lit and
    // changes just the single position. After a move they have to be rebuilt through
    // UpdateHighlight.
    if (highlightedCells.IsEmpty() && FormationHighlightEnabled(GridHighlightType::GridFormation)) {
        if (auto leaderCell = CellOf(leader)) {
            highlightedCells.Add(leaderCell);
        }
        for (auto held : position) {
            if (auto cell = held->Cell()) {
                highlightedCells.Add(cell);
            }
        }
        BattleGridHelper::Highlight(highlightedCells, GridHighlightType::GridFormation);
    }
    // The old position highlight goes first, since its cell would be lost once the new one is
    // stored.
    if (highlightedPosition) {
        BattleGridHelper::StopHighlight(highlightedPosition, GridHighlightType::GridFormationPosition);
        highlightedPosition = {};
        highlightedCombatant = {};
    }
    if (!combatant || !FormationHighlightEnabled(GridHighlightType::GridFormationPosition)) {
        return;
    }
    Ref<BattleGridCellComponent> cell;
    if (combatant == leader) {
        cell = CellOf(leader);
    } else if (auto held = position.Find([&](const Ref<GroupGridFormationPosition>& p) {
                   return p->Combatant() == combatant && p->Cell();
               })) {
        cell = held->Cell();
    }
    if (cell) {
        BattleGridHelper::Highlight(cell, GridHighlightType::GridFormationPosition);
        highlightedPosition = cell;
        highlightedCombatant = combatant;
    }
}

// Redraws only what is already shown and doesn't start a highlight. Switching off first empties
// the cell list, without which Highlight would keep the old cells.
void GroupGridFormation::UpdateHighlight() {
    if (highlightedPosition || !highlightedCells.IsEmpty()) {
        // Copied because switching off clears the stored combatant.
        auto shown = highlightedCombatant;
        Highlight({}, false);
        Highlight(shown, true);
    }
}

}  // namespace QarnFramework
