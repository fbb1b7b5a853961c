/*
 * Drives the latest-turn box and the turn-order row with battle events and checks both which
 * combatant a box holds and whether the box object is kept, moved or closed. Boxes are reduced to
 * strings of names, so one comparison covers a whole row, while comparing the references tells a
 * reused box from a new one with the same name. A closing box needs some frames before it is
 * unregistered, so the tests step the game before they check that.
 */
#include "framework/battle/systems/battle_system_test.h"
#include "framework/core/play_trace.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/hud/battle/latest_turn_hud.h"
#include "framework/hud/battle/turn_order_hud.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// The battle HUDs over two heroes (A, B) and two monsters (X, Y), each box naming its combatant.
class TurnHUDTest : public BattleSystemTest {
protected:
    Ref<Combatant> a, b, x, y;

    void SetUp() override {
        StartProject();
        Qarn::Game()->SetRunning(true);
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        auto monsters = Enemies();
        x = Fighter("X", 2, monsters);
        y = Fighter("Y", 3, monsters);
    }

    // The tests read names from the combatant behind a box, not from this text, so the element
    // only gives the boxes something to show.
    static List<Ref<HUDStatus>> NameElement() {
        auto name = Make<HUDStatus>();
        name->information = Make<StatusTextHUD>();
        name->information->text = PerLanguage("%n");
        return {name};
    }

    static Ref<HUDSetting> HUD(HUDType type, Ref<BaseHUDSetting> kind) {
        auto hud = Make<HUDSetting>("Turns");
        hud->type = type;
        hud->settings = kind;
        return hud;
    }

    // Null for a missing box as well as for one whose content is not a CombatantHUDContent, so
    // callers need no check of their own.
    static Ref<Combatant> Shown(Ref<GUIBox> box) {
        auto content = box ? As<CombatantHUDContent>(box->Content()) : Ref<CombatantHUDContent>();
        return content ? content->Combatant() : Ref<Combatant>();
    }

    // A null combatant keeps its place as "-", and an empty list gives an empty string, which
    // tells a row without boxes from a box without a combatant.
    static std::string Names(const List<Ref<Combatant>>& combatants) {
        List<std::string> names;
        for (auto combatant : combatants) {
            names.Add(combatant ? combatant->GetName() : "-");
        }
        return Joined(names);
    }

    static std::string Names(const List<Ref<GUIBox>>& boxes) {
        List<Ref<Combatant>> shown;
        for (auto box : boxes) {
            shown.Add(Shown(box));
        }
        return Names(shown);
    }
};

// The box of the latest turn.

TEST_F(TurnHUDTest, TheLatestTurnKeepsItsLastMatchOrClosesAtTheFirstOtherTurn) {
    // Both cases play the turns A, X, B with only the player's side matching. With keepLastMatch
    // the box stays on A during X's turn and is refilled for B; without it X's turn closes the
    // box, and B gets a new one.
    struct Case {
        bool keepLastMatch;
        const char* afterEnemy;
        bool sameBoxAfter;
    };
    for (auto [keep, afterEnemy, sameBox] : {Case{true, "A", true}, Case{false, "-", false}}) {
        auto kind = Make<UI::LatestTurnHUDSetting>();
        kind->player = true;
        kind->keepLastMatch = keep;
        kind->element = NameElement();
        auto instance = Make<LatestTurnHUDInstance>(HUD(HUDType::LatestTurn, kind), kind);
        instance->OpenHUD();
        EXPECT_FALSE(instance->Box()) << "no box before the first turn";
        auto battle = Qarn::Battle();
        battle->FireLatestTurn(a);
        auto first = instance->Box();
        ASSERT_TRUE(first);
        EXPECT_EQ(Names(List<Ref<GUIBox>>{first}), "A");
        Step(30);
        EXPECT_TRUE(first->Registered()) << "made while shown, it opens at once";
        battle->FireLatestTurn(x);
        EXPECT_EQ(Names(List<Ref<GUIBox>>{instance->Box()}), afterEnemy) << keep;
        battle->FireLatestTurn(b);
        EXPECT_EQ(Names(List<Ref<GUIBox>>{instance->Box()}), "B");
        EXPECT_EQ(instance->Box() == first, sameBox) << keep;
        Step(60);
        EXPECT_EQ(first->Registered(), sameBox) << "a dropped box has closed";
        // Closed before the next case, so that this HUD does not answer the turns fired for the
        // next one.
        instance->CloseAndUnregister();
        Step(60);
    }
}

TEST_F(TurnHUDTest, ABattleStartClosesTheLatestTurnEvenWhileItMatches) {
    auto kind = Make<UI::LatestTurnHUDSetting>();
    // Both sides match, so X's turn is shown and a mismatch cannot be what closes the box later:
    // only the battle's start is left as the cause.
    kind->player = true;
    kind->enemy = true;
    kind->element = NameElement();
    auto instance = Make<LatestTurnHUDInstance>(HUD(HUDType::LatestTurn, kind), kind);
    instance->OpenHUD();
    Qarn::Battle()->FireLatestTurn(x);
    auto shown = instance->Box();
    ASSERT_TRUE(shown);
    Step(30);
    StartBattle(BattleSystemType::TurnBased);
    EXPECT_FALSE(instance->Box());
    Step(60);
    EXPECT_FALSE(shown->Registered());
    instance->CloseAndUnregister();
    const auto last = instance->Box();
    // Fires a combatant the box does not show: B if it still holds A, otherwise A. A HUD that
    // still listened would then have to change its box or its content, and the two checks below
    // cover one each.
    Qarn::Battle()->FireLatestTurn(last && Shown(last) == a ? b : a);
    EXPECT_EQ(instance->Box(), last) << "an unregistered HUD no longer listens";
    EXPECT_EQ(Names(List<Ref<GUIBox>>{instance->Box()}), Names(List<Ref<GUIBox>>{last}));
}

TEST_F(TurnHUDTest, TheLatestTurnChecksTheFactionOfTheCombatant) {
    struct Case {
        bool player, ally, enemy;
        const char* shown;
    };
    // A third group, neither the player's nor the monsters', stands for the allies. Each case sets
    // a single flag, so exactly one of A, F and X may pass.
    auto friends = Make<Group>(2);
    auto friendly = Fighter("F", 0, friends);
    for (auto [player, ally, enemy, shown] :
         {Case{true, false, false, "A - -"}, Case{false, true, false, "- F -"}, Case{false, false, true, "- - X"}}) {
        auto kind = Make<UI::LatestTurnHUDSetting>();
        kind->player = player;
        kind->ally = ally;
        kind->enemy = enemy;
        List<std::string> names;
        for (auto combatant : {a, friendly, x}) {
            names.Add(kind->CheckCombatant(combatant) ? combatant->GetName() : "-");
        }
        EXPECT_EQ(Joined(names), shown);
    }
}

// The row of coming turns.

class TurnOrderHUDTest : public TurnHUDTest {
protected:
    // Made with the fixture, so a test can set its options before Show hands it to the instance.
    Ref<UI::TurnOrderHUDSetting> kind = Make<UI::TurnOrderHUDSetting>();
    Ref<TurnOrderHUDInstance> instance;

    // The instance exists before the battle starts, since it is the start that fills the row.
    // These tests hold the instance themselves, so it is ticked by hand once.
    void Show() {
        kind->element = NameElement();
        instance = Make<TurnOrderHUDInstance>(HUD(HUDType::TurnOrder, kind), kind);
        StartBattle(BattleSystemType::TurnBased);
        instance->Tick();
        ASSERT_TRUE(instance->Displaying()) << "a turn-based battle runs";
    }

    // The order as the battle gives it at the time of the call, so it has to be taken in the same
    // state as the row it is compared with. A maximum of -1 asks for it without a limit.
    List<Ref<Combatant>> Order(int maximum) {
        return Qarn::Battle()->SystemSettings()->turnBased->GetTurnOrder(/*addSelecting=*/true, maximum,
                                                                         /*usePreview=*/false);
    }

    // The instance is null when a test closed it itself or never called Show. Otherwise it is
    // unregistered first, while the battle it listens to still stands.
    void TearDown() override {
        if (instance) {
            instance->CloseAndUnregister();
        }
        BattleSystemTest::TearDown();
    }
};

TEST_F(TurnOrderHUDTest, TheRowFollowsTheBattlesOrderAndLetsThePassedTurnLeaveFirst) {
    Show();
    ASSERT_EQ(Names(instance->BoxList()), Names(Order(-1))) << "the battle's start updates the row";
    const auto before = instance->BoxList();
    ASSERT_EQ(before.Count(), 4);
    // Everyone chooses in turn; who has chosen leaves the row.
    for (int frame = 0; frame < 10 && instance->BoxList().Count() == before.Count(); frame++) {
        // Ten frames at most: a row that never shrinks ends the loop and fails the count below
        // instead of hanging the test.
        KeepDefending();
        Step();
    }
    const auto after = instance->BoxList();
    EXPECT_EQ(Names(after), Names(Order(-1)));
    ASSERT_EQ(after.Count(), before.Count() - 1);
    // Of four boxes, after[0] to after[2] must be the very objects before[1] to before[3], each
    // with its old combatant: the row moves its boxes up and does not refill them.
    for (int i = 0; i < after.Count(); i++) {
        EXPECT_EQ(after[i], before[i + 1]) << "the box of " << Shown(before[i + 1])->GetName() << " moves up";
        EXPECT_EQ(Shown(after[i]), Shown(before[i + 1]));
    }
    // The whole row shifts by the place of the box that is now first, so the gap between
    // neighbours stays as it was.
    EXPECT_EQ(after[0]->BaseOffset(), Vector2(0, 0));
    EXPECT_EQ(after[1]->BaseOffset(), before[2]->BaseOffset() - before[1]->BaseOffset());
    Step(60);
    EXPECT_FALSE(before[0]->Registered()) << "the passed turn's box has closed";
}

// The row shows in a turn-based battle only. Before a battle runs the trace says nothing, since that passes as the game
// is played; in a battle of another system it tells why the row has not shown, once.
TEST_F(TurnOrderHUDTest, TheTraceTellsOfARowThatWaitsInABattleOfAnotherSystem) {
    kind->element = NameElement();
    // Registered as a project's HUD rather than made by Show, so the GUI creates and ticks the
    // instance.
    Qarn::HUDs()->data = {HUD(HUDType::TurnOrder, kind)};
    Qarn::GUI()->RecreateHUDs();
    // Takes out what was logged so far, so that the lists below hold only what the trace says.
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Step();
    const auto beforeTheBattle = TestLog::TakeInfos();
    StartBattle(BattleSystemType::ActiveTime);
    // Two frames, so that a message repeated in each frame would appear twice and fail the
    // comparison.
    Step(2);
    // The trace is a static switch, so it is turned off before any assertion can end the test
    // early.
    PlayTrace::Set(false, false);
    EXPECT_EQ(beforeTheBattle, List<std::string>{});
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace hud \"Turns\": has not shown yet, since it shows only in "
                                                      "a battle of the system TurnBased, and the battle that runs is "
                                                      "of the system ActiveTime"});
    ASSERT_EQ(Qarn::GUI()->HUDInstances().Count(), 1);
    EXPECT_FALSE(Qarn::GUI()->HUDInstances()[0]->Displaying());
}

TEST_F(TurnOrderHUDTest, TheRowSkipsItsOffsetWithinItsLimitAndCanBeReversed) {
    struct Case {
        int offset;
        bool limit;
        int turns;
        bool invert;
    };
    for (auto [offset, limit, turns, invert] :
         {Case{1, true, 3, false}, Case{0, true, 2, true}, Case{2, false, 0, false}, Case{9, true, 3, false}}) {
        kind->startOffset = offset;
        kind->limitTurnOrder = limit;
        kind->turnOrderLimit = turns;
        kind->invertGroup = invert;
        Show();
        // The skipped turns count towards the maximum: offset 1 with a limit of 3 asks for 4 turns
        // and drops the first. The offset is cut before the reversal, so it skips the next turns
        // to come, and std::min keeps an offset such as 9 from reaching past the end of a shorter
        // order.
        auto expected = Order(limit ? offset + turns : -1);
        expected.RemoveRange(0, std::min(offset, expected.Count()));
        if (invert) {
            expected.Reverse();
        }
        if (limit) {
            EXPECT_LE(expected.Count(), turns);
        }
        EXPECT_EQ(Names(instance->BoxList()), Names(expected)) << offset << " " << turns;
        instance->CloseAndUnregister();
        // Reset so that TearDown does not close it a second time.
        instance = {};
        Qarn::Battle()->ClearBattle();
        Step(60);
    }
}

TEST_F(TurnOrderHUDTest, AHeadThatComesAgainLeavesAndReturnsInANewBox) {
    Show();
    instance->SetCombatants({a, x, b, y});
    const auto before = instance->BoxList();
    Step(30);
    // A has had its turn and comes up again at the end. X, B and Y move up in their boxes, but A
    // must not take its old box along.
    instance->SetCombatants({x, b, y, a});
    const auto after = instance->BoxList();
    ASSERT_EQ(Names(after), "X B Y A");
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_NE(after[3], before[0]) << "the passed turn's box closes rather than moving to the end";
    Step(60);
    EXPECT_FALSE(before[0]->Registered());
    EXPECT_TRUE(after[3]->Registered());
}

TEST_F(TurnOrderHUDTest, WithPreviewsTheRowIsRedoneWhenThePreviewChanges) {
    for (bool allowPreview : {false, true}) {
        kind->allowPreview = allowPreview;
        Show();
        // Emptied first, because a row redone in the same order would look the same as one left
        // alone. Without allowPreview it has to stay empty.
        instance->SetCombatants({});
        // The first call returns the event, the second pair of parentheses fires it.
        Qarn::GUI()->Tooltip()->PreviewChanged()();
        EXPECT_EQ(Names(instance->BoxList()), allowPreview ? Names(Order(-1)) : "") << allowPreview;
        instance->CloseAndUnregister();
        instance->SetCombatants({});
        Qarn::GUI()->Tooltip()->PreviewChanged()();
        EXPECT_TRUE(instance->BoxList().IsEmpty()) << "an unregistered row no longer listens";
        instance = {};
        Qarn::Battle()->ClearBattle();
        Step(60);
    }
}

TEST_F(TurnOrderHUDTest, AnEmptyOrderReleasesEveryBox) {
    Show();
    const auto before = instance->BoxList();
    // With no boxes the loop at the end would check nothing and pass.
    ASSERT_FALSE(before.IsEmpty());
    instance->SetCombatants({});
    EXPECT_TRUE(instance->BoxList().IsEmpty());
    Step(60);
    for (auto box : before) {
        EXPECT_FALSE(box->Registered());
    }
}

}  // namespace
}  // namespace QarnFramework
