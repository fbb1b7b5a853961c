/*
 * Checks grid cells and their types: the rules and costs a type gives a cell, random types,
 * position offsets, spawned models, cell geometry, lookup, links between neighbours and the
 * reading of older data. A cell resolves its type from cellTypeID and keeps the result, so the
 * tests call ClearSettings after changing the ID or the settings behind it. Random draws are
 * pinned by setting both ends of the game's random range to the same number. Many tests run a
 * table of small cases through one loop.
 */
#include "engine/storage/input_limits.h"
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/local_space.h"
#include "framework/settings/game_settings.h"
#include "support/limit_settings.h"
#include "support/near.h"

namespace QarnFramework {

using GridCellsTest = GridTest;

TEST_F(GridCellsTest, BlockedPassableAndDiagonalRulesComeFromTheTypeUnlessTheCellHasItsOwn) {
    auto grid = NewGrid(1, 1);
    auto cell = grid->GetCell(0, 0);
    struct Case {
        int type;
        bool own, blocked, passable, diagonal;
    };
    // The last two rows share the ledge type, so ownBlockedSettings alone makes the difference:
    // with it on, the cell's own values count, and blocked and diagonal turn from true to false.
    for (auto [type, own, blocked, passable, diagonal] :
         {Case{kPlain, false, false, true, false}, Case{kWall, false, true, false, true},
          Case{kLedge, false, true, true, true}, Case{kLedge, true, false, true, false}}) {
        cell->cellTypeID = type;
        cell->ownBlockedSettings = own;
        // The cell keeps the settings it has resolved, so a new type ID takes effect after they
        // are cleared.
        cell->ClearSettings();
        EXPECT_EQ(cell->IsBlocked(), blocked) << type << own;
        EXPECT_EQ(cell->IsPassable(), passable) << type << own;
        EXPECT_EQ(cell->BlockDiagonalMove(), diagonal) << type << own;
    }
}

TEST_F(GridCellsTest, ARandomTypeIsDrawnOnceAndBothBoundsOfAChanceCount) {
    auto random = Make<BattleGridCellType>();
    random->isRandomCellType = true;
    random->randomCellType = Make<BattleGridCellTypeRandom>();
    random->randomCellType->fallbackCellType = kLedge;
    // The chances lie end to end in the order of the entries: the wall covers 0 to 30 and the
    // marsh goes on to 30 + 70 = 100. The shared bound 30 falls to the wall, as the earlier entry.
    for (auto [type, chance] : {std::pair{kWall, 30.0f}, std::pair{kMarsh, 70.0f}}) {
        auto entry = Make<GridCellTypeChance>();
        entry->cellType = type;
        entry->chance = chance;
        random->randomCellType->randomCellType.Add(entry);
    }
    Qarn::BattleGridCellTypes()->data.Add(random);
    // The new type sits at the end of the registry, and its index there serves as the cell's type
    // ID further down.
    const int randomID = Qarn::BattleGridCellTypes()->data.Count() - 1;
    auto game = Qarn::GameSettings();
    struct Case {
        float draw;
        int drawn;
    };
    for (auto [draw, drawn] : {Case{0, kWall}, Case{30, kWall}, Case{30.5f, kMarsh}, Case{100, kMarsh}}) {
        // With both ends equal the draw can give just this number.
        game->minRandomRange = draw;
        game->maxRandomRange = draw;
        EXPECT_EQ(random->GetCellType(), CellTypeOf(drawn)) << draw;
    }
    // The chances add up to 100, so 101 lies past them all.
    game->minRandomRange = 101;
    game->maxRandomRange = 101;
    EXPECT_EQ(random->GetCellType(), CellTypeOf(kLedge)) << "past every chance: the fallback";

    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    cell->cellTypeID = randomID;
    cell->ClearSettings();
    game->minRandomRange = 10;
    game->maxRandomRange = 10;
    EXPECT_EQ(cell->CellType(), CellTypeOf(kWall));
    // A draw of 50 would give the marsh, so still getting the wall proves that the cell did not
    // draw again.
    game->minRandomRange = 50;
    game->maxRandomRange = 50;
    EXPECT_EQ(cell->CellType(), CellTypeOf(kWall)) << "drawn once";
    cell->ClearSettings();
    EXPECT_EQ(cell->CellType(), CellTypeOf(kMarsh)) << "drawn again after the settings were cleared";
}

// Random types draw one another as deep as the setting `randomCellTypeDepth`, held within the stack; the one past it
// is the type drawn, with a warning that names the limit.
TEST_F(GridCellsTest, RandomTypesDrawOneAnotherAsDeepAsTheSettingAllows) {
    // Each random type falls back to the next, and the last of a chain to a wall: a chain of n types starts n before
    // its end.
    const auto chain = [](int length) {
        auto types = Qarn::BattleGridCellTypes();
        for (int k = 0; k < length; ++k) {
            auto random = Make<BattleGridCellType>();
            random->isRandomCellType = true;
            random->randomCellType = Make<BattleGridCellTypeRandom>();
            // A new type gets the index Count(), so Count() + 1 names the one added after it. With
            // 10 types there already and a length of 3, types 10 and 11 fall back to 11 and 12,
            // and 12 falls back to the wall; the returned count is then 13.
            random->randomCellType->fallbackCellType = k + 1 < length ? types->data.Count() + 1 : kWall;
            types->data.Add(random);
        }
        types->SetRealIDs();
        return types->data.Count();
    };
    EXPECT_EQ(Engine::Limits().randomCellTypeDepth, 32);
    ForEachSetting(
        &Engine::InputLimits::randomCellTypeDepth,
        {3, 32, Engine::kMostRandomCellTypeDepth, Engine::kMostRandomCellTypeDepth * 1000}, [&](int setting) {
            // A setting above the built-in maximum is held down to it, so the last of the four
            // settings behaves like the third.
            const int depth = std::min(setting, Engine::kMostRandomCellTypeDepth);
            // The chain is one type longer than allowed, so both sides of the limit can be tried.
            // With a depth of 3 it may be types 10 to 13, with end at 14: starting at 11 passes
            // three random types and reaches the wall, while starting at 10 needs a fourth and
            // stops at type 13, which is end - 1.
            const int end = chain(depth + 1);
            EXPECT_EQ(Qarn::BattleGridCellTypes()->Get(end - depth)->GetCellType(), CellTypeOf(kWall));
            // Drawing exactly as deep as allowed gives no warning; one level more does.
            EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
            EXPECT_EQ(Qarn::BattleGridCellTypes()->Get(end - depth - 1)->GetCellType(),
                      Qarn::BattleGridCellTypes()->Get(end - 1));
            EXPECT_EQ(TestLog::TakeWarnings(),
                      List<std::string>{"Battle grid cell type " + ToString(end - 1) +
                                        " (Default) is drawn by random cell types more than " + ToString(depth) +
                                        " deep (randomCellTypeDepth), which draw one another; it is the type drawn."});
        });
}

TEST_F(GridCellsTest, MoveCostsComeFromTheEntryForTheTypeMovedFrom) {
    auto grid = NewGrid(1, 2);
    auto from = grid->GetCell(0, 0);
    from->cellTypeID = kLedge;
    from->ClearSettings();
    auto marsh = CellTypeOf(kMarsh)->singleCellType;
    auto entry = Make<GridCellTypeCost>();
    // The entry applies to movers that come from a ledge, and its costs take the place of the
    // marsh's own 2 and 0.
    entry->cellTypeID = {kLedge};
    entry->moveCost = Make<FloatValue>(5.0f);
    entry->actionCost = Make<FloatValue>(1.0f);
    entry->blockMovement = true;
    marsh->cellTypeCost.Add(entry);
    auto plainCell = grid->GetCell(0, 1);
    // The costs are asked of the marsh settings directly, so it does not matter that the cell
    // moved to is a plain one.
    EXPECT_FLOAT_EQ(marsh->GetMoveCost(heroes[0], plainCell, from), 5);
    EXPECT_FLOAT_EQ(marsh->GetActionCost(heroes[0], plainCell, from), 1);
    EXPECT_FLOAT_EQ(marsh->GetMoveCost(heroes[0], plainCell, {}), 2) << "without a cell moved from: its own cost";
    EXPECT_FLOAT_EQ(marsh->GetActionCost(heroes[0], plainCell, {}), 0);
    EXPECT_FALSE(marsh->CanMoveFrom(from));
    EXPECT_TRUE(marsh->CanMoveFrom(plainCell));
    // Without a cell moved from, no entry can match, so nothing blocks the move.
    EXPECT_TRUE(marsh->CanMoveFrom({}));
}

TEST_F(GridCellsTest, MoveCostsFillTheTextsOfACellType) {
    struct Case {
        float cost;
        std::string text, filled;
    };
    // A bare percent sign gives the short number, %1 one decimal and %2 two. The longer codes have
    // to be replaced before the bare sign: otherwise "%2" with a cost of 2 would become "22"
    // instead of "2.00".
    for (const auto& [cost, text, filled] :
         {Case{2, "costs %", "costs 2"}, Case{2, "%2", "2.00"}, Case{1.5f, "%1 (%2)", "1.5 (1.50)"}}) {
        CellTypeOf(kMarsh)->singleCellType->moveCost = Make<FloatValue>(cost);
        EXPECT_EQ(CellTypeOf(kMarsh)->ReplaceMoveCosts(text, heroes[0]), filled);
    }
    // The cost of 1.5 from the last case is still set, and the name fills in its codes the same
    // way as any text.
    CellTypeOf(kMarsh)->SetLanguageName("Marsh %1");
    EXPECT_EQ(CellTypeOf(kMarsh)->GetName(), "Marsh 1.5") << "for the leader of the player's group";
    EXPECT_EQ(CellTypeOf(kMarsh)->GetIconTextCode(), "#gridcell.icon2#");
}

TEST_F(GridCellsTest, ATypeThatMovesItsCellsMovesThemOnceAndBackBeforeTheNextResolution) {
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    auto marsh = CellTypeOf(kMarsh)->singleCellType;
    marsh->usePositionOffset = true;
    marsh->positionOffset = {0, -0.5f, 0};
    marsh->localPosition->localSpace = false;
    cell->cellTypeID = kMarsh;
    cell->ClearSettings();
    // The offset comes with resolving the type. Asking twice must leave the cell at -0.5; adding
    // it per call would end at -1.
    cell->CellType();
    cell->CellType();
    EXPECT_TRUE(IsNear(PositionOf(cell), {0, -0.5f, 0}));
    EXPECT_TRUE(cell->IsPositionOffset());
    // Clearing forgets the resolved type but has to remember the offset, so that it can be taken
    // back when the next type is resolved. The cell then returns from -0.5 to 0, although the
    // plain type has no offset of its own.
    cell->ClearSettings();
    cell->cellTypeID = kPlain;
    cell->CellType();
    EXPECT_TRUE(IsNear(PositionOf(cell), {0, 0, 0}));
    EXPECT_FALSE(cell->IsPositionOffset());
}

TEST_F(GridCellsTest, ACellKeepsItsEventsInOrderWhenItIsStoredAndLoaded) {
    auto model = WorldObject::CreateModel("Cell");
    auto cell = model->AddComponent<BattleGridCellComponent>();
    for (auto kind : {GridCellEventStartType::StartTurn, GridCellEventStartType::MoveTo}) {
        auto event = Make<GridCellEvent>();
        event->type = GridCellEventType::StatusEffect;
        event->startType = kind;
        cell->cellEvent.Add(event);
    }
    // Instantiating the model stores its component and loads it into a new object, so the events
    // must come out as new objects with the same values in the same order.
    auto copy = Engine::Instantiate(model)->GetComponent<BattleGridCellComponent>();
    ASSERT_EQ(copy->cellEvent.Count(), 2);
    EXPECT_NE(copy->cellEvent[0], cell->cellEvent[0]);
    EXPECT_EQ(copy->cellEvent[0]->startType, GridCellEventStartType::StartTurn);
    EXPECT_EQ(copy->cellEvent[1]->startType, GridCellEventStartType::MoveTo);
    EXPECT_EQ(copy->cellEvent[1]->type, GridCellEventType::StatusEffect);
    // The stored form of the events is let go once they have been loaded.
    EXPECT_TRUE(copy->serialize_cellEvent.IsNull());
}

TEST_F(GridCellsTest, HiddenModelsStayHiddenAndRemovedOnesAreMadeAnew) {
    auto look = WorldObject::CreateModel("Tile");
    CellTypeOf(kPlain)->singleCellType->model->model->Set(look);
    auto grid = NewGrid(2, 2);
    grid->ShowGridModels();
    auto first = grid->GetCell(1, 1)->ModelInstance();
    ASSERT_TRUE(first);
    // The model hangs under its cell and stands at the cell's position.
    EXPECT_EQ(first->GetTransform()->Parent(), grid->GetCell(1, 1)->GetTransform());
    EXPECT_TRUE(IsNear(first->GetTransform()->Position(), PositionOf(grid->GetCell(1, 1))));
    // Hiding keeps the instance and switches it off, so showing again finds it and spawns no
    // second one. Removing drops it, and the next show makes a new, active one.
    grid->HideGridModels();
    grid->ShowGridModels();
    EXPECT_EQ(grid->GetCell(1, 1)->ModelInstance(), first);
    EXPECT_FALSE(first->IsActiveSelf()) << "showing does not wake a hidden model";
    grid->RemoveGridModels();
    grid->ShowGridModels();
    EXPECT_NE(grid->GetCell(1, 1)->ModelInstance(), first);
    EXPECT_TRUE(grid->GetCell(1, 1)->ModelInstance()->IsActiveSelf());
}

TEST_F(GridCellsTest, AHighlightModelTakesTheTypesRotationAndAPlainModelDoesNot) {
    auto look = WorldObject::CreateModel("Marker");
    auto record = Make<GridCellModel>();
    record->model->Set(look);
    CellTypeOf(kPlain)->singleCellType->highlightRotationOffset = {0, 90, 0};
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    // Both instances come from the same record on the same cell, so the isHighlight flag alone
    // decides whether the 90 degrees are applied.
    auto highlight = record->CreateModelInstance(cell, /*isHighlight=*/true);
    auto plain = record->CreateModelInstance(cell, /*isHighlight=*/false);
    EXPECT_TRUE(IsNear(highlight->GetTransform()->LocalEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(IsNear(plain->GetTransform()->LocalEulerAngles(), {0, 0, 0}));
    EXPECT_TRUE(Make<GridCellModel>()->CreateModelInstance(cell, /*isHighlight=*/false).IsNull())
        << "no model, nothing spawned";
}

TEST_F(GridCellsTest, TheGridSettingsGiveTheShapeOfACell) {
    // Half the diagonal of a square cell with sides of 1: the root of 0.5 * 0.5 + 0.5 * 0.5 is
    // about 0.7071.
    EXPECT_NEAR(GridSettings()->CellRadius(), 0.7071f, 1e-4f);
    // One index past the last goes round to the first, which lets a loop close the outline. That
    // holds for one round: 16 is still out of range and gives the centre.
    EXPECT_TRUE(IsNear(GridSettings()->GetCorner({}, 8, 1), GridSettings()->GetCorner({}, 0, 1)));
    EXPECT_TRUE(IsNear(GridSettings()->GetCorner({}, 0, 1), {-0.5f, 0, 0.5f}));
    EXPECT_TRUE(IsNear(GridSettings()->GetCorner({1, 2, 3}, 16, 1), {1, 2, 3})) << "still outside: the centre";
    // The last argument is the size: at 0.5 the corner lies 0.25 from the centre on both axes,
    // where a full cell has 0.5.
    EXPECT_TRUE(IsNear(GridSettings()->GetCorner({}, 3, 0.5f), {0.25f, 0, -0.25f}));
    UseGrid(BattleGridType::Hexagonal);
    // The hexagonal radius is half the root of 3, about 0.866.
    EXPECT_NEAR(GridSettings()->CellRadius(), 0.8660254f, 1e-6f);
    EXPECT_TRUE(IsNear(GridSettings()->GetCorner({}, 0, 1), {-0.4330127f, 0, 0.25f}));
}

TEST_F(GridCellsTest, EveryCellIsFoundByItsCoordinateAndNothingOutside) {
    auto grid = NewGrid(10, 10);
    for (auto cell : grid->AllCells()) {
        // Both ways to look up a cell, by cube coordinate and by row and column, must lead back to
        // the same cell for all hundred of them.
        EXPECT_EQ(grid->GetCell(cell->CubeCoord()), cell) << cell->row << ", " << cell->column;
        EXPECT_EQ(grid->GetCell(cell->row, cell->column), cell);
    }
    // These lie one step outside either end, as rows and columns run from 0 to 9. A miss gives a
    // null cell.
    EXPECT_TRUE(grid->GetCell(CubeCoord{-1, 0, 0}).IsNull());
    EXPECT_TRUE(grid->GetCell(CubeCoord{0, 10, 0}).IsNull());
    EXPECT_TRUE(grid->GetCell(-1, 0).IsNull());
    EXPECT_TRUE(grid->GetCell(0, 10).IsNull());
    // The search by cube coordinate relies on the lookup table, so without it even an existing
    // cell is not found.
    grid->ClearLookup();
    EXPECT_TRUE(grid->GetCell(CubeCoord{0, 0, 0}).IsNull()) << "no lookup, no cell";
}

TEST_F(GridCellsTest, CellsLinkToTheirNeighboursAndBlockedOnesCanBeLeftOut) {
    struct Case {
        BattleGridType type;
        bool noBlockedConnections;
    };
    for (auto [type, noBlocked] : {Case{BattleGridType::Square, false}, Case{BattleGridType::Square, true},
                                   Case{BattleGridType::Hexagonal, false}, Case{BattleGridType::Hexagonal, true}}) {
        UseGrid(type);
        auto grid = NewGrid(5, 5);
        auto wall = grid->GetCell(2, 2);
        wall->cellTypeID = kWall;
        // The wall must be resolved before InitConnections, which decides by the blocked state
        // whether to link it.
        wall->ClearSettings();
        grid->noBlockedConnections = noBlocked;
        grid->InitConnections();
        // Square cells count their diagonals, which makes eight directions; hexagonal ones have
        // six.
        const int directions = type == BattleGridType::Square ? 8 : 6;
        // The list keeps one slot per direction, null where there is no link. Its length therefore
        // stays the same when blocked cells are left out, and an index always means the same
        // direction.
        ASSERT_EQ(wall->connections.Count(), directions);
        int links = 0;
        for (auto neighbour : wall->connections) {
            links += neighbour ? 1 : 0;
        }
        EXPECT_EQ(links, noBlocked ? 0 : directions) << static_cast<int>(type);
        // A link has two ends, so leaving the wall out must empty its own slots and those of its
        // neighbours that point to it. The wall stands in the middle of the 5 by 5 grid, so no
        // direction leads outside.
        int linkedToWall = 0;
        for (auto cell : grid->AllCells()) {
            linkedToWall += cell->connections.Contains(wall) ? 1 : 0;
        }
        EXPECT_EQ(linkedToWall, noBlocked ? 0 : directions) << static_cast<int>(type);
        // From the corner some directions leave the grid, where GetCell gives null and the slot
        // must be null too. The wall is not next to it, so the expectation holds with and without
        // blocked links.
        auto corner = grid->GetCell(0, 0);
        for (int direction = 0; direction < directions; direction++) {
            auto neighbour = corner->connections[direction];
            const auto expected =
                grid->GetCell(corner->CubeCoord() + (type == BattleGridType::Square
                                                         ? BattleGridHelper::SquareDirectionsDiagonal()
                                                         : BattleGridHelper::HexagonalDirections())[direction]);
            EXPECT_EQ(neighbour, expected) << static_cast<int>(type) << " direction " << direction;
        }
    }
}

TEST_F(GridCellsTest, OlderProjectDataIsStillRead) {
    auto flat = Make<DataObject>();
    flat->Set("name", std::string_view("Old rock"));
    flat->Set("blocked", true);
    flat->Set("passable", true);
    // Older data has a plain bool under this key, which is read into the localSpace flag of
    // today's position record.
    flat->Set("localPosition", false);
    auto type = Make<BattleGridCellType>();
    type->SetData(flat);
    EXPECT_EQ(type->GetName(), "Old rock");
    EXPECT_TRUE(type->singleCellType->blocked) << "a flat single type";
    EXPECT_TRUE(type->singleCellType->passable);
    EXPECT_FALSE(type->singleCellType->localPosition->localSpace);

    // The same keys are still at the top level, but with the random flag set they are not read
    // into the single type, so blocked keeps its default.
    flat->Set("isRandomCellType", true);
    auto random = Make<BattleGridCellType>();
    random->SetData(flat);
    EXPECT_FALSE(random->singleCellType->blocked) << "a random type is never flat";

    auto area = Make<DataObject>();
    // The single distance of older data becomes the maximum, and the minimum stays 0.
    area->Set("distance", 3);
    auto settings = Make<GridCellAreaSettings>();
    settings->SetData(area);
    EXPECT_EQ(settings->maxDistance, 3);
    EXPECT_EQ(settings->minDistance, 0);

    auto event = Make<DataObject>();
    event->Set("abilityID", 4);
    event->Set("level", 2);
    auto cellEvent = Make<GridCellEvent>();
    cellEvent->SetData(event);
    EXPECT_EQ(cellEvent->ability->abilityID, 4) << "the ability's keys at the event's level";
    EXPECT_EQ(cellEvent->ability->level, 2);
}

}  // namespace QarnFramework
