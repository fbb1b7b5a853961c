/*
 * Checks the battle infos that a combatant shows at itself while no battle runs: whether a further
 * one waits, updates the open box or opens a new one, and that its box takes no drop. Show hands
 * an info to the combatant, a step lets its box open, and ShownText reads the text back from the
 * combatant's UI.
 */
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"

namespace QarnFramework {
namespace {

/// Battle info shown at the combatant, outside a battle, for a second each: the combatant keeps its own queue of them.
class CombatantBattleInfoTest : public CombatantSceneTest {
protected:
    void SetUp() override {
        StartWithModel();
        texts = Qarn::BattleTexts();
        texts->infoInField = true;
        texts->infoAtCom = true;
        // The tests step 1.5 seconds to get past one info, which is longer than this but too short
        // for two.
        texts->infoTime = 1;
        texts->queueInfos = NotificationQueueType::Queue;
        user = Member(Qarn::Game()->PlayerHandler()->ActiveGroup());
        user->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        Qarn::Game()->SetRunning(true);
        Step();
    }

    void Show(const std::string& text) { Make<BattleInfo>(text)->Show(user, "", {}); }
    Ref<GUIBox> Shown() const { return user->UI()->BattleInfo(); }
    std::string ShownText() const {
        const auto box = Shown();
        // The UI can still hand out a box that has closed or is no longer registered, so having
        // one is not enough to call its text shown.
        const bool open = box && box->Registered() && !box->IsClosed();
        return open ? As<DialogueContent>(box->Content())->Message() : "";
    }

    Ref<BattleTextsSettings> texts;
    Ref<Combatant> user;
};

TEST_F(CombatantBattleInfoTest, AQueuedInfoOpensWhenTheShownOneHasFinishedAndALaterOneOpensAtOnce) {
    // With updating off the second info has to wait in the queue. The next test leaves it at its
    // default, where the open box takes the new text.
    texts->infoComUpdate = false;
    Show("first");
    Show("second");
    Step();
    EXPECT_EQ(ShownText(), "first");
    StepSeconds(1.5f);
    EXPECT_EQ(ShownText(), "second") << "the waiting info opens without a further one";
    // The second info opened within the last 1.5 seconds, so by now its own second is over too.
    StepSeconds(1.5f);
    EXPECT_EQ(ShownText(), "");
    Show("third");
    Step();
    EXPECT_EQ(ShownText(), "third") << "an info after the queue has run out is not left waiting";
}

TEST_F(CombatantBattleInfoTest, AnInfoWhileOneIsOpenUpdatesItAndOneAfterItOpensAnew) {
    Show("first");
    Step();
    const auto first = Shown();
    Show("second");
    Step();
    // The same box has to carry the new text: one that was closed and opened anew could show
    // "second" as well.
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(ShownText(), "second");
    StepSeconds(1.5f);
    Show("third");
    Step();
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(ShownText(), "third");
}

// A box over the combatant that the player cannot use stands in the way of no drop: one on it reaches the combatant.
TEST_F(CombatantBattleInfoTest, AnInfoAtTheCombatantTakesNoDropOnIt) {
    Show("first");
    Step();
    const auto box = Shown();
    const Vector2 centre = box->windowRect.Center();
    // The point has to lie within the content, or the refused drop below would show nothing more
    // than a miss.
    ASSERT_TRUE(box->Content()->InBox(centre));
    auto audio = GUIBoxAudioType::None;
    const auto drag = Make<DragInfo>(Make<ChoiceContent>(), Ref<GUIBox>(), 0);
    EXPECT_FALSE(box->Content()->CheckDrop(drag, centre, audio));
}

}  // namespace
}  // namespace QarnFramework
