/*
 * Drives the research menu part on a hero with two topic trees and compares the entries, messages
 * and focus that its boxes show. SetUp builds the trees before the project starts and the hero
 * after it, and Open then puts the part on a screen, either alone or by showing the whole screen.
 * Actions reach the part as played keys or as direct calls such as ChoiceSelected and Canceled.
 * Most checks follow a Settle, which runs frames and passes on refreshes, because boxes open and
 * close over time. Two tests walk a table of cases with a new part for each case.
 */
#include "framework/menu/parts/research_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/journal/research/research_question.h"
#include "framework/journal/research/research_test.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {
namespace {

using Menu::Parts::ResearchMenuPart;

/// The research menu of a hero who studies optics (lenses, then a telescope) and physics (levers).
class ResearchMenuPartTest : public ResearchTest {
protected:
    Ref<MenuScreen> screen = Make<MenuScreen>();
    Ref<ResearchMenuPart> part = Make<ResearchMenuPart>();
    Ref<Combatant> hero;

    void SetUp() override {
        auto lenses = Topic("Lenses", /*seconds=*/4, /*cost=*/10);
        // Needed wherever the tests offer Stop or cancel the running research of this item.
        lenses->cancelable = true;
        auto telescope = Topic("Telescope");
        // The two numbers name tree 0 and its item 0, which are the lenses in the tree added just
        // below.
        Needs(telescope, 0, 0);
        AddTree("Lens making", kOptics, {lenses, telescope});
        AddTree("Mechanics", kPhysics, {Topic("Levers", 2)});
        StartResearchProject();
        // The numbers are the trees in the order they were added: 0 is Lens making, 1 is
        // Mechanics.
        hero = Researcher({0, 1});
        part->startResearchButton = Make<ContentButton>("Start");
        part->cancelResearchButton = Make<ContentButton>("Stop");
        part->detailsBackButton->type = AddButtonType::Last;
        // With the lenses untouched this reads "Lenses: 0.0 of 4.0 for Experience 10": the name,
        // the progress and the duration with one decimal each, then the cost.
        part->detailsText = {"%n: %p1 of %pm1 for %"};
    }

    /// Shows the part on its own, or with `asScreen` the whole screen, as its key would.
    void Open(bool asScreen = false) {
        screen->SetCombatant(hero);
        screen->part = {part};
        part->SetScreen(screen);
        if (asScreen) {
            screen->Show();
            screen->SetCombatant(hero);
        } else {
            part->Show(screen);
        }
        Settle();
    }

    /// Lets boxes open and close, and the research tell the part what changed.
    void Settle() {
        // The loop asks the part itself whether it wants a refresh, so refreshes also happen when
        // Open showed the part without showing its screen. Thirty frames give boxes the time to
        // finish opening or closing.
        for (int frame = 0; frame < 30; ++frame) {
            hero->Research()->FireChanged();
            Step();
            if (part->ShouldRefresh()) {
                part->Refresh();
            }
        }
        // Warnings gathered so far are dropped here, so a test that wants to check one has to take
        // it before it settles.
        TestLog::TakeWarnings();
    }

    /// The texts of a box's choices, inactive ones in brackets.
    static List<std::string> Shown(Ref<GUIBox> box) {
        // A missing box, a box without dialogue content and one without choices each give an empty
        // list, so an empty result alone does not prove that the box is absent.
        List<std::string> texts;
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (content && content->Choice()) {
            for (auto choice : *content->Choice()) {
                auto shown = choice->Content();
                const std::string text = shown ? shown->text : std::string();
                texts.Add(choice->Active() ? text : "(" + text + ")");
            }
        }
        return texts;
    }

    static std::string Message(Ref<GUIBox> box) {
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Message() : std::string();
    }

    // Looked up through the current hero on each call, so it stays right after a test replaces the
    // hero.
    Ref<ResearchItem> Lenses() { return ItemOf(hero, 0, 0); }

    /// The type, tree, item and details box, each as "-" when missing, "o" when open and "F" when focused.
    std::string Boxes() const {
        // For example, "oF--" means that the type box is open, the tree box is open and has the
        // focus, and the other two do not exist.
        std::string shown;
        for (auto each : {part->TypeBox(), part->TreeBox(), part->ItemBox(), part->DetailsBox()}) {
            shown += each ? (each->Focused() ? "F" : "o") : "-";
        }
        return shown;
    }

    // Gives null when none of the four has the focus; the walk back relies on one having it after
    // each step.
    Ref<GUIBox> FocusedBox() const {
        for (auto each : {part->TypeBox(), part->TreeBox(), part->ItemBox(), part->DetailsBox()}) {
            if (each && each->Focused()) {
                return each;
            }
        }
        return {};
    }
};

TEST_F(ResearchMenuPartTest, KeysLeadDownTheTypesToAnItemAndStartItsResearch) {
    part->detailsBoxMode = MenuDetailsBoxMode::Use;
    Open();
    EXPECT_EQ(Shown(part->TypeBox()), List<std::string>{"Science"});
    // Each press goes down one level of types, from Science to the level whose parent is Physics.
    // Physics is an entry there as well, because Mechanics belongs to it directly, while the tree
    // box follows the first entry, Optics.
    PlayInput("0 press Return\n+0.3s press Return");
    Settle();
    EXPECT_EQ(part->CurrentParentType(), kPhysics);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Optics", "Physics"}));
    EXPECT_EQ(Shown(part->TreeBox()), List<std::string>{"Lens making"});
    // The telescope waits for the lenses, so the default filters leave it out.
    EXPECT_EQ(Shown(part->ItemBox()), List<std::string>{"Lenses"});
    EXPECT_EQ(Message(part->DetailsBox()), "Lenses: 0.0 of 4.0 for Experience 10");
    EXPECT_EQ(Shown(part->DetailsBox()), (List<std::string>{"Start", "Back"}));

    // Four presses accept the type, the tree, the item and then Start in the details.
    PlayInput("0 press Return\n+0.3s press Return\n+0.3s press Return\n+0.3s press Return");
    Settle();
    ASSERT_EQ(Lenses()->State(), ResearchItemState::InResearch);
    // Paying the cost of 10 leaves 5, so the hero began with 15.
    EXPECT_EQ(Experience(hero), 5);
    EXPECT_EQ(Shown(part->DetailsBox()), (List<std::string>{"Stop", "Back"}));

    // The progress shows in the details as it is made.
    hero->Research()->Tick(1);
    // Read straight after the tick without a Settle, so the open details have to follow the
    // progress without a refresh from the test's loop.
    EXPECT_EQ(Message(part->DetailsBox()), "Lenses: 1.0 of 4.0 for Experience 10");

    // Three presses go back from the details over items and trees to the types; the fourth leaves
    // the Physics level for its parent.
    PlayInput("0 press RightControl\n+0.3s press RightControl\n+0.3s press RightControl\n+0.3s press RightControl");
    Settle();
    EXPECT_EQ(part->CurrentParentType(), kScience);
}

TEST_F(ResearchMenuPartTest, TheDetailsModeDecidesWhatTheEntriesDo) {
    struct Case {
        MenuDetailsBoxMode mode;
        bool showAll, cancelFirst;
        List<std::string> items, details;
        ResearchItemState afterAccept;
    };
    // Without a details box, or with one that only displays, accepting an item starts its research
    // at once. Info and Use leave it unresearched, since the accept leads to the details first. In
    // the last case showing every button adds Stop, inactive because nothing is in research, and
    // the cancel-first flag puts it ahead of Start.
    for (auto [mode, showAll, cancelFirst, items, details, afterAccept] : {
             Case{MenuDetailsBoxMode::None, false, false, {"Lenses"}, {}, ResearchItemState::InResearch},
             Case{MenuDetailsBoxMode::HUD, false, false, {"Lenses"}, {}, ResearchItemState::InResearch},
             Case{MenuDetailsBoxMode::Info, false, false, {"Lenses"}, {"Back"}, ResearchItemState::Unresearched},
             Case{MenuDetailsBoxMode::Use,
                  true,
                  true,
                  {"Lenses"},
                  {"(Stop)", "Start", "Back"},
                  ResearchItemState::Unresearched},
         }) {
        // A new hero for each case, because the first two cases start the research of the lenses.
        hero = Researcher({0, 1});
        part = Make<ResearchMenuPart>();
        part->typeDisplay = MenuTypeDisplay::None;
        part->detailsBoxMode = mode;
        part->detailsShowAllButtons = showAll;
        part->detailsCancelFirst = cancelFirst;
        part->startResearchButton = Make<ContentButton>("Start");
        part->cancelResearchButton = Make<ContentButton>("Stop");
        part->detailsBackButton->type = AddButtonType::Last;
        Open();
        const int mode_ = static_cast<int>(mode);
        EXPECT_EQ(Shown(part->ItemBox()), items) << mode_;
        EXPECT_EQ(Shown(part->DetailsBox()), details) << mode_;
        // Tells None from HUD, which both expect an empty list of details entries.
        EXPECT_EQ(!part->DetailsBox().IsNull(), mode != MenuDetailsBoxMode::None) << mode_;
        if (part->DetailsBox()) {
            EXPECT_EQ(part->DetailsBox()->controlable, mode != MenuDetailsBoxMode::HUD) << mode_;
        }
        part->ChoiceSelected(0, part->ItemBox());
        EXPECT_EQ(Lenses()->State(), afterAccept) << mode_;
        // The part has to be closed before the next case replaces it, or its boxes would still be
        // there.
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(ResearchMenuPartTest, AnItemInResearchIsCancelledByItsEntryAfterTheQuestion) {
    part->typeDisplay = MenuTypeDisplay::None;
    part->showCancelQuestion = true;
    part->cancelQuestion = Make<ResearchItemQuestionChoice>();
    part->cancelQuestion->message = {"Stop %n?"};
    part->closeAfterStop = true;
    // Started before the part opens, so the item's entry is already one that stops the research.
    Lenses()->StartResearch();
    // Opened as a whole screen because the test also checks that the screen itself closes.
    Open(/*asScreen=*/true);
    EXPECT_EQ(Shown(part->ItemBox()), List<std::string>{"Lenses"});
    part->ChoiceSelected(0, part->ItemBox());
    Settle();
    EXPECT_EQ(Lenses()->State(), ResearchItemState::InResearch) << "the question is open";
    PlayInput("0 press Return\n+3 move 0 0");
    Settle();
    EXPECT_EQ(Lenses()->State(), ResearchItemState::Unresearched);
    EXPECT_EQ(screen->Status(), MenuStatus::Closed) << "the screen closes after the research stopped";
    EXPECT_TRUE(part->IsClosed());
}

// A tab left beyond the types after some of them went away starts again at the first one.
TEST_F(ResearchMenuPartTest, TheNextTypeKeyWrapsToTheFirstTabFromBeyondTheTypes) {
    // Appended last, which is why the key's index below is the count minus one.
    Qarn::InputKeys()->data.Add(Make<InputKey>("Next type", KeyCode::E, KeyCode::None, InputHandling::Down));
    auto astronomy = Make<ResearchTreeSetting>("Astronomy");
    astronomy->researchTypeID = kScience;
    astronomy->item = {Topic("Stars")};
    // The ID must match the tree's place in the registry, after trees 0 and 1, because AddTree
    // below asks for tree 2.
    astronomy->SetRealID(2);
    Qarn::ResearchTrees()->data.Add(astronomy);
    hero->Research()->AddTree(2, /*multiAdd=*/false, /*showNotification=*/false, /*showConsole=*/false);
    part->typeDisplay = MenuTypeDisplay::Tabs;
    // Sorting by ID fixes the tab order to Science, Physics, Optics, so tab 2 is Optics.
    part->typeSorter->sorting = TypeSorter::Type::ID;
    part->useTypeKeys = true;
    part->nextTypeKey = Qarn::InputKeys()->data.Count() - 1;
    part->prevTypeKey = part->nextTypeKey;
    Open();
    EXPECT_EQ(part->ResearchTypes(), (List<int>{kScience, kPhysics, kOptics}));
    part->TabChanged(2, part->TreeBox());
    EXPECT_EQ(Shown(part->TreeBox()), List<std::string>{"Lens making"});
    // Lens making is the only tree of Optics, so two types remain while the part still stands on
    // tab 2. No Settle follows, so the key press meets that outdated tab. Stepping to 3 and taking
    // the remainder by 2 would land on tab 1, Physics; the test expects tab 0.
    hero->Research()->RemoveTree(0, /*removeAll=*/true, /*showNotification=*/false, /*showConsole=*/false);
    PlayInput("0 press E\n+3 move 0 0");
    EXPECT_EQ(part->ResearchTypes(), (List<int>{kScience, kPhysics}));
    EXPECT_EQ(Shown(part->TreeBox()), List<std::string>{"Astronomy"});
    TestLog::TakeWarnings();
}

// Each step tells the research that something may have changed, so the part refreshes after it; a refresh shows the
// open boxes again without closing the ones that a sequence opened beside them. Going back to a box that the items or
// the details closed opens it again, and going back from items that took the trees' box closes their details.
TEST_F(ResearchMenuPartTest, WalkingDownToTheDetailsAndBackKeepsTheBoxesThatEachHandOverOpened) {
    struct Case {
        // In the cases below, Multi shows a box beside the level before it ahead of any accept,
        // and Sequence opens it on the accept. With Same or One the level before gives up its box.
        MenuBoxDisplay tree, items, details;
        bool itemCloseTypeBox, detailsCloseTreeBox;
        // The states after each of three accepts, then after each of three cancels.
        List<std::string> down, up;
    };
    // Type, tree, item and details box: "-" none, "o" open, "F" open and focused.
    for (const auto& [tree, items, details, itemCloseTypeBox, detailsCloseTreeBox, down, up] : {
             // Here the trees take the place of the types ("-F--"). Accepting a tree opens the
             // items with the details already beside them ("-oFo"), and accepting an item only
             // moves the focus ("-ooF"). Going back returns the focus, then closes items and
             // details together, then brings the types back.
             Case{MenuBoxDisplay::Same,
                  MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Multi,
                  false,
                  false,
                  {"-F--", "-oFo", "-ooF"},
                  {"-oFo", "-F--", "F---"}},
             Case{MenuBoxDisplay::Multi,
                  MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::One,
                  false,
                  false,
                  {"oF--", "ooF-", "oo-F"},
                  {"ooF-", "oF--", "Fo--"}},
             Case{MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Sequence,
                  false,
                  false,
                  {"oF--", "ooF-", "oooF"},
                  {"ooF-", "oF--", "F---"}},
             Case{MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Same,
                  true,
                  false,
                  {"oF--", "-oF-", "-o-F"},
                  {"-oF-", "-F--", "F---"}},
             Case{MenuBoxDisplay::Multi,
                  MenuBoxDisplay::Sequence,
                  MenuBoxDisplay::Sequence,
                  false,
                  true,
                  {"oF--", "ooF-", "o-oF"},
                  {"o-F-", "oF--", "Fo--"}},
             Case{MenuBoxDisplay::Multi,
                  MenuBoxDisplay::Same,
                  MenuBoxDisplay::Multi,
                  false,
                  false,
                  {"oF--", "o-Fo", "o-oF"},
                  {"o-Fo", "oF--", "Fo--"}},
         }) {
        part = Make<ResearchMenuPart>();
        // Puts the types into one list, so a single accept leads from the types to the trees
        // instead of to a level of sub types.
        part->mergeSubTypes = true;
        part->displayTree = tree;
        part->displayItems = items;
        part->displayDetails = details;
        part->itemCloseTypeBox = itemCloseTypeBox;
        part->detailsCloseTreeBox = detailsCloseTreeBox;
        part->detailsBoxMode = MenuDetailsBoxMode::Use;
        Open();
        // The three display numbers together differ from case to case, so they identify the one
        // that failed.
        const std::string name =
            ToString(static_cast<int>(tree)) + ToString(static_cast<int>(items)) + ToString(static_cast<int>(details));
        List<std::string> walked, back;
        // Members are listed instead of boxes because a box may not exist until the step before it
        // has run; each is fetched just before its accept.
        for (auto level : {&ResearchMenuPart::TypeBox, &ResearchMenuPart::TreeBox, &ResearchMenuPart::ItemBox}) {
            part->ChoiceSelected(0, ((*part).*level)());
            Settle();
            walked.Add(Boxes());
        }
        for (int step = 0; step < 3; ++step) {
            part->Canceled(FocusedBox());
            Settle();
            back.Add(Boxes());
        }
        EXPECT_EQ(walked, down) << name;
        EXPECT_EQ(back, up) << name;
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

}  // namespace
}  // namespace QarnFramework
