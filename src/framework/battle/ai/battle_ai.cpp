/*
 * Walks a battle AI's graph of steps until one of them gives an action, and decides whether a
 * combatant's selection asks its graph at all. `BattleAISelection::GetAction` checks the index,
 * the chance and the requirement before it starts the graph. The walk follows the exits that the
 * steps write into `current`, while depth, step count and found targets live in the `BattleAICall`
 * and so are shared by graphs that run one another. The static helpers build target lists from
 * that same call or from the user's last targets.
 */
#include "framework/battle/ai/battle_ai.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(BattleAISelection, BaseData) {
    QARN_STORED_WITH(battleAI, Id(QarnDataType::BattleAI));
    QARN_STORED(chanceValue, useRequirements, requirement);
    QARN_MEANS(battleAI, "The battle AI asked for the combatant's action.");
    QARN_MEANS(chanceValue, "The chance in percent that the battle AI is asked at all, rolled each time.");
    QARN_MEANS(useRequirements, "The battle AI is asked only while the combatant meets `requirement`.");
    QARN_MEANS(requirement, "What the combatant must meet, with `useRequirements`.");
}

QARN_CLASS(BattleAI, BaseNode) {
    QARN_STORED(name, clearFoundTargets, startIndex, step);
    QARN_MEANS(name, "Names the battle AI in the project's lists and in its warnings; the player never sees it.");
    QARN_MEANS(clearFoundTargets,
               "The targets found so far (by a battle AI asked before it, for one) are dropped as it starts; off, its "
               "steps start from them.");
    QARN_MEANS(startIndex, "The step the graph starts at, by its place in `step`.");
    QARN_MEANS(step,
               "The graph's steps, each leading on to others by its exits; the first step that gives an action ends "
               "the graph with it.");
}

Ref<BaseAction> BattleAI::GetAction(Ref<BattleAICall> call) {
    if (clearFoundTargets) {
        // The list belongs to the whole decision, so a graph run by another graph also clears what
        // the outer one has found.
        call->FoundTargets().Clear();
    }
    // The depth counts graphs that are already running. With a limit of 3, graphs start at depths
    // 0, 1 and 2, and the one that would start at 3 is refused. This return comes before the
    // increment, so it needs no matching decrement.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::BattleAI); call->Depth() >= deepest) {
        LogWarning("Battle AI '" + name + "' runs itself too deeply: more than " + ToString(deepest) +
                   " battle AIs run one inside another (battleAIDepth): stopped.");
        return {};
    }
    // Leave the loop below by `break` and not by a return, so that the decrement at the end is
    // reached. A missed one would make later graphs of the same decision look deeper than they
    // are.
    ++call->Depth();
    Ref<BaseAction> action;
    int current = startIndex;
    // The steps of the graphs that this one runs count too, so that a loop around a stopped graph stops as well.
    const int firstStep = call->StepsRun();
    const int mostSteps = Engine::Limits().battleAISteps;
    while (current >= 0 && current < step.Count()) {
        // Counting comes before the test, so exactly `mostSteps` steps may run. With a limit of
        // 100 and `firstStep` at 40, the count of 140 still passes and 141 stops the walk.
        // Disabled steps count as well, so a ring of them ends too.
        if (++call->StepsRun() - firstStep > mostSteps) {
            LogWarning("Battle AI '" + name + "' ran " + ToString(mostSteps) +
                       " steps without an end (battleAISteps): stopped.");
            break;
        }
        auto next = step[current];
        if (!next) {
            break;  // A step of a kind this build does not know has no exits to follow.
        }
        if (!next->IsEnabled()) {
            const int at = current;
            current = next->GetNext(0);
            if (PlayTrace::AI()) {
                TraceStep(call, at, *next, "is passed over, since it is off,", current);
            }
            continue;
        }
        const int at = current;
        // `Execute` has to write `current`: a step that gives no action and leaves it alone is run
        // again until the limit stops it. The index is kept in `at` beforehand for the trace.
        action = next->Execute(current, call);
        if (PlayTrace::AI()) {
            TraceStep(call, at, *next, action ? "gives the action " + action->GetClassInfo().SimpleName() : "",
                      current);
        }
        if (action) {
            break;
        }
    }
    if (PlayTrace::AI() && !action) {
        PlayTrace::Write("ai \"" + name + "\" for " + Named(call) + ": the decision ends without an action");
    }
    --call->Depth();
    return action;
}

std::string BattleAI::Named(const Ref<BattleAICall>& call) {
    const auto user = call->User();
    return user ? "\"" + user->GetName() + "\"" : "nobody";
}

void BattleAI::TraceStep(const Ref<BattleAICall>& call, int index, AI::Steps::BaseAIStep& ran,
                         const std::string& outcome, int next) {
    std::string said = outcome.empty() ? "gives no action" : outcome;
    if (!call->TraceNote().empty()) {
        said += " (" + call->TraceNote() + ")";
        // The note is used up here, so that the line of the next step does not repeat it.
        call->TraceNote().clear();
    }
    // The test reads `outcome` and not `said`, whose fallback "gives no action" starts with the
    // same word. A caller's text for a step that yields an action therefore has to start with
    // "gives", or the line also names a step to go on to.
    const bool gaveAction = outcome.starts_with("gives");
    PlayTrace::Write("ai \"" + name + "\" for " + Named(call) + ": step " + ToString(index) + " (" +
                     ran.GetClassInfo().SimpleName() + ") " + said +
                     (gaveAction ? "" : " and goes on to step " + ToString(next)));
}

// With allies A, B and C, user A and B already found, `All` with both exclusions gives C and then
// the enemies not yet found.
List<Ref<Combatant>> BattleAI::GetTargetList(BattleAITargetType type, bool excludeSelf, bool excludeFoundTargets,
                                             Ref<BattleAICall> call) {
    List<Ref<Combatant>> list;
    const auto addFrom = [&](const List<Ref<Combatant>>& source, bool withoutUser) {
        for (auto combatant : source) {
            if (withoutUser && combatant == call->User()) {
                continue;
            }
            if (excludeFoundTargets && call->FoundTargets().Contains(combatant)) {
                continue;
            }
            list.Add(combatant);
        }
    };
    switch (type) {
        case BattleAITargetType::Self:
            // Both exclusions are ignored here, so the list holds the user even if it is among the
            // found targets.
            list.Add(call->User());
            break;
        case BattleAITargetType::Ally:
            addFrom(call->Allies(), excludeSelf);
            break;
        case BattleAITargetType::Enemy:
            addFrom(call->Enemies(), /*withoutUser=*/false);
            break;
        case BattleAITargetType::All:
            addFrom(call->Allies(), excludeSelf);
            addFrom(call->Enemies(), /*withoutUser=*/false);
            break;
        case BattleAITargetType::None:
            break;
    }
    return list;
}

Ref<SharedList<Ref<Combatant>>> BattleAI::GetPreferredTargets(Ref<Combatant> user,
                                                              Ref<SharedList<Ref<Combatant>>> foundTargets) {
    if (foundTargets && !foundTargets->IsEmpty()) {
        // Hands back the same list and not a copy, so changes made through the result show in the
        // found targets. The lists made below are separate from them.
        return foundTargets;
    }
    if (user->Setting()->attackLastTarget) {
        return Make<SharedList<Ref<Combatant>>>(user->Battle()->LastTargets());
    }
    return Make<SharedList<Ref<Combatant>>>();
}

bool BattleAISelection::CanUse(Ref<Combatant> user) {
    // The roll comes first, so the requirement is checked only after the chance has passed, and a
    // roll is made even for a user who would not meet it.
    if (!Qarn::GameSettings()->CheckRandom(chanceValue->GetValue(user, user))) {
        return false;
    }
    return !useRequirements || requirement->Check(user);
}

Ref<BaseAction> BattleAISelection::GetAction(Ref<BattleAICall> call) {
    auto graphs = Qarn::BattleAIs();
    // The index is tested before `CanUse`, so a selection without a valid graph costs no random
    // roll.
    if (battleAI < 0 || battleAI >= graphs->Count() || !CanUse(call->User())) {
        return {};
    }
    return graphs->Get(battleAI)->GetAction(call);
}

}  // namespace QarnFramework
