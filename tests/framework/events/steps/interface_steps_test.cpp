/*
 * Checks the steps that block, fill and clear the parts of the interface: notifications, consoles,
 * HUDs, navigation markers, images and flying texts. Check steps are judged by the exit they take,
 * which ExitOf reads from two counting probes, and other steps by the state they leave in the
 * game's handlers. The first group of tests installs its settings before starting the game. The
 * second builds on the scene fixture, whose `after` probe counts how often an event got past its
 * step and has to be reset between runs.
 */
#include "engine/scene/scenes.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/interface/console_steps.h"
#include "framework/events/steps/interface/screen_steps.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/events/steps/step_test.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/image_fader.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

// Each test starts the game itself, because some need their own settings in place before that.
class InterfaceStepsTest : public StepTest {
protected:
    /// Runs one step and says at which of its two exits the event went on.
    template <class Step>
    static int ExitOf(Ref<Step> step) {
        // The step sits at index 0 and the probes at 1 and 2, so the result is 0 for the first
        // exit, 1 for the failure exit and -1 if the event reached neither.
        auto first = Next<ProbeCountStep>(-1);
        auto second = Next<ProbeCountStep>(-1);
        step->next = 1;
        // Decided at compile time, since a step that is no check need not have a `nextFail` to
        // compile here. For such a step the second probe is never wired.
        if constexpr (std::is_base_of_v<BaseEventCheckStep, Step>) {
            step->nextFail = 2;
        }
        Run({step, first, second});
        return first->runs == 1 ? 0 : second->runs == 1 ? 1 : -1;
    }

    void UseCombatantConsoles(bool use) {
        auto consoles = Make<ConsoleSettings>();
        consoles->useConsole = true;
        consoles->useCombatantConsoles = use;
        // The settings go in before StartGame so that the game starts with them.
        SetData(SettingsKind::ConsoleSettings, consoles);
        StartGame();
    }

    // Takes the flag as a member pointer because the steps name it differently, `block` in two of
    // them and `hide` in the third. Traced as a counter: off leaves 0, on gives 1, so blocked; on
    // gives 2, off gives 1, still blocked; off gives 0. If the first off went down to -1, the
    // following on would only reach 0 and the first expectation would fail.
    template <class Block, class Check>
    void CountsItsBlocks(bool Block::*field) {
        auto set = [&](bool on) {
            auto step = Make<Block>();
            (*step).*field = on;
            Run({step});
        };
        // A check step takes its first exit when the thing is blocked, so 0 means blocked.
        auto blocked = [] { return ExitOf(Make<Check>()) == 0; };
        set(false);
        set(true);
        EXPECT_TRUE(blocked()) << "unblocking at nothing stays at nothing";
        set(true);
        set(false);
        EXPECT_TRUE(blocked()) << "two blocks need two unblocks";
        set(false);
        EXPECT_FALSE(blocked());
    }
};

TEST_F(InterfaceStepsTest, BlocksOfNotificationsFlyingTextsAndSelfClosingDialoguesCount) {
    StartGame();
    CountsItsBlocks<BlockNotificationsStep, AreNotificationsBlockedStep>(&BlockNotificationsStep::block);
    CountsItsBlocks<BlockFlyingTextsStep, AreFlyingTextsBlockedStep>(&BlockFlyingTextsStep::block);
    CountsItsBlocks<HideAutocloseDialoguesStep, AreAutocloseDialoguesHiddenStep>(&HideAutocloseDialoguesStep::hide);
    // The names have to match the order of the exits: the first stands for the state asked about,
    // the second for its opposite.
    auto hidden = Make<AreAutocloseDialoguesHiddenStep>();
    EXPECT_EQ(hidden->GetNextName(0), "Hidden");
    EXPECT_EQ(hidden->GetNextName(1), "Shown");
    EXPECT_EQ(Make<IsConsoleBlockedStep>()->GetNextName(1), "Unblocked");
}

TEST_F(InterfaceStepsTest, WithoutCombatantConsolesLinesAndBlocksGoToTheGameConsoleButNothingIsCleared) {
    UseCombatantConsoles(false);
    Hero();
    auto game = Qarn::Game()->Console();
    game->AddLine("kept", 0);
    auto add = Make<AddConsoleLineStep>();
    // The step asks for a combatant's console, but the settings have these switched off, so the
    // line lands in the game console.
    add->useCombatantConsole = true;
    add->usedObject = Actor(0);
    add->text = {"The hero enters."};
    auto clear = Make<ClearConsoleStep>();
    clear->useCombatantConsole = true;
    // Even with `all` set, a clear meant for combatant consoles must not fall back to the game
    // console, or "kept" would be lost.
    clear->all = true;
    auto block = Make<BlockConsoleStep>();
    block->useCombatantConsole = true;
    block->block = true;
    Run({add});
    Run({clear});
    Run({block});
    const std::string lines = game->GetLines(/*invert=*/false);
    EXPECT_NE(lines.find("kept"), std::string::npos);
    EXPECT_NE(lines.find("The hero enters."), std::string::npos);
    EXPECT_TRUE(game->Blocked());
}

TEST_F(InterfaceStepsTest, CombatantConsolesTakeTheirCombatantsLinesAndAreClearedByType) {
    UseCombatantConsoles(true);
    auto hero = Hero();
    auto add = Make<AddConsoleLineStep>();
    add->useCombatantConsole = true;
    add->usedObject = Actor(0);
    add->typeID = 1;
    add->text = {"A line"};
    Run({add});
    // A second type in the same console shows that the clear goes by type: type 1 goes, type 2
    // stays. Neither text contains the other, so the searches below cannot be mistaken.
    hero->Console()->AddLine("Another", 2);
    auto clear = Make<ClearConsoleStep>();
    clear->useCombatantConsole = true;
    clear->usedObject = Actor(0);
    clear->typeID = 1;
    Run({clear});
    const std::string lines = hero->Console()->GetLines(/*invert=*/false);
    EXPECT_NE(lines.find("Another"), std::string::npos);
    EXPECT_EQ(lines.find("A line"), std::string::npos);
    EXPECT_EQ(Qarn::Game()->Console()->GetLines(/*invert=*/false), "");

    auto block = Make<BlockConsoleStep>();
    block->useCombatantConsole = true;
    block->usedObject = Actor(0);
    block->block = true;
    Run({block});
    auto blocked = Make<IsConsoleBlockedStep>();
    blocked->useCombatantConsole = true;
    blocked->usedObject = Actor(0);
    EXPECT_EQ(ExitOf(blocked), 0);
    // A check left at its defaults asks the game console, so the block above must not have reached
    // it.
    EXPECT_EQ(ExitOf(Make<IsConsoleBlockedStep>()), 1) << "the game console is not blocked";
}

TEST_F(InterfaceStepsTest, HUDsAreBlockedOneOrAllAndMarkersSetAndRemoved) {
    auto huds = Make<HUDsSettings>();
    huds->data = {Make<HUDSetting>(), Make<HUDSetting>()};
    SetData(SettingsKind::HUDsSettings, huds);
    StartGame();
    auto block = Make<BlockHUDStep>();
    block->block = true;
    // Blocks the second of the two HUDs, and the first must stay as it was.
    block->id = 1;
    EXPECT_TRUE(block->ExecuteOnStop());
    Run({block});
    EXPECT_FALSE(Qarn::HUDs()->Get(0)->Blocked());
    EXPECT_TRUE(Qarn::HUDs()->Get(1)->Blocked());
    // The id is still 1, but `all` widens the step to the whole list.
    block->all = true;
    block->block = false;
    Run({block});
    EXPECT_FALSE(Qarn::HUDs()->Get(1)->Blocked());

    auto scene = Qarn::Game()->Scene();
    auto set = Make<NavigationMarkerStep>();
    set->name = "well";
    set->marker = Make<NavigationMarker>();
    Run({set});
    // Markers are kept by name, so running the same step under a new name adds a second one
    // instead of replacing the first.
    set->name = "gate";
    Run({set});
    EXPECT_EQ(scene->GetNavigationMarkers("").Count(), 2);
    auto remove = Make<NavigationMarkerStep>();
    remove->remove = true;
    remove->name = "well";
    Run({remove});
    EXPECT_EQ(scene->GetNavigationMarkers("").Count(), 1);
    // The name still says "well", which is gone already; `removeAll` has to take "gate" as well.
    remove->removeAll = true;
    Run({remove});
    EXPECT_EQ(scene->GetNavigationMarkers("").Count(), 0);
}

using ScreenStepsTest = SceneStepTest;

TEST_F(ScreenStepsTest, AnImageIsShownMovedTintedAndRemovedAndOnlyAFadeIsWaitedFor) {
    auto show = Make<ShowImageStep>();
    show->id = 3;
    RunWith(show, {});
    auto image = Qarn::GUI()->GetImage(0, 3);
    ASSERT_TRUE(image);
    // Showing the image has already counted one run, which would spoil the counts below.
    after->runs = 0;

    struct Case {
        bool fade, wait;
        int runsAtOnce;
    };
    // Waiting matters only together with a fade. A move without one is done at once, so the event
    // goes on in the same frame despite `wait`; a fade without `wait` goes on too, and with both
    // the probe stays at 0 until the second is over.
    for (auto [fade, wait, runsAtOnce] : {Case{false, true, 1}, Case{true, false, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << fade << " " << wait);
        auto move = Make<ChangeImagePositionStep>();
        move->id = 3;
        move->bounds = {50, 0, 100, 100};
        move->fadePosition = fade;
        move->wait = wait;
        move->time = Make<EventFloat>(1.0F);
        // Puts the image back to x = 0, since the case before left it at 50.
        image->SetPosition({0, 0, 100, 100});
        RunWith(move, {});
        EXPECT_EQ(after->runs, runsAtOnce);
        EXPECT_EQ(image->Bounds().x, fade ? 0 : 50);
        // Just past the fade's one second, by which time each case has arrived at 50 and counted
        // exactly one run.
        StepSeconds(1.1F);
        EXPECT_EQ(image->Bounds().x, 50);
        EXPECT_EQ(after->runs, 1);
        after->runs = 0;
    }

    auto tint = Make<ChangeImageColorStep>();
    tint->id = 3;
    tint->color = Color(1, 0, 0, 1);
    RunWith(tint, {});
    EXPECT_EQ(image->CurrentColor(), Color(1, 0, 0, 1));
    after->runs = 0;

    auto remove = Make<RemoveImageStep>();
    remove->id = 3;
    RunWith(remove, {});
    EXPECT_FALSE(Qarn::GUI()->GetImage(0, 3));
    // The probe was reset before the first removal, so a total of 2 means the event also went on
    // after this one.
    RunWith(remove, {});
    EXPECT_EQ(after->runs, 2) << "a missing image is no failure";
}

// Counts flying texts by the name of their scene objects.
int FlyingTexts() {
    int count = 0;
    for (auto object : Engine::Scenes::AllObjects()) {
        count += object->Name() == "_FlyingText" ? 1 : 0;
    }
    return count;
}

TEST_F(ScreenStepsTest, FlyingTextsShowOverEachObjectAtOnceOrApart) {
    for (const float timeBetween : {0.0F, 0.5F}) {
        SCOPED_TRACE(timeBetween);
        // Only the difference to this count is checked, so texts already in the scene do no harm.
        const int before = FlyingTexts();
        auto step = Make<ShowFlyingTextStep>();
        step->usedObject = Found("moved");
        step->timeBetween = timeBetween;
        step->showNumber = true;
        step->value = Make<EventInteger>(7);
        RunWith(step, Row(3));
        // With no time between, all three texts appear at once. At 0.5 seconds apart they come at
        // 0, 0.5 and 1 second, so one is there now and all three after 1.1 seconds.
        EXPECT_EQ(FlyingTexts() - before, timeBetween > 0 ? 1 : 3);
        StepSeconds(1.1F);
        EXPECT_EQ(FlyingTexts() - before, 3);
        EXPECT_EQ(after->runs, 1);
        after->runs = 0;
        // Lets this round's texts run out, since one vanishing during the next round would lower
        // the difference counted there.
        StepSeconds(5);
    }
}

}  // namespace
}  // namespace QarnFramework
