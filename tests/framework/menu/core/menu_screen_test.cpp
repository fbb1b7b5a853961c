/*
 * Tests how menu screens open, close, wait for one another and call each other, and what they hold
 * while open: the pause, the time scale, the music, the menu state of the controls and a user. The
 * fixture fills the registry with four screens, each with one probe part that opens and closes
 * within the call, so the timing comes from the screens and their handler. A test shows or closes
 * screens and then steps frames until a status is reached, because opening and closing finish in
 * later frames unless they are immediate. Callers that wait for a screen are modelled by a
 * counter, which reveals both a lost and a repeated notification.
 */
#include "framework/menu/core/menu_screen.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/gui/display_content.h"
#include "framework/battle/end/loot_test.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/music_clip.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/button_list_menu_part.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_list_menu_part.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/requirements_project.h"
#include "framework/values/variables/variable_handler.h"
#include "support/test_log.h"

namespace QarnFramework {

/// A part that opens and closes when it is told, and records what the screen asked of it.
class ScreenProbePart : public BaseMenuPart {
    QARN_DECLARE(ScreenProbePart);

public:
    List<std::string> calls;
    // These flags answer the screen's questions about the part. Show() and Close() switch open and
    // closed together within the call, so the part has no phase in between that a screen would
    // have to wait for.
    bool open = false;
    bool closed = true;
    bool focused = false;

    void Show(Ref<MenuScreen> owner) override {
        screen = owner;
        calls.Add("show");
        closed = false;
        open = true;
    }
    bool FocusFirst() override {
        focused = true;
        return true;
    }
    bool IsOpened() override { return open; }
    bool IsFocused() override { return focused; }
    bool Controlable() override { return open; }
    // Clears the refresh mark without recording a call, so a refresh does not disturb the tests
    // that compare the whole list.
    void Refresh() override { markRefresh = false; }
    void ChangeCombatant(Ref<Combatant>) override { calls.Add("user"); }
    // Records which way the screen was closed, so a test can tell an immediate close from a normal
    // one.
    void Close(bool closeImmediately) override {
        calls.Add(closeImmediately ? "close now" : "close");
        open = false;
        focused = false;
        closed = true;
    }
    bool IsClosed() override { return closed; }
};

QARN_CLASS(ScreenProbePart, BaseMenuPart) {}

/// An event step that called a screen and waits to hear that it is done.
class WaitingCaller : public Managed, public virtual IEventStarter {
    QARN_DECLARE(WaitingCaller);

public:
    // A count and not a flag, so that being told twice fails a test just as never being told does.
    int ended = 0;
    void EventEnded() override { ended++; }
};

QARN_CLASS(WaitingCaller, Managed) {}

namespace {

// Key ids are positions in the list that SetUp() builds, where entry 0 is "None".
constexpr int kMenuKey = 1;
constexpr int kCloseKey = 2;

class MenuScreenTest : public LootTest {
protected:
    // The key and requirement settings go in before StartLoot(), while the hero and the screens
    // are made after it, on the running game.
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Menu", KeyCode::M, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Close", KeyCode::Escape, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        // Requirement 1 holds while the variable "open" is true; the tests switch it through the
        // game's variables.
        SetData(SettingsKind::RequirementsSettings, RequirementsWhileSet("open"));
        StartLoot();
        hero = Hero();
        Qarn::Game()->SetRunning(true);
        auto registry = Qarn::MenuScreens();
        // The registry is emptied and refilled in place, so the tests can address exactly these
        // screens as 0 to 3.
        registry->data.Clear();
        for (int i = 0; i < 4; i++) {
            auto screen = Make<MenuScreen>("Screen " + std::to_string(i));
            screen->part = {Make<ScreenProbePart>()};
            screen->blockControlMaps = false;
            registry->data.Add(screen);
        }
        // Screens added by hand need their ids assigned, which is done once the last one is in the
        // list.
        registry->SetRealIDs();
    }

    static Ref<MenuScreen> Screen(int id) { return Qarn::MenuScreens()->Get(id); }
    // Works only while the screen still has its probe as first part; tests that replace the part
    // list keep a reference to their own part instead.
    static Ref<ScreenProbePart> Probe(int id) { return As<ScreenProbePart>(Screen(id)->part[0]); }
    static Ref<MenuHandler> Menus() { return Qarn::Menu(); }

    /// Steps until the screen's status is reached, a few frames at most.
    void StepTo(int id, MenuStatus status) {
        // A fatal assertion in a helper leaves only the helper, so after a failure here the
        // calling test goes on with its next line.
        ASSERT_TRUE(StepUntil([id, status] { return Screen(id)->Status() == status; }, 5))
            << Screen(id)->name << " stays " << static_cast<int>(Screen(id)->Status());
    }

    /// A list part whose entries are hidden, made inactive and left alone by requirement 1, with a back entry last.
    template <class Part, class Item>
    static Ref<Part> ListWithRequirements() {
        auto list = Make<Part>();
        for (auto [name, hide] : {std::pair{"Hidden", true}, std::pair{"Inactive", false}, std::pair{"Plain", false}}) {
            auto entry = Make<Item>();
            entry->button = Make<ContentButton>(name);
            // Comparing with a std::string compares the text; two const char pointers would be
            // compared by address.
            entry->useReq = name != std::string("Plain");
            entry->reqHide = hide;
            entry->reqID = 1;
            list->item.Add(entry);
        }
        // The back entry gets a button of its own, so its text is known to be "Back" and it can be
        // expected at the end of the list.
        list->backButton->type = AddButtonType::Last;
        list->backButton->useCustomButton = true;
        list->backButton->customButton = Make<ContentButton>("Back");
        return list;
    }

    // Returns the texts in the order of the box, with inactive choices in brackets. One comparison
    // thus covers order, visibility and activity: while requirement 1 fails, the list above gives
    // "(Inactive)", "Plain", "Back".
    static List<std::string> Choices(Ref<GUIBox> box) {
        List<std::string> texts;
        for (auto choice : *As<DialogueContent>(box->Content())->Choice()) {
            texts.Add(choice->Active() ? choice->Content()->text : "(" + choice->Content()->text + ")");
        }
        return texts;
    }

    Ref<Combatant> hero;
};

TEST_F(MenuScreenTest, AKeyOpensAPausingScreenAndItsCloseKeyGivesEverythingBack) {
    auto screen = Screen(0);
    screen->useKey = true;
    screen->keyID = kMenuKey;
    screen->useCloseKey = true;
    screen->closeKeyID = kCloseKey;
    screen->pauseGame = true;
    auto game = Qarn::Game();
    auto control = Qarn::Control();
    // Read before the screen opens, so the last check compares with the scale the game had and not
    // with a fixed number.
    const float scale = game->TimeScale();

    PlayInput("0 press M");
    StepTo(0, MenuStatus::Opened);
    EXPECT_TRUE(game->Paused());
    EXPECT_TRUE(control->InMenu());
    EXPECT_EQ(screen->Combatant(), hero) << "a key starts from the leader";
    EXPECT_TRUE(Menus()->AnyMenu());

    PlayInput("0 press Escape");
    StepTo(0, MenuStatus::Closed);
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(control->InMenu());
    EXPECT_FALSE(Menus()->AnyMenu());
    EXPECT_EQ(game->TimeScale(), scale);
    // One show and one normal close: neither key press is handled twice, and the close key does
    // not use the immediate way.
    EXPECT_EQ(Probe(0)->calls, (List<std::string>{"show", "close"}));
}

/// Traced, a closed screen whose key is pressed and that does not open says why, once for each cause.
TEST_F(MenuScreenTest, TheTraceSaysWhyAScreensKeyDoesNothing) {
    auto screen = Screen(0);
    screen->useKey = true;
    screen->keyID = kMenuKey;
    screen->useReq = true;
    screen->reqID = 1;
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // The variable "open" has not been set, so the requirement fails. Two presses with the same
    // cause must leave a single line in the log.
    PlayInput("0 press M\n10 press M");
    StepSeconds(0.5F);
    // The argument is added to a count of blocks: 1 sets one and -1 takes it away again. Without
    // the matching call below, the later press could not open the screen.
    Qarn::Control()->SetBlockPlayer(1, /*notify=*/false);
    // The requirement still fails during these presses, yet the new line names the block, so the
    // block is looked at first.
    PlayInput("0 press M\n10 press M");
    StepSeconds(0.5F);
    Qarn::Control()->SetBlockPlayer(-1, /*notify=*/false);
    EXPECT_EQ(screen->Status(), MenuStatus::Closed);

    // Lets the key that opened the screen close it as well. With the requirement failing again,
    // the presses below must leave it open, which has a trace line of its own.
    screen->closeOn2nd = true;
    Qarn::Game()->Variables()->Set("open", true);
    PlayInput("0 press M");
    StepTo(0, MenuStatus::Opened);
    Qarn::Game()->Variables()->Set("open", false);
    PlayInput("0 press M\n10 press M");
    EXPECT_EQ(screen->Status(), MenuStatus::Opened) << "the second press does not close it";
    // Tracing is switched by a static call and not by the fixture, so the test turns it off
    // itself, before the last close could add to the log.
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  "trace menu \"Screen 0\": its key opens nothing, since its requirement fails",
                  "trace menu \"Screen 0\": its key opens nothing, since the menus are blocked (the player's controls "
                  "are blocked, an event blocks them or a scene is being changed)",
                  "trace menu \"Screen 0\": its key does nothing while the screen is open, since its requirement fails",
              }));
    screen->Close();
    StepTo(0, MenuStatus::Closed);
}

TEST_F(MenuScreenTest, ATimeScaleAndOwnMusicLastWhileTheScreenIsOpen) {
    auto clips = Qarn::MusicClips();
    for (const char* name : {"Theme", "Menu"}) {
        auto setting = Make<MusicClipSetting>(name);
        setting->clip = Make<AssetSource<AudioClip>>(
            Make<AudioClip>(std::vector<std::int16_t>(48000, 100), 1, Engine::Audio::kSampleRate));
        // Count() is read before the clip is added, so it equals the position the clip is about to
        // get: 0 for "Theme" and 1 for "Menu", the ids used below.
        setting->SetRealID(clips->Count());
        clips->data.Add(setting);
    }
    auto channel = Qarn::Audio()->GetMusicChannel(0);
    // Something has to play before the screen opens, or there would be no music to store and bring
    // back.
    channel->Play(0, 1, /*fromCurrentTime=*/false);
    auto screen = Screen(0);
    screen->setTimeScale = true;
    screen->setQarnScale = true;
    screen->timeScale = 0.25f;
    screen->ownMusic = true;
    screen->playMusic = Make<PlayMusic>();
    screen->playMusic->id = 1;
    // Without a fade the channel can be expected to report the new clip as soon as the screen is
    // open.
    screen->playMusic->fade = 0;
    // Built with the screen's own musicStoreID, so closing brings back what the same screen stored
    // on opening.
    screen->playStored = Make<PlayMusicStored>(0, screen->musicStoreID);
    screen->playStored->fade = 0;
    auto game = Qarn::Game();

    screen->Show();
    StepTo(0, MenuStatus::Opened);
    EXPECT_FLOAT_EQ(game->TimeScale(), 0.25f);
    EXPECT_EQ(channel->GetCurrentID(), 1);
    screen->Close();
    StepTo(0, MenuStatus::Closed);
    // Gives the game two more frames after the close before the scale and the music are compared.
    Step(2);
    EXPECT_FLOAT_EQ(game->TimeScale(), 1);
    EXPECT_EQ(channel->GetCurrentID(), 0) << "the stored music plays again";
}

TEST_F(MenuScreenTest, ScreensOverEachOtherWithTheSameScaleKeepItUntilTheLastCloses) {
    auto game = Qarn::Game();
    // The first round checks the framework's own time scale, the second the engine's; setQarnScale
    // chooses which one the screens change, and the lambda reads the same one.
    for (bool qarnScale : {true, false}) {
        const auto scale = [game, qarnScale] { return qarnScale ? game->TimeScale() : game->EngineTimeScale(); };
        for (int id : {0, 1}) {
            // Without this, showing the second screen would first close the one already open.
            Screen(id)->singleScreen = false;
            Screen(id)->setTimeScale = true;
            Screen(id)->setQarnScale = qarnScale;
            Screen(id)->timeScale = 0.5f;
            Screen(id)->Show();
            StepTo(id, MenuStatus::Opened);
        }
        // Two screens that each ask for 0.5 give 0.5 and not 0.25: the scales are not multiplied.
        EXPECT_FLOAT_EQ(scale(), 0.5f) << qarnScale;
        Screen(1)->Close();
        StepTo(1, MenuStatus::Closed);
        EXPECT_FLOAT_EQ(scale(), 0.5f) << qarnScale << ": the first screen is still open";
        Screen(0)->Close();
        StepTo(0, MenuStatus::Closed);
        // Only now does the scale return to 1. A screen that reset it on its own close would
        // already have failed the check before.
        EXPECT_FLOAT_EQ(scale(), 1) << qarnScale;
    }
}

TEST_F(MenuScreenTest, ASingleScreenWaitsForTheOpenScreensToClose) {
    for (int id : {0, 1}) {
        Screen(id)->singleScreen = false;
        Screen(id)->Show();
    }
    Step(2);
    ASSERT_EQ(Screen(1)->Status(), MenuStatus::Opened);
    // Screen 2 keeps its default of being a single screen. Its Show() therefore opens nothing yet:
    // it sends screens 0 and 1 into closing and leaves its own request waiting, which
    // CallMenuAfterClose() reports.
    Screen(2)->Show();
    EXPECT_TRUE(Menus()->CallMenuAfterClose());
    EXPECT_EQ(Screen(0)->Status(), MenuStatus::Closing);
    EXPECT_EQ(Screen(1)->Status(), MenuStatus::Closing);
    // Only one request can wait. Screen 3 does not replace screen 2 and is not queued behind it.
    Screen(3)->Show();
    StepTo(2, MenuStatus::Opened);
    EXPECT_EQ(Screen(3)->Status(), MenuStatus::Closed) << "a request while one waits is refused";
    EXPECT_FALSE(Menus()->CallMenuAfterClose());

    // A normal screen closes a single one first.
    Screen(0)->Show();
    StepTo(0, MenuStatus::Opened);
    EXPECT_EQ(Screen(2)->Status(), MenuStatus::Closed);
}

TEST_F(MenuScreenTest, TwoScreensThatCloseEachOtherBothClose) {
    for (int id : {0, 1}) {
        Screen(id)->singleScreen = false;
        // 1 - id makes a circle: screen 0 closes screen 1 and screen 1 closes screen 0. A screen
        // that is already closing must not start over, or the two would call each other without
        // end.
        Screen(id)->closeScreensClosing = {1 - id};
        Screen(id)->Show();
    }
    Step(2);
    Screen(0)->Close();
    StepTo(0, MenuStatus::Closed);
    StepTo(1, MenuStatus::Closed);

    for (int id : {0, 1}) {
        Screen(id)->Show();
    }
    Step(2);
    // The same circle entered from the other side and with an immediate close. Screen 1 is closed
    // when the call returns, while screen 0 may take a few frames.
    Screen(1)->CloseImmediate();
    EXPECT_EQ(Screen(1)->Status(), MenuStatus::Closed);
    StepTo(0, MenuStatus::Closed);
    // Both screens must have given up their hold on the controls, whichever of them began the
    // close.
    EXPECT_FALSE(Qarn::Control()->InMenu());
}

TEST_F(MenuScreenTest, AScreenCalledFromAnotherReturnsToItAndTheChainEndsAtTheEvent) {
    auto event = Make<WaitingCaller>();
    Screen(0)->singleScreen = false;
    Screen(1)->singleScreen = false;
    // The event is the root of the chain; it may be told only when the whole chain is done, not
    // when screen 0 merely gives way to screen 1.
    Screen(0)->Show(Ref<IEventStarter>(event));
    Step(2);
    // A button that closes its screen before it calls the next one.
    auto button = Make<ButtonListMenuItem>();
    button->screenID = 1;
    // Closing with a button hands over the next step: once screen 0 is closed, the button's screen
    // 1 is called with screen 0 as its caller.
    Screen(0)->Close(button);
    StepTo(0, MenuStatus::Closed);
    EXPECT_EQ(Screen(1)->Combatant(), hero) << "the called screen takes the caller's user";
    StepTo(1, MenuStatus::Opened);
    // Closing the called screen leads back to its caller, so screen 0 opens again without a Show()
    // from the test.
    Screen(1)->Close();
    StepTo(0, MenuStatus::Opened);
    EXPECT_EQ(event->ended, 0) << "the first screen is shown again";

    // Cutting the chain tells the event at its root, once.
    Screen(1)->Show(Ref<IEventStarter>(Screen(0)));
    StepTo(1, MenuStatus::Opened);
    // Clear() comes before Close() so that the close finds no caller to return to. The event's
    // count must end at 1, so the close may not tell it a second time.
    Screen(1)->Clear();
    Screen(1)->Close();
    StepTo(1, MenuStatus::Closed);
    EXPECT_EQ(event->ended, 1);
    EXPECT_EQ(Screen(0)->Status(), MenuStatus::Opened) << "a cut chain does not return";
}

TEST_F(MenuScreenTest, AnEventWhoseRequestIsDroppedOrDisplacedIsTold) {
    auto first = Make<WaitingCaller>();
    auto second = Make<WaitingCaller>();
    Screen(1)->Show();
    Step(2);
    Screen(2)->Show(Ref<IEventStarter>(first));  // waits for screen 1 to close
    // The request is refused because screen 2 already waits. Its event is told within the call,
    // without a step, since an event left untold would wait for a screen that never opens.
    Screen(3)->Show(Ref<IEventStarter>(second));
    EXPECT_EQ(second->ended, 1) << "dropped while another screen waits";
    StepTo(2, MenuStatus::Opened);
    EXPECT_EQ(first->ended, 0);

    auto third = Make<WaitingCaller>();
    // Showing a screen that is already open gives it a new caller. The old one is told at once,
    // and only the new one is told when the screen closes.
    Screen(2)->Show(Ref<IEventStarter>(third));
    EXPECT_EQ(first->ended, 1) << "displaced by another caller";
    Screen(2)->Close();
    StepTo(2, MenuStatus::Closed);
    EXPECT_EQ(third->ended, 1);
    // Still 1, so the displaced caller is not told again by the close.
    EXPECT_EQ(first->ended, 1);
}

// While only the open screens tick, a screen that finishes closing leaves their list in the middle of the walk; the
// screens behind it still tick in that frame, so screens that close together are all closed in the same frame.
TEST_F(MenuScreenTest, ScreensThatCloseTogetherLeaveInTheSameFrame) {
    for (int id : {0, 1, 2}) {
        Screen(id)->singleScreen = false;
        Screen(id)->Show();
    }
    Step(2);
    // With the game not running, only the open screens tick, which is the walk this test is about.
    Qarn::Game()->SetRunning(false);
    for (int id : {0, 1, 2}) {
        ASSERT_EQ(Screen(id)->Status(), MenuStatus::Opened) << id;
        Screen(id)->Close();
    }
    // Stepping stops in the frame in which screen 0 is closed, and the others are checked without
    // another step. A screen skipped in that frame would still be closing here.
    ASSERT_TRUE(StepUntil([] { return Screen(0)->Status() == MenuStatus::Closed; }, 5));
    for (int id : {1, 2}) {
        EXPECT_EQ(Screen(id)->Status(), MenuStatus::Closed) << id;
    }
    EXPECT_FALSE(Menus()->AnyMenu());
}

TEST_F(MenuScreenTest, ClearingTheGameDropsAWaitingScreenAndClosesEveryScreenAtOnce) {
    auto event = Make<WaitingCaller>();
    for (int id : {0, 1, 2}) {
        Screen(id)->singleScreen = false;
        Screen(id)->Show();
    }
    Step(2);
    // Screen 3 is a single screen, so it waits and the other three start to close. Clearing thus
    // meets screens that are in the middle of a normal close.
    Screen(3)->Show(Ref<IEventStarter>(event));
    ASSERT_TRUE(Menus()->CallMenuAfterClose());
    // No step follows before the checks, so everything below has to be done within the call.
    Menus()->Clear();
    for (int id : {0, 1, 2, 3}) {
        EXPECT_EQ(Screen(id)->Status(), MenuStatus::Closed) << id;
        EXPECT_FALSE(Screen(id)->Combatant()) << id;
    }
    // Screen 3 is left out because it never opened, so its probe has recorded no call that could
    // be the last one.
    for (int id : {0, 1, 2}) {
        EXPECT_EQ(Probe(id)->calls.Last(), "close now") << id;
    }
    EXPECT_FALSE(Menus()->CallMenuAfterClose());
    EXPECT_EQ(event->ended, 1);
    // A request that was only delayed, not dropped, would open screen 3 during these frames.
    Step(3);
    EXPECT_FALSE(Menus()->AnyMenu());
    EXPECT_FALSE(Qarn::Control()->InMenu()) << "no screen keeps its block into the next game";
}

TEST_F(MenuScreenTest, TheUserChangesThroughTheBattleGroupAndWraps) {
    auto second = Hero();
    auto third = Hero();
    // The third member stays in the group but is hidden, so changeNoHiddenUser has someone to
    // leave out.
    Qarn::Game()->ActiveGroup()->HideMember(third, true);
    auto screen = Screen(0);
    screen->changeNoHiddenUser = true;
    screen->Show();
    StepTo(0, MenuStatus::Opened);
    auto users = screen->GetChangeUsers();
    EXPECT_EQ(users, (List<Ref<Combatant>>{hero, second}));
    // Both filters now apply together: the hero and the second member are dead and the third is
    // hidden, so nobody is left and the list is empty.
    screen->changeAliveUser = true;
    for (auto user : users) {
        user->Status()->SetDeathState(CombatantDeathState::Dead);
    }
    EXPECT_TRUE(screen->GetChangeUsers().IsEmpty()) << "every candidate filtered out";
}

TEST_F(MenuScreenTest, UserQueriesConsiderMenusAndShops) {
    auto other = Hero();
    Screen(0)->Show();
    StepTo(0, MenuStatus::Opened);
    struct Case {
        Ref<Combatant> user;
        Consider menus, shops;
        bool expected;
    };
    // The hero uses the open menu, nobody uses a shop. Yes demands a use, No forbids it and Ignore
    // asks nothing, and both conditions must hold: the hero with menus Yes and shops No passes,
    // with shops Yes fails. Without a condition even a null user passes.
    for (auto [user, menus, shops, expected] : {
             Case{hero, Consider::Yes, Consider::Ignore, true},
             Case{other, Consider::Yes, Consider::Ignore, false},
             Case{other, Consider::No, Consider::Ignore, true},
             Case{hero, Consider::No, Consider::Ignore, false},
             Case{hero, Consider::Ignore, Consider::Yes, false},
             Case{hero, Consider::Yes, Consider::No, true},
             Case{nullptr, Consider::Ignore, Consider::Ignore, true},
         }) {
        EXPECT_EQ(Menus()->IsUser(user, menus, shops), expected)
            << static_cast<int>(menus) << " " << static_cast<int>(shops);
    }
    EXPECT_EQ(Menus()->GetMenuUser(), hero);
    // The change reaches the open screen and from there its parts, which is why the probe records
    // "user".
    Menus()->ChangeUser(other, /*menus=*/true, /*shops=*/false);
    EXPECT_EQ(Screen(0)->Combatant(), other);
    EXPECT_EQ(Probe(0)->calls.Last(), "user");
}

TEST_F(MenuScreenTest, WhilePausedByAnotherSystemOnlyPausingScreensTick) {
    auto screen = Screen(0);
    screen->useCloseKey = true;
    screen->closeKeyID = kCloseKey;
    screen->Show();
    StepTo(0, MenuStatus::Opened);
    // The pause comes from outside the screen, which does not pause the game itself and so gets no
    // tick. The first Escape therefore has no effect.
    Qarn::Game()->PauseGame(true, false, false);
    PlayInput("0 press Escape");
    Step(2);
    EXPECT_EQ(screen->Status(), MenuStatus::Opened);
    // The flag is read while the screen is open, so setting it now is enough for the next press of
    // the same key to close it.
    screen->pauseGame = true;
    PlayInput("0 press Escape");
    StepTo(0, MenuStatus::Closed);
    Qarn::Game()->PauseGame(false, false, false);
}

TEST_F(MenuScreenTest, AButtonListCallsAScreenThatReturnsToIt) {
    auto list = Make<Menu::Parts::ButtonListMenuPart>();
    for (auto type : {ButtonListMenuItemType::MenuScreen, ButtonListMenuItemType::Close}) {
        auto button = Make<ButtonListMenuItem>();
        button->type = type;
        button->screenID = 1;
        list->item.Add(button);
    }
    Screen(0)->part = {list};
    for (int id : {0, 1}) {
        Screen(id)->singleScreen = false;
    }
    // In the first round screen 0 stays open beneath the called one; in the second it closes first
    // and has to be opened again on the return. Both rounds must end at the open list.
    for (bool closeFirst : {false, true}) {
        list->close = closeFirst;
        Screen(0)->Show();
        StepTo(0, MenuStatus::Opened);
        EXPECT_TRUE(list->IsFocused());
        // Called directly with the entry's index, in place of a click: entry 0 calls screen 1,
        // entry 1 closes the list's own screen.
        list->ChoiceSelected(0, list->Box());
        StepTo(1, MenuStatus::Opened);
        EXPECT_EQ(Screen(0)->Status(), closeFirst ? MenuStatus::Closed : MenuStatus::Opened) << closeFirst;
        Screen(1)->Close();
        StepTo(1, MenuStatus::Closed);
        StepTo(0, MenuStatus::Opened);
        list->ChoiceSelected(1, list->Box());
        StepTo(0, MenuStatus::Closed);
        EXPECT_FALSE(Menus()->AnyMenu()) << closeFirst;
    }
}

TEST_F(MenuScreenTest, ListsHideOrDeactivateEntriesByRequirementUntilTheirNextCheck) {
    auto buttons = ListWithRequirements<Menu::Parts::ButtonListMenuPart, ButtonListMenuItem>();
    // Shortened to half a second for this list, while the menu list is expected to check every 10
    // seconds, as the table below says.
    buttons->checkTimeout = 0.5f;
    auto menus = ListWithRequirements<Menu::Parts::MenuListMenuPart, Menu::Parts::MenuListMenuItem>();
    // Makes the list a menu with choices of its own, which can be cancelled, and not just a header
    // that displays.
    menus->isMenu = true;
    struct Case {
        Ref<BaseMenuPart> list;
        // A function and not a box, so that each check asks the part for its present box and does
        // not hold on to one from before a recheck.
        std::function<Ref<GUIBox>()> box;
        float recheck;
    };
    for (auto [list, box, recheck] : {Case{buttons, [buttons] { return buttons->Box(); }, 0.5f},
                                      Case{menus, [menus] { return menus->Box(); }, 10}}) {
        const std::string kind = list->GetClassInfo().SimpleName();
        // The round before left the variable true, so it has to be reset before the list is shown.
        Qarn::Game()->Variables()->Set("open", false);
        Screen(0)->part = {list};
        Screen(0)->Show();
        StepTo(0, MenuStatus::Opened);
        ASSERT_TRUE(box()) << kind;
        EXPECT_EQ(Choices(box()), (List<std::string>{"(Inactive)", "Plain", "Back"})) << kind;

        Qarn::Game()->Variables()->Set("open", true);
        // 0.8 of the interval is still before the check, and the 0.4 added below makes 1.2, which
        // is past it. For the button list that is 0.4 and 0.6 seconds around the check at 0.5.
        StepSeconds(recheck * 0.8f);
        EXPECT_EQ(Choices(box()), (List<std::string>{"(Inactive)", "Plain", "Back"}))
            << kind << ": not before the check";
        StepSeconds(recheck * 0.4f);
        EXPECT_EQ(Choices(box()), (List<std::string>{"Hidden", "Inactive", "Plain", "Back"})) << kind;

        // Cancelling the part is enough to close its screen, and the part must be closed with it.
        list->Canceled(box());
        StepTo(0, MenuStatus::Closed);
        EXPECT_TRUE(list->IsClosed()) << kind;
    }
}

TEST_F(MenuScreenTest, AMenuListHeaderSwitchesScreensByKeyAndClosesWithThem) {
    auto list = Make<Menu::Parts::MenuListMenuPart>();
    // The M and Escape keys serve here as next and previous; the screens themselves use no keys in
    // this test.
    list->nextKeyID = kMenuKey;
    list->prevKeyID = kCloseKey;
    for (int id : {1, 2}) {
        auto entry = Make<Menu::Parts::MenuListMenuItem>();
        entry->screenID = id;
        list->item.Add(entry);
        Screen(id)->singleScreen = false;
    }
    Screen(0)->part = {list};
    Screen(0)->singleScreen = false;
    Screen(0)->Show();
    // Showing the header's screen also opens the screen of its first entry, without a key or a
    // choice.
    StepTo(1, MenuStatus::Opened);
    EXPECT_FALSE(list->Controlable()) << "a header only displays";

    // Next moves from the first entry to the second, so screen 1 has to give way to screen 2.
    PlayInput("0 press M");
    StepTo(2, MenuStatus::Opened);
    EXPECT_EQ(Screen(1)->Status(), MenuStatus::Closed) << "the old screen closed before the next opened";
    EXPECT_EQ(list->CurrentScreen(), Screen(2));

    // Closing the displayed screen takes the header's screen with it, or a header would remain
    // with nothing beneath it.
    Screen(2)->Close();
    StepTo(0, MenuStatus::Closed);
    EXPECT_FALSE(Menus()->AnyMenu());
}

}  // namespace
}  // namespace QarnFramework
