#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Which model goes on a cell, or shows a highlight on it, and how it is placed.
class GridCellModel : public BaseData {
    QARN_DECLARE(GridCellModel);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    bool autoAddBlinker = false;
    Vector3 positionOffset;
    Ref<LocalSpace> localPosition = MakeDefault();
    /// Where the cell stood before its type moved it.
    bool useOriginalPosition = false;
    Vector3 rotationOffset;
    bool useModelRotation = false;
    bool setScale = false;
    Vector3 scale = {1, 1, 1};

    void SetData(Ref<DataObject> data) override;

    Ref<WorldObject> CreateModelInstance(Ref<BattleGridCellComponent> cell, bool isHighlight);
    Ref<WorldObject> CreateModelInstance(Ref<BattleGridCellComponent> cell, Ref<WorldObject> prefab, bool isHighlight);
};

/// What moving onto a cell costs when coming from some other types, or that it is not allowed.
class GridCellTypeCost : public BaseData {
    QARN_DECLARE(GridCellTypeCost);

public:
    List<int> cellTypeID = {0};
    bool blockMovement = false;
    Ref<FloatValue> moveCost = Make<FloatValue>(1.0f);
    Ref<FloatValue> actionCost = Make<FloatValue>(0.0f);
};

/// A cell type with its own model, rules and costs.
class BattleGridCellTypeSingle : public BaseData {
    QARN_DECLARE(BattleGridCellTypeSingle);

public:
    Ref<GridCellModel> model = MakeDefault();
    Vector3 highlightPositionOffset;
    Vector3 highlightRotationOffset;
    Vector3 lineHighlightPositionOffset;
    Ref<AssetSource<WorldObject>> editorModel;
    List<Ref<GridCellModel>> randomModel;
    bool usePositionOffset = false;
    Vector3 positionOffset;
    Ref<LocalSpace> localPosition = MakeDefault();
    bool blocked = false;
    bool passable = false;
    bool blockDiagonalMove = true;
    Ref<GridDeploymentCell> deployment = MakeDefault();
    Ref<FloatValue> moveCost = Make<FloatValue>(1.0f);
    Ref<FloatValue> actionCost = Make<FloatValue>(0.0f);
    List<Ref<GridCellTypeCost>> cellTypeCost;
    bool useObjectVariables = false;
    Ref<ObjectVariableSetting> objectVariables;
    List<Ref<GridCellEvent>> cellEvent;

    void SetData(Ref<DataObject> data) override;

    Ref<WorldObject> CreateModelInstance(Ref<BattleGridCellComponent> cell);
    /// False only where coming from the other cell's type is blocked.
    bool CanMoveFrom(Ref<BattleGridCellComponent> from);
    float GetMoveCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> from);
    float GetActionCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> from);
    /// The entry for moves from that type, or none.
    Ref<GridCellTypeCost> GetCosts(int cellTypeID);

private:
    float CostOf(Ref<FloatValue> own, Ref<FloatValue> GridCellTypeCost::*entryCost, Ref<Combatant> user,
                 Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> from);

    std::optional<OrderedMap<int, Ref<GridCellTypeCost>>> costLookup;
};

/// One candidate of a random cell type.
class GridCellTypeChance : public BaseData {
    QARN_DECLARE(GridCellTypeChance);

public:
    int cellType = 0;
    float chance = 0;
};

/// A cell type that stands for one of several, drawn when a cell first asks.
class BattleGridCellTypeRandom : public BaseData {
    QARN_DECLARE(BattleGridCellTypeRandom);

public:
    int fallbackCellType = 0;
    Ref<GridCellModel> model = MakeDefault();
    List<Ref<GridCellTypeChance>> randomCellType;

    Ref<BattleGridCellType> GetCellType();
};

/// A kind of terrain on the battle grid.
class BattleGridCellType : public BaseLanguageData {
    QARN_DECLARE(BattleGridCellType);

public:
    bool isRandomCellType = false;
    Ref<BattleGridCellTypeRandom> randomCellType;
    Ref<BattleGridCellTypeSingle> singleCellType = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<DisplayContent> GetContent() override;

    // The texts for a user; without one, for the leader of the player's group
    std::string GetName(Ref<Combatant> user);
    std::string GetShortName(Ref<Combatant> user);
    std::string GetDescription(Ref<Combatant> user);
    Ref<DisplayContent> GetContent(Ref<Combatant> user);

    /// A concrete type: this one, or a random one's draw.
    Ref<BattleGridCellType> GetCellType();
    Ref<WorldObject> CreateModelInstance(Ref<BattleGridCellComponent> cell, bool isEditor);
    bool CanMoveFrom(Ref<BattleGridCellComponent> from);
    /// Puts the cost of moving onto this type into "%", "%1" and "%2".
    std::string ReplaceMoveCosts(std::string text, Ref<Combatant> user);

private:
    /// Whether it was told that random types drew one another too deeply to reach a concrete one.
    bool toldOfDepth = false;
};

/// The project's cell types.
class BattleGridCellTypesSettings : public LanguageRegistry<BattleGridCellType> {
    QARN_DECLARE(BattleGridCellTypesSettings);

public:
    BattleGridCellTypesSettings() : LanguageRegistry({.file = "battleGridCellTypes"}) {}
};

}  // namespace QarnFramework
