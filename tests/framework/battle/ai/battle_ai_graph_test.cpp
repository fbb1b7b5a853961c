/*
 * Checks how whole battle AI graphs are walked and stopped, from a single graph up to the
 * behaviour that tries several in turn. Few steps here make an action, so the tests use a step
 * that finds the weakest ally as a marker: if the found targets hold that fighter, the walk
 * reached it. Graphs that are looked up by index are put into the registry's data before StartAI.
 * Limits on steps and on nesting are tested on both sides, with the longest walk allowed and with
 * one step or graph more.
 */
#include "engine/storage/input_limits.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/ai/steps/flow_steps.h"
#include "framework/battle/ai/steps/status_steps.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_setting.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

using namespace AI::Steps;

class BattleAIGraphTest : public BattleAITest {
protected:
    /// Finds the ally with the lowest health.
    static Ref<GetStatusValueStep> Weakest() {
        auto step = Make<GetStatusValueStep>();
        step->statusID = kHealth;
        return step;
    }

    // A step that does nothing but go on to `next`, which makes it the filler for loops and long
    // rows.
    static Ref<CommentStep> Comment(int next) {
        auto step = Make<CommentStep>();
        step->next = next;
        return step;
    }
};

TEST_F(BattleAIGraphTest, AWalkEndsOutsideItsStepsAndPassesDisabledStepsByTheirFirstExit) {
    // Had the disabled step run, its exit would be no different, but the walk has to leave it by
    // `next` to reach the step at index 1.
    auto disabled = Weakest();
    disabled->active = false;
    disabled->next = 1;
    auto noStart = Graph({Weakest()});
    // A start outside the steps means that none runs; clearing happens regardless, which the first
    // check below tells apart from a graph that is skipped altogether.
    noStart->startIndex = -1;
    noStart->clearFoundTargets = true;
    // The comment leads to index 7 in a graph of two steps. The marker after it must not run, as
    // the walk does not simply carry on with the following step.
    graphs->data = {noStart, Graph({disabled, Weakest()}), Graph({Comment(7), Weakest()})};
    StartAI();
    auto user = Fighter();
    auto weak = Fighter();
    Add(weak, kHealth, -60);
    const auto graph = [](int index) { return Qarn::BattleAIs()->Get(index); };

    auto call = Call(user, {user, weak}, {});
    call->FoundTargets().Add(user);
    EXPECT_FALSE(graph(0)->GetAction(call));
    EXPECT_TRUE(call->FoundTargets().IsEmpty()) << "cleared, though no step ran";

    call = Call(user, {user, weak}, {});
    EXPECT_FALSE(graph(1)->GetAction(call));
    EXPECT_EQ(call->FoundTargets(), List<Ref<Combatant>>{weak}) << "the second step ran once";

    call = Call(user, {user, weak}, {});
    EXPECT_FALSE(graph(2)->GetAction(call));
    EXPECT_TRUE(call->FoundTargets().IsEmpty()) << "an exit past the steps ends the walk";

    // An empty reference stands between the comment and the marker, so reaching the marker would
    // mean it had been passed over.
    auto unknown = Graph({Comment(1), Ref<BaseAIStep>(), Weakest()});
    call = Call(user, {user, weak}, {});
    EXPECT_FALSE(unknown->GetAction(call));
    EXPECT_TRUE(call->FoundTargets().IsEmpty()) << "a step of an unknown kind ends the walk";
}

TEST_F(BattleAIGraphTest, ALoopingGraphIsStoppedWithAWarningAndTheDecisionGoesOnWithTheNext) {
    // Runs graph 1, the very graph it is placed in below, so it nests without end where graph 0
    // circles between its two comments.
    auto itself = Make<BattleAIStep>();
    itself->id = 1;
    graphs->data = {Graph({Comment(1), Comment(0)}), Graph({itself}), Graph({Weakest()})};
    auto behaviour = Make<AIBehaviour>();
    // The three are tried in this order as long as none gives an action. Being stopped counts as
    // giving none, so the marker in graph 2 is still reached.
    behaviour->battleAI = {Selection(0), Selection(1), Selection(2)};
    behaviours->data = {behaviour};
    StartAI();
    auto user = Fighter();
    auto weak = Fighter();
    Add(weak, kHealth, -60);

    auto call = Call(user, {user, weak}, {});
    EXPECT_FALSE(Qarn::AIBehaviours()->Get(0)->GetAction(call));
    EXPECT_TRUE(TestLog::TakeWarning("steps without an end"));
    EXPECT_TRUE(TestLog::TakeWarning("runs itself too deeply"));
    EXPECT_EQ(call->FoundTargets(), List<Ref<Combatant>>{weak}) << "the third graph still ran";
}

// A graph takes as many steps as the setting `battleAISteps` allows; the one that would take more is stopped with a
// warning that names the limit.
TEST_F(BattleAIGraphTest, AGraphTakesAsManyStepsAsTheSettingAllows) {
    // Comments in a row, and the weakest found at the step after them.
    const auto row = [&](int comments) {
        List<Ref<BaseAIStep>> steps;
        for (int k = 0; k < comments; ++k) {
            steps.Add(Comment(k + 1));
        }
        steps.Add(Weakest());
        return Graph(steps);
    };
    StartAI();
    auto user = Fighter();
    auto weak = Fighter();
    Add(weak, kHealth, -60);
    EXPECT_EQ(Engine::Limits().battleAISteps, 10'000);
    ForEachSetting(&Engine::InputLimits::battleAISteps, {10, 10'000}, [&](int setting) {
        auto call = Call(user, {user, weak}, {});
        // For a setting of 10 this is 9 comments and the marker, 10 steps in all, which just fits.
        // The row of 10 comments below needs an 11th step for the marker and is stopped before it.
        EXPECT_FALSE(row(setting - 1)->GetAction(call));
        EXPECT_EQ(call->FoundTargets(), List<Ref<Combatant>>{weak}) << "the last step allowed ran";
        EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
        call = Call(user, {user, weak}, {});
        EXPECT_FALSE(row(setting)->GetAction(call));
        EXPECT_TRUE(call->FoundTargets().IsEmpty());
        EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{"Battle AI 'Graph' ran " + ToString(setting) +
                                                             " steps without an end (battleAISteps): stopped."});
    });
}

// Graphs that run one another go as deep as the setting `battleAIDepth`, held within the stack; the one past it is
// stopped with a warning that names the limit.
TEST_F(BattleAIGraphTest, GraphsRunOneAnotherAsDeepAsTheSettingAllowsAndNoDeeper) {
    // Graph k runs graph k + 1, and the last finds the weakest: a chain of n graphs starts at graph `last` + 1 - n.
    const int last = Engine::kMostBattleAIDepth;
    for (int k = 0; k < last; ++k) {
        auto runs = Make<BattleAIStep>();
        runs->id = k + 1;
        graphs->data.Add(Graph({runs}));
    }
    graphs->data.Add(Graph({Weakest()}));
    StartAI();
    auto user = Fighter();
    auto weak = Fighter();
    Add(weak, kHealth, -60);
    EXPECT_EQ(Engine::Limits().battleAIDepth, 32);
    ForEachSetting(&Engine::InputLimits::battleAIDepth,
                   {3, 32, Engine::kMostBattleAIDepth, Engine::kMostBattleAIDepth * 1000}, [&](int setting) {
                       // Settings above the fixed maximum are held to it, so the last two settings
                       // expect the same depth, and the warning names the depth in force and not
                       // the setting.
                       const int depth = std::min(setting, Engine::kMostBattleAIDepth);
                       auto call = Call(user, {user, weak}, {});
                       // For a depth of 3 the chain starts at `last` - 2 and takes in `last` - 2,
                       // `last` - 1 and `last`. The second call starts one graph earlier, which
                       // makes four, and the marker is not reached.
                       EXPECT_FALSE(Qarn::BattleAIs()->Get(last + 1 - depth)->GetAction(call));
                       EXPECT_EQ(call->FoundTargets(), List<Ref<Combatant>>{weak});
                       call = Call(user, {user, weak}, {});
                       EXPECT_FALSE(Qarn::BattleAIs()->Get(last - depth)->GetAction(call));
                       EXPECT_TRUE(call->FoundTargets().IsEmpty());
                       EXPECT_EQ(
                           TestLog::TakeWarnings(),
                           List<std::string>{"Battle AI 'Graph' runs itself too deeply: more than " + ToString(depth) +
                                             " battle AIs run one inside another (battleAIDepth): "
                                             "stopped."});
                   });
}

TEST_F(BattleAIGraphTest, AGraphThatLoopsAroundAStoppedGraphIsStoppedToo) {
    auto inner = Make<BattleAIStep>();
    inner->id = 1;
    // After running graph 1 the step leads back to itself, so graph 0 would start the endless
    // graph 1 over and over.
    inner->next = 0;
    graphs->data = {Graph({inner}), Graph({Comment(0)})};
    StartAI();
    auto user = Fighter();
    auto call = Call(user, {user}, {});
    EXPECT_FALSE(Qarn::BattleAIs()->Get(0)->GetAction(call));
    // Exactly two warnings: if graph 0 carried on after graph 1 was stopped, each further round
    // would add another.
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 2) << "the looping graph, then the one that keeps running it";
}

// The registry holds one graph, so index 0 is the one valid choice; 1 and -1 find nothing even at
// a chance of 100. The marker tells whether the graph ran, as no action comes out of it either
// way.
TEST_F(BattleAIGraphTest, ASelectionRunsItsGraphByChanceAndNeverOutsideTheRegistry) {
    graphs->data = {Graph({Weakest()})};
    StartAI();
    auto user = Fighter();
    struct Case {
        int graph;
        float chance;
        bool runs;
    };
    for (auto [graph, chance, runs] :
         {Case{0, 100, true}, Case{0, 0, false}, Case{1, 100, false}, Case{-1, 100, false}}) {
        auto selection = Selection(graph);
        selection->chanceValue = Make<FloatValue>(chance);
        auto call = Call(user, {user}, {});
        selection->GetAction(call);
        EXPECT_EQ(!call->FoundTargets().IsEmpty(), runs) << graph << " at " << chance;
    }
}

TEST_F(BattleAIGraphTest, TargetListsFollowTheirSideAndExclusions) {
    StartAI();
    auto user = Fighter();
    auto ally = Fighter();
    auto enemy = Fighter();
    auto found = Fighter();
    // `found` is put on both sides on purpose, so that leaving out the found targets can be seen
    // for allies and enemies alike.
    auto call = Call(user, {user, ally, found}, {enemy, found});
    call->FoundTargets().Add(found);
    struct Case {
        BattleAITargetType type;
        bool excludeSelf, excludeFound;
        List<Ref<Combatant>> expected;
    };
    for (const auto& [type, excludeSelf, excludeFound, expected] : List<Case>{
             {BattleAITargetType::Self, true, true, {user}},
             {BattleAITargetType::Ally, true, false, {ally, found}},
             {BattleAITargetType::Ally, false, true, {user, ally}},
             {BattleAITargetType::Enemy, true, false, {enemy, found}},
             {BattleAITargetType::All, true, true, {ally, enemy}},
             {BattleAITargetType::None, false, false, {}},
         }) {
        EXPECT_EQ(BattleAI::GetTargetList(type, excludeSelf, excludeFound, call), expected)
            << EnumName(type) << excludeSelf << excludeFound;
    }
}

TEST_F(BattleAIGraphTest, ThePreferredTargetsAreTheFoundTargetsThemselvesWhereThereAreAny) {
    StartAI();
    auto user = Fighter();
    auto found = Fighter();
    auto last = Fighter();
    auto other = Fighter();
    user->Setting()->attackLastTarget = true;
    user->Battle()->SetLastTargets({last});
    auto call = Call(user, {user, found}, {});

    // The result is a shared list, and which one depends on the found targets. While they are
    // empty it is a separate copy of the last targets, so adding to it changes neither the call
    // nor the fighter's history.
    auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    EXPECT_EQ(preferred->Items(), List<Ref<Combatant>>{last}) << "none found: the last targets";
    preferred->Add(other);
    EXPECT_TRUE(call->FoundTargets().IsEmpty()) << "a list of its own";
    EXPECT_EQ(user->Battle()->LastTargets(), List<Ref<Combatant>>{last}) << "a copy of the last targets";

    call->FoundTargets().Add(found);
    // Has to be asked for again: the list from the first call is the separate copy and stays one,
    // even though there are found targets now.
    preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    preferred->Add(other);
    EXPECT_EQ(call->FoundTargets(), (List<Ref<Combatant>>{found, other})) << "the found targets themselves";
    // The sharing works in the other direction too: what is removed from the found targets is gone
    // from `preferred`.
    call->FoundTargets().Remove(found);
    EXPECT_EQ(preferred->Items(), List<Ref<Combatant>>{other});
}

}  // namespace
}  // namespace QarnFramework
