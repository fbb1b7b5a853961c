/*
 * Defines the terrain types of battle grid cells: how their models are placed, what entering them
 * costs, and how random types are drawn. BattleGridCellType is the entry point and hands work to
 * either a single type, which holds the rules and costs, or a random type, which draws another
 * registered type by its number. GetCellType follows such draws until it reaches a concrete type
 * or the depth limit. Costs may depend on the type of the cell being left, which a lookup built on
 * first use answers. Names, descriptions and other texts have the move cost filled in for a user
 * each time they are asked for.
 */
#include "framework/battle/grid/battle_grid_cell_type.h"

#include "engine/gui/display_content.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(GridCellModel, BaseData) {
    QARN_STORED(model, autoAddBlinker, positionOffset, localPosition, useOriginalPosition, rotationOffset,
                useModelRotation, setScale, scale);
    QARN_MEANS(model, "The model placed as a child of the cell.");
    QARN_MEANS(autoAddBlinker,
               "The placed model gets a target blinker, switched off until something makes it blink (a highlight, a "
               "selection).");
    QARN_MEANS(positionOffset,
               "Where the model stands from the cell, in the space of `localPosition`; a highlight adds its cell "
               "type's highlight offset.");
    QARN_MEANS(localPosition, "Whether `positionOffset` is in the cell's own space or the world's.");
    QARN_MEANS(useOriginalPosition,
               "The model keeps the cell's place from before the type's position offset was applied.");
    QARN_MEANS(rotationOffset,
               "The model's turn against the cell, in degrees; a highlight adds its cell type's highlight turn.");
    QARN_MEANS(useModelRotation, "`rotationOffset` is added to the model's own turn; off, it replaces it.");
    QARN_MEANS(setScale, "The placed model is given the size `scale`; off, it keeps its own.");
    QARN_MEANS(scale, "The placed model's size against the cell, with `setScale`.");
}

QARN_CLASS(GridCellTypeCost, BaseData) {
    QARN_STORED_WITH(cellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(blockMovement, moveCost, actionCost);
    QARN_MEANS(cellTypeID,
               "The cell types coming from which the costs below apply; the first entry naming a type counts.");
    QARN_MEANS(blockMovement, "A grid move into this cell from a cell of those types is not allowed.");
    QARN_MEANS(moveCost,
               "The move cost of entering this cell from a cell of those types, in place of the cell type's own.");
    QARN_MEANS(actionCost,
               "The action cost of entering this cell from a cell of those types, in place of the cell type's own.");
}

QARN_CLASS(BattleGridCellTypeSingle, BaseData) {
    QARN_STORED(model, highlightPositionOffset, highlightRotationOffset, lineHighlightPositionOffset, editorModel,
                randomModel, usePositionOffset, positionOffset, localPosition, blocked, passable, blockDiagonalMove,
                deployment, moveCost, actionCost, cellTypeCost, useObjectVariables, objectVariables, cellEvent);
    QARN_MEANS(model, "The model placed on each cell of this type when the battle grid is set up.");
    QARN_MEANS(highlightPositionOffset, "Added to the position of a highlight model placed on a cell of this type.");
    QARN_MEANS(highlightRotationOffset, "Added to the rotation of a highlight model placed on a cell of this type.");
    QARN_MEANS(lineHighlightPositionOffset,
               "Added to the point a line highlight passes through on a cell of this type.");
    QARN_MEANS(editorModel,
               "Stored and shown in the reference; nothing in play reads it yet (it is a model for an editor's view of "
               "the grid).");
    QARN_MEANS(randomModel, "Other models for the cell: each cell draws one of these or `model`, each as likely.");
    QARN_MEANS(usePositionOffset,
               "Moves each cell of this type by `positionOffset` once the cell takes its type in play.");
    QARN_MEANS(positionOffset, "The offset of `usePositionOffset`, in the space of `localPosition`.");
    QARN_MEANS(localPosition, "Whether `positionOffset` is in the cell's own space or the world's.");
    QARN_MEANS(blocked, "No one can stand on a cell of this type, unless the cell sets its own blocking.");
    QARN_MEANS(passable, "With `blocked`, grid moves may still pass through the cell without stopping on it.");
    QARN_MEANS(blockDiagonalMove, "With `blocked`, a diagonal move may not cut past the corner of the cell.");
    QARN_MEANS(deployment,
               "Who may be placed on a cell of this type when a battle starts, or the combatant it brings.");
    QARN_MEANS(
        moveCost,
        "The move cost of entering a cell of this type, worked out for the mover with the cell as selected data.");
    QARN_MEANS(
        actionCost,
        "The action cost of entering a cell of this type in turn-based and phase battles, worked out for the mover.");
    QARN_MEANS(cellTypeCost, "Other costs, or a block, for entering from cells of given types.");
    QARN_MEANS(useObjectVariables,
               "Each cell of this type gets object variables by `objectVariables` on its first frame.");
    QARN_MEANS(objectVariables, "The object variables of `useObjectVariables`.");
    QARN_MEANS(cellEvent,
               "What happens to combatants on cells of this type: abilities, status effects or events, at the times "
               "each names.");
    // The lookup is derived from `cellTypeCost` by GetCosts, so it is kept apart from the stored
    // members above.
    QARN_HOLDS(costLookup);
}

QARN_CLASS(GridCellTypeChance, BaseData) {
    QARN_STORED_WITH(cellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(chance);
    QARN_MEANS(cellType, "The cell type this entry gives, when drawn.");
    QARN_MEANS(
        chance,
        "Its share of the draw, in the game's random range (by default 0 to 100); the entries are tried in order.");
}

QARN_CLASS(BattleGridCellTypeRandom, BaseData) {
    QARN_STORED_WITH(fallbackCellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(model, randomCellType);
    QARN_MEANS(fallbackCellType, "The cell type used when the draw falls on none of `randomCellType`.");
    QARN_MEANS(model,
               "Stored and shown in the reference; nothing in play reads it yet (it is a model for an editor's view of "
               "the grid).");
    QARN_MEANS(randomCellType, "The cell types that can be drawn, each with its chance.");
}

QARN_CLASS(BattleGridCellType, BaseLanguageData) {
    QARN_STORED(isRandomCellType, randomCellType, singleCellType);
    QARN_MEANS(isRandomCellType,
               "Each cell of this type becomes one of the types of `randomCellType`, drawn once for each cell.");
    QARN_MEANS(randomCellType, "The draw, with `isRandomCellType`.");
    QARN_MEANS(singleCellType, "The cell's model, blocking, costs and events, without `isRandomCellType`.");
}

QARN_CLASS(BattleGridCellTypesSettings, LanguageRegistry<BattleGridCellType>) {}

namespace {

// Cell types refer to one another by number, as `cellType` and `fallbackCellType` do, and are
// looked up in the registry only when needed.
Ref<BattleGridCellType> RegisteredCellTypeAt(int index) {
    return Qarn::BattleGridCellTypes()->Get(index);
}

/// Random types may draw each other; a project that makes them draw in a circle, deeper than the setting, gets the last
/// one drawn.
int randomCellTypeDepth = 0;

}  // namespace

// Cell models

void GridCellModel::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    localPosition->Upgrade(data, "localPosition");
    model->Upgrade(data, "model");
}

// Places the model's own asset. The overload below takes the prefab separately, so that another
// asset, such as an editor model, can use this model's offsets, scale and blinker.
Ref<WorldObject> GridCellModel::CreateModelInstance(Ref<BattleGridCellComponent> cell, bool isHighlight) {
    return CreateModelInstance(cell, AssetOf(model), isHighlight);
}

Ref<WorldObject> GridCellModel::CreateModelInstance(Ref<BattleGridCellComponent> cell, Ref<WorldObject> prefab,
                                                    bool isHighlight) {
    // Without a cell or a prefab there is nothing to place, and callers get an empty reference.
    if (!cell || !prefab) {
        return {};
    }
    const auto typeSettings = cell->Settings();
    Vector3 position = positionOffset;
    Vector3 rotation = rotationOffset;
    // The type's highlight offsets apply to highlight models only; the terrain model on the same
    // cell ignores them.
    if (isHighlight && typeSettings) {
        position += typeSettings->highlightPositionOffset;
        rotation += typeSettings->highlightRotationOffset;
    }
    // The cell's transform already includes the type's offset once it was applied, so that offset
    // is taken off again. With a type offset of (0, 1, 0) and a model offset of (0, 0.2, 0), the
    // position becomes (0, -0.8, 0), which is 0.2 above the cell's old place. IsPositionOffset
    // guards against subtracting a move that did not happen.
    if (useOriginalPosition && cell->IsPositionOffset() && typeSettings) {
        position -= typeSettings->positionOffset;
    }
    const auto transform = cell->GetTransform();
    auto instance = EngineWrapper::Instantiate(prefab, localPosition->GetOffsetPosition(transform, position),
                                               transform->Rotation());
    if (!instance) {
        return instance;
    }
    // The parent is set before the local rotation and scale, because both are meant relative to
    // the cell. The rotation given to Instantiate is replaced by the next step.
    instance->GetTransform()->SetParent(transform);
    // The prefab's angles are read here, not the instance's, since the instance was created with
    // the cell's rotation. A prefab turned 90 degrees about y with an offset of 45 ends at 135
    // against the cell, or at 45 when `useModelRotation` is off.
    instance->GetTransform()->SetLocalEulerAngles(useModelRotation ? prefab->GetTransform()->EulerAngles() + rotation
                                                                   : rotation);
    if (setScale) {
        instance->GetTransform()->SetLocalScale(scale);
    }
    if (autoAddBlinker) {
        auto blinker = instance->AddComponent<TargetBlinker>();
        // The blinker is initialised by hand before it is disabled, so it is set up already when
        // something enables it later.
        blinker->OneTimeInit();
        blinker->SetEnabled(false);
    }
    return instance;
}

// Single types

void BattleGridCellTypeSingle::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    localPosition->Upgrade(data, "localPosition");
}

// Draws anew on each call, so calling it twice for one cell can give two different models.
Ref<WorldObject> BattleGridCellTypeSingle::CreateModelInstance(Ref<BattleGridCellComponent> cell) {
    auto chosen = model;
    if (!randomModel.IsEmpty()) {
        // The extra index stands for `model`. With two entries in `randomModel`, 0 and 1 pick from
        // the list and 2 keeps `model`. An empty list skips the draw altogether.
        const int index = EngineWrapper::Range(0, randomModel.Count() + 1);
        if (index < randomModel.Count()) {
            chosen = randomModel[index];
        }
    }
    // A chosen entry may be null, and the cell then gets no model.
    return chosen ? chosen->CreateModelInstance(cell, /*isHighlight=*/false) : Ref<WorldObject>();
}

// Builds the map from type number to entry on the first call and keeps it, so `cellTypeCost` must
// be complete before anything asks for a cost or a move.
Ref<GridCellTypeCost> BattleGridCellTypeSingle::GetCosts(int typeID) {
    if (!costLookup) {
        costLookup.emplace();
        for (auto entry : cellTypeCost) {
            if (!entry) {
                continue;
            }
            for (int id : entry->cellTypeID) {
                // The first entry that names a type wins. If entry A lists types 2 and 5 and entry
                // B lists 5, moves from type 5 use A.
                if (!costLookup->Contains(id)) {
                    costLookup->Set(id, entry);
                }
            }
        }
    }
    return costLookup->GetOr(typeID);
}

namespace {

// Finds the special entry for leaving `from`. No origin cell, or an origin without a type, gives
// no entry, and the callers then fall back to the type's own rules.
Ref<GridCellTypeCost> CellTypeCostsFrom(BattleGridCellTypeSingle& settings, Ref<BattleGridCellComponent> from) {
    if (!from) {
        return {};
    }
    const auto fromType = from->CellType();
    return fromType ? settings.GetCosts(fromType->RealID()) : Ref<GridCellTypeCost>();
}

}  // namespace

bool BattleGridCellTypeSingle::CanMoveFrom(Ref<BattleGridCellComponent> from) {
    const auto entry = CellTypeCostsFrom(*this, from);
    // A move is allowed unless an entry forbids it, so a null `from` is allowed too. The type's
    // own `blocked` flag is not considered here.
    return !entry || !entry->blockMovement;
}

// Shared by move and action costs; the member pointer says which of the entry's two values
// replaces `own`.
float BattleGridCellTypeSingle::CostOf(Ref<FloatValue> own, Ref<FloatValue> GridCellTypeCost::*entryCost,
                                       Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                                       Ref<BattleGridCellComponent> from) {
    auto value = own;
    if (const auto entry = CellTypeCostsFrom(*this, from)) {
        // An entry replaces the cost and does not add to it. With an own move cost of 1 and an
        // entry of 3 for type 4, coming from type 4 costs 3 and from a type without an entry 1.
        // The entry's value counts even where it is null, which makes the cost 0.
        value = (*entry).*entryCost;
    }
    if (!value) {
        return 0;
    }
    Ref<SelectedDataHandler> selectedData;
    // Only a formula can refer to the cell, so the selected data is made just for formulas, and
    // only when a cell is given.
    if (cell && value->IsFormula()) {
        selectedData = SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, cell->Object());
    }
    return value->GetValue(user, user, {}, selectedData);
}

float BattleGridCellTypeSingle::GetMoveCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                                            Ref<BattleGridCellComponent> from) {
    return CostOf(moveCost, &GridCellTypeCost::moveCost, user, cell, from);
}

float BattleGridCellTypeSingle::GetActionCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                                              Ref<BattleGridCellComponent> from) {
    return CostOf(actionCost, &GridCellTypeCost::actionCost, user, cell, from);
}

// Random types

Ref<BattleGridCellType> BattleGridCellTypeRandom::GetCellType() {
    // One draw is compared with ranges laid end to end. With chances 30 and 50, a draw of 45
    // misses 0 to 30 and falls in 30 to 80, so the second entry is taken; a draw of 90 leaves the
    // fallback.
    const float draw = Qarn::GameSettings()->GetRandom();
    int chosen = fallbackCellType;
    float sum = 0;
    for (auto entry : randomCellType) {
        if (!entry) {
            continue;
        }
        // Both ends count, so a draw of exactly 30 fits both ranges in that example, and the
        // earlier entry gets it because the loop stops there.
        if (sum <= draw && draw <= sum + entry->chance) {
            chosen = entry->cellType;
            break;
        }
        sum += entry->chance;
    }
    // The drawn type may itself be random, so it is asked to resolve in turn; the depth counter in
    // BattleGridCellType::GetCellType ends circular draws.
    return RegisteredCellTypeAt(chosen)->GetCellType();
}

// Cell types

void BattleGridCellType::SetData(Ref<DataObject> data) {
    // The base load has to come first, because the checks below read `isRandomCellType` as loaded.
    BaseLanguageData::SetData(data);
    std::string name;
    // A plain string under "name" is taken over as the language name.
    if (data->Get("name", name)) {
        SetLanguageName(name);
    }
    // Data with `blocked` at this level holds the single type's fields directly, so a new single
    // type is filled from the same data object.
    if (!isRandomCellType && data->Contains<bool>("blocked")) {
        singleCellType = Make<BattleGridCellTypeSingle>();
        singleCellType->SetData(data);
    }
}

// Callers that need rules or costs should use the result, not the type they asked. Each call on a
// random type draws again, so a cell has to keep its result to stay the same type.
Ref<BattleGridCellType> BattleGridCellType::GetCellType() {
    if (!isRandomCellType || !randomCellType) {
        return this;
    }
    // The counter spans the whole chain of nested draws, not one type. With a limit of 2, A draws
    // B, B draws C, and C returns itself even if it is random.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::RandomCellType); randomCellTypeDepth >= deepest) {
        // The flag belongs to the type, so each type is reported once, however many cells run into
        // the limit.
        if (!std::exchange(toldOfDepth, true)) {
            LogWarning("Battle grid cell type " + ToString(RealID()) + " (" + GetName() + ") is drawn by random cell " +
                       "types more than " + ToString(deepest) +
                       " deep (randomCellTypeDepth), which draw one another; it is the type drawn.");
        }
        return this;
    }
    // The count goes up only around the nested draw and comes back down after it, so separate
    // draws each start from 0.
    ++randomCellTypeDepth;
    auto drawn = randomCellType->GetCellType();
    --randomCellTypeDepth;
    return drawn;
}

Ref<WorldObject> BattleGridCellType::CreateModelInstance(Ref<BattleGridCellComponent> cell, bool isEditor) {
    if (!isEditor) {
        // In play a random type places no model itself; it has to be resolved by GetCellType
        // first.
        return isRandomCellType || !singleCellType ? Ref<WorldObject>() : singleCellType->CreateModelInstance(cell);
    }
    if (isRandomCellType) {
        return randomCellType ? randomCellType->model->CreateModelInstance(cell, /*isHighlight=*/false)
                              : Ref<WorldObject>();
    }
    // An editor asset replaces only the prefab. Offsets, rotation and scale still come from
    // `model`, so both appear in the same place.
    if (const auto editor = AssetOf(singleCellType->editorModel)) {
        return singleCellType->model->CreateModelInstance(cell, editor, /*isHighlight=*/false);
    }
    return singleCellType->model->CreateModelInstance(cell, /*isHighlight=*/false);
}

bool BattleGridCellType::CanMoveFrom(Ref<BattleGridCellComponent> from) {
    // Random types carry no rules of their own and so block nothing.
    return isRandomCellType || !singleCellType || singleCellType->CanMoveFrom(from);
}

std::string BattleGridCellType::ReplaceMoveCosts(std::string text, Ref<Combatant> user) {
    // There is no origin cell here, so the text shows the type's own cost and not one from
    // `cellTypeCost`. Random types show 0.
    const float cost =
        isRandomCellType || !singleCellType ? 0.0f : singleCellType->GetMoveCost(user, /*cell=*/{}, /*from=*/{});
    // The longer markers must go first. With a cost of 2, "%2" becomes "2.00", "%1" becomes "2.0"
    // and "%" becomes "2"; replacing "%" first would turn "%1" into "21".
    text = Text::Replace(std::move(text), "%2", FormatNumber(cost, "0.00"));
    text = Text::Replace(std::move(text), "%1", FormatNumber(cost, "0.0"));
    return Text::Replace(std::move(text), "%", FormatNumber(cost, "0"));
}

namespace {

// Picks whose cost the texts show. The result is empty if no user is given and there is no active
// group.
Ref<Combatant> CellTypeTextUser(Ref<Combatant> user) {
    if (user) {
        return user;
    }
    const auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

std::string BattleGridCellType::GetName() {
    // The typed empty reference selects the overload with a user; the other forms without a user
    // below do the same.
    return GetName(Ref<Combatant>());
}

std::string BattleGridCellType::GetShortName() {
    return GetShortName(Ref<Combatant>());
}

std::string BattleGridCellType::GetDescription() {
    return GetDescription(Ref<Combatant>());
}

Ref<DisplayContent> BattleGridCellType::GetContent() {
    return GetContent(Ref<Combatant>());
}

std::string BattleGridCellType::GetName(Ref<Combatant> user) {
    return ReplaceMoveCosts(BaseLanguageData::GetName(), CellTypeTextUser(user));
}

std::string BattleGridCellType::GetShortName(Ref<Combatant> user) {
    return ReplaceMoveCosts(BaseLanguageData::GetShortName(), CellTypeTextUser(user));
}

std::string BattleGridCellType::GetDescription(Ref<Combatant> user) {
    return ReplaceMoveCosts(BaseLanguageData::GetDescription(), CellTypeTextUser(user));
}

Ref<DisplayContent> BattleGridCellType::GetContent(Ref<Combatant> user) {
    // The costs are written into a clone, so the object from the base class keeps its markers and
    // can be filled in again for another user.
    auto content = BaseLanguageData::GetContent()->Clone();
    content->text = ReplaceMoveCosts(content->text, CellTypeTextUser(user));
    content->tooltip = ReplaceMoveCosts(content->tooltip, CellTypeTextUser(user));
    return content;
}

std::string BattleGridCellType::GetIconTextCode() {
    // A type with number 7 gives "#gridcell.icon7#".
    return "#gridcell.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
