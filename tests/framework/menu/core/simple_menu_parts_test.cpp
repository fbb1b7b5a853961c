/*
 * Tests the menu parts for descriptions, information pages and options, first by themselves and
 * then on a screen of the project. The tests of single parts pass them a screen that is never
 * shown, so they call Show() and Close() on the part and report choices and inputs to it directly.
 * The options tests bind one text input to the variable "hero" and watch when it is written or put
 * back. PartOnScreenTest instead places the part in the settings before the start and opens the
 * screen, which shows that a cancel in one part closes everything. Time is stepped after showing
 * or closing, because boxes need it to open and close.
 */
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/core/information_display.h"
#include "framework/menu/core/information_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/core/options_menu_part.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class SimpleMenuPartsTest : public FrameworkTest {
protected:
    // Start() runs in the constructor and not in SetUp(), so that derived fixtures can use the
    // running game in their member initialisers.
    SimpleMenuPartsTest() { Start(); }

    Ref<MenuScreen> screen = Make<MenuScreen>();
};

TEST_F(SimpleMenuPartsTest, DescriptionCodesFallBackToTheChoiceOnlyWithoutAContent) {
    auto part = Make<Menu::Parts::DescriptionMenuPart>();
    auto potion = Make<DummyContentSimple>("Potion", "Pot", "Heals", "#icon", nullptr);
    // The first five codes belong to the content, the last two to the choice's name and
    // description. Without a content, the fallback gives "Use" for both name codes and "Use it"
    // for the description, while icon and type name stay empty; without the fallback all five are
    // empty.
    const std::string pattern = "%cn/%csn/%cd/%ci/%ctn/%n/%d";
    struct Case {
        bool withContent, fallback;
        const char* shown;
    };
    for (auto [withContent, fallback, shown] : {
             Case{true, true, "Potion/Pot/Heals/#icon//Use/Use it"},
             Case{true, false, "Potion/Pot/Heals/#icon//Use/Use it"},
             Case{false, true, "Use/Use/Use it///Use/Use it"},
             Case{false, false, "/////Use/Use it"},
         }) {
        part->contentFallback = fallback;
        EXPECT_EQ(part->GetText(pattern, "Use", "Use it", withContent ? Ref<IContentSimple>(potion) : nullptr), shown)
            << withContent << fallback;
    }
    // With a content its own codes come last, so a choice text that holds one shows the content there.
    part->contentFallback = true;
    EXPECT_EQ(part->GetText("%n", "[%cn]", "", potion), "[Potion]");
    // Without a content, %n first becomes "[%cn]", and the %cn in it is then replaced by the
    // choice's name, which is "[%cn]" again. The result is not expanded once more, so the
    // replacement ends there.
    EXPECT_EQ(part->GetText("%n", "[%cn]", "", nullptr), "[[%cn]]");
}

TEST_F(SimpleMenuPartsTest, ADescriptionBoxHidesWithoutTextUnlessItIsAlwaysThere) {
    auto part = Make<Menu::Parts::DescriptionMenuPart>();
    for (bool always : {false, true}) {
        part->always = always;
        part->Show(screen);
        StepSeconds(1);
        // No choice has been described yet, so only a box that is always there is open.
        EXPECT_EQ(part->IsClosed(), !always) << always;
        part->Show("Heals", "Potion", nullptr);
        StepSeconds(1);
        EXPECT_TRUE(part->IsOpened()) << always;
        EXPECT_FALSE(Qarn::GUI()->Focus()) << "it never takes the focus";
        // The choice has a name but no description, and the name alone does not keep the box open.
        part->Show("", "Back", nullptr);
        StepSeconds(1);
        EXPECT_EQ(part->IsClosed(), !always) << always;
        // Closes the part even when it is always there, so the next round begins with a closed
        // one.
        part->Close(/*closeImmediately=*/true);
        Step(2);
        EXPECT_TRUE(part->IsClosed());
    }
}

TEST_F(SimpleMenuPartsTest, InformationPagesWrapAroundAndASinglePageTakesNoFocus) {
    auto part = Make<Menu::Parts::InformationMenuPart>();
    part->Show(screen);
    StepSeconds(1);
    EXPECT_FALSE(Qarn::GUI()->Focus());
    part->Close(true);

    // With several pages there is something to turn, so the part now takes the focus.
    part->infoDisplay->page = {Make<InformationPage>(), Make<InformationPage>(), Make<InformationPage>()};
    part->Show(screen);
    StepSeconds(1);
    EXPECT_TRUE(part->IsFocused());
    struct Case {
        int change, page;
    };
    // Each change starts from the page the last one reached: from page 0, -1 wraps to 2, then +1
    // gives 0, 1, 2 and wraps to 0 again.
    for (auto [change, page] : {Case{-1, 2}, Case{1, 0}, Case{1, 1}, Case{1, 2}, Case{1, 0}}) {
        part->ChangePage(change);
        EXPECT_EQ(part->Page(), page) << change;
    }
    part->Refresh();
    EXPECT_EQ(part->Page(), 0) << "a refresh keeps the page";
}

class OptionsMenuPartTest : public SimpleMenuPartsTest {
protected:
    OptionsMenuPartTest() {
        auto hero = Make<GameOption>();
        hero->variableKey->value = "hero";
        part->gameOptions = {hero};
        variables->Set("hero", std::string("Ann"));
    }

    // The options are the only part shown, so the box that has the focus is theirs.
    Ref<GUIBox> Open() {
        part->Show(screen);
        StepSeconds(1);
        return Qarn::GUI()->Focus();
    }

    // Setting the value alone tells nobody, so the change is also reported to the part, as input
    // 0, the way a box would do it.
    void Enter(Ref<GUIBox> box, const std::string& text) {
        auto content = As<ValueInputContent>(box->Content());
        As<StringValueInput>(content->Input()[0])->value = text;
        part->ValueInputChanged(0, box);
    }

    /// What the screen does when it closes.
    void CloseScreen() {
        // The screen in these tests is never shown and so cannot close its parts after an accept
        // or a cancel.
        part->Close(/*closeImmediately=*/false);
        StepSeconds(1);
    }

    Ref<Menu::Parts::OptionsMenuPart> part = Make<Menu::Parts::OptionsMenuPart>();
    // Initialised after the base constructor has started the game, so the variable handler already
    // exists at this point.
    Ref<VariableHandler> variables = Qarn::Game()->Variables();
};

TEST_F(OptionsMenuPartTest, ValuesAreWrittenLiveAndKeptOnAcceptOrPutBackOnCancel) {
    struct Case {
        bool cancel;
        const char* kept;
    };
    for (auto [cancel, kept] : {Case{true, "Ann"}, Case{false, "Bea"}}) {
        variables->Set("hero", std::string("Ann"));
        auto box = Open();
        ASSERT_TRUE(box);
        EXPECT_TRUE(part->ShowOKButton(box));
        Enter(box, "Bea");
        EXPECT_EQ(variables->GetString("hero"), "Bea") << "written at once";
        // The variable holds "Bea" in both cases by now. A cancel has to write "Ann" back, while
        // an accept only has to leave the value alone.
        cancel ? part->Canceled(box) : part->ChoiceSelected(0, box);
        CloseScreen();
        // Read after the part has closed, so a close that wrote the inputs once more would show up
        // in the cancel case.
        EXPECT_EQ(variables->GetString("hero"), kept) << cancel;
    }
}

TEST_F(OptionsMenuPartTest, ACancelAfterARefreshPutsBackTheValuesOfTheRefresh) {
    auto box = Open();
    Enter(box, "Bea");
    // The refresh takes the present values as the ones to return to: "Ann" became "Bea" before it,
    // so cancelling "Cid" leads to "Bea" and not to "Ann".
    part->Refresh();
    StepSeconds(1);
    // The box is fetched again, since the one from before the refresh may no longer be the one
    // shown.
    box = Qarn::GUI()->Focus();
    Enter(box, "Cid");
    part->Canceled(box);
    CloseScreen();
    EXPECT_EQ(variables->GetString("hero"), "Bea");
}

TEST_F(OptionsMenuPartTest, AnAcceptEntryReplacesTheBoxButtonsAndAcceptsAll) {
    auto accept = Make<GameOption>();
    accept->type = GameOptionType::Accept;
    part->gameOptions.Add(accept);
    auto box = Open();
    EXPECT_FALSE(part->ShowOKButton(box));
    EXPECT_FALSE(part->ShowCancelButton(box));
    auto content = As<ValueInputContent>(box->Content());
    // Set without reporting input 0, so nothing is written live. Only the accept entry, input 1,
    // is reported, and "Dan" must still arrive in the variable.
    As<StringValueInput>(content->Input()[0])->value = "Dan";
    part->ValueInputChanged(1, box);
    CloseScreen();
    EXPECT_EQ(variables->GetString("hero"), "Dan") << "every input is written when the screen closes";
}

// On a screen

/// A screen of the project whose only parts are the one under test and a description.
class PartOnScreenTest : public FrameworkTest {
protected:
    void OpenWith(Ref<BaseMenuPart> tested) {
        auto screens = Make<MenuScreensSettings>();
        auto entry = Make<MenuScreen>("Options");
        entry->part = {tested, Make<Menu::Parts::DescriptionMenuPart>()};
        screens->data = {entry};
        // The settings have to be in place before Start(), and the screen is then taken from the
        // registry rather than from the entry made here.
        SetData(SettingsKind::MenuScreensSettings, screens);
        Start();
        screen = Qarn::MenuScreens()->Get(0);
        screen->Show();
        ASSERT_TRUE(StepUntil([this] { return screen->Status() == MenuStatus::Opened; }, 5));
    }

    Ref<MenuScreen> screen;
};

TEST_F(PartOnScreenTest, CancellingInAPartClosesTheWholeScreen) {
    auto options = Make<Menu::Parts::OptionsMenuPart>();
    auto hero = Make<GameOption>();
    hero->variableKey->value = "hero";
    options->gameOptions = {hero};
    OpenWith(options);
    // The project's screen holds parts of its own, read from the data.
    options = As<Menu::Parts::OptionsMenuPart>(screen->part[0]);
    const auto variables = Qarn::Game()->Variables();
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box) << "the options take the focus as the screen's first part";
    As<StringValueInput>(As<ValueInputContent>(box->Content())->Input()[0])->value = "Eve";
    options->ValueInputChanged(0, box);
    EXPECT_EQ(variables->GetString("hero"), "Eve");
    // The test never calls Close() on the screen. The cancel has to travel from the part to the
    // screen, which then closes the description as well.
    options->Canceled(box);
    ASSERT_TRUE(StepUntil([this] { return screen->Status() == MenuStatus::Closed; }, 5));
    EXPECT_EQ(variables->GetString("hero"), "");
    EXPECT_TRUE(options->IsClosed());
    EXPECT_TRUE(As<Menu::Parts::DescriptionMenuPart>(screen->part[1])->IsClosed());
}

TEST_F(PartOnScreenTest, InformationPagesCloseTheScreenOnCancel) {
    auto information = Make<Menu::Parts::InformationMenuPart>();
    // Two pages are needed here, as a single page would take no focus and leave no box to cancel.
    information->infoDisplay->page = {Make<InformationPage>(), Make<InformationPage>()};
    OpenWith(information);
    information = As<Menu::Parts::InformationMenuPart>(screen->part[0]);
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box);
    information->Canceled(box);
    ASSERT_TRUE(StepUntil([this] { return screen->Status() == MenuStatus::Closed; }, 5));
    EXPECT_TRUE(information->IsClosed());
}

}  // namespace
}  // namespace QarnFramework
