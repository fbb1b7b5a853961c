/*
 * Tests the ability part of a menu screen: which types and abilities it lists, how its two boxes
 * follow each other, and how keys, action states and reuse times change the list. The tests call
 * the part's handlers directly or play key input, then read the boxes back as lists of names,
 * where brackets mark an inactive entry. Several changes take effect only over the following
 * steps, so the tests let the project settle before reading them. Tests with several cases mostly
 * make a new part for each one, which starts without the settings made in SetUp.
 */
#include "framework/menu/parts/ability_menu_part.h"

#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/input_key.h"
#include "framework/menu/parts/ability_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Menu::Parts::AbilityMenuPart;

class AbilityMenuPartTest : public AbilityPartsTest {
protected:
    Ref<AbilityMenuPart> part = Make<AbilityMenuPart>();

    void SetUp() override {
        // Sorting by ID gives the types a fixed order, which the expected lists and the indices
        // passed to the part rely on. A test that replaces the part and depends on that order has
        // to set this again.
        part->typeSorter->sorting = TypeSorter::Type::ID;
        StartAbilities();
    }

    List<std::string> Listed() { return Names(part->Abilities()); }

    // The second entry of the script comes later than the key press, so the playback runs on past
    // the press before the caller reads the result.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n+3 move 0 0"); }

    /// A new input key, down on the key `code`.
    int Key(const std::string& name, KeyCode code) {
        // The key is appended, so its index is the last one. That index is what the key fields of
        // the part take.
        Qarn::InputKeys()->data.Add(Make<InputKey>(name, code, KeyCode::None, InputHandling::Down));
        return Qarn::InputKeys()->data.Count() - 1;
    }
};

TEST_F(AbilityMenuPartTest, EachTypeDisplayListsItsOwnAbilities) {
    struct Case {
        MenuTypeDisplay display;
        List<int> types;
        List<std::string> typeBox, abilities;
    };
    // White is a sub type of Magic, so the type box leaves it out and lists two types, while the
    // other displays line up all three. Merged lists the abilities of all these types together;
    // the rest start with the first type and so list Fire alone.
    for (auto [display, types, typeBox, abilities] :
         {Case{MenuTypeDisplay::GUIBox, {kMagic, kSkills}, {"Magic", "Skills"}, {"Fire"}},
          Case{MenuTypeDisplay::Merged, {kMagic, kWhite, kSkills}, {}, {"Fire", "Heal", "Slash"}},
          Case{MenuTypeDisplay::Tabs, {kMagic, kWhite, kSkills}, {}, {"Fire"}},
          Case{MenuTypeDisplay::None, {kMagic, kWhite, kSkills}, {}, {"Fire"}}}) {
        part = Make<AbilityMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeDisplay = display;
        Open(part, ann);
        EXPECT_EQ(part->AbilityTypes(), types) << static_cast<int>(display);
        EXPECT_EQ(Shown(part->TypeBox()), typeBox) << static_cast<int>(display);
        EXPECT_EQ(Listed(), abilities) << "the hidden ability never shows; " << static_cast<int>(display);
        // The part is replaced in the next round, so its boxes have to be gone before another one
        // opens.
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(AbilityMenuPartTest, ATypeWithSubTypesIsEnteredAndLeftAtTheSameEntry) {
    // With the back entry first, every type moves up by one: index 0 is back, 1 is Magic and 2 is
    // Skills.
    part->typeBackButton->type = AddButtonType::First;
    OpenScreen(part, ann);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Back", "Magic", "Skills"}));
    // Accepting a type that has sub types goes down into it instead of to its abilities. The
    // parent is listed again as the first type there, so its own abilities stay within reach.
    part->ChoiceSelected(1, part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), kMagic);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Back", "Magic", "White"}));
    part->SelectionChanged(2, part->TypeBox());
    EXPECT_EQ(Listed(), List<std::string>{"Heal"});

    // Canceling inside the sub types goes up one level and leaves the screen open. A parent type
    // of -1 means the top level.
    part->Canceled(part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), -1);
    EXPECT_EQ(part->CurrentType(), 1) << "the index counts the back entry";
    part->ChoiceSelected(0, part->TypeBox());
    Settle();
    EXPECT_EQ(screen->Status(), MenuStatus::Closed) << "the back entry cancels, and at the top that closes the screen";
}

// With the default action Use, an ability aimed at enemies is inactive, and every ability is while the user acts;
// the part notices the end of the action by itself.
TEST_F(AbilityMenuPartTest, UseEntriesFollowTargetsAndTheUsersActionState) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    Open(part, ann);
    // Fire is inactive because of its target, not because of the state of the user, so it stays in
    // brackets through all the checks below.
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "Heal", "Slash"}));

    ann->Actions()->SetActionState(CombatantActionState::Casting);
    // There is no call of Refresh here on purpose: the part has to pick up the changed action
    // state while the project steps.
    Settle();
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "(Heal)", "(Slash)"}));
    ann->Actions()->SetActionState(CombatantActionState::Available);
    Settle();
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "Heal", "Slash"}));

    ann->Abilities()->Get(kSlash)->SetUseCount(0, 1);
    // Unlike the action state above, the spent use is followed by an explicit refresh before the
    // entries are read.
    part->Refresh();
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "Heal", "(Slash)"}))
        << "an ability that the user cannot use now is inactive too";
}

// Traced, an entry that shows inactive says why: the menu's own test, or the ability's; each cause once.
TEST_F(AbilityMenuPartTest, TheTraceSaysWhyAUseEntryShowsInactive) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    // Tracing starts before the part opens, because the line about Fire is written when the list
    // is first built.
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Open(part, ann);
    ann->Abilities()->Get(kSlash)->SetUseCount(0, 1);
    part->Refresh();
    // The second refresh finds the same two causes again and must not add lines for them.
    part->Refresh();
    PlayTrace::Set(false, false);
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "Heal", "(Slash)"}));

    // The beginning shared by both lines. A part without a screen is traced with an empty menu
    // name.
    const std::string of =
        "trace menu \"" + (part->Screen() ? part->Screen()->name : std::string()) + "\" for \"Ann\": ";
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{
                                        of + "\"Fire\" shows inactive, since it is aimed at enemies",
                                        of + "\"Slash\" shows inactive, since its uses are spent",
                                    }));
}

// Without shown types the keys step through the type list, the all-types entry included; a refresh keeps it.
TEST_F(AbilityMenuPartTest, TypeKeysCycleThroughTheTypesWhenNoneAreShown) {
    part->typeDisplay = MenuTypeDisplay::None;
    part->addAllTypeChoice = true;
    part->allTypeButton = Make<ContentButton>("All");
    part->useTypeKeys = true;
    part->nextTypeKey = Key("Next type", KeyCode::E);
    part->useTitle = true;
    part->title = {"Abilities: %n"};
    Open(part, ann);
    // The all-types entry has the type -2 and is a stop of its own, so the keys go through four
    // stops and not three.
    EXPECT_EQ(part->AbilityTypes(), (List<int>{-2, kMagic, kWhite, kSkills}));
    EXPECT_EQ(Listed(), (List<std::string>{"Fire", "Heal", "Slash"})) << "the all-types entry comes first";
    EXPECT_EQ(As<DialogueContent>(part->ContentBox()->Content())->Name(), "Abilities: All");

    List<std::string> shown;
    // Four presses go once around: Magic, White, Skills and back to all types. The last "Fire" is
    // therefore the first name of the full list, not the Magic type again.
    for (int press = 0; press < 4; ++press) {
        Press("E");
        shown.Add(Listed().IsEmpty() ? std::string() : Listed()[0]);
    }
    EXPECT_EQ(shown, (List<std::string>{"Fire", "Heal", "Slash", "Fire"}));
    part->Refresh();
    EXPECT_EQ(Listed(), (List<std::string>{"Fire", "Heal", "Slash"}))
        << "a refresh on the all-types entry falls back to the first entry, which is that entry";
}

TEST_F(AbilityMenuPartTest, TheLevelKeysChangeTheUseLevelWithinTheLearnedLevel) {
    // The ability that gets three levels here is Slash, the one learned at level 3 below.
    auto fire = Qarn::Abilities()->Get(kSlash);
    fire->allowLvlChange = true;
    fire->level = {Make<AbilityLevel>(), Make<AbilityLevel>(), Make<AbilityLevel>()};
    ann->Abilities()->Learn(kSlash, 3, /*showNotification=*/false, /*showConsole=*/false);
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->allowLvlChange = true;
    part->increaseKey = Key("Up", KeyCode::W);
    part->decreaseKey = Key("Down", KeyCode::S);
    part->startFocused = true;
    Open(part, ann);
    // The level keys act on the selected entry, so the cursor is moved to Slash at index 2 first.
    part->SelectionChanged(2, part->ContentBox());
    auto slash = part->Abilities()[2];
    ASSERT_EQ(slash->GetName(), "Slash");
    List<int> levels;
    // The use level starts at the learned level 3. S lowers it to 2 and 1, the third S has no
    // effect, and W raises it to 2.
    for (const char* key : {"S", "S", "S", "W"}) {
        Press(key);
        levels.Add(slash->UseLevel());
    }
    EXPECT_EQ(levels, (List<int>{2, 1, 1, 2})) << "without looping the level stops at 1";

    part->loopLevels = true;
    // Going on from 2, the first press reaches 1 and the second wraps to 3.
    Press("S");
    Press("S");
    EXPECT_EQ(slash->UseLevel(), 3) << "looping wraps below 1 to the learned level";
}

TEST_F(AbilityMenuPartTest, OlderKeysChooseTheTypeDisplayAndTheDefaultAction) {
    struct Case {
        bool showTypeBox, mergeTypes, typeTabs;
        MenuTypeDisplay display;
    };
    // The older flags are read in a fixed order of precedence: showTypeBox wins over mergeTypes,
    // which wins over typeTabs. With false, true, true the result is Merged, and None is left when
    // no flag is set.
    for (auto [showTypeBox, mergeTypes, typeTabs, display] :
         {Case{true, true, true, MenuTypeDisplay::GUIBox}, Case{false, true, true, MenuTypeDisplay::Merged},
          Case{false, false, true, MenuTypeDisplay::Tabs}, Case{false, false, false, MenuTypeDisplay::None}}) {
        auto data = Make<DataObject>();
        data->Set("showTypeBox", showTypeBox);
        data->Set("mergeTypes", mergeTypes);
        data->Set("typeTabs", typeTabs);
        data->Set("enableDoubleClick", true);
        // The older data stores the default action as a plain number, and reading it has to give
        // an action setting of that type.
        data->Set("defaultAction", static_cast<int>(MenuActionType::LevelUp));
        auto read = Make<AbilityMenuPart>();
        read->SetData(data);
        EXPECT_EQ(read->typeDisplay, display) << showTypeBox << mergeTypes << typeTabs;
        EXPECT_TRUE(read->enableClick);
        EXPECT_EQ(read->defaultAction->type, MenuActionType::LevelUp);
    }
}

TEST_F(AbilityMenuPartTest, UsingAnAbilityOnTheScreensUserClosesOnlyWithCloseAfter) {
    for (bool closeAfter : {false, true}) {
        part = Make<AbilityMenuPart>();
        part->typeDisplay = MenuTypeDisplay::Merged;
        part->useScreenCom = true;
        part->closeAfter = closeAfter;
        OpenScreen(part, ann);
        part->ChoiceSelected(1, part->ContentBox());
        // This is read before the project settles, since the pending refresh is carried out during
        // the steps that follow.
        EXPECT_EQ(part->ShouldRefresh(), !closeAfter) << "without closing, the used list is rebuilt";
        Settle();
        EXPECT_EQ(screen->Status(), closeAfter ? MenuStatus::Closed : MenuStatus::Opened);
        // With closeAfter the screen is closed already; without it, this closes the screen so that
        // the next round can open its own part.
        screen->Close();
        Settle();
    }
}

// How the type box and the ability box follow each other under each box display.
TEST_F(AbilityMenuPartTest, TheBoxDisplayDecidesHowTheAbilityBoxFollowsTheTypes) {
    struct Case {
        MenuBoxDisplay display;
        bool typesAfterAccept, abilitiesBeforeAccept, typesAfterCancel, abilitiesAfterCancel;
    };
    // Same and One show one box at a time, so the types give way to the abilities and come back on
    // cancel. Multi keeps both boxes throughout. Sequence leaves the types open and adds the
    // ability box on accept, then takes it away on cancel.
    for (auto [display, typesAfterAccept, abilitiesBeforeAccept, typesAfterCancel, abilitiesAfterCancel] :
         {Case{MenuBoxDisplay::Same, false, false, true, false}, Case{MenuBoxDisplay::One, false, false, true, false},
          Case{MenuBoxDisplay::Multi, true, true, true, true},
          Case{MenuBoxDisplay::Sequence, true, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(display));
        part = Make<AbilityMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->display = display;
        OpenScreen(part, ann);
        ASSERT_TRUE(part->TypeBox());
        EXPECT_EQ(!part->ContentBox().IsNull(), abilitiesBeforeAccept);
        // Moving the cursor must not open an ability box by itself. Only Multi has one at this
        // point.
        part->SelectionChanged(1, part->TypeBox());
        EXPECT_EQ(!part->ContentBox().IsNull(), abilitiesBeforeAccept)
            << "the ability box follows the cursor only while it is shown";

        // Index 1 is Skills, whose only ability is Slash. Skills has no sub types, so accepting it
        // leads to the abilities.
        part->ChoiceSelected(1, part->TypeBox());
        Settle();
        EXPECT_EQ(!part->TypeBox().IsNull(), typesAfterAccept);
        ASSERT_TRUE(part->ContentBox());
        EXPECT_TRUE(part->ContentBox()->Focused());
        EXPECT_EQ(Listed(), List<std::string>{"Slash"});

        part->Canceled(part->ContentBox());
        Settle();
        ASSERT_TRUE(part->TypeBox());
        EXPECT_EQ(!part->ContentBox().IsNull(), abilitiesAfterCancel);
        EXPECT_TRUE(part->TypeBox()->Focused());
        EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Magic", "Skills"}));
        // The cursor is back on the type that was accepted, not on the first one.
        EXPECT_EQ(part->CurrentType(), 1);
        EXPECT_EQ(screen->Status(), MenuStatus::Opened);
        screen->Close();
        Settle();
    }
}

// From the ability box the type keys move the type box's cursor, or the tab, with wrap-around at both ends.
TEST_F(AbilityMenuPartTest, TypeKeysInTheAbilityBoxStepThroughTheTypeBoxOrTheTabs) {
    struct Case {
        MenuTypeDisplay display;
        List<std::string> titles;
    };
    // Both start on Magic, so Q wraps to Skills and the first E wraps back. The second E tells the
    // displays apart: the type box has just two types and reaches Skills, while the tabs include
    // White.
    for (auto [display, titles] : {Case{MenuTypeDisplay::GUIBox, {"Skills", "Magic", "Skills"}},
                                   Case{MenuTypeDisplay::Tabs, {"Skills", "Magic", "White"}}}) {
        SCOPED_TRACE(static_cast<int>(display));
        part = Make<AbilityMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeDisplay = display;
        part->startFocused = true;
        part->useTypeKeys = true;
        part->nextTypeKey = Key("Next type", KeyCode::E);
        part->prevTypeKey = Key("Previous type", KeyCode::Q);
        part->useTitle = true;
        // The title is the name of the current type alone, so the box name shows where each key
        // press led.
        part->title = {"%n"};
        OpenScreen(part, ann);
        ASSERT_TRUE(part->ContentBox()->Focused());
        List<std::string> shown;
        for (const char* key : {"Q", "E", "E"}) {
            Press(key);
            shown.Add(As<DialogueContent>(part->ContentBox()->Content())->Name());
        }
        EXPECT_EQ(shown, titles) << "below the first type the keys wrap to the last";
        EXPECT_EQ(Listed(), List<std::string>{display == MenuTypeDisplay::GUIBox ? "Slash" : "Heal"});
        screen->Close();
        Settle();
    }
}

// Reuse times shown in the entries are followed while a listed ability has one, and no longer once none is listed.
TEST_F(AbilityMenuPartTest, ReuseTimesAreFollowedOnlyWhileAListedAbilityHasOne) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->contentLayout->type = ContentLayoutType::Custom;
    // The reuse time has to be part of the entry text, here as %r, for the part to have a reason
    // to follow it.
    part->contentLayout->text = {"%n %r"};
    Open(part, ann);
    ASSERT_EQ(Listed(), (List<std::string>{"Fire", "Heal", "Slash"}));
    // The first pair of brackets fetches the event of the user and the second raises it, as if a
    // reuse time had changed.
    ann->UI()->ReuseTimeChanged()();
    EXPECT_FALSE(part->ShouldRefresh()) << "no listed ability has a reuse time";

    Qarn::Abilities()->Get(kSlash)->level[0]->active->reuseType = EndAfter::Turn;
    // Whether a listed ability has a reuse time is looked at when the list is built, so the
    // changed definition counts only after this refresh.
    part->Refresh();
    ann->UI()->ReuseTimeChanged()();
    EXPECT_TRUE(part->ShouldRefresh());

    // The hidden ability is forgotten too, so the user has none left at all.
    for (int ability : {kFire, kHeal, kSlash, kSecret}) {
        ann->Abilities()->Forget(ability, /*showNotification=*/false, /*showConsole=*/false);
    }
    Settle();
    ASSERT_TRUE(Listed().IsEmpty());
    // The refresh asked for above must be done by now, or the last check could not tell an old
    // request from a new one.
    ASSERT_FALSE(part->ShouldRefresh());
    ann->UI()->ReuseTimeChanged()();
    EXPECT_FALSE(part->ShouldRefresh()) << "an empty list follows no reuse times";
}

// Where the abilities have taken over the one box of the types, the type keys still move to the next type.
TEST_F(AbilityMenuPartTest, TypeKeysMoveTheTypeWhileTheSharedBoxShowsTheAbilities) {
    part->display = MenuBoxDisplay::Same;
    part->useTypeKeys = true;
    part->nextTypeKey = Key("Next type", KeyCode::E);
    OpenScreen(part, ann);
    part->ChoiceSelected(1, part->TypeBox());
    Settle();
    // The types and the abilities share one box, so there is no type box whose cursor the key
    // could move. The part has to change its type itself.
    ASSERT_FALSE(part->TypeBox());
    ASSERT_EQ(Listed(), List<std::string>{"Slash"});
    Press("E");
    // The part stood on Skills, the second of two types, so one press leads from index 1 to index
    // 0.
    EXPECT_EQ(part->CurrentType(), 0) << "past the last type the keys wrap to the first";
    EXPECT_EQ(Listed(), List<std::string>{"Fire"});
    part->Canceled(part->ContentBox());
    EXPECT_EQ(As<DialogueContent>(part->TypeBox()->Content())->Selection(), 0) << "the types come back at that type";
}

}  // namespace
}  // namespace QarnFramework
