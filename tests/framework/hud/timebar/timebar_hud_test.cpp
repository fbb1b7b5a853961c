/*
 * Checks where the time bar places each fighter, which boxes it keeps through a battle, and when a
 * bar inside a combatant's box is told to lay out anew. SetUp starts a project whose bar settings
 * stay reachable through kind, so a test changes a setting and then asks its own instance for a
 * position or for the box list. Positions follow from action bar values that the tests set
 * directly, measured against the menu, action and full borders. The battle tests step frames after
 * ending a battle so that closing can finish. The picture tests reuse the fixture and draw it once
 * for each interface.
 */
#include "framework/hud/timebar/timebar_hud.h"

#include "framework/battle/systems/battle_system_test.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/value_status_parts.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The timebar HUD (entry 0) over two heroes (A, B) and two monsters (X, Y), whose boxes are those of the combatant HUD
/// (entry 1) that names them. The bar's borders: menu at 200, action at 600, full at 1000.
class TimebarHUDTest : public BattleSystemTest {
protected:
    Ref<Combatant> a, b, x, y;
    // The HUD entry holds this same object, so a test that changes it after SetUp changes what the
    // instance goes by, without restarting the project.
    Ref<UI::TimebarHUDSetting> kind = Make<UI::TimebarHUDSetting>();
    Ref<TimebarHUDInstance> instance;

    void SetUp() override {
        systems->activeTime->menuBorder = 200;
        systems->activeTime->actionBorder = 600;
        systems->activeTime->maxTimebar = 1000;
        auto boxes = Make<GUIBoxesSettings>();
        boxes->data = {BoxSetting(Rect(100, 100, 1000, 60)), BoxSetting(Rect(0, 0, 120, 40))};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        kind->barImage->bounds = Rect(10, 10, 1000, 20);
        kind->emptyTimebarPosition = Vector2(0, 0);
        // The bar is as long as the highest value, so while no border position is in use a value
        // is its own x: 500 of 1000 lies at (500, 0).
        kind->maxTimebarPosition = Vector2(1000, 0);
        // Both border positions lie off the straight line between the ends. The plain bar would
        // put value 200 at (200, 0), but with the menu border in use it is at (100, 10), so a
        // result shows which borders took part.
        kind->menuBorderPosition = Vector2(100, 10);
        kind->actionBorderPosition = Vector2(500, 20);
        kind->playerCombatants->hudID = 1;
        kind->allyCombatants->hudID = 1;
        kind->enemyCombatants->hudID = 1;
        auto huds = Make<HUDsSettings>();
        // The order gives the IDs: the bar becomes HUD 0, which SetUp fetches below, and the names
        // HUD becomes 1, the hudID of the three sides above.
        huds->data = {TimebarHUD(), NameHUD()};
        // The entry itself is kept from displaying; the tests drive the instance created at the
        // end of SetUp instead.
        huds->data[0]->noDisplay = true;
        SetData(SettingsKind::HUDsSettings, huds);
        // A derived fixture's hook. It runs once the settings are in place but before the project
        // starts, which is where the picture tests choose their interface.
        BeforeStart();
        StartProject();
        Qarn::Game()->SetRunning(true);
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        // Both monsters go into one group, apart from the heroes, so that switching off the
        // enemies' side affects X and Y together.
        auto monsters = Enemies();
        x = Fighter("X", 2, monsters);
        y = Fighter("Y", 3, monsters);
        instance = As<TimebarHUDInstance>(kind->CreateInstance(Qarn::HUDs()->Get(0)));
    }

    virtual void BeforeStart() {}

    void TearDown() override {
        // The instance was created by the fixture, so the fixture closes it, and does so while the
        // project that the base class tears down still exists.
        instance->CloseAndUnregister();
        BattleSystemTest::TearDown();
    }

    static Ref<GUIBoxSetting> BoxSetting(Rect bounds) {
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = bounds;
        box->heightAdjustment = BoxHeightAdjustment::None;
        return box;
    }

    Ref<HUDSetting> TimebarHUD() {
        auto hud = Make<HUDSetting>("Timebar");
        hud->type = HUDType::Timebar;
        hud->settings = kind;
        return hud;
    }

    static Ref<HUDSetting> NameHUD() {
        auto name = Make<HUDStatus>();
        name->information = Make<StatusTextHUD>();
        name->information->text = PerLanguage("%n");
        auto combatants = Make<UI::CombatantHUDSetting>();
        combatants->element = {name};
        auto hud = Make<HUDSetting>("Names");
        hud->guiBoxID = 1;
        hud->type = HUDType::Combatant;
        hud->settings = combatants;
        return hud;
    }

    // Sets the action bar and reads the position back through the out parameter. No box or tick is
    // involved, so this tests the calculation by itself and needs no running battle.
    Vector2 At(Ref<Combatant> combatant, float actionBar) {
        combatant->Battle()->SetActionBar(actionBar);
        Vector2 position;
        instance->GetTimebarPosition(combatant, position);
        return position;
    }

    // Gives the combatants' names in box order, joined by spaces. A box whose content is of
    // another kind or has no combatant appears as "-", so a stray box shows up in a comparison
    // instead of being skipped.
    static std::string Names(const List<Ref<GUIBox>>& boxes) {
        List<std::string> names;
        for (auto box : boxes) {
            auto content = As<CombatantHUDContent>(box->Content());
            names.Add(content && content->Combatant() ? content->Combatant()->GetName() : "-");
        }
        return Joined(names);
    }
};

TEST_F(TimebarHUDTest, TheBarIsCutAtTheBordersThatHaveTheirOwnPositions) {
    struct Case {
        bool menu, action;
        float menuBorder, actionBorder, value;
        Vector2 position;
    };
    // Each piece of the bar is interpolated by itself. With both borders in use, 400 is halfway
    // from 200 to 600 and so halfway from (100, 10) to (500, 20), at (300, 15); 900 is three
    // quarters of the way from 600 to 1000, at (875, 5). A value beyond the full bar, such as
    // 1500, stops at its end.
    const Case cases[] = {
        {false, false, 200, 600, 500, {500, 0}},
        {false, false, 200, 600, 1500, {1000, 0}},
        {false, true, 200, 600, 300, {250, 10}},
        {false, true, 200, 600, 600, {500, 20}},
        {false, true, 200, 600, 800, {750, 10}},
        {true, false, 200, 600, 100, {50, 5}},
        {true, false, 200, 600, 600, {550, 5}},
        {true, true, 200, 600, 400, {300, 15}},
        {true, true, 200, 600, 900, {875, 5}},
        // Borders at one value: below it the bar runs to the action border, from it on from the menu border.
        {true, true, 400, 400, 200, {250, 10}},
        {true, true, 400, 400, 400, {100, 10}},
        {true, true, 400, 400, 700, {550, 5}},
        // The action border before the menu border.
        {true, true, 600, 200, 400, {300, 15}},
    };
    // The borders are changed in the settings that the running project uses, so each case takes
    // effect without a restart.
    auto activeTime = Qarn::Battle()->SystemSettings()->activeTime;
    for (const auto& [menu, action, menuBorder, actionBorder, value, position] : cases) {
        kind->useMenuBorder = menu;
        kind->useActionBorder = action;
        activeTime->menuBorder = menuBorder;
        activeTime->actionBorder = actionBorder;
        const Vector2 shown = At(a, value);
        EXPECT_NEAR(shown.x, position.x, 0.01f) << menu << action << " " << menuBorder << " " << value;
        EXPECT_NEAR(shown.y, position.y, 0.01f) << menu << action << " " << menuBorder << " " << value;
    }
}

TEST_F(TimebarHUDTest, TheCastTrackTakesWhoActsButNotTheDead) {
    kind->showCastTime = true;
    kind->fullCastPosition = Vector2(900, 40);
    StartBattle(BattleSystemType::ActiveTime);
    instance->Tick();
    ASSERT_TRUE(instance->Displaying());
    auto box = instance->BoxList()[0];
    // Places the first box, which is A's, for the given value and state. The position includes the
    // offsets of the bar and its box, so the checks subtract the position at 0 and compare pure
    // movement.
    auto placed = [&](float actionBar, CombatantActionState state) {
        a->Battle()->SetActionBar(actionBar);
        a->Actions()->SetActionState(state);
        instance->SetTimebarPosition(box);
        return box->bounds.Position();
    };
    const Vector2 start = placed(0, CombatantActionState::Available);
    EXPECT_EQ(placed(500, CombatantActionState::Available) - start, Vector2(500, 0)) << "on the bar while available";
    // The action bar still holds 500 here; the state alone moves the box from the bar to the cast
    // track.
    EXPECT_EQ(placed(500, CombatantActionState::InAction) - start, Vector2(900, 40)) << "at the track's end in action";
    // Brings status value 1 to zero past any barrier. The death is settled by the CheckDeath call
    // that follows, and the assertion after it keeps the next check from passing on a living
    // fighter.
    a->Status()->Get(1)->SetValue(0, /*isCritical=*/false, /*ignoreBarrier=*/true, /*showFlyingText=*/false,
                                  /*showConsole=*/false, {});
    a->Status()->CheckDeath({});
    ASSERT_TRUE(a->Status()->IsDead());
    EXPECT_EQ(placed(500, CombatantActionState::InAction) - start, Vector2(500, 0)) << "the dead stay on the bar";
    kind->showCastTime = false;
    EXPECT_EQ(placed(250, CombatantActionState::InAction) - start, Vector2(250, 0)) << "without the track";
}

TEST_F(TimebarHUDTest, EachCombatantOfAnActiveTimeBattleGetsItsBoxUntilTheBattleEnds) {
    kind->enemyCombatants->enabled = false;
    StartBattle(BattleSystemType::TurnBased);
    instance->Tick();
    EXPECT_FALSE(instance->Displaying()) << "only an active-time battle shows the bar";
    EXPECT_EQ(instance->BoxList().Count(), 0);
    Qarn::Battle()->EndBattle(BattleOutcome::Escape);
    // Lets the turn-based battle finish closing before the next one starts with the same fighters.
    Step(3);

    StartBattle(BattleSystemType::ActiveTime);
    // The boxes exist as soon as the battle has started, before the first Tick; displaying the bar
    // is a separate step that Tick brings about.
    EXPECT_EQ(Names(instance->BoxList()), "A B") << "the enemies' side is off";
    instance->Tick();
    ASSERT_TRUE(instance->Displaying());
    Step(3);
    auto helper = Fighter("C", 0);
    Qarn::Battle()->Join({helper});
    EXPECT_EQ(Names(instance->BoxList()), "A B C") << "who joins gets a box at once";
    // Held past the battle's end, so that the box can still be asked whether it is registered
    // after the list has dropped it.
    auto joined = instance->BoxList()[2];
    EXPECT_TRUE(joined->Registered()) << "and it opens while the bar is shown";
    Qarn::Battle()->RemoveCombatant(b, /*died=*/false, /*useDestroy=*/false);
    EXPECT_EQ(Names(instance->BoxList()), "A C");
    Qarn::Battle()->EndBattle(BattleOutcome::Escape);
    Step(60);
    EXPECT_EQ(instance->BoxList().Count(), 0);
    EXPECT_FALSE(joined->Registered()) << "the boxes have closed";
}

/// The fighter whose box holds the bar, and how often the box was told to lay itself out after the battle's end had
/// begun and while the fighter still stood in it (as it does through the gains).
Combatant* watched = nullptr;
// Kept at namespace scope because the notification is a plain function that can carry no state of
// its own. The test sets it back to zero before each stretch it measures.
int toldAtTheEnd = 0;

// Both conditions matter: once the battle has stopped running, a call counts only while the
// fighter is still in it. A call made after the fighter has left would come too late to prove an
// immediate notice.
void TellAtTheEnd() {
    if (!Qarn::Battle()->IsBattleRunning() && watched->Battle()->InBattle()) {
        toldAtTheEnd++;
    }
}

// A bar in a combatant's box shows only while an active-time battle runs: the battle's end tells the box to lay out
// anew at once, not only once its fighters leave the battle after the gains, so that the gains do not stand beside an
// empty bar; once the box lets go, no battle tells it.
TEST_F(TimebarHUDTest, ACombatantBoxsBarIsToldOfTheBattlesEnd) {
    auto bar = Make<HUDStatus>();
    bar->type = HUDStatusType::Timebar;
    bar->timebar = Make<QarnFramework::TimebarHUD>();
    // The same tell is handed to both registering and unregistering, which is how the box that
    // lets go is identified.
    const Notify tell(&TellAtTheEnd);
    watched = a.Get();
    HUDStatus::RegisterChanges({bar}, a, tell);
    StartBattle(BattleSystemType::ActiveTime);
    Step(3);
    EXPECT_TRUE(bar->timebar->IsShown(a));
    // Drops whatever was counted while the battle started, so that the count covers its end alone.
    toldAtTheEnd = 0;
    Qarn::Battle()->EndBattle(BattleOutcome::Escape);
    // Steps just until the battle stops running, with 60 frames as the limit so that a battle
    // which does not end fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 60 && Qarn::Battle()->IsBattleRunning(); frame++) {
        Step(1);
    }
    EXPECT_FALSE(bar->timebar->IsShown(a));
    EXPECT_GT(toldAtTheEnd, 0) << "the battle's end told the box at once, before what the end shows";
    // Lets the rest of the ending play out, so that the second battle starts afresh.
    Step(60);

    HUDStatus::UnregisterChanges({bar}, a, tell);
    toldAtTheEnd = 0;
    StartBattle(BattleSystemType::ActiveTime);
    Step(3);
    Qarn::Battle()->EndBattle(BattleOutcome::Escape);
    Step(60);
    EXPECT_EQ(toldAtTheEnd, 0) << "a box that let go is told nothing";
}

TEST_F(TimebarHUDTest, ASideWhoseHUDIsNoCombatantHUDGetsNoBoxes) {
    // HUD 0 is the time bar itself, an existing HUD of the wrong type, so the lookup has to refuse
    // it by type and not because the ID is missing.
    kind->enemyCombatants->hudID = 0;
    Vector2 offset(7, 7);
    EXPECT_FALSE(kind->GetHUDFor(x, offset));
    EXPECT_EQ(offset, Vector2(7, 7)) << "the offset stays";
    kind->playerCombatants->offset = Vector2(3, 4);
    EXPECT_EQ(kind->GetHUDFor(a, offset), Qarn::HUDs()->Get(1));
    EXPECT_EQ(offset, Vector2(3, 4));
}

/// The bar and the heroes' boxes drawn for real, off screen, on either interface.
class TimebarHUDPictureTest : public PictureTest<TimebarHUDTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    void BeforeStart() override { DrawOn(GetParam()); }
};

TEST_P(TimebarHUDPictureTest, TheBoxesMoveAlongTheBarAsTheActionBarsFill) {
    OpenWindow("Timebar HUD");
    kind->enemyCombatants->enabled = false;
    const std::string prefix = GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-";
    StartBattle(BattleSystemType::ActiveTime);
    // Tick shows the bar if it is not yet shown, and UpdateTimebar then moves the boxes to the new
    // values, so a picture taken right after needs no further frame.
    auto place = [&](float first, float second) {
        a->Battle()->SetActionBar(first);
        b->Battle()->SetActionBar(second);
        instance->Tick();
        instance->UpdateTimebar();
    };
    place(0, 0);
    Step(30);
    const auto start = Picture(prefix + "timebar-start");
    place(500, 900);
    const auto moved = Picture(prefix + "timebar-moved");
    EXPECT_GT(DifferingPixels(start, moved, 1), 20) << "the boxes have moved";
    ASSERT_EQ(instance->BoxList().Count(), 2);
    // The boxes share the same offsets, which cancel out: 900 - 500 = 400 of 1000, on a bar 1000
    // wide, is 400 apart.
    EXPECT_NEAR(instance->BoxList()[1]->bounds.x - instance->BoxList()[0]->bounds.x, 400, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, TimebarHUDPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
