/*
 * Covers what a player reads while choosing targets: codes in texts, information boxes that follow
 * a selection, the confirmation question and the camera's look at a target. Boxes are checked by
 * counting live objects after some frames have passed, mostly as a difference from a count taken
 * at the start of the test. References held by a test therefore matter, as they keep a box in the
 * count.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/display/look_at_settings.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/battle/display/target_information_display.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {
namespace {

/// The player's hero with the ability "Bite", and two wolves so near that they fight it where they stand.
class TargetInformationTest : public TargetingTest {
protected:
    // The wolves must be placed before the Step, which lets the fight begin; the information boxes
    // need a running battle.
    void SetUp() override {
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Bite")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        StartScene();
        hero = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {0, 0, 0});
        auto pack = NewGroup(kWolves);
        wolves = {At(pack, {2, 0, 0}), At(pack, {4, 0, 0})};
        Step();
        bite = Make<AbilityShortcut>(0, 0, AbilityState::Learned);
    }

    // Counts the boxes that exist, hidden ones included. The frames beforehand let boxes finish
    // opening or closing, so a count right after Show or Close is steady.
    int OpenBoxes() {
        Step(30);
        return LiveCount<GUIBox>();
    }

    // Leaves out hidden boxes, so compared with OpenBoxes it tells a box that is merely hidden
    // from one that is closed.
    int ShownBoxes() {
        Step(30);
        return LiveCount([](Managed* object) {
            auto box = As<GUIBox>(Ref<Managed>(object));
            return box && !box->Hidden();
        });
    }

    // Each call makes a list of its own, so a later change to the fixture's wolves or to another
    // selection does not reach the boxes.
    static Ref<SharedList<Ref<Combatant>>> Selection(const List<Ref<Combatant>>& targets) {
        return Make<SharedList<Ref<Combatant>>>(targets);
    }

    Ref<Combatant> hero;
    List<Ref<Combatant>> wolves;
    Ref<AbilityShortcut> bite;
};

TEST_F(TargetInformationTest, TextsReplaceTheLongerCodesFirst) {
    auto display = Make<TargetInformationDisplay>();
    // If %sv were replaced before %svc, the c would stay behind in the text, and likewise for %ase
    // and %asec. Here %n is the combatant and %an the ability.
    display->text = {"%n: %an|%svc|%sv|%asec%ase"};
    EXPECT_EQ(display->GetText(wolves[0], {}, bite, false), wolves[0]->GetName() + ": Bite|||")
        << "no code is read as a shorter one with a letter after it";
    // In a title the codes mean something else than in the text: %n is the ability and %cn the
    // combatant.
    display->title = {"%n by %cn"};
    EXPECT_EQ(display->GetTitle(wolves[0], {}, bite), "") << "no title without useTitle";
    display->useTitle = true;
    EXPECT_EQ(display->GetTitle(wolves[0], {}, bite), "Bite by " + wolves[0]->GetName());
}

TEST_F(TargetInformationTest, AnInfoTextPutsInEachCodeItHas) {
    const std::string user = hero->GetName();
    const std::string type = bite->GetTypeContent()->GetName();
    const struct {
        // A lone % stands for the info passed to Show, here "strikes", and is replaced wherever no
        // longer code claims it. So "50%" becomes "50strikes", "%x" becomes "strikesx", and in
        // "%%d" the first sign gives "strikes" while %d gives the description.
        std::string text;
        std::string shown;
    } cases[] = {
        {"%u: %n", user + ": Bite"},
        {"%tn %i %sn|%", type + " " + bite->GetIconTextCode() + " " + bite->GetShortName() + "|strikes"},
        {"%n%n %ti%td",
         "BiteBite " + bite->GetTypeContent()->GetIconTextCode() + bite->GetTypeContent()->GetDescription()},
        {"no codes", "no codes"},
        {"%u uses %", user + " uses strikes"},
        {"50% or %x, then %sn%", "50strikes or strikesx, then " + bite->GetShortName() + "strikes"},
        {"%", "strikes"},
        {"[%%d]", "[strikes" + bite->GetDescription() + "]"},
    };
    for (const auto& [text, shown] : cases) {
        Make<BattleInfo>(text)->Show(hero, "strikes", bite);
        // Boxes of earlier cases may still be alive. Counting by the whole message keeps them out,
        // as no two cases expect the same text.
        const int boxes = LiveCount([&](Managed* object) {
            auto content = As<DialogueContent>(Ref<Managed>(object));
            return content && content->Message() == shown;
        });
        EXPECT_EQ(boxes, 1) << text;
    }
}

TEST_F(TargetInformationTest, BoxesFollowTheSelectionAndCloseTogether) {
    auto boxes = Make<TargetInformationChoice>();
    boxes->showTargetChanges = true;
    // Other boxes may be open already, so the checks below count from here.
    const int before = OpenBoxes();
    ASSERT_TRUE(Qarn::Battle()->IsBattleRunning()) << "the boxes show in battles only";
    boxes->Show(hero, Selection(wolves), bite);
    EXPECT_EQ(OpenBoxes(), before + 2) << "one box for each target";
    boxes->Show(hero, Selection({wolves[1]}), bite);
    EXPECT_EQ(OpenBoxes(), before + 1) << "the surplus box is closed";
    // The box count is no help for the user box here, because it is one of the target boxes;
    // UserBox tells instead.
    boxes->showUserChanges = true;
    boxes->Show(hero, Selection(wolves), bite);
    ASSERT_TRUE(boxes->UserBox()) << "the user box is the first of the target boxes, which share its setting";
    auto shared = boxes->UserBox();
    boxes->targetUseOneBox = true;
    boxes->Show(hero, Selection(wolves), bite);
    EXPECT_NE(boxes->UserBox(), shared) << "with one box for all targets the user gets a box of its own";
    // The test's own reference would keep the closed box alive, and the final count would then be
    // one too high.
    shared = {};
    boxes->Close();
    EXPECT_EQ(OpenBoxes(), before);
    EXPECT_FALSE(boxes->UserBox());
}

// The boxes keep the target highlight's selection list itself: once the highlight empties it, the cursor over a
// combatant that was selected shows no box any more, though the boxes stay open until they are closed.
TEST_F(TargetInformationTest, TheBoxesReadTheHighlightsOwnSelection) {
    auto boxes = Make<TargetInformationChoice>();
    boxes->showTargetChanges = true;
    boxes->targetCursorOver = true;
    auto settings = Qarn::TargetSettings();
    settings->targetInformation = {boxes};
    // Both counts are needed: selecting opens two boxes but shows none, and the cursor then shows
    // one without opening another.
    const int shown = ShownBoxes();
    const int open = OpenBoxes();
    auto highlight = Make<TargetHighlight>(hero);
    highlight->SelectTargets(wolves, bite);
    EXPECT_EQ(OpenBoxes(), open + 2);
    EXPECT_EQ(ShownBoxes(), shown) << "no cursor rests on a target yet";
    settings->CursorOverTargetInformation(wolves[1], /*changed=*/true);
    EXPECT_EQ(ShownBoxes(), shown + 1) << "the second target's box";

    highlight->ClearSelectedTargets(/*resetBattleCamera=*/false);
    settings->CursorOverTargetInformation(wolves[1], /*changed=*/true);
    EXPECT_EQ(OpenBoxes(), open + 2);
    EXPECT_EQ(ShownBoxes(), shown) << "the emptied selection is the boxes' own";

    highlight->SelectTargets({wolves[1]}, bite);
    settings->CursorOverTargetInformation(wolves[1], /*changed=*/true);
    EXPECT_EQ(OpenBoxes(), open + 1) << "the surplus box is closed";
    EXPECT_EQ(ShownBoxes(), shown + 1);
    settings->CloseTargetInformation();
    settings->targetInformation = {};
}

TEST_F(TargetInformationTest, AConfirmationCallsBackOnceWithItsAnswer) {
    auto action = Make<AbilityAction>(hero, bite);
    action->target = {wolves[0]};
    auto confirmation = Make<TargetConfirmationChoice>();
    List<bool> answers;
    // Choice 0 accepts and 1 declines, while -1 is this test's sign for cancelling, which also
    // answers false. One confirmation serves all three rounds, so it must open again after each
    // kind of ending.
    for (int choice : {0, 1, -1}) {
        confirmation->Show(action, Bind(confirmation, [&answers](bool accepted) { answers.Add(accepted); }));
        ASSERT_TRUE(confirmation->IsOpen());
        if (choice < 0) {
            confirmation->Canceled({});
        } else {
            confirmation->ChoiceSelected(choice, {});
        }
        // A second call of the callback during these frames would add a fourth answer and fail the
        // comparison at the end.
        Step(30);
        EXPECT_FALSE(confirmation->IsOpen());
    }
    EXPECT_EQ(answers, List<bool>({true, false, false}));
}

TEST_F(TargetInformationTest, ALookAtStartsOnlyForANewTargetAwayFromTheMiddle) {
    auto look = Make<LookAtSettings>();
    auto target = wolves[0]->WorldObject()->GetTransform();
    EXPECT_FALSE(look->CheckTarget({}, {}, target)) << "not enabled";
    look->enable = true;
    EXPECT_TRUE(look->CheckTarget({}, {}, target));
    // A chance of 0 rules the look out and 100 makes it certain, so neither check depends on luck.
    // It has to be back at 100 before the next check, which would otherwise fail for the wrong
    // reason.
    look->chance = 0;
    EXPECT_FALSE(look->CheckTarget({}, {}, target));
    look->chance = 100;
    look->AssignTarget(target);
    EXPECT_FALSE(look->CheckTarget({}, {}, target)) << "already looked at";
    float timeout = 3;
    // The timeout is passed in to be changed by a look that has a time of its own. This look does
    // not start, so the 3 must come through untouched.
    EXPECT_FALSE(look->SetTarget({}, {}, target, timeout)) << "a camera position look without positions";
    EXPECT_FALSE(look->CheckCamPos());
    EXPECT_EQ(timeout, 3) << "no time of its own";

    auto requirement = Make<LookAtRequirement>();
    requirement->useMaxDistance = true;
    // The hero stands at 0 and the wolves at 2 and 4, so a limit of 3 lets in the first and keeps
    // out the second.
    requirement->maxDistance = 3;
    EXPECT_TRUE(requirement->CheckDistance(hero->WorldObject()->GetTransform(), target));
    EXPECT_FALSE(
        requirement->CheckDistance(hero->WorldObject()->GetTransform(), wolves[1]->WorldObject()->GetTransform()));
    EXPECT_FALSE(requirement->CheckDistance({}, target)) << "no origin to measure from";

    // Data with the flag "simpleLook" in place of a type must still load as a simple look.
    auto older = Make<DataObject>();
    older->Set("simpleLook", true);
    look->SetData(older);
    EXPECT_TRUE(look->IsSimpleLook());
}

}  // namespace
}  // namespace QarnFramework
