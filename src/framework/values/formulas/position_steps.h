/*
 * Declares the formula steps that compare the places of two combatants or look at a combatant's
 * cell or group formation. Steps built on BaseFormulaStep change the formula's result and go on at
 * one next step; those built on BaseFormulaCheckStep choose between two. The fields are settings
 * that SetData loads, and Calculate only reads them, taking the combatants from the FormulaCall it
 * is given. Most settings objects are made by default, so Calculate uses them without a null test.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/variables/variables_enums.h"

// Steps that measure where the user and the target stand, in the scene and on a battle grid.

namespace QarnFramework::Formulas::Steps {

class DistanceStep : public BaseFormulaStep {
    QARN_DECLARE(DistanceStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    // Made by default because the distance helper calls Get on it without a null test; it must not
    // be set to null.
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckDistanceStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckDistanceStep);

public:
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    // SetData may swap the operands inside this check for new ones, so a reference to an operand
    // should not be kept across a load.
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Has no SetData of its own, unlike CheckAngleStep: there is no FormulaValueCheck here whose
// settings would need upgrading.
class AngleStep : public BaseFormulaStep {
    QARN_DECLARE(AngleStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    bool direction = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool fromTarget = false;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckAngleStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckAngleStep);

public:
    bool direction = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool fromTarget = false;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckOrientationStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckOrientationStep);

public:
    // Starts as Front, so a new step does test something; None would let it go on at next without
    // looking at the scene.
    Orientation orientation = Orientation::Front;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool fromTarget = false;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckHeightDifferencesStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckHeightDifferencesStep);

public:
    // Holds the whole test, operands included, which is why this step needs no FormulaValueCheck.
    Ref<HeightDifferenceCheck> heightCheck = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class GridDistanceStep : public BaseFormulaStep {
    QARN_DECLARE(GridDistanceStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    // Handed on unchanged to whichever way of measuring is used, so it applies with and without
    // ignoreSizeCells.
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckGridDistanceStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckGridDistanceStep);

public:
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Does not override GetNodeDetails, so its details are those of the base class.
class IsGridCellDiagonalStep : public BaseFormulaCheckStep {
    QARN_DECLARE(IsGridCellDiagonalStep);

public:
    bool ignoreSizeCells = false;

    int Calculate(FormulaCall& call) override;
};

class CheckGridCellTypeStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckGridCellTypeStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    // A list, so more than one type can be given; it starts with the single ID 0.
    List<int> gridCellTypeID{0};

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class InGridFormationStep : public BaseFormulaCheckStep {
    QARN_DECLARE(InGridFormationStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool checkCombatant = false;
    // On by default, which leaves formationID unread until this is turned off.
    bool anyFormation = true;
    int formationID = 0;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class IsGridFormationLeaderStep : public BaseFormulaCheckStep {
    QARN_DECLARE(IsGridFormationLeaderStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class InGridFormationPositionStep : public BaseFormulaCheckStep {
    QARN_DECLARE(InGridFormationPositionStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class GridFormationFinishedStep : public BaseFormulaCheckStep {
    QARN_DECLARE(GridFormationFinishedStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool onlyFilled = true;
    bool checkRotation = false;
    bool checkGridDistance = false;
    // The one settings object here that starts empty. Calculate tests it before use and treats an
    // empty one as no distance set, even with checkGridDistance on.
    Ref<FormulaFloat> distance;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class GridFormationPossibleStep : public BaseFormulaCheckStep {
    QARN_DECLARE(GridFormationPossibleStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    // On by default, so a new step asks about the formation the group has now, and formationID
    // counts only once this is off.
    bool useCurrentFormation = true;
    int formationID = 0;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::Formulas::Steps
