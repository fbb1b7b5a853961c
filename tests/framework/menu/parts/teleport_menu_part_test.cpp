/*
 * Drives a teleport menu part with simulated keys and checks which scene the player ends up in.
 * Box 0 of the part lists the area types and box 1 the teleports of the chosen type. The tests
 * open the part, wait with Settle or SettleScene, and compare the entries, the active scene and
 * the screen status. Ferry and Harbour belong to the Wilds; the Tower in the Graves needs the
 * variable "key".
 */
#include "framework/menu/parts/teleport_menu_part.h"

#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/menu/parts/journal_parts_test.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using Menu::Parts::TeleportMenuPart;

class TeleportMenuPartTest : public JournalPartsTest {
protected:
    void SetUp() override {
        Engine::Scenes::Define("Town");
        StartJournal();
        Engine::Scenes::LoadNow("Town");
        Settle();
    }

    /// Steps until the scene changes, or a while.
    void SettleScene() {
        // Gives up after 200 steps without failing, so a test that expects no teleport can call it
        // too and still find the player in Town. It notices a departure from Town and nothing
        // else.
        for (int frame = 0; frame < 200 && Engine::Scenes::Active().name == "Town"; ++frame) {
            Step();
        }
        Settle();
    }

    static std::string SceneName() { return Engine::Scenes::Active().name; }
};

TEST_F(TeleportMenuPartTest, KeysChooseTheFerryAndTheScreenClosesBehindThePlayer) {
    auto part = Make<TeleportMenuPart>();
    part->closeAfter = true;
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Wilds"}) << "the tower needs the key";
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Ferry", "Harbour"}));
    // The first Return moves from the types to the teleports of the Wilds, the second chooses
    // Ferry, the first entry.
    Keys("0 press Return\n+0.3s press Return");
    SettleScene();
    EXPECT_EQ(SceneName(), "Ferry");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
}

TEST_F(TeleportMenuPartTest, AnUnavailableTeleportIsListedInactiveAndChoosingItDoesNothing) {
    auto part = Make<TeleportMenuPart>();
    // The Graves are listed now because the Tower counts although it can't be used yet. They come
    // first, so one Return reaches its list.
    part->showUnavailableTeleports = true;
    OpenByKey(part);
    ASSERT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Graves", "Wilds"}));
    Keys("0 press Return");
    ASSERT_EQ(Shown(part->BoxOf(1)), List<std::string>{"(Tower)"});
    Keys("0 press Return");
    SettleScene();
    EXPECT_EQ(SceneName(), "Town");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);

    Qarn::Game()->Variables()->Set("key", true);
    // The refresh rebuilds the open list while the focus stays in box 1, so a single Return then
    // chooses the Tower.
    part->MarkRefresh();
    Settle();
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Tower"});
    Keys("0 press Return");
    SettleScene();
    EXPECT_EQ(SceneName(), "Tower");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Opened) << "the screen stays without closeAfter";
}

TEST_F(TeleportMenuPartTest, ADeclinedQuestionChangesNothingAndAnAcceptedOneTeleports) {
    auto part = Make<TeleportMenuPart>();
    part->typeDisplay = MenuTypeDisplay::None;
    part->useConfirmation = true;
    part->confirmation = Make<ContentQuestionChoice>();
    part->closeAfter = part->closeAfterNoReturn = true;
    OpenByKey(part);
    ASSERT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Ferry", "Harbour"}));
    Keys("0 press Return");
    ASSERT_TRUE(part->confirmation->IsOpen());
    // Declining gives the focus back to the teleports with Ferry still selected. Of the two
    // Returns below, the first asks again and the second accepts.
    Keys("0 press RightControl");
    EXPECT_FALSE(part->confirmation->IsOpen());
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(SceneName(), "Town");
    Keys("0 press Return");
    Keys("0 press Return");
    SettleScene();
    EXPECT_EQ(SceneName(), "Ferry");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
}

// A list rebuilt while the question is open moves the harbour down; the answer still goes to the harbour.
TEST_F(TeleportMenuPartTest, TheAnswerGoesToTheTeleportAskedAboutThoughTheListChanged) {
    auto bay = Make<Teleport>();
    bay->SetLanguageName("Bay");
    bay->target[0]->sceneName = "Bay";
    bay->useFadeOut = bay->useFadeIn = false;
    // Hides the bay until the variable is set, so that it can enter the list while the question is
    // open.
    bay->variables->gameVariable = {WhileSet("bay")};
    Qarn::Teleports()->data.Add(bay);
    Qarn::Teleports()->SetRealIDs();
    Engine::Scenes::Define("Bay");
    auto part = Make<TeleportMenuPart>();
    part->typeDisplay = MenuTypeDisplay::None;
    part->useConfirmation = true;
    part->confirmation = Make<ContentQuestionChoice>();
    OpenByKey(part);
    // Down selects the harbour at index 1. Once the bay is listed, index 1 is Ferry and the
    // harbour is at 2, so an answer kept as an index would go to Ferry.
    Keys("0 press Down\n+0.3s press Return");
    ASSERT_TRUE(part->confirmation->IsOpen());
    Qarn::Game()->Variables()->Set("bay", true);
    part->MarkRefresh();
    Settle();
    ASSERT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Bay", "Ferry", "Harbour"}));
    Keys("0 press Return");
    SettleScene();
    EXPECT_EQ(SceneName(), "Harbour");
}

TEST_F(TeleportMenuPartTest, TheTeleportBoxGoesThePlainWayBackToTheTypes) {
    for (auto display : {MenuBoxDisplay::One, MenuBoxDisplay::Sequence}) {
        SCOPED_TRACE(static_cast<int>(display));
        auto part = Make<TeleportMenuPart>();
        part->display = display;
        OpenByKey(part);
        ASSERT_FALSE(part->BoxOf(1));
        Keys("0 press Return");
        auto teleports = part->BoxOf(1);
        ASSERT_TRUE(teleports && teleports->Focused());
        part->Canceled(teleports);
        // Checked before Settle, after which the part no longer has the box.
        EXPECT_EQ(teleports->closingBehaviour, GUIBoxClosingBehaviour::Default);
        Settle();
        EXPECT_FALSE(part->BoxOf(1));
        ASSERT_TRUE(part->BoxOf(0));
        EXPECT_TRUE(part->BoxOf(0)->Focused());
        // The next display mode opens on the same screen, so it has to be closed first.
        Screen()->Close();
        Settle();
    }
}

TEST_F(TeleportMenuPartTest, ATypeChosenBesideAnEmptyTeleportListKeepsItsDescription) {
    auto graves = Qarn::AreaTypes()->Get(kGraves);
    graves->languageInfo[0]->description = "Old stones";
    auto part = Make<TeleportMenuPart>();
    // Lists the Graves though the Tower is unavailable, and lets them be chosen, which moves the
    // focus into a box without entries.
    part->showEmptyTypes = part->activeEmptyTypes = true;
    auto description = Make<Menu::Parts::DescriptionMenuPart>();
    Screen()->part = {part, description};
    Keys("0 press M");
    ASSERT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Graves", "Wilds"}));
    EXPECT_FALSE(description->IsClosed());
    Keys("0 press Return");
    ASSERT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>()) << "the tower needs the key";
    EXPECT_FALSE(description->IsClosed()) << "the graves are still described";
}

TEST_F(TeleportMenuPartTest, OneBoxAtATimeHandsOverHoweverTheTeleportBoxWasClosed) {
    auto part = Make<TeleportMenuPart>();
    part->display = MenuBoxDisplay::One;
    OpenByKey(part);
    Keys("0 press Return");
    ASSERT_FALSE(part->BoxOf(0));
    ASSERT_TRUE(part->BoxOf(1));
    // Closes the box directly and not through the part's Canceled, so the part has to notice the
    // closing itself to bring the types back.
    part->BoxOf(1)->InitOut(GUIBoxClosingBehaviour::None);
    Settle();
    EXPECT_FALSE(part->BoxOf(1));
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Wilds"});
}

}  // namespace
}  // namespace QarnFramework
