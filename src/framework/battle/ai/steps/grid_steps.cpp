/*
 * Tests where combatants stand on the battle grid and in formations, changes those formations, and
 * turns or moves the user. The class blocks declare the stored settings and their meanings, which
 * the Execute methods further down read. A grid test goes to `nextFail` when there is no grid, and
 * otherwise hands CheckTargets a function that judges one combatant; the two "in formation" steps
 * can judge the user's group instead and choose the exit themselves. Steps that change something
 * set `next` before anything else, so an early return still continues the graph. GridMoveStep is
 * the one that can return an action; the others return none.
 */
#include "framework/battle/ai/steps/grid_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/formations_settings.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"

namespace QarnFramework::AI::Steps {

// Fails at once when the user has no cell, although only the cells of the tested combatants are
// compared with the types.
QARN_CLASS(CheckGridCellTypeStep, BaseAITargetCheckStep) {
    QARN_STORED(ignoreSizeCells);
    // An id is stored together with the kind of data it refers to, here and in the blocks below.
    QARN_STORED_WITH(gridCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_MEANS(ignoreSizeCells,
               "Only a combatant's own cell must be of a type of `gridCellTypeID`; off, any cell it takes up counts.");
    QARN_MEANS(gridCellTypeID, "The cell types a combatant passes on.");
}

QARN_CLASS(CheckGridDistanceStep, BaseAITargetCheckStep) {
    QARN_STORED(blockDiagonalDistance1, ignoreSizeCells, checkFormation, formationOnlyFilled, formationOnlyOnPosition,
                check);
    // Covers the keys that have no meaning of their own in this block, `blockDiagonalDistance1`
    // and `ignoreSizeCells`.
    Meaning::GridDistanceKeys<Self>(builder);
    QARN_MEANS(checkFormation,
               "While the user's group keeps a grid formation, a combatant passes if its distance from the leader or "
               "from any of the formation's positions passes.");
    QARN_MEANS(formationOnlyFilled, "With `checkFormation`, only the formation's positions that have a member count.");
    QARN_MEANS(formationOnlyOnPosition, "With `checkFormation`, only positions whose member stands on them count.");
    QARN_MEANS(check, "The test of the distance in cells from the user to a combatant, which passes it.");
}

// Judges the group of the combatant tested, not the user's. A combatant whose group is in no grid
// formation fails.
QARN_CLASS(GridFormationFinishedStep, BaseAITargetCheckStep) {
    QARN_STORED(onlyFilled, checkRotation, checkGridDistance, distance);
    QARN_MEANS(onlyFilled,
               "Only the positions of the combatant's grid formation that have a member must be reached; off, an "
               "empty position fails the test.");
    QARN_MEANS(checkRotation, "A member on its position must also face the way the position asks.");
    QARN_MEANS(checkGridDistance,
               "A member farther than `distance` cells from its position is not waited for; nearer, it must reach "
               "it.");
    QARN_MEANS(distance, "The distance in cells of `checkGridDistance`, worked out for the combatant tested.");
}

QARN_CLASS(GridFormationPossibleStep, BaseAITargetCheckStep) {
    QARN_STORED(useCurrentFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(useCurrentFormation,
               "Tests the grid formation the combatant's group is in, whose every position must have a free cell; "
               "off, whether `formationID` could be formed around the combatant.");
    QARN_MEANS(formationID, "The grid formation tested, without `useCurrentFormation`.");
}

QARN_CLASS(InGridFormationStep, BaseAITargetCheckStep) {
    QARN_STORED(checkCombatant, anyFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(checkCombatant,
               "Tests the combatants: each passes when it leads or holds a position of its group's grid formation; "
               "off, the step tests only the user's group, by `anyFormation` or `formationID`.");
    QARN_MEANS(anyFormation, "Without `checkCombatant`, the user's group may be in any grid formation.");
    QARN_MEANS(formationID,
               "Without `checkCombatant` and `anyFormation`, the grid formation the user's group must be in.");
}

// Passes a combatant that its group's grid formation reports as in position. There are no settings
// of its own to store, hence the empty block.
QARN_CLASS(InGridFormationPositionStep, BaseAITargetCheckStep) {}
// Passes a combatant that leads the grid formation its group is in; a group without one has no
// leader to match.
QARN_CLASS(IsGridFormationLeaderStep, BaseAITargetCheckStep) {}

// Works on square grids only: on another grid the step fails without testing anybody.
QARN_CLASS(IsGridCellDiagonalStep, BaseAITargetCheckStep) {
    QARN_STORED(ignoreSizeCells);
    QARN_MEANS(
        ignoreSizeCells,
        "Only the two combatants' own cells are compared; off, the cells that large combatants take up count too.");
}

// The counterpart of InGridFormationStep for formations outside the grid. Its ids refer to other
// data, and it runs without a battle grid.
QARN_CLASS(InFormationStep, BaseAITargetCheckStep) {
    QARN_STORED(checkCombatant, anyFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_MEANS(checkCombatant,
               "Tests the combatants: each passes when its group is in a formation and it holds a place in it; off, "
               "the step tests only the user's group, by `anyFormation` or `formationID`.");
    QARN_MEANS(anyFormation, "Without `checkCombatant`, the user's group may be in any formation.");
    QARN_MEANS(formationID, "Without `checkCombatant` and `anyFormation`, the formation the user's group must be in.");
}

QARN_CLASS(UseGridFormationStep, BaseAIStep) {
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_STORED(useOnTarget);
    QARN_MEANS(formationID, "The grid formation started, led by the user (or by each found target).");
    QARN_MEANS(useOnTarget,
               "Each found target's group starts the formation, led by that target; off, the user's group, led by "
               "the user.");
}

QARN_CLASS(BreakGridFormationStep, BaseAIStep) {
    QARN_STORED(any);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(any, "The user's group leaves whatever grid formation it is in.");
    QARN_MEANS(formationID, "Without `any`, the user's group leaves its grid formation only when it is this one.");
}

QARN_CLASS(UpdateGridFormationStep, BaseAIStep) {
    QARN_STORED(updatePositions, fillPositions);
    QARN_MEANS(updatePositions,
               "The cells of the user's grid formation's positions are worked out again from where its leader now "
               "stands and faces.");
    QARN_MEANS(fillPositions,
               "Empty positions of the user's grid formation are given members: first a member already standing on "
               "the position's cell, then members without a position.");
}

QARN_CLASS(UseGridFormationRotationStep, BaseAIStep) {
    QARN_STORED(wholeFormation);
    QARN_MEANS(wholeFormation,
               "Every member standing on its position of the user's grid formation turns the way the position asks; "
               "off, the user alone.");
}

QARN_CLASS(ReassignGridFormationPositionStep, BaseAIStep) {}

QARN_CLASS(ChangeFormationStep, BaseAIStep) {
    QARN_STORED(stopFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_MEANS(stopFormation, "The user's group leaves its formation; off, it takes up `formationID`.");
    QARN_MEANS(formationID, "The formation the user's group takes up, without `stopFormation`.");
}

QARN_CLASS(GridRotateToTargetStep, BaseAIStep) {
    QARN_STORED(useCenter, blockDiagonalRotation);
    QARN_MEANS(useCenter,
               "The user turns towards the middle of the preferred found targets; off, towards the first of them.");
    QARN_MEANS(blockDiagonalRotation, "On a square grid the user turns only to the four sides, never diagonally.");
}

// With `canUseCheckOnly` the exits at index 0 and 1 change their names and the fields behind them,
// so GetNextName, GetNext and SetNext must be changed together.
QARN_CLASS(GridMoveStep, BaseAIActionStep) {
    QARN_STORED(gridMove, endPhase, blockBattleCamera, nextReachable);
    QARN_MEANS(gridMove,
               "Where the user moves on the grid for the preferred found targets: towards, away or around them, how "
               "far, and which cells it avoids; with no cell to go to, no move is made.");
    QARN_MEANS(endPhase, "In a phase battle, the move ends the faction's phase once it is done.");
    QARN_MEANS(blockBattleCamera, "The move does not move the battle camera.");
    QARN_MEANS(nextReachable,
               "The step's Reachable exit. Stored and shown in the reference; play never continues there (the graph "
               "ends with the move, or goes on at the Next exit).");
}

namespace {

// Asked before other grid data is read, so that the steps do nothing or fail in a battle without a
// grid.
bool GridStepHasGrid() {
    return static_cast<bool>(Qarn::Battle()->Grid());
}

Ref<BattleGridCellComponent> GridStepCell(Ref<Combatant> combatant) {
    // None means either no combatant or one that stands on no cell; callers treat both alike.
    return combatant ? combatant->Grid()->Cell() : nullptr;
}

/// The grid formation of the combatant's group, when it is in one.
Ref<GroupGridFormation> GridStepFormation(Ref<Combatant> combatant) {
    // The group's GridFormation() is handed out only while the group says it is in one, so a
    // result that is not none can be used as an active formation without asking again.
    if (!combatant || !combatant->Group() || !combatant->Group()->InGridFormation()) {
        return {};
    }
    return combatant->Group()->GridFormation();
}

std::string GridStepFormationName(int formationID) {
    return Qarn::BattleGridFormations()->GetName(formationID);
}

}  // namespace

// Where combatants stand on the grid

Ref<BaseAction> CheckGridCellTypeStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The exit must be set here, because CheckTargets, which gets `currentStep` to set otherwise,
    // is skipped.
    if (!GridStepHasGrid() || !GridStepCell(call->User())) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto cell = GridStepCell(target);
        if (!cell) {
            return false;
        }
        // The first way looks at the single cell fetched above, the second asks the combatant's
        // grid part, which knows the other cells it takes up.
        return ignoreSizeCells ? BattleGridHelper::IsCellType(cell, gridCellTypeID)
                               : target->Grid()->IsOnCellType(gridCellTypeID);
    });
    return {};
}

std::string CheckGridCellTypeStep::GetNodeDetails() {
    std::string text;
    for (int id : gridCellTypeID) {
        // The separator goes before a name and only once there is text, so one id gives "A" and
        // two give "A, B", with no comma left over.
        text += (text.empty() ? "" : ", ") + Qarn::BattleGridCellTypes()->GetName(id);
    }
    return text;
}

void CheckGridDistanceStep::SetData(Ref<DataObject> data) {
    BaseAITargetCheckStep::SetData(data);
    // Comes after the base class has read the step's data, since it works on `check` and the two
    // values in it.
    check->UpgradeAIFloat(data, "check", "value", "value2");
}

Ref<BaseAction> CheckGridDistanceStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    auto userCell = GridStepCell(user);
    if (!GridStepHasGrid() || !userCell) {
        currentStep = nextFail;
        return {};
    }
    // None when `checkFormation` is off, but also when the user's group keeps no grid formation.
    // In both cases the distance is measured from the user itself.
    auto formation = checkFormation ? GridStepFormation(user) : nullptr;
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto targetCell = GridStepCell(target);
        if (!targetCell) {
            return false;
        }
        // Worked out anew for each combatant, as the formula is given that combatant as its
        // target. The distances compared are whole cells, so the values are made whole too.
        const int value = ToInt(check->value->GetValue(call, user, target));
        // `value2` may be unset, for checks that need one value; 0 then fills its place.
        const int value2 = check->value2 ? ToInt(check->value2->GetValue(call, user, target)) : 0;
        // Takes precedence over the user's own distance: once there is a formation, its answer is
        // final, and `ignoreSizeCells` is passed on to it instead of choosing a branch below.
        if (formation) {
            return formation->CheckGridDistance(target, value, value2, check->type, blockDiagonalDistance1,
                                                ignoreSizeCells, formationOnlyFilled, formationOnlyOnPosition);
        }
        if (ignoreSizeCells) {
            const int distance = userCell->CubeCoord().Distance(targetCell->CubeCoord(), blockDiagonalDistance1);
            // Here `check` gets the plain distance and the call, and the two whole values from
            // above stay unused.
            return check->Check(distance, call, user, target);
        }
        // The combatant's grid part measures the distance with size cells in mind, so it takes the
        // limits and the kind of check instead of a finished number.
        return user->Grid()->CheckDistance(target, blockDiagonalDistance1, value, value2, check->type, {});
    });
    return {};
}

std::string CheckGridDistanceStep::GetNodeDetails() {
    return check->GetInfoText();
}

Ref<BaseAction> IsGridCellDiagonalStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    auto userCell = GridStepCell(user);
    // The grid is asked for first; the grid settings are read only when there is one.
    if (!GridStepHasGrid() || !Qarn::BattleSystem()->gridSettings->IsSquare() || !userCell) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto targetCell = GridStepCell(target);
        if (!targetCell) {
            return false;
        }
        // Two ways to the same question: the coordinates of the two cells alone, or the user's
        // grid part, which takes in large combatants.
        return ignoreSizeCells ? CubeCoord::IsSquareDiagonal(userCell->CubeCoord(), targetCell->CubeCoord())
                               : user->Grid()->CheckDiagonal(target);
    });
    return {};
}

// Grid formations

Ref<BaseAction> GridFormationFinishedStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The user needs no cell of its own here, since only the formations of the combatants tested
    // matter.
    if (!GridStepHasGrid()) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto formation = GridStepFormation(target);
        // No formation counts as not finished, not as nothing left to wait for.
        if (!formation) {
            return false;
        }
        // A step that checks the distance without saying which one demands the very cells.
        const int gridDistance = checkGridDistance && distance ? ToInt(distance->GetValue(call, target, target)) : -1;
        // With `checkGridDistance` on and a `distance` that gives 3, the limit passed is 3; with
        // it off, -1 is passed whatever `distance` says.
        return formation->PositionsFilled(onlyFilled, checkRotation, gridDistance);
    });
    return {};
}

Ref<BaseAction> GridFormationPossibleStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (!GridStepHasGrid()) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        // The current formation is asked about its own positions and fails when there is none. The
        // other way needs no active formation, but `formationID` must name an existing one, as it
        // is used directly.
        if (useCurrentFormation) {
            auto formation = GridStepFormation(target);
            return formation && formation->IsFormationPossible();
        }
        return Qarn::BattleGridFormations()->Get(formationID)->IsFormationPossible(target);
    });
    return {};
}

std::string GridFormationPossibleStep::GetNodeDetails() {
    return BaseAITargetCheckStep::GetNodeDetails() + ": " +
           (useCurrentFormation ? std::string("Current") : GridStepFormationName(formationID));
}

Ref<BaseAction> InGridFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (!GridStepHasGrid()) {
        currentStep = nextFail;
        return {};
    }
    // Two different steps in one. This branch tests combatants through CheckTargets; the one after
    // it looks at the user's group alone, sets the exit itself and leaves the found targets as
    // they are.
    if (checkCombatant) {
        CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
            auto formation = GridStepFormation(target);
            // The leader is compared separately, so it passes whatever IsInFormation answers for
            // it.
            return formation && (formation->Leader() == target || formation->IsInFormation(target));
        });
        return {};
    }
    auto formation = GridStepFormation(call->User());
    // `formationID` is not looked at when `anyFormation` is on. A group without a grid formation
    // fails either way.
    const bool holds = formation && (anyFormation || formation->IsFormation(formationID));
    currentStep = holds ? next : nextFail;
    return {};
}

std::string InGridFormationStep::GetNodeDetails() {
    // The formation settings play no part when combatants are tested, so the text leaves them out.
    if (checkCombatant) {
        return BaseAITargetCheckStep::GetNodeDetails();
    }
    return anyFormation ? "Any" : GridStepFormationName(formationID);
}

Ref<BaseAction> InGridFormationPositionStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (!GridStepHasGrid()) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto formation = GridStepFormation(target);
        return formation && formation->IsInPosition(target);
    });
    return {};
}

Ref<BaseAction> IsGridFormationLeaderStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (!GridStepHasGrid()) {
        currentStep = nextFail;
        return {};
    }
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto formation = GridStepFormation(target);
        return formation && formation->Leader() == target;
    });
    return {};
}

Ref<BaseAction> UseGridFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Set first because this step has no failing exit: without a grid it does nothing and the
    // graph goes on.
    currentStep = next;
    if (!GridStepHasGrid()) {
        return {};
    }
    if (!useOnTarget) {
        // Takes the formation straight from the group, not through GridStepFormation, which would
        // give none for a group that is not in a formation yet. The user must have a group.
        call->User()->Group()->GridFormation()->InitFormation(formationID, call->User());
        return {};
    }
    // Walks a copy, so the loop does not depend on the call's list staying unchanged while
    // formations start.
    for (auto target : List<Ref<Combatant>>(call->FoundTargets())) {
        if (target) {
            // Two found targets of one group both start it: for [A, B] the group is first set up
            // around A, then around B.
            target->Group()->GridFormation()->InitFormation(formationID, target);
        }
    }
    return {};
}

std::string UseGridFormationStep::GetNodeDetails() {
    return GridStepFormationName(formationID) + (useOnTarget ? " on targets" : " on user");
}

Ref<BaseAction> BreakGridFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    if (GridStepHasGrid()) {
        // None when the user's group is in no grid formation, and then there is nothing to end.
        if (auto formation = GridStepFormation(call->User())) {
            // -1 asks for whatever formation is active to end. Otherwise the id is passed on, and
            // the match is left to EndFormation.
            formation->EndFormation(any ? -1 : formationID);
        }
    }
    return {};
}

std::string BreakGridFormationStep::GetNodeDetails() {
    return any ? "Any" : GridStepFormationName(formationID);
}

Ref<BaseAction> UpdateGridFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    if (!GridStepHasGrid()) {
        return {};
    }
    if (auto formation = GridStepFormation(call->User())) {
        // Must come before filling: members are matched to positions by the cell they stand on, so
        // filling first would compare them with the cells from before the leader moved or turned.
        if (updatePositions) {
            formation->UpdatePositionCoords();
        }
        if (fillPositions) {
            formation->FindPositionCombatants();
        }
        // Runs even when both settings are off, so the step then only refreshes the highlight.
        formation->UpdateHighlight();
    }
    return {};
}

std::string UpdateGridFormationStep::GetNodeDetails() {
    if (updatePositions && fillPositions) {
        return "Update and fill positions";
    }
    // With neither setting on, the text is empty.
    return updatePositions ? "Update positions" : fillPositions ? "Fill positions" : "";
}

Ref<BaseAction> UseGridFormationRotationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    if (!GridStepHasGrid()) {
        return {};
    }
    if (auto formation = GridStepFormation(call->User())) {
        // Without an argument the call is for the whole formation; with the user it is limited to
        // that one combatant.
        if (wholeFormation) {
            formation->UsePositionRotations();
        } else {
            formation->UsePositionRotations(call->User());
        }
    }
    return {};
}

Ref<BaseAction> ReassignGridFormationPositionStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    if (!GridStepHasGrid()) {
        return {};
    }
    if (auto formation = GridStepFormation(call->User())) {
        // Both calls concern the user alone, and the search for a free position comes second,
        // after the reassignment has had its turn.
        formation->ReassignPosition(call->User());
        formation->AssignToFreePosition(call->User());
    }
    return {};
}

// Field formations

Ref<BaseAction> InFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Asks for no grid, unlike InGridFormationStep, as these formations do not depend on one.
    if (checkCombatant) {
        CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
            // The group is tested first because a combatant may have none; the later parts would
            // use it unchecked.
            return target->Group() && target->Group()->InFormation() && target->Group()->IsInFormation(target);
        });
        return {};
    }
    auto group = call->User()->Group();
    // A user without a group fails, as does one whose group is in no formation, even with
    // `anyFormation`.
    const bool holds = group && group->InFormation() && (anyFormation || group->IsFormation(formationID));
    currentStep = holds ? next : nextFail;
    return {};
}

std::string InFormationStep::GetNodeDetails() {
    if (checkCombatant) {
        return BaseAITargetCheckStep::GetNodeDetails();
    }
    return anyFormation ? "Any" : Qarn::Formations()->GetName(formationID);
}

Ref<BaseAction> ChangeFormationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    // -1 stands for no formation. The user must have a group, which is used here without a test.
    call->User()->Group()->SetFormation(stopFormation ? -1 : formationID);
    return {};
}

std::string ChangeFormationStep::GetNodeDetails() {
    return stopFormation ? "Stop" : Qarn::Formations()->GetName(formationID);
}

// Turning and moving on the grid

Ref<BaseAction> GridRotateToTargetStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    auto user = call->User();
    if (!GridStepHasGrid() || !GridStepCell(user)) {
        return {};
    }
    // `preferred` has to stay in scope, because `targets` below only refers to the list inside it.
    const auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    const auto& targets = preferred->Items();
    // Without targets there is no direction to turn to, so the user keeps the one it has.
    if (targets.IsEmpty()) {
        return {};
    }
    if (useCenter) {
        // The last argument says whether diagonals are allowed, the reverse of the setting:
        // `blockDiagonalRotation` on passes false.
        BattleGridHelper::RotateToPosition(user, TransformHelper::GetCenterPosition(targets), !blockDiagonalRotation);
    } else if (auto first = targets.Find(
                   [](const Ref<Combatant>& target) { return target && target->Object()->WorldObject(); })) {
        // `first` is the first target that has an object in the scene, since its position is read
        // from there. Targets without one are skipped, and if none has one the user does not turn.
        BattleGridHelper::RotateToPosition(user, first->Object()->WorldObject()->GetTransform()->Position(),
                                           !blockDiagonalRotation);
    }
    return {};
}

// Older data kept the grid move's own settings in the step.
void GridMoveStep::SetData(Ref<DataObject> data) {
    BaseAIActionStep::SetData(data);
    // A `stopDistance` directly in the step's data marks the older layout. The move then reads its
    // settings from the step's own keys, after the base class, so that these are the ones that
    // remain.
    if (data->Contains<int>("stopDistance")) {
        gridMove->SetData(data);
    }
}

Ref<BaseAction> GridMoveStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The default exit; IsCanUseCheck at the end is given `currentStep` and can still change it.
    currentStep = next;
    auto user = call->User();
    const auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    const auto& targets = preferred->Items();
    Ref<GridMoveAction> move;
    // Fills `move` when a cell to go to is found and leaves it none otherwise.
    gridMove->GetMoveAction(user, targets, call->Allies(), call->Enemies(), move, nullptr);
    // Kept apart from `move` on purpose: `action` may be dropped below while `move` stays, which
    // is how WhyNoMove tells a move that costs too much from one that was not found.
    Ref<BaseAction> action = move;
    // In active time battles the cost must fit what is left of the bar. With 80 used and a maximum
    // of 100, a cost of 20 passes, as exactly full is allowed, and a cost of 30 gives 110 and is
    // dropped.
    if (action && Qarn::Battle()->IsActiveTime() &&
        user->Battle()->UsedActionBar() + action->ActionCost() > Qarn::BattleSystem()->activeTime->maxTimebar) {
        action = nullptr;
    }
    if (action) {
        action->endPhaseFlag = endPhase;
        action->blockBattleCamera = blockBattleCamera;
    } else if (PlayTrace::AI()) {
        // The reason is worked out only while the AI trace is on, so normal play does not pay for
        // it.
        call->TraceNote() = WhyNoMove(user, targets, move);
    }
    // Called with no action as well, so that a step that only checks usability can take its other
    // exit.
    return IsCanUseCheck(action, currentStep);
}

std::string GridMoveStep::WhyNoMove(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                                    const Ref<GridMoveAction>& move) {
    // Called only when no action is left, so a move that exists here must have been dropped for
    // its cost.
    if (move) {
        return "the move would overrun the time bar";
    }
    // None means the combatant could move, and the reason lies further down.
    if (const char* why = user->Grid()->WhyCannotMove()) {
        return std::string("the combatant cannot move now: ") + why;
    }
    // Asked only for moves toward a target; for other kinds an empty list does not explain the
    // failure.
    if (gridMove->moveType == AIGridMove::MoveTowardTarget && targets.IsEmpty()) {
        return "the move has no target to move toward";
    }
    // What remains once cost, the combatant's state and missing targets are ruled out.
    return "the move found no cell in reach";
}

std::string GridMoveStep::GetNodeDetails() {
    return gridMove->ToString() + (endPhase ? ", Ends Phase" : "");
}

std::string GridMoveStep::GetNextName(int index) {
    if (canUseCheckOnly) {
        return index == 0 ? "Useable" : index == 1 ? "Not Useable" : "Next";
    }
    return index == 1 ? "Reachable" : "Next";
}

int GridMoveStep::GetNext(int index) {
    if (canUseCheckOnly) {
        // Only two exits exist in this mode; an index beyond them leads nowhere, given as -1.
        return index == 0 ? next : index == 1 ? nextFail : -1;
    }
    return index == 1 ? nextReachable : next;
}

void GridMoveStep::SetNext(int index, int value) {
    // The brackets choose which field is written: index 1 sets `nextFail` in a usability check and
    // `nextReachable` otherwise, the same fields GetNext reads.
    if (index == 1) {
        (canUseCheckOnly ? nextFail : nextReachable) = value;
    } else if (index == 0 || !canUseCheckOnly) {
        // Reached by index 0 in both modes. An index such as 2 also lands here in normal use, as
        // in GetNext, but is ignored in a usability check.
        next = value;
    }
}

}  // namespace QarnFramework::AI::Steps
