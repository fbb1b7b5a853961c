/*
 * Plays the grid's commands with scripted keys and clicks and checks what the player gets: moves,
 * facing, placement, examining, formations and aimed abilities. A test puts combatants on a grid
 * of three by three cells, starts a command, sends input and then reads the selected cell, the
 * selection type and the ends recorded by the probe. Later fixtures build on the first: one adds a
 * camera and ground for the pointer, another registers an ability and the attributes it needs.
 * Walking takes frames, so tests about positions step the game before they look.
 */
#include "framework/battle/grid/grid_commands_test.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_deployment_cell.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/targeting/target_range_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Commands on the grid of a real-time battle, in which chosen actions are performed at once.
class GridPlayerCommandTest : public GridCommandTest {
protected:
    void SetUp() override {
        GridCommandTest::SetUp();
        TheBattle()->SetType(BattleSystemType::RealTime);
        // The arrows would walk the player's leader about as well.
        Qarn::Control()->SetBlockPlayer(1, /*notify=*/false);
    }

    // Sets the remaining range to the full range, so a test can read from the remainder how much a
    // move has used.
    void Stand(Ref<Combatant> combatant, int row, int column, float moveRange = 3) {
        combatant->Grid()->SetCell(Cell(row, column));
        combatant->Battle()->SetGridMoveRangeMax(moveRange);
        combatant->Battle()->SetGridMoveRange(moveRange);
    }

    /// One press of a key, and time enough for the next key step.
    void Press(const std::string& key) { PlayInput("0 down " + key + "\n1 up " + key + "\n+0.3s move 0 0"); }

    // The turn about the vertical axis in degrees, read from the object in the world rather than
    // from the grid.
    static float Yaw(Ref<Combatant> combatant) { return combatant->WorldObject()->GetTransform()->EulerAngles().y; }
};

TEST_F(GridPlayerCommandTest, AMoveChosenByKeysWalksThePathToTheAcceptedCell) {
    auto hero = heroes[0];
    Stand(hero, 0, 0);
    auto move = GridSettings()->moveCommand;
    move->Start(hero, {}, /*canCancel=*/true, QARN_BIND(probe, Ended));
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(0, 0)) << "browsing starts on the hero";
    Press("Right");
    Press("Down");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(1, 1));
    Press("Return");
    // The callback comes when the cell is accepted, before the hero has walked there.
    EXPECT_EQ(probe->ends, (List<bool>{true}));
    EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::None);
    // The walk takes as many frames as it needs, up to 300; the check after the loop fails if the
    // hero has not arrived by then.
    for (int frame = 0; frame < 300 && hero->Grid()->Cell() != Cell(1, 1); ++frame) {
        Step();
    }
    EXPECT_EQ(hero->Grid()->Cell(), Cell(1, 1));
    // The way to the accepted cell used 2 of the range of 3.
    EXPECT_FLOAT_EQ(hero->Battle()->GridMoveRange(), 1);
}

// Accepting a cell that the move cannot reach says why, at each try; a cell it reaches says nothing and is gone to.
TEST_F(GridPlayerCommandTest, TheTraceSaysWhyAnAcceptedCellIsNotGoneTo) {
    auto hero = heroes[0];
    auto move = GridSettings()->moveCommand;
    // Sets up all nine cells anew, so no wall or own block is left from the case before. The own
    // blocked flag itself stays set, but without ownBlockedSettings it does not count.
    const auto wall = [&](List<std::pair<int, int>> cells) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Cell(row, column)->cellTypeID = cells.Contains(std::pair{row, column}) ? kWall : kPlain;
                Cell(row, column)->ClearSettings();
                Cell(row, column)->ownBlockedSettings = false;
            }
        }
    };
    const std::string of = "trace grid move of \"" + hero->GetName() + "\": does not go to the cell at row ";
    // An empty text in says marks the one case where the move is carried out and nothing is
    // traced.
    struct Case {
        const char* what;
        float range;
        List<std::pair<int, int>> walls;
        bool wolfNear;
        std::pair<int, int> accepted;
        std::string says;
        bool blockedOfItsOwn = false;
    };
    const std::string wolf = wolves[0]->GetName();
    // The hero starts at row 0, column 0 each time. In "walled in" both cells beside it are walls
    // and the diagonal is no way out, so its range reaches nothing, which adds the remark in
    // brackets. In "reachable" the wall in the middle is not in the way: the hero goes two steps
    // along the top row.
    for (const Case& c : List<Case>{
             {"its own cell", 3, {}, false, {0, 0}, "0, column 0 (\"Cell 0, 0\"), since the combatant stands on it"},
             {"a wall",
              3,
              {{1, 1}},
              false,
              {1, 1},
              "1, column 1 (\"Cell 1, 1\"), since it is blocked (its cell type lets nobody stand on it)"},
             {"a cell blocked of its own",
              3,
              {},
              false,
              {1, 1},
              "1, column 1 (\"Cell 1, 1\"), since it is blocked (its own blocked is on, with ownBlockedSettings)",
              true},
             {"taken", 3, {}, true, {0, 1}, "0, column 1 (\"Cell 0, 1\"), since \"" + wolf + "\" stands on it"},
             {"too far",
              1,
              {},
              false,
              {2, 2},
              "2, column 2 (\"Cell 2, 2\"), since no way within its move range of 1 leads there"},
             {"walled in",
              3,
              {{0, 1}, {1, 0}},
              false,
              {2, 2},
              "2, column 2 (\"Cell 2, 2\"), since no way within its move range of 3 leads there (its move range "
              "reaches no cell at all)"},
             {"reachable", 3, {{1, 1}}, false, {0, 2}, ""},
         }) {
        SCOPED_TRACE(c.what);
        wall(c.walls);
        // This has to follow the reset above, which would switch the cell's own settings off
        // again.
        if (c.blockedOfItsOwn) {
            Cell(c.accepted.first, c.accepted.second)->ownBlockedSettings = true;
            Cell(c.accepted.first, c.accepted.second)->blocked = true;
        }
        // When the wolf is not part of the case it stands in a corner that no case accepts.
        wolves[0]->Grid()->SetCell(c.wolfNear ? Cell(0, 1) : Cell(2, 0));
        // Refills the range too, as a walk in an earlier case would have used some of it.
        Stand(hero, 0, 0, c.range);
        // Drops what was logged before, so the lines taken below belong to this attempt.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        move->Start(hero, {}, /*canCancel=*/true, QARN_BIND(probe, Ended));
        move->AcceptCell(Cell(c.accepted.first, c.accepted.second));
        PlayTrace::Set(false, false);
        List<std::string> traced = TestLog::TakeInfosStartingWith("trace grid move");
        EXPECT_EQ(traced, c.says.empty() ? List<std::string>{} : List<std::string>{of + c.says});
        EXPECT_EQ(GridSettings()->SelectionType() == GridSelectionType::None, c.says.empty())
            << "only a reachable cell ends the selection";
        // A refused cell leaves the command running, and it must be closed before the next case
        // starts it again.
        if (!c.says.empty()) {
            move->Close(false);
        }
        // Gives the walk of the reachable case time to finish before the hero is put back;
        // otherwise it could still be moving when the next case begins.
        Step(60);
        hero->Grid()->SetCell(Cell(0, 0));
    }
}

TEST_F(GridPlayerCommandTest, CancellingTheMoveLeavesTheHeroWhereItStood) {
    auto hero = heroes[0];
    Stand(hero, 0, 0);
    auto move = GridSettings()->moveCommand;
    // Cancelling needs both this setting and the canCancel argument of Start, so the first Escape
    // has no effect although the command itself allows it.
    move->allowCancel = true;
    move->Start(hero, {}, /*canCancel=*/false, QARN_BIND(probe, Ended));
    Press("Right");
    Press("Escape");
    EXPECT_TRUE(probe->ends.IsEmpty()) << "the opener forbade cancelling";
    move->Close(false);
    move->Start(hero, {}, /*canCancel=*/true, QARN_BIND(probe, Ended));
    Press("Right");
    Press("Escape");
    // The first false comes from Close(false) and the second from Escape in the second run.
    EXPECT_EQ(probe->ends, (List<bool>{false, false}));
    // A walk started by mistake would show within these frames, in the hero's cell or in its
    // remaining range.
    Step(30);
    EXPECT_EQ(hero->Grid()->Cell(), Cell(0, 0));
    EXPECT_FLOAT_EQ(hero->Battle()->GridMoveRange(), 3);
}

TEST_F(GridPlayerCommandTest, TheOrientationTurnsLiveAndCancellingPutsTheFacingBack) {
    auto hero = heroes[0];
    Stand(hero, 1, 1);
    auto orientation = GridSettings()->orientationSelection;
    // Taken before the command starts, because browsing turns the hero itself and cancelling has
    // to bring back this angle.
    const float start = Yaw(hero);
    orientation->Start(hero, {}, QARN_BIND(probe, Ended), /*canCancel=*/true);
    Step();
    Press("Right");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(1, 2));
    // Direction 1 points to the next column and 2 to the next row, so Right gives 1 here and Down
    // gives 2 in the second run.
    EXPECT_EQ(BattleGridHelper::GetCombatantDirection(hero, false), 1) << "turned while browsing";
    Press("Escape");
    EXPECT_EQ(probe->ends, (List<bool>{false}));
    EXPECT_FLOAT_EQ(Yaw(hero), start);

    orientation->Start(hero, {}, QARN_BIND(probe, Ended), /*canCancel=*/true);
    Step();
    Press("Down");
    Press("Return");
    EXPECT_EQ(probe->ends, (List<bool>{false, true}));
    EXPECT_EQ(BattleGridHelper::GetCombatantDirection(hero, false), 2);
}

TEST_F(GridPlayerCommandTest, AFormationKeepsItsPositionsAroundTheLeaderAsItMoves) {
    auto leader = heroes[0];
    auto follower = heroes[1];
    Stand(leader, 1, 1);
    Stand(follower, 0, 0);
    auto behind = Make<BattleGridFormationPosition>();
    behind->coord->x = 1;  // a row behind, as long as the formation does not turn with the leader
    auto formation = Make<BattleGridFormation>("Line");
    formation->leader->isLocalSpace = false;
    formation->position = {behind};
    Qarn::BattleGridFormations()->data = {formation};
    StartFight(BattleSystemType::RealTime);
    auto running = leader->Group()->GridFormation();
    running->InitFormation(0, leader);
    ASSERT_TRUE(running->InFormation());
    EXPECT_EQ(running->Leader(), leader);
    EXPECT_TRUE(running->IsInFormation(follower));
    EXPECT_FALSE(running->IsInPosition(follower));
    // The leader stands at row 1, column 1 and the position lies one row on, which makes row 2,
    // column 1.
    EXPECT_EQ(running->GetMoveToPositionCell(follower), Cell(2, 1));

    leader->Grid()->SetCell(Cell(1, 2));
    EXPECT_EQ(running->GetMoveToPositionCell(follower), Cell(2, 2)) << "the position moved with the leader";
    follower->Grid()->SetCell(Cell(2, 2));
    EXPECT_TRUE(running->IsInPosition(follower));
    EXPECT_TRUE(running->PositionsFilled(false, false, -1));
    // A follower that already stands on its position has no cell to go to.
    EXPECT_TRUE(running->GetMoveToPositionCell(follower).IsNull());

    // A grid distance looks only at holders near their positions.
    struct Case {
        int row, column;
        bool exact, withinOne;
    };
    // The position to fill is row 2, column 2. With -1 the follower has to stand exactly there.
    // With a distance of 1, column 1 is near enough to be looked at and fails for not being exact,
    // while row 0, column 0 is too far away to be looked at and so does not hold the formation
    // back.
    for (auto [row, column, exact, withinOne] :
         {Case{2, 2, true, true}, Case{2, 1, false, false}, Case{0, 0, false, true}}) {
        follower->Grid()->SetCell(Cell(row, column));
        EXPECT_EQ(running->PositionsFilled(false, false, -1), exact) << row << "," << column;
        EXPECT_EQ(running->PositionsFilled(false, false, 1), withinOne) << row << "," << column;
    }

    running->CombatantRemoved(leader);
    EXPECT_FALSE(running->InFormation()) << "losing a kept leader ends the formation";
}

TEST_F(GridPlayerCommandTest, ThePlacementPutsThePartyOnTheDeploymentCellsOneAfterTheOther) {
    for (int column = 0; column < 3; ++column) {
        // The bottom row alone takes the party; ownDeployment makes the cell's own deployment
        // count.
        auto cell = Cell(2, column);
        cell->ownDeployment = true;
        cell->deployment->type = GridDeploymentType::Player;
    }
    auto placement = GridSettings()->combatantPlacement;
    placement->Start(QARN_BIND(probe, Ended), /*canCancel=*/false, /*cancelReset=*/true, /*needsOnePlaced=*/true);
    Step();
    EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::Placement);
    Press("Right");
    Press("Return");
    Step();
    // No arrow key comes before this press, yet the second hero ends on another cell, so the
    // placement has moved on to a free one by itself.
    Press("Return");
    EXPECT_EQ(probe->ends, (List<bool>{true}));
    auto first = heroes[0]->Grid()->Cell();
    auto second = heroes[1]->Grid()->Cell();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->row, 2);
    EXPECT_EQ(second->row, 2);
    EXPECT_NE(first, second) << "a cell that holds a hero takes nobody else";
    // Placing moves the object in the world as well, not just the entry on the grid.
    EXPECT_EQ(PositionOf(heroes[1]), PositionOf(second));
}

TEST_F(GridPlayerCommandTest, TheRangeKeyShowsAndHidesTheExaminedCombatantsMoveRange) {
    Stand(heroes[0], 1, 1);
    // A range of 1 in the corner reaches two cells, which keeps the expected picture small.
    Stand(wolves[0], 0, 0, 1);
    auto examine = GridSettings()->examine;
    examine->showMoveRange = true;
    // The presses of M below go through this key ID.
    examine->moveRangeKeyID = 5;
    Highlights()->moveRangeHighlight->enable = true;
    Highlights()->areaHighlight->useBlink = true;
    examine->Start(heroes[0], Cell(0, 0), {});
    // Draws the grid as nine characters, row by row, with an o where the examined move range was
    // highlighted last. ".o.o....." therefore means row 0, column 1 and row 1, column 0.
    auto shown = [this] {
        std::string text;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                text += Cell(row, column)->GetLastHighlightType() == GridHighlightType::ExamineMoveRange ? "o" : ".";
            }
        }
        return text;
    };
    EXPECT_EQ(shown(), ".........");
    Press("M");
    EXPECT_EQ(shown(), ".o.o.....") << "the wolf's one step, without its own cell";
    Press("M");
    EXPECT_EQ(shown(), ".........");
    // Switches the range on once more, so that the step to the right has something to take away.
    Press("M");
    Press("Right");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(0, 1));
    EXPECT_EQ(shown(), ".........") << "another cell takes the range away";
    // From here on the range follows the selected cell, and the key no longer switches it.
    examine->moveRangeAuto = true;
    examine->SelectCell(Cell(0, 0), /*isHover=*/false);
    EXPECT_EQ(shown(), ".o.o.....") << "shown by itself on a combatant's cell";
    Press("M");
    EXPECT_EQ(shown(), ".o.o.....") << "the key does nothing then";
}

TEST_F(GridPlayerCommandTest, AlwaysActiveExaminingStartsByItselfAndGivesWayToACommand) {
    Stand(heroes[0], 1, 1);
    Stand(heroes[1], 0, 0);
    auto examine = GridSettings()->examine;
    examine->alwaysActive = true;
    StartFight(BattleSystemType::RealTime);
    Step(2);
    EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::Examine);
    EXPECT_TRUE(examine->IsAlwaysActiveOn());
    // Even when given the very combatant that is selecting, the call must not end examining that
    // is always on.
    GridSettings()->CloseSelections(GridSettings()->SelectingCombatant());
    EXPECT_TRUE(examine->IsAlwaysActiveOn()) << "a turn's end leaves it be";

    GridSettings()->moveCommand->Start(heroes[0], {}, /*canCancel=*/true, QARN_BIND(probe, Ended));
    EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::Move);
    EXPECT_FALSE(examine->IsAlwaysActiveOn());
    // Nothing starts examining here; it comes back by itself within the next two frames.
    GridSettings()->moveCommand->Close(false);
    Step(2);
    EXPECT_TRUE(examine->IsAlwaysActiveOn()) << "back once the command is over";
}

/// A camera straight above the grid and ground under it, so that the pointer finds the cells.
class GridPointerTest : public GridPlayerCommandTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the camera and the ground are placed around the
        // middle cell of its grid.
        GridPlayerCommandTest::SetUp();
        const auto centre = PositionOf(Cell(1, 1));
        // The ground lies just below the cells and is as wide as the grid, so a ray from the
        // pointer meets it under any cell.
        AddBox(centre - Engine::Vector3(0, 1, 0), {3, 0.2f, 3});
        auto eye = NewObject("Camera", centre + Engine::Vector3(0, 10, 0));
        eye->SetTag("MainCamera");
        // Tilted by 90 degrees, the camera looks straight down, and a cell's place on the screen
        // matches its place on the grid.
        eye->GetTransform()->SetEulerAngles({90, 0, 0});
        camera = eye->AddComponent<Engine::Camera>();
        GridSettings()->cellSelection->mouseTouch = Make<MouseTouchControl>(true);
    }

    /// Where the cell shows, from the screen's top left as the input script counts.
    std::string ScreenPointOf(int row, int column) {
        const auto point = camera->WorldToScreen(PositionOf(Cell(row, column)));
        // The camera counts y from the bottom and the input script from the top: on a screen 600
        // high, a point at 450 becomes 150.
        return std::to_string(point.x) + " " + std::to_string(Engine::Screen::Size().y - point.y);
    }

    Ref<Engine::Camera> camera;
};

TEST_F(GridPointerTest, AClickAcceptsAtOnceOrOnlyTheCellThatIsAlreadySelected) {
    Stand(heroes[0], 1, 1);
    // The examining hero's own cell ends examining when accepted; an empty cell is refused.
    struct Click {
        int row, column;
        bool examining;
    };
    struct Case {
        bool acceptOnlySelected;
        List<Click> clicks;
    };
    for (const auto& [acceptOnlySelected, clicks] : {
             // With acceptOnlySelected the first click on a cell selects it and the second accepts
             // it. The empty cell refuses and examining goes on, so the hero's cell needs two
             // clicks of its own. Without the setting each click accepts at once, and one on the
             // hero's cell is enough.
             Case{true, {{0, 2, true}, {0, 2, true}, {1, 1, true}, {1, 1, false}}},
             Case{false, {{0, 2, true}, {1, 1, false}}},
         }) {
        GridSettings()->cellSelection->mouseAcceptOnlySelected = acceptOnlySelected;
        // Examining starts on the hero's cell, so the first click elsewhere moves the selection
        // away; a first click on the hero would find it already selected and accept it.
        GridSettings()->examine->Start(heroes[0], Cell(1, 1), {});
        for (auto [row, column, examining] : clicks) {
            // Apart enough not to count as a double click.
            PlayInput("0 click " + ScreenPointOf(row, column) + "\n+1s move 0 0");
            EXPECT_EQ(GridSettings()->SelectedCell(), Cell(row, column))
                << "a refused click still selects, an accepted one keeps its cell";
            EXPECT_EQ(GridSettings()->SelectionType() == GridSelectionType::Examine, examining)
                << acceptOnlySelected << " " << row << "," << column;
        }
        EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::None);
    }
}

TEST_F(GridPointerTest, TheHoverSelectsUnlessAKeyStepsInTheSameFrame) {
    Stand(heroes[0], 1, 1);
    GridSettings()->cellSelection->mouseHoverSelect = true;
    GridSettings()->examine->Start(heroes[0], Cell(1, 1), {});
    PlayInput("0 move " + ScreenPointOf(0, 0));
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(0, 0));
    // The pointer moves and the key goes down at the same time. The step counts from the selected
    // row 0, column 0 and leads to column 1, and the hover must not override it.
    PlayInput("0 move " + ScreenPointOf(2, 2) + "\n0 down Right");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(0, 1)) << "the key step, not the hover";
    // The pointer has not moved since, but with the key released its cell is selected after all.
    PlayInput("1 up Right");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(2, 2)) << "the hover once the keys rest";
}

TEST_F(GridPointerTest, InNeighbourModeAClickTakesTheNeighbourNearestToIt) {
    Stand(heroes[0], 0, 0);
    GridSettings()->orientationSelection->Start(heroes[0], {}, QARN_BIND(probe, Ended), /*canCancel=*/true);
    // The click lands on row 2, column 1. Row 1, column 0 is one row and one column away from it,
    // about 1.4 steps, while row 0, column 1 is two steps away, so the former is taken and
    // accepted.
    PlayInput("0 click " + ScreenPointOf(2, 1) + "\n+1s move 0 0");
    EXPECT_EQ(probe->ends, (List<bool>{true}));
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(1, 0)) << "not the clicked cell, which is no neighbour";
}

/// A grid range of one cell around its origin.
Ref<UseRangeSettings> OneCellAround() {
    auto range = Make<UseRangeSettings>();
    // A custom range carries its own grid settings, filled in here.
    range->rangeDefault->type = BattleRangeType::Custom;
    range->rangeDefault->custom = Make<BattleRangeSetting>();
    range->rangeDefault->custom->gridSettings->gridShapeType = GridShapeType::Range;
    range->rangeDefault->custom->gridSettings->gridRange = 1;
    return range;
}

/// The heroes know Fire, which aims at a cell.
class GridTargetCellTest : public GridPlayerCommandTest {
protected:
    void SetUp() override {
        // The ability and the attributes are registered before the base set-up runs, so they are
        // there for everything it builds.
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Fire")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        // The preview of the ability reads the attributes.
        auto element = Make<AttackAttributeSetting>("Element");
        element->attribute = {Make<AttackSubAttribute>("Fire")};
        auto attack = Make<AttackAttributesSettings>();
        attack->data = {element};
        SetData(SettingsKind::AttackAttributesSettings, attack);
        auto hide = Make<DefenceAttributeSetting>("Hide");
        hide->attribute = {Make<DefenceSubAttribute>("Thick")};
        auto defence = Make<DefenceAttributesSettings>();
        defence->data = {hide};
        SetData(SettingsKind::DefenceAttributesSettings, defence);
        GridPlayerCommandTest::SetUp();
    }

    /// Fire of the given hero, reaching one cell around it and hitting one cell around where it lands: aimed at a
    /// cell, or at a combatant when `selectsCell` is off.
    static Ref<AbilityShortcut> Fire(Ref<Combatant> hero, bool selectsCell) {
        hero->Status()->Init(1);
        auto fire = Make<AbilityShortcut>(0, 1, AbilityState::Learned);
        // Each call writes all of these aim settings again, so a test can ask for the ability
        // twice with a different selectsCell.
        auto aim = TargetSettings::Get(fire);
        aim->targetType = TargetType::Enemy;
        // With no target range the ability picks no combatant by itself, and noneSelectGridCell
        // then decides whether a cell is aimed at instead.
        aim->targetRange = TargetRange::None;
        aim->noneSelectGridCell = selectsCell;
        aim->useRange->ownUseRange = true;
        aim->useRange->range = OneCellAround();
        // The area decides who is hit when the ability is calculated, apart from the use range,
        // which limits where it can be aimed.
        aim->affectRange->type = AffectRangeType::Calculation;
        aim->affectRange->range = OneCellAround();
        return fire;
    }
};

TEST_F(GridTargetCellTest, AnAbilityAimedAtACellShowsItsUseRangeAndTheAreaItWouldHit) {
    auto hero = heroes[0];
    Stand(hero, 1, 1);
    Stand(wolves[0], 0, 2);
    auto fire = Fire(hero, /*selectsCell=*/true);
    Highlights()->useRangeHighlight->enable = true;
    Highlights()->affectRangeHighlight->enable = true;
    Highlights()->areaHighlight->useBlink = true;

    auto target = GridSettings()->targetCellSelection;
    target->Start(hero, fire, QARN_BIND(probe, Ended), /*blockBattleCamera=*/false);
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(1, 1));
    // Use range and hit area both cover this cell while the hero's own cell is selected, and the
    // area is the highlight applied last. A diagonal cell counts as two steps, so it gets neither.
    EXPECT_EQ(Cell(1, 0)->GetLastHighlightType(), GridHighlightType::AffectRange) << "around the hero's own cell";
    EXPECT_EQ(Cell(0, 0)->GetLastHighlightType(), GridHighlightType::None) << "two steps away";
    Press("Right");
    EXPECT_EQ(GridSettings()->SelectedCell(), Cell(1, 2));
    // The area has moved on to row 1, column 2. This cell is two steps from there but still one
    // step from the hero, so the use range shows again.
    EXPECT_EQ(Cell(1, 0)->GetLastHighlightType(), GridHighlightType::UseRange) << "out of the area, still in reach";
    EXPECT_EQ(Cell(0, 2)->GetLastHighlightType(), GridHighlightType::AffectRange);
    EXPECT_EQ(Cell(2, 2)->GetLastHighlightType(), GridHighlightType::AffectRange);
    Press("Return");
    EXPECT_EQ(probe->ends, (List<bool>{true}));
    EXPECT_EQ(GridSettings()->SelectionType(), GridSelectionType::None);
    EXPECT_EQ(Cell(1, 0)->GetLastHighlightType(), GridHighlightType::None) << "the ranges are let go";
}

TEST_F(GridTargetCellTest, AnActionWithoutEventsGainsTheCombatantsAroundTheAimedCellAsItsOwnTargets) {
    // Only a cell-selecting aim adds to the list it was given; an area around a combatant is a list of its own.
    for (const bool selectsCell : {true, false}) {
        SCOPED_TRACE(selectsCell ? "aimed at a cell" : "aimed at a combatant");
        auto hero = heroes[0];
        Stand(hero, 1, 1);
        // The first wolf stands one step from the hero. The second is two steps from the hero but
        // one from the first wolf, so it can join the targets only through the area around the
        // aimed cell.
        Stand(wolves[0], 1, 2);
        Stand(wolves[1], 0, 2);
        auto action = Make<AbilityAction>(hero, Fire(hero, selectsCell));
        // One target is given by hand; a second one in the list afterwards must have been added by
        // the action itself.
        action->SetTarget(wolves[0]);
        action->PerformAction();
        EXPECT_EQ(action->target,
                  selectsCell ? List<Ref<Combatant>>({wolves[0], wolves[1]}) : List<Ref<Combatant>>({wolves[0]}))
            << "what the action's end hands to the move AI";
    }
}

}  // namespace
}  // namespace QarnFramework
