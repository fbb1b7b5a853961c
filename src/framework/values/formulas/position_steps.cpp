/*
 * Measures how the user and the target of a formula call stand to each other, in the scene and on
 * a battle grid, and turns that into a changed formula result or a choice of path. Calculate
 * returns the step to run next: value steps join the measurement to call.result and return next,
 * while check steps hand a test's outcome to Branch or return nextFail directly when something
 * they need is absent. The helpers in the unnamed namespace let a value step and its check step
 * measure in the same way. SetData overrides first let the base class load the stored fields, then
 * apply settings found under other keys.
 */
#include "framework/values/formulas/position_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_step_meanings.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(DistanceStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, ignoreHeightDistance, ignComRad, horizontalPlane);
    Meaning::OperatorKey<Self>(builder);
    // CheckDistanceStep takes the same DistanceKeys, so a change to those shared meanings shows on
    // both steps.
    Meaning::DistanceKeys<Self>(builder);
}

QARN_CLASS(CheckDistanceStep, BaseFormulaCheckStep) {
    QARN_STORED(ignoreHeightDistance, ignComRad, horizontalPlane, check);
    Meaning::DistanceKeys<Self>(builder);
    QARN_MEANS(check, "The test the distance must pass to go on at `next`; failing it, at `nextFail`.");
}

QARN_CLASS(AngleStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, direction, horizontalPlane, fromTarget);
    Meaning::OperatorKey<Self>(builder);
    Meaning::AngleKeys<Self>(builder);
}

QARN_CLASS(CheckAngleStep, BaseFormulaCheckStep) {
    QARN_STORED(direction, horizontalPlane, fromTarget, check);
    Meaning::AngleKeys<Self>(builder);
    QARN_MEANS(check,
               "The test the angle must pass to go on at `next`; failing it, or without both objects, at "
               "`nextFail`.");
}

QARN_CLASS(CheckOrientationStep, BaseFormulaCheckStep) {
    QARN_STORED(orientation, horizontalPlane, fromTarget);
    QARN_MEANS(orientation,
               "Where the target must stand as the user faces (front, back, left or right) to go on at `next`; None "
               "always goes on at `next`.");
    QARN_MEANS(horizontalPlane, "The plane in which front, back and sides are told apart.");
    QARN_MEANS(fromTarget, "Tests where the user stands as the target faces, in place of the other way round.");
}

QARN_CLASS(CheckHeightDifferencesStep, BaseFormulaCheckStep) {
    QARN_STORED(heightCheck);
    QARN_MEANS(heightCheck,
               "The test of how much higher or lower the target stands than the user that leads on to `next`; failing "
               "it, to `nextFail`.");
}

QARN_CLASS(GridDistanceStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, blockDiagonalDistance1, ignoreSizeCells);
    Meaning::OperatorKey<Self>(builder);
    Meaning::GridDistanceKeys<Self>(builder);
}

QARN_CLASS(CheckGridDistanceStep, BaseFormulaCheckStep) {
    QARN_STORED(blockDiagonalDistance1, ignoreSizeCells, check);
    Meaning::GridDistanceKeys<Self>(builder);
    QARN_MEANS(check, "The test the number of cells must pass to go on at `next`; failing it, at `nextFail`.");
}

QARN_CLASS(IsGridCellDiagonalStep, BaseFormulaCheckStep) {
    QARN_STORED(ignoreSizeCells);
    QARN_MEANS(ignoreSizeCells,
               "On a square grid, tests only the cells the user and target stand on, not the extra cells a large "
               "combatant fills.");
}

QARN_CLASS(CheckGridCellTypeStep, BaseFormulaCheckStep) {
    QARN_STORED(origin);
    // The ID is stored together with the data type it refers to, which a plain QARN_STORED entry
    // does not carry.
    QARN_STORED_WITH(gridCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_MEANS(origin, "The combatant whose grid cell is tested; outside a grid battle the test fails.");
    QARN_MEANS(gridCellTypeID, "The cell type the combatant's cell must have to go on at `next`.");
}

QARN_CLASS(InGridFormationStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, checkCombatant, anyFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(origin, "The combatant whose group's grid formation is tested; a group in none fails.");
    QARN_MEANS(checkCombatant, "Tests whether the combatant itself holds a place in the formation.");
    QARN_MEANS(anyFormation, "Without `checkCombatant`, any formation passes; off, only `formationID`.");
    QARN_MEANS(formationID, "Without `checkCombatant` and `anyFormation`, the formation the group must be in.");
}

QARN_CLASS(IsGridFormationLeaderStep, BaseFormulaCheckStep) {
    QARN_STORED(origin);
    QARN_MEANS(origin, "The combatant that must lead its group's grid formation to go on at `next`.");
}

QARN_CLASS(InGridFormationPositionStep, BaseFormulaCheckStep) {
    QARN_STORED(origin);
    QARN_MEANS(origin, "The combatant that must stand on its place in its group's grid formation to go on at `next`.");
}

QARN_CLASS(GridFormationFinishedStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, onlyFilled, checkRotation, checkGridDistance, distance);
    QARN_MEANS(origin,
               "The combatant whose group's grid formation must have every place held to go on at `next`; a group in "
               "none fails.");
    QARN_MEANS(onlyFilled, "Places that no combatant is given are left out of the test.");
    QARN_MEANS(checkRotation, "A combatant on its place must also face as the formation says.");
    QARN_MEANS(checkGridDistance,
               "Combatants more than `distance` cells from their places are left out of the test; the nearer ones "
               "must stand on theirs.");
    QARN_MEANS(distance, "With `checkGridDistance`, the number of cells beyond which a combatant is left out.");
}

QARN_CLASS(GridFormationPossibleStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, useCurrentFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(origin, "The combatant for whose group the formation is tested.");
    QARN_MEANS(useCurrentFormation,
               "Tests the group's present formation, whose places must all be free cells; off, whether `formationID` "
               "fits around the combatant.");
    QARN_MEANS(formationID, "With `useCurrentFormation` off, the formation tested.");
}

namespace {

// Shared by DistanceStep and CheckDistanceStep. The user's combatant object does the measuring,
// and the plane is resolved by Get on each call rather than kept.
float DistanceBetween(FormulaCall& call, bool ignoreHeight, bool ignoreRadius, Ref<HorizontalPlaneOverride> plane) {
    return call.user->Object()->DistanceTo(call.target, ignoreHeight, ignoreRadius, plane->Get());
}

// Gives an empty Ref when the combatant has no scene object, so a caller needs one test before it
// uses the transform. The combatant itself is used at once and must not be null.
Ref<Transform> TransformOf(Ref<Combatant> combatant) {
    auto object = combatant->WorldObject();
    return object ? object->GetTransform() : Ref<Transform>();
}

/// 0 unless both have a scene object.
float AngleBetween(FormulaCall& call, bool direction, bool fromTarget, Ref<HorizontalPlaneOverride> plane) {
    auto user = TransformOf(call.user);
    auto target = TransformOf(call.target);
    if (!user || !target) {
        return 0.0f;
    }
    // The direction form is chosen before fromTarget is looked at, and it takes the user first and
    // the target second. With direction on, fromTarget therefore has no effect on the angle.
    if (direction) {
        return VectorHelper::HorizontalDirectionAngle(user, target, plane->Get());
    }
    // Only the first argument is a whole transform; the other combatant gives just its position,
    // so the way it faces cannot change the angle. Turning fromTarget on swaps which of the two is
    // measured from.
    return fromTarget ? VectorHelper::HorizontalAngle(target, user->Position(), plane->Get())
                      : VectorHelper::HorizontalAngle(user, target->Position(), plane->Get());
}

/// Both stand on cells of the running battle's grid.
bool BothOnCells(FormulaCall& call) {
    // The grid is tested first, so the cells are asked for only when the battle has one.
    // CellDistance and the square grid test use both cells without a check of their own, so their
    // callers must get true from here first.
    return Qarn::Battle()->Grid() && call.user->Grid()->Cell() && call.target->Grid()->Cell();
}

// Measures between the one cell each combatant stands on and leaves out the further cells a large
// one fills. Both cells must exist, which the callers make sure of with BothOnCells.
int CellDistance(FormulaCall& call, bool blockDiagonalDistance1) {
    return call.user->Grid()->Cell()->CubeCoord().Distance(call.target->Grid()->Cell()->CubeCoord(),
                                                           blockDiagonalDistance1);
}

// Turns the useCurrent flags into operands of type CurrentValue, which a check resolves through
// its FormulaFloat like any other operand. A flag that is absent counts as false and leaves its
// operand as loaded.
void UseCurrentValues(Ref<DataObject> data, Ref<FormulaValueCheck> check) {
    if (data->GetOr("useCurrent", false)) {
        // A new FormulaFloat takes the operand's place, in place of a changed type on the old one,
        // so that no loaded offset, isInt or other field stays behind.
        check->value = Make<FormulaFloat>();
        check->value->type = FormulaFloatType::CurrentValue;
    }
    // The second operand is replaced only for a range test. For other tests value2 stays as it
    // was, and when it is null FormulaValueCheck reads it as 0.
    if (check->IsRange() && data->GetOr("useCurrent2", false)) {
        check->value2 = Make<FormulaFloat>();
        check->value2->type = FormulaFloatType::CurrentValue;
    }
}

// UseCurrentValues runs second so that its operands are the last ones written; in the other order
// the upgrade could write over them.
void UpgradeCheck(Ref<DataObject> data, Ref<FormulaValueCheck> check) {
    check->UpgradeFormulaFloat(data, "check", "value", "value2");
    UseCurrentValues(data, check);
}

// Accepts a null combatant, so the result of origin->GetCombatant can be passed straight in. The
// tests go from combatant to group to formation, each making the next one possible. An empty Ref
// covers all three failures alike, and the callers need only test for that.
Ref<GroupGridFormation> FormationOf(Ref<Combatant> combatant) {
    if (combatant.IsNull() || !combatant->HasGroup() || !combatant->Group()->InGridFormation()) {
        return {};
    }
    return combatant->Group()->GridFormation();
}

std::string FormationName(int formationID) {
    return Qarn::BattleGridFormations()->GetName(formationID);
}

}  // namespace

void DistanceStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    // Data that holds this key sets the same field as ignoreHeightDistance. It is read after the
    // base load, so it has the last word.
    data->Get("ignY", ignoreHeightDistance);
}

int DistanceStep::Calculate(FormulaCall& call) {
    // The operator works on call.result in place, so what earlier steps left there can take part
    // in the outcome.
    ValueHelper::UseOperator(call.result, DistanceBetween(call, ignoreHeightDistance, ignComRad, horizontalPlane),
                             formulaOperator);
    return next;
}

std::string DistanceStep::GetNodeDetails() {
    return EnumName(formulaOperator);
}

void CheckDistanceStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    data->Get("ignY", ignoreHeightDistance);
    // The check must have been loaded by the base call before this, since the upgrade edits the
    // check object that is already there.
    UpgradeCheck(data, check);
}

int CheckDistanceStep::Calculate(FormulaCall& call) {
    // The distance is a float, so this takes the inline Check that resolves the operands against
    // the call. With a fixed value of 5 and no value2, the distance is compared with first = 5 and
    // second = 0.
    return Branch(check->Check(DistanceBetween(call, ignoreHeightDistance, ignComRad, horizontalPlane), call));
}

std::string CheckDistanceStep::GetNodeDetails() {
    return check->GetInfoText();
}

int AngleStep::Calculate(FormulaCall& call) {
    // When a scene object is missing, the 0 from AngleBetween is still joined to the result
    // through the operator, and the formula goes on at next as usual.
    ValueHelper::UseOperator(call.result, AngleBetween(call, direction, fromTarget, horizontalPlane), formulaOperator);
    return next;
}

std::string AngleStep::GetNodeDetails() {
    return EnumName(formulaOperator) + (direction ? " Direction" : "") + (fromTarget ? " from Target" : "");
}

void CheckAngleStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    UpgradeCheck(data, check);
}

int CheckAngleStep::Calculate(FormulaCall& call) {
    return Branch(check->Check(AngleBetween(call, direction, fromTarget, horizontalPlane), call));
}

std::string CheckAngleStep::GetNodeDetails() {
    return check->GetInfoText() + (direction ? " Direction" : "") + (fromTarget ? " from Target" : "");
}

int CheckOrientationStep::Calculate(FormulaCall& call) {
    // This comes before the scene objects are looked up, so None goes on at next even when the
    // user or the target has no object.
    if (orientation == Orientation::None) {
        return next;
    }
    auto user = TransformOf(call.user);
    auto target = TransformOf(call.target);
    // Without both transforms there is no orientation to compare, so the step fails before asking
    // for one.
    if (!user || !target) {
        return nextFail;
    }
    // The first transform is the one whose facing decides. If both face north and the target
    // stands north of the user, the target is at the user's front, but with fromTarget the user is
    // at the target's back.
    const Orientation seen = fromTarget ? VectorHelper::GetOrientation(target, user, horizontalPlane->Get())
                                        : VectorHelper::GetOrientation(user, target, horizontalPlane->Get());
    return Branch(seen == orientation);
}

std::string CheckOrientationStep::GetNodeDetails() {
    return EnumName(orientation) + (fromTarget ? ", from Target" : "");
}

int CheckHeightDifferencesStep::Calculate(FormulaCall& call) {
    // The height check takes both combatants and does the measuring itself, so this step handles
    // no number of its own. The order matters: the user comes first as the one compared from.
    return Branch(heightCheck->Check(call.user, call.target));
}

std::string CheckHeightDifferencesStep::GetNodeDetails() {
    return heightCheck->GetInfoText();
}

// Without both cells the distance counts size cells, which is the largest int when a cell is missing.
int GridDistanceStep::Calculate(FormulaCall& call) {
    // BothOnCells has to come before CellDistance, which uses both cells unchecked. The two ways
    // differ for large combatants: if the target's own cell is 4 away and another cell it fills is
    // 3 away, CellDistance gives 4 and the lowest distance 3.
    const int distance = ignoreSizeCells && BothOnCells(call)
                             ? CellDistance(call, blockDiagonalDistance1)
                             : call.user->Grid()->GetLowestDistance(call.target, blockDiagonalDistance1);
    // The result is a float, so a distance of 2147483647, the largest int, arrives as 2147483648,
    // the nearest float. Later steps should expect a huge number there rather than an exact one.
    ValueHelper::UseOperator(call.result, static_cast<float>(distance), formulaOperator);
    return next;
}

std::string GridDistanceStep::GetNodeDetails() {
    return EnumName(formulaOperator);
}

void CheckGridDistanceStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    UpgradeCheck(data, check);
}

int CheckGridDistanceStep::Calculate(FormulaCall& call) {
    // With single cells there is one int distance, so the check can compare it directly, through
    // its int overload.
    if (ignoreSizeCells && BothOnCells(call)) {
        return Branch(check->Check(CellDistance(call, blockDiagonalDistance1), call));
    }
    // With size cells the comparison is made by the combatant's grid, which takes plain ints and
    // the check type instead of the FormulaValueCheck. The operands are therefore resolved here
    // first, and a missing value2 becomes 0, just as FormulaValueCheck treats it. A fixed value of
    // 3 without value2 is passed as 3 and 0.
    const int value = ToInt(check->value->GetValue(call));
    const int value2 = check->value2.IsNull() ? 0 : ToInt(check->value2->GetValue(call));
    return Branch(call.user->Grid()->CheckDistance(call.target, blockDiagonalDistance1, value, value2, check->type,
                                                   GridCellOriginCheck()));
}

std::string CheckGridDistanceStep::GetNodeDetails() {
    return check->GetInfoText();
}

int IsGridCellDiagonalStep::Calculate(FormulaCall& call) {
    // BothOnCells comes first because the coordinates below need both cells. On a grid that is not
    // square, or with a cell missing, ignoreSizeCells has no effect and the test falls through to
    // CheckDiagonal.
    if (ignoreSizeCells && BothOnCells(call) && Qarn::Battle()->SystemSettings()->gridSettings->IsSquare()) {
        return Branch(CubeCoord::IsSquareDiagonal(call.user->Grid()->Cell()->CubeCoord(),
                                                  call.target->Grid()->Cell()->CubeCoord()));
    }
    return Branch(call.user->Grid()->CheckDiagonal(call.target));
}

int CheckGridCellTypeStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    // The order of the tests matters: the combatant's cell is read only once a combatant and a
    // grid are known to exist.
    return Branch(!combatant.IsNull() && Qarn::Battle()->Grid() &&
                  BattleGridHelper::IsCellType(combatant->Grid()->Cell(), gridCellTypeID));
}

std::string CheckGridCellTypeStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int InGridFormationStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    auto formation = FormationOf(combatant);
    // Leaving here first gives anyFormation its meaning below: a group must be in some formation
    // to pass, even when which one does not matter.
    if (formation.IsNull()) {
        return nextFail;
    }
    // This test wins over the other two settings; with it on, anyFormation and formationID are not
    // read.
    if (checkCombatant) {
        return Branch(formation->IsInFormation(combatant));
    }
    return Branch(anyFormation || formation->IsFormation(formationID));
}

std::string InGridFormationStep::GetNodeDetails() {
    if (checkCombatant) {
        return origin->GetInfoText() + ": In Formation";
    }
    return origin->GetInfoText() + (anyFormation ? ": Any" : ": " + FormationName(formationID));
}

int IsGridFormationLeaderStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    auto formation = FormationOf(combatant);
    // FormationOf gives nothing for a null combatant, so once the formation exists the combatant
    // does too, and two missing ones cannot compare as equal.
    return Branch(!formation.IsNull() && formation->Leader() == combatant);
}

std::string IsGridFormationLeaderStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int InGridFormationPositionStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    auto formation = FormationOf(combatant);
    // As in the leader test, a missing formation must be ruled out first, since the position is
    // asked of the formation.
    return Branch(!formation.IsNull() && formation->IsInPosition(combatant));
}

std::string InGridFormationPositionStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int GridFormationFinishedStep::Calculate(FormulaCall& call) {
    auto formation = FormationOf(origin->GetCombatant(call));
    if (formation.IsNull()) {
        return nextFail;
    }
    // The distance starts out empty and so is tested before use. When the limit is off or no
    // distance is set, -1 is passed, which no count of cells can be, so it stays apart from a real
    // limit of 0.
    const int gridDistance = checkGridDistance && distance ? ToInt(distance->GetValue(call)) : -1;
    return Branch(formation->PositionsFilled(onlyFilled, checkRotation, gridDistance));
}

std::string GridFormationFinishedStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int GridFormationPossibleStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    // The two modes ask different objects. This one asks the formation the group already holds, so
    // a combatant without a group or formation fails.
    if (useCurrentFormation) {
        auto formation = FormationOf(combatant);
        return Branch(!formation.IsNull() && formation->IsFormationPossible());
    }
    // Here the formation's definition is tried out around the combatant. Its group is not looked
    // at in this step, so a combatant in no formation can still reach the test. A null combatant
    // fails before the definition is fetched.
    return Branch(!combatant.IsNull() &&
                  Qarn::BattleGridFormations()->Get(formationID)->IsFormationPossible(combatant));
}

std::string GridFormationPossibleStep::GetNodeDetails() {
    return origin->GetInfoText() + (useCurrentFormation ? ": Current" : ": " + FormationName(formationID));
}

}  // namespace QarnFramework::Formulas::Steps
