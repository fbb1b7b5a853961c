/*
 * Checks that a combatant's component, which leaves its per-frame calls while it has nothing to
 * do, measures the same speeds and starts battles in the same frame as one that runs in every
 * frame. Most fixtures put components with one-time actions ahead of or behind a wolf, so that a
 * change can fall before or after the wolf's turn within a frame. A case gives actions to run
 * between steps, and the result is compared as a text with one entry per frame. Further tests
 * cover derived components, a leader that changes between two wolves, and who may start a battle.
 */
#include "engine/scene/time.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework {

/// The combatant's component as it ran before it could rest: back in both of its per-frame calls after each.
class EveryFrameCombatantComponent : public CombatantComponent {
    QARN_DECLARE(EveryFrameCombatantComponent);

public:
    void OnFrame() override {
        CombatantComponent::OnFrame();
        // Joined again after the base has run, since the base may leave the call during its frame.
        // Joining first would be undone by that.
        RejoinCall(FrameCall::Frame);
    }
    void OnFrameEnd() override {
        CombatantComponent::OnFrameEnd();
        RejoinCall(FrameCall::FrameEnd);
    }
};

/// Runs an action in its next frame, and another in its next frame end.
class FrameAction : public Component {
    QARN_DECLARE(FrameAction);

public:
    std::function<void()> action;
    std::function<void()> endAction;

    void OnFrame() override { RunOnce(action); }
    void OnFrameEnd() override { RunOnce(endAction); }

private:
    // The action is taken out before it is run, so it runs once, and one that sets a new action
    // from within leaves that for the next turn.
    static void RunOnce(std::function<void()>& work) {
        if (work) {
            std::exchange(work, {})();
        }
    }
};

/// A class made from the combatant's component that adds to its frame and frame end and looks for the ground its way.
class CountingCombatantComponent : public CombatantComponent {
    QARN_DECLARE(CountingCombatantComponent);

public:
    int frames = 0;
    int frameEnds = 0;
    int groundTests = 0;

    void OnFrame() override {
        ++frames;
        CombatantComponent::OnFrame();
    }
    void OnFrameEnd() override {
        ++frameEnds;
        CombatantComponent::OnFrameEnd();
    }
    // No test calls this itself: the count rises through the base's own per-frame work, so it
    // shows that the base still does its part.
    void FindGround(Ref<FindGroundSettings> settings) override {
        ++groundTests;
        CombatantComponent::FindGround(settings);
    }
};

QARN_CLASS(EveryFrameCombatantComponent, CombatantComponent) {}
QARN_CLASS(CountingCombatantComponent, CombatantComponent) {}
QARN_CLASS(FrameAction, Component) {}

namespace {

using Acts = std::vector<std::function<void()>>;

/// A wolf one step from the origin, where the player's leader appears, with a component in the frame ahead of the
/// wolf's and one behind it. The wolf's model has the combatant's own component, or the one that runs every frame:
/// each case must measure the same under both.
class CombatantFrameTest : public TargetingTest {
public:
    // This and the members below are public, since the lambdas in the case tables reach them from
    // outside the class through a reference to the fixture.
    void SpawnHero() { hero->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1)); }
    void MoveWolf(Vector3 offset) { wolf->WorldObject()->GetTransform()->Translate(offset); }
    static void Pause(bool pause) { Qarn::Game()->PauseGame(pause, false, false); }
    static void Block(int add) { Qarn::Control()->SetEventBlock(add); }

    Ref<CombatantComponent> component;
    Ref<FrameAction> before;
    Ref<FrameAction> after;

protected:
    // Whether the wolf's component is replaced by the one that runs in every frame. SetUp asks
    // this, after construction, so the derived fixture's answer counts.
    virtual bool EveryFrame() const = 0;

    void SetUp() override {
        StartScene();
        Qarn::Game()->SetRunning(true);
        // The hero is made but not spawned, so there is no leader to meet until a case calls
        // SpawnHero.
        hero = Member(Qarn::Game()->PlayerHandler()->ActiveGroup());
        // The order of creation is the order of the frames: this component, the wolf's, then the
        // one behind.
        before = NewObject("Before")->AddComponent<FrameAction>();
        wolf = At(NewGroup(kWolves), {1, 0, 0});
        // Has to come before the last component is made. The replacement joins the frame when it
        // is added, and added later it would run behind both.
        component = WolfComponent();
        after = NewObject("After")->AddComponent<FrameAction>();
        Step();
    }

    Ref<CombatantComponent> WolfComponent() {
        const auto model = wolf->WorldObject();
        auto own = model->GetComponent<CombatantComponent>();
        if (!EveryFrame()) {
            return own;
        }
        // Set before the component is destroyed, since the wolf lives on with the one that takes
        // its place.
        own->SetPreventDestroyReset(true);
        DestroyNow(own);
        auto everyFrame = model->AddComponent<EveryFrameCombatantComponent>();
        // The new component does not know its combatant until it is told, and without one it would
        // have nothing to measure or to start a battle for.
        everyFrame->SetCombatant(wolf);
        return everyFrame;
    }

    /// Each frame's speeds, a star where it moved and "battle" while one is under way.
    std::string Frames(const Acts& beforeEach) {
        std::string trace;
        for (const auto& act : beforeEach) {
            // An empty std::function throws when it is called, so a frame without an action has to
            // be skipped here.
            if (act) {
                act();
            }
            Step();
            // Comparing times for equality is enough, because a move in this frame is stamped with
            // this very frame's time.
            const bool moved = component->LastMoveTime() == Engine::Time::Now();
            // A frame with a move of one metre to the side gives "60/0*", and a still one during a
            // battle gives "0/0 battle".
            trace += ToString(component->HorizontalSpeed()) + "/" + ToString(component->VerticalSpeed()) +
                     (moved ? "*" : "") + (Qarn::Control()->InBattle() ? " battle" : "") + " | ";
        }
        // Cuts the last separator of three characters. Without any acts the unsigned size wraps to
        // a huge count, and substr still gives an empty text.
        return trace.substr(0, trace.size() - 3);
    }

    Ref<Combatant> hero;
    Ref<Combatant> wolf;
};

class CombatantMoveTest : public CombatantFrameTest, public testing::WithParamInterface<bool> {
protected:
    bool EveryFrame() const override { return GetParam(); }
};

TEST_P(CombatantMoveTest, TheModelsSpeedFollowsEachMoveAndFallsToZeroTheFrameAfter) {
    struct Case {
        const char* what;
        std::function<Acts(CombatantMoveTest&)> acts;
        const char* frames;
    };
    // A step lasts a sixtieth of a second, so a move of 1 m gives a speed of 60.
    const Case cases[] = {
        {"standing",
         [](auto&) {
             return Acts{{}, {}, {}};
         },
         "0/0 | 0/0 | 0/0"},
        {"moved once",
         [](auto& t) {
             return Acts{[&] { t.MoveWolf({1, 0, 0}); }, {}, {}};
         },
         "60/0* | 0/0 | 0/0"},
        {"raised, then moved again later",
         [](auto& t) {
             // Half a metre up is 30 in the vertical speed alone. The later move must be noticed
             // after two still frames, in which a resting component has left its calls.
             return Acts{[&] { t.MoveWolf({0, 0.5f, 0}); }, {}, {}, [&] { t.MoveWolf({0, 0, -1}); }, {}};
         },
         "0/30* | 0/0 | 0/0 | 60/0* | 0/0"},
        {"moved two frames running",
         [](auto& t) {
             // The way back gives 60 again and not -60, as the speed has no direction. Two moves
             // that end at the starting place still count as two.
             return Acts{[&] { t.MoveWolf({1, 0, 0}); }, [&] { t.MoveWolf({-1, 0, 0}); }, {}};
         },
         "60/0* | 60/0* | 0/0"},
        {"moved in other components' frames",
         [](auto& t) {
             return Acts{[&] { t.before->action = [&] {
                                   t.MoveWolf({1, 0, 0});
                               }; },
                         [&] { t.after->action = [&] {
                                   // This runs after the wolf's own frame but still ahead of its
                                   // frame end, where the speed is measured, so the move counts in
                                   // the same frame.
                                   t.MoveWolf({1, 0, 0});
                               }; },
                         {}};
         },
         "60/0* | 60/0* | 0/0"},
        {"moved in a frame end ahead of its own",
         [](auto& t) {
             // The wolf's frame end is still to come when this runs, so the move is seen in the
             // same frame.
             return Acts{[&] { t.before->endAction = [&] { t.MoveWolf({1, 0, 0}); }; }, {}};
         },
         "60/0* | 0/0"},
        {"moved in a frame end behind its own",
         [](auto& t) {
             // The wolf's frame end is already over, so the move shows one frame later and must
             // not be lost.
             return Acts{[&] { t.after->endAction = [&] { t.MoveWolf({1, 0, 0}); }; }, {}, {}};
         },
         "0/0 | 60/0* | 0/0"},
        {"moved while the game is paused",
         [](auto& t) {
             // The move is not measured during the pause but in the first frame after it: 2 m in
             // one frame are 120.
             return Acts{[&] { Pause(true), t.MoveWolf({0, 0, 2}); }, [] { Pause(false); }, {}};
         },
         "0/0 | 120/0* | 0/0"},
        {"paused while moving",
         [](auto& t) {
             // The pause freezes the last speed. The second frame still reads 60 but has no star,
             // as nothing moved in it, and the speed falls to 0 once the game goes on.
             return Acts{[&] { t.MoveWolf({1, 0, 0}); }, [] { Pause(true); }, [] { Pause(false); }, {}};
         },
         "60/0* | 60/0 | 0/0 | 0/0"},
        {"moved while disabled",
         [](auto& t) {
             return Acts{[&] {
                             // As with the pause, a move made while the component is off is
                             // measured in the frame in which it is on again.
                             t.component->SetEnabled(false), t.MoveWolf({1, 0, 0});
                         },
                         [&] { t.component->SetEnabled(true); },
                         {}};
         },
         "0/0 | 60/0* | 0/0"},
        {"moved where it stood",
         [](auto& t) {
             // Writing the transform without changing the place is not a move, so there is neither
             // a speed nor a star.
             return Acts{[&] { t.MoveWolf({}); }, {}};
         },
         "0/0 | 0/0"},
    };
    // The cases share one wolf in one scene, so each ends with the wolf still, enabled and not
    // paused. Its place carries over, which is harmless as long as speeds come from differences.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Frames(test.acts(*this)), test.frames);
        // Equal traces alone would also come from a component that never rests. This shows that
        // the combatant's own component has left both calls by the end of a case, and that the
        // other one is still in them.
        EXPECT_EQ(component->InCall(FrameCall::Frame), EveryFrame()) << "with no leader to meet";
        EXPECT_EQ(component->InCall(FrameCall::FrameEnd), EveryFrame()) << "standing";
    }
}

// False runs the cases with the combatant's own component, and true with the one that runs in
// every frame.
INSTANTIATE_TEST_SUITE_P(RestingAndEveryFrame, CombatantMoveTest, testing::Bool());

class CombatantSubclassFrameTest : public CombatantFrameTest {
protected:
    bool EveryFrame() const override { return false; }
};

TEST_F(CombatantSubclassFrameTest, AClassMadeFromItGetsEveryFrameAndFrameEndOfAStillModel) {
    const auto model = wolf->WorldObject();
    // The same exchange as in WolfComponent, but here the wolf already stands in the scene, as the
    // order among the components does not matter to the counts.
    model->GetComponent<CombatantComponent>()->SetPreventDestroyReset(true);
    DestroyNow(model->GetComponent<CombatantComponent>());
    const auto counting = model->AddComponent<CountingCombatantComponent>();
    counting->SetCombatant(wolf);
    // The counts are taken after one frame, so what happens on joining is not part of the
    // difference.
    Step();
    const int frames = counting->frames;
    const int frameEnds = counting->frameEnds;
    const int groundTests = counting->groundTests;
    // Nothing moves in these three frames, in which the combatant's own component would rest. A
    // derived one has to be called all the same, since its overrides may do work that the base
    // knows nothing of.
    Step(3);
    EXPECT_EQ(counting->frames, frames + 3);
    EXPECT_EQ(counting->frameEnds, frameEnds + 3);
    EXPECT_EQ(counting->groundTests, groundTests + 3);
}

/// Each case in a game of its own, since a battle changes the game.
struct BattleCase {
    const char* what;
    std::function<Acts(CombatantFrameTest&)> acts;
    const char* frames;
};

class CombatantBattleStartTest : public CombatantFrameTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    bool EveryFrame() const override { return std::get<1>(GetParam()); }
};

const BattleCase kBattleCases[] = {
    {"the leader appears",
     [](auto& t) {
         // The leader is there before the second step, and the battle is under way at the end of
         // that same frame.
         return Acts{{}, [&] { t.SpawnHero(); }, {}};
     },
     "0/0 | 0/0 battle | 0/0 battle"},
    {"the leader appears in a frame ahead of the wolf's",
     [](auto& t) {
         // The wolf's turn comes after this in the same frame, so the battle starts in the first
         // one already.
         return Acts{[&] { t.before->action = [&] { t.SpawnHero(); }; }, {}};
     },
     "0/0 battle | 0/0 battle"},
    {"the leader appears in a frame behind the wolf's",
     [](auto& t) {
         // The wolf has had its turn when the leader appears, so the battle starts one frame
         // later.
         return Acts{[&] { t.after->action = [&] { t.SpawnHero(); }; }, {}};
     },
     "0/0 | 0/0 battle"},
    {"while paused",
     [](auto& t) {
         // The leader appears during the pause, at which the wolf cannot act. When the pause ends
         // there is no new spawn to notice, so the wolf has to find the leader that is already
         // there.
         return Acts{[&] { t.Pause(true), t.SpawnHero(); }, {}, [&] { t.Pause(false); }, {}};
     },
     "0/0 | 0/0 | 0/0 battle | 0/0 battle"},
    {"while an event blocks the controls",
     [](auto& t) {
         // The block is raised by 1 and lowered by the same amount, so the controls are free again
         // ahead of the third frame.
         return Acts{[&] { t.Block(1), t.SpawnHero(); }, {}, [&] { t.Block(-1); }, {}};
     },
     "0/0 | 0/0 | 0/0 battle | 0/0 battle"},
    {"the block ends in a frame ahead of the wolf's",
     [](auto& t) {
         // Lifted ahead of the wolf's turn, the block no longer counts in that very frame.
         return Acts{[&] { t.Block(1), t.SpawnHero(); }, [&] { t.before->action = [&] { t.Block(-1); }; }, {}};
     },
     "0/0 | 0/0 battle | 0/0 battle"},
    {"the block ends in a frame behind the wolf's",
     [](auto& t) {
         // Lifted behind the wolf's turn, the block still held in the second frame, so the battle
         // has to wait for the third.
         return Acts{[&] { t.Block(1), t.SpawnHero(); }, [&] { t.after->action = [&] { t.Block(-1); }; }, {}};
     },
     "0/0 | 0/0 | 0/0 battle"},
};

TEST_P(CombatantBattleStartTest, ABattleStartsInTheFrameInWhichTheLeaderCanFirstBeMet) {
    const BattleCase& test = kBattleCases[std::get<0>(GetParam())];
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Frames(test.acts(*this)), test.frames);
}

// Seven cases with both kinds of component give 14 tests. The range follows the size of the table,
// so a new case is run without a change here.
INSTANTIATE_TEST_SUITE_P(RestingAndEveryFrame, CombatantBattleStartTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kBattleCases))),
                                          testing::Bool()));

/// Two wolves, one out of the reach of the player's leader and then one within it, with a component's frame between
/// theirs that may change who can be met. The second wolf starts a battle in that frame only where the leader that it
/// meets is still there to meet.
class CombatantLeaderMetTest : public TargetingTest {
protected:
    virtual bool WithFrameBetween() const { return true; }

    void SetUp() override {
        StartScene();
        Qarn::Game()->SetRunning(true);
        heroes = Qarn::Game()->PlayerHandler()->ActiveGroup();
        hero = Member(heroes);
        farHero = Member(heroes);
        // Made first, so its turn comes first: it looks for the leader and finds the one at the
        // origin too far away. What it learned must not decide wrongly for the second wolf.
        At(NewGroup(kWolves), {10, 0, 0});
        if (WithFrameBetween()) {
            // Made between the two wolves, so its action runs after the first has looked for the
            // leader and before the second does.
            between = NewObject("Between")->AddComponent<FrameAction>();
        }
        At(NewGroup(kWolves), {1, 0, 0});
        Step();
        // The second hero stands 30 m from one wolf and 39 m from the other, so a battle does not
        // start even when it leads.
        farHero->Object()->Spawn({40, 0, 0}, false, 0, false, Vector3(1, 1, 1));
        Step();
    }

    /// Whether a battle is under way after each frame, with the hero at hand from the first.
    std::string Battles(std::function<void()> inBetween, int frames) {
        // The fixture without a frame between has no such component and passes an empty action, so
        // the pointer must not be touched then.
        if (inBetween) {
            between->action = inBetween;
        }
        hero->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Step();
            // One letter per frame: "b" is a battle in the first frame, and "--" is none in two.
            trace += Qarn::Control()->InBattle() ? "b" : "-";
        }
        return trace;
    }

public:
    Ref<Group> heroes;
    Ref<Combatant> hero;
    Ref<Combatant> farHero;
    Ref<FrameAction> between;
};

/// The wolves' frames come right after one another.
class CombatantLeaderMetNextTest : public CombatantLeaderMetTest {
protected:
    bool WithFrameBetween() const override { return false; }
};

TEST_F(CombatantLeaderMetNextTest, TheSecondWolfMeetsTheLeaderThatTheFirstFound) {
    // A single frame has to do, though the leader was first looked up for a wolf that could not
    // reach it.
    EXPECT_EQ(Battles({}, 1), "b");
}

/// Each case in a game of its own, since a battle changes the game.
struct LeaderMetCase {
    const char* what;
    std::function<void(CombatantLeaderMetTest&)> change;
    const char* battles;
};

// The first case changes nothing and shows that the second wolf would start the battle. The others
// are therefore silent because of their change.
const LeaderMetCase kLeaderMetCases[] = {
    {"nothing", [](auto&) {}, "b"},
    {"a leader out of reach is set", [](auto& t) { t.heroes->SetLeader(t.farHero, /*moveOldBack=*/false); }, "--"},
    {"the party dies",
     [](auto& t) {
         // Both heroes have to die, since one left alive could still be met as the leader.
         for (const auto& member : {t.hero, t.farHero}) {
             member->Status()->SetDeathState(CombatantDeathState::Dead);
         }
     },
     "--"},
};

class CombatantLeaderChangeTest : public CombatantLeaderMetTest, public testing::WithParamInterface<int> {};

TEST_P(CombatantLeaderChangeTest, WhatTheFrameBetweenTheWolvesChangesCountsForTheSecond) {
    const LeaderMetCase& test = kLeaderMetCases[GetParam()];
    SCOPED_TRACE(test.what);
    const std::string battles = test.battles;
    // The expected text also sets the number of frames. Where no battle may start there are two,
    // so that one which is merely a frame late is caught too.
    EXPECT_EQ(Battles([&] { test.change(*this); }, static_cast<int>(battles.size())), battles);
}

INSTANTIATE_TEST_SUITE_P(EachChange, CombatantLeaderChangeTest,
                         testing::Range(0, static_cast<int>(std::size(kLeaderMetCases))));

/// One combatant next to the spot where the player's leader appears: only an enemy of the leader's faction, with
/// settings that notice by range, starts a battle.
enum class Neighbour { Wolf, Stranger, HeroOfAnotherGroup, MemberOfTheLeadersGroup };

struct WhoStartsCase {
    const char* what;
    Neighbour neighbour;
    // Changes the settings for noticing a leader. Where it is empty the defaults stay, and by them
    // a wolf at 1 m starts a battle.
    std::function<void(AutoStartBattleSettings&)> settings;
    bool battle;
};

const WhoStartsCase kWhoStartsCases[] = {
    {"a wolf", Neighbour::Wolf, {}, true},
    {"a stranger", Neighbour::Stranger, {}, false},
    {"a hero of another group", Neighbour::HeroOfAnotherGroup, {}, false},
    {"a member of the leader's group", Neighbour::MemberOfTheLeadersGroup, {}, false},
    {"a wolf whose settings notice nothing", Neighbour::Wolf, [](auto& start) { start.useRange = false; }, false},
    {"a wolf that notices by movement only, with nothing to detect by", Neighbour::Wolf,
     [](auto& start) {
         // Range is turned off as well, or the wolf would notice the leader by that. The movement
         // detection is on but new and unfilled, so it has nothing to notice by.
         start.useRange = false;
         start.useMoveDetection = true;
         start.moveDetection = Make<BattleStartMoveDetection>();
     },
     false},
};

class CombatantWhoStartsTest : public TargetingTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StartScene();
        Qarn::Game()->SetRunning(true);
    }

    Ref<Group> NeighboursGroup(Neighbour neighbour) {
        // Answered ahead of the table below, which has three entries: this value would be index 3
        // and lie past its end.
        if (neighbour == Neighbour::MemberOfTheLeadersGroup) {
            return Qarn::Game()->PlayerHandler()->ActiveGroup();
        }
        // In the order of the enum: Wolf is 0, Stranger 1 and HeroOfAnotherGroup 2. A new value in
        // between has to be added at the same place here.
        const int factions[] = {kWolves, kStrangers, kHeroes};
        return NewGroup(factions[static_cast<int>(neighbour)]);
    }
};

TEST_P(CombatantWhoStartsTest, OnlyAnEnemyThatNoticesTheLeaderStartsABattle) {
    const WhoStartsCase& test = kWhoStartsCases[GetParam()];
    SCOPED_TRACE(test.what);
    // Made ahead of the neighbour, so that one who joins the same group comes after the hero in
    // it.
    const auto hero = Member(Qarn::Game()->PlayerHandler()->ActiveGroup());
    if (test.settings) {
        // Changed before the neighbour is placed, so it has the case's settings from its first
        // frame on.
        test.settings(*Qarn::BattleSettings()->autoStartBattles);
    }
    At(NeighboursGroup(test.neighbour), {1, 0, 0});
    Step();
    hero->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
    Step();
    // The second frame gives a battle that must not start another chance to do so, where one frame
    // could end too early.
    Step();
    EXPECT_EQ(Qarn::Control()->InBattle(), test.battle);
}

INSTANTIATE_TEST_SUITE_P(EachNeighbour, CombatantWhoStartsTest,
                         testing::Range(0, static_cast<int>(std::size(kWhoStartsCases))));

}  // namespace
}  // namespace QarnFramework
