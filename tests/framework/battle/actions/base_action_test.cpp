/*
 * Runs the base action's life cycle through ProbeAction: target checks, events in order, sub
 * actions, and the end with its bookkeeping. PerformAction() starts the planned events, or
 * calculates directly when there are none, and such an action has ended by the time the call
 * returns. Actions with Hold() events stay open until the test sets done and calls Step(). Heroes,
 * wolves and battle settings are shared by the passes of a loop, so the loops put back what they
 * change. What an action leaves behind is read from its user, the user's battle part, the player
 * control and the battle's action queue.
 */
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {

QARN_CLASS(ProbeAction, BaseAction) {
    QARN_HOLDS(planned);
}

namespace {

using Steps = List<Ref<Events::Steps::BaseEventStep>>;

// Without targets nothing is calculated, but the end still runs once and the user is free again;
// otherwise an action that lost its targets would leave its user busy.
TEST_F(ActionsTest, AnActionWithoutEventsCalculatesOnceOnItsTargetsAndEnds) {
    for (bool withTargets : {true, false}) {
        auto action = Probe(heroes[0]);
        if (!withTargets) {
            // A probe targets its own user from the start, so having no targets has to be asked
            // for.
            action->target = {};
        }
        action->PerformAction();
        EXPECT_EQ(action->factors, withTargets ? List<float>{1.0f} : List<float>{}) << withTargets;
        EXPECT_EQ(action->endSetups, 1);
        EXPECT_EQ(action->finished, 1);
        EXPECT_EQ(heroes[0]->Actions()->ActionState(), CombatantActionState::Available);
    }
}

TEST_F(ActionsTest, EventsRunOneAfterAnotherAndTheActionEndsAfterTheLast) {
    auto first = Hold();
    auto second = Hold();
    auto action = Probe(heroes[0], {EventOf({first}), EventOf({second})});
    action->PerformAction();
    EXPECT_EQ(heroes[0]->Actions()->ActionState(), CombatantActionState::InAction);
    Step();
    EXPECT_GT(first->polls, 0);
    EXPECT_EQ(second->polls, 0) << "the second event waits for the first";
    first->done = true;
    // Two steps leave room for the first event to end and for the second to start and be polled.
    Step();
    Step();
    EXPECT_GT(second->polls, 0);
    EXPECT_EQ(action->finished, 0);
    second->done = true;
    Step();
    Step();
    EXPECT_EQ(action->finished, 1);
    // An action with events leaves calculating to them, unlike one without events, which
    // calculates by itself.
    EXPECT_EQ(action->factors, List<float>{}) << "no event asked for a calculation";
}

// A parent's end waits for its sub actions; the last one to end ends it, once.
TEST_F(ActionsTest, TheParentEndsOnceWhenItsEventAndItsLastSubActionHaveEnded) {
    auto parentHold = Hold();
    auto subHold = Hold();
    auto parent = Probe(heroes[0], {EventOf({parentHold})});
    auto sub = Probe(heroes[1], {EventOf({subHold})});
    parent->PerformAction();
    // The sub action joins while the parent's event is still held, so the parent has two things to
    // wait for. Sharing means the same variables object and not a copy, as the next check shows.
    parent->AddSubAction(sub, /*shareVariables=*/true, /*shareFoundObjects=*/true);
    EXPECT_EQ(sub->Variables(), parent->Variables());
    parentHold->done = true;
    Step();
    Step();
    EXPECT_EQ(parent->finished, 0) << "the sub action still runs";
    subHold->done = true;
    Step();
    Step();
    // The probe's finish callback is set on the sub action too, so 0 shows that it was really
    // passed over.
    EXPECT_EQ(sub->finished, 0) << "a sub action reports to its parent, not to the battle";
    EXPECT_EQ(parent->finished, 1);
    EXPECT_EQ(parent->endSetups, 1);
}

// The fault: a sub action that finishes after its parent has ended ended the parent a second time, lowering its
// blocks twice and telling the battle twice.
TEST_F(ActionsTest, ASubActionThatFinishesAfterItsParentHasEndedDoesNotEndItAgain) {
    auto parent = Probe(heroes[0]);
    // With no events the parent has ended when this call returns.
    parent->PerformAction();
    ASSERT_EQ(parent->finished, 1);
    auto late = Probe(heroes[1]);
    // The late action has no events either, so it is performed and reports back to the ended
    // parent at once. The counts below must stay at 1.
    parent->AddSubAction(late, /*shareVariables=*/false, /*shareFoundObjects=*/false);
    EXPECT_EQ(parent->finished, 1);
    EXPECT_EQ(parent->endSetups, 1);
    // Unknown actions are ignored as well.
    parent->SubActionFinished(Probe(heroes[1]));
    EXPECT_EQ(parent->finished, 1);
}

// Performing raises the player-actions block when the user is the player and the end lifts it. The player may change
// in between (a leader change, a member exchange); the end lifts exactly what was raised.
TEST_F(ActionsTest, ThePlayerActionsBlockIsLiftedAsItWasRaisedWhenThePlayerChangesMeanwhile) {
    Qarn::BattleSystem()->fieldMode->blockPlayerControl = true;
    auto control = Qarn::Control();
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    struct Case {
        int user, newLeader;
        bool otherHold;
    };
    // In the first case the leader acts and then loses the lead: the block was raised, so it must
    // be lifted although the user is no longer the player. In the second, heroes[1] acts while
    // heroes[0] leads, so nothing was raised; becoming leader in between must not make the end
    // lift somebody else's block.
    for (auto [user, newLeader, otherHold] : {Case{0, 1, false}, Case{1, 1, true}}) {
        group->SetLeader(heroes[0], /*moveOldBack=*/false);
        if (otherHold) {
            // The block is a count. Lowering it once too often at the end of the action would take
            // this hold away, and Blocked() would turn false.
            control->SetBlockPlayer(1, /*notify=*/false);  // somebody else's block, which must stay
        }
        auto hold = Hold();
        auto action = Probe(heroes[user], {EventOf({hold})});
        action->PerformAction();
        group->SetLeader(heroes[newLeader], /*moveOldBack=*/false);
        hold->done = true;
        Step();
        Step();
        ASSERT_EQ(action->finished, 1);
        EXPECT_EQ(control->Blocked(), otherHold) << user << " -> " << newLeader;
        if (otherHold) {
            // Gives back the test's own hold, so that the count is level again.
            control->SetBlockPlayer(-1, /*notify=*/false);
        }
        EXPECT_FALSE(control->Blocked());
    }
}

TEST_F(ActionsTest, TheEndConsumesTimeAsTheBattleSystemCounts) {
    struct Case {
        BattleSystemType type;
        bool multiTurnsInverted, consume, dead, autoAttack;
        float bar, expectedBar, expectedUsed, expectedTurnValue;  // -1: the system's turn calculation
        /// What the action costs when it ends; it reserved 5 when it was added.
        float cost = 5;
    };
    // Active time pays from the bar, 500 - 5 = 495, and keeps the turn value; 1200 ends at 1000
    // and not at 1195, as the bar is capped. Turn-based and phase battles pay 10 - 5 = 5 and set
    // the turn value to 0, or to a new calculation with inverted multi-turns. Without consuming,
    // the bar and turn value stay but the reserved 5 is still released. A dead user, an auto
    // attack and real time leave all three values alone.
    const List<Case> cases = {
        {BattleSystemType::ActiveTime, false, true, false, false, 500, 495, 0, 7},
        {BattleSystemType::ActiveTime, false, true, false, false, 1200, 1000, 0, 7},
        {BattleSystemType::ActiveTime, false, false, false, false, 500, 500, 0, 7},
        {BattleSystemType::TurnBased, false, true, false, false, 10, 5, 0, 0},
        {BattleSystemType::TurnBased, true, true, false, false, 10, 5, 0, -1},
        {BattleSystemType::TurnBased, false, false, false, false, 10, 10, 0, 7},
        {BattleSystemType::Phase, false, true, false, false, 10, 5, 0, 0},
        {BattleSystemType::TurnBased, false, true, true, false, 10, 10, 5, 7},
        {BattleSystemType::ActiveTime, false, true, false, true, 500, 500, 5, 7},
        // A cost that fell to nothing gives back only what was reserved.
        {BattleSystemType::ActiveTime, false, true, false, false, 500, 500, 0, 7, 0},
        {BattleSystemType::TurnBased, false, true, false, false, 10, 8, 0, 0, 2},
        {BattleSystemType::Phase, false, false, false, false, 10, 10, 0, 7},
        {BattleSystemType::RealTime, false, true, false, false, 10, 10, 5, 7},
    };
    for (const auto& c : cases) {
        auto turnBased = Qarn::BattleSystem()->turnBased;
        // The turn mode is set before StartFight(), so that the battle begins under the case's
        // rules.
        turnBased->mode = c.multiTurnsInverted ? TurnBasedMode::MultiTurns : TurnBasedMode::Classic;
        turnBased->invertTurnOrder = c.multiTurnsInverted;
        StartFight(c.type);
        auto hero = heroes[0];
        auto part = hero->Battle();
        part->SetActionBar(c.bar);
        part->SetUsedActionBar(5);
        part->SetTurnValue(7);
        auto action = Probe(hero);
        // The booked 5 matches the used part of the bar set above. SetActionCost() then changes
        // what is paid but not what was reserved: at a cost of 2 the bar falls from 10 to 8, while
        // the used part falls by the full 5 to 0.
        action->Book(5);
        action->SetActionCost(c.cost);
        action->SetConsumeTime(c.consume);
        action->autoAttackFlag = c.autoAttack;
        if (c.dead) {
            hero->Status()->SetDeathState(CombatantDeathState::Dead);
            // A dead user would normally keep the action from being performed. Ignoring that check
            // lets it run, so that the end itself meets the dead user.
            action->SetIgnoreCanUse(true);
        }
        action->PerformAction();
        ASSERT_EQ(action->finished, 1) << static_cast<int>(c.type);
        const float turnValue = c.expectedTurnValue < 0 ? turnBased->GetTurnCalculation(hero) : c.expectedTurnValue;
        EXPECT_EQ(part->ActionBar(), c.expectedBar) << static_cast<int>(c.type) << " " << c.bar;
        EXPECT_EQ(part->UsedActionBar(), c.expectedUsed) << static_cast<int>(c.type) << " " << c.bar;
        EXPECT_EQ(part->TurnValue(), turnValue) << static_cast<int>(c.type) << " " << c.bar;
        // The same hero serves all cases, so it is revived and the battle cleared before the next
        // one starts.
        hero->Status()->SetDeathState(CombatantDeathState::Alive);
        TheBattle()->ClearBattle();
    }
}

TEST_F(ActionsTest, PerformingMakesTheUserAnAttackerOfItsEnemyTargetsAndKeepsTheTargetsOfUsesAlone) {
    struct Case {
        ActionType kind;
        bool kept;
    };
    // Uses on others are remembered as last targets, while a defence or an escape leaves the list
    // empty. The attacker mark does not depend on the kind: the wolf gets it in all five cases.
    for (auto [kind, kept] :
         {Case{ActionType::Ability, true}, Case{ActionType::Attack, true}, Case{ActionType::Item, true},
          Case{ActionType::Defend, false}, Case{ActionType::Escape, false}}) {
        auto hero = heroes[0];
        // Cleared in each pass, or the marks left by the kind before would satisfy the checks.
        hero->Battle()->SetLastTargets({});
        wolves[0]->Battle()->ClearAttackedBy();
        heroes[1]->Battle()->ClearAttackedBy();
        auto action = Probe(hero);
        action->kind = kind;
        // One enemy and one ally, so a single action shows both sides of the attacker rule.
        action->target = {wolves[0], heroes[1]};
        action->PerformAction();
        ASSERT_EQ(action->finished, 1) << EnumName(kind);
        EXPECT_EQ(hero->Battle()->LastTargets(), kept ? action->target : List<Ref<Combatant>>{}) << EnumName(kind);
        EXPECT_TRUE(wolves[0]->Battle()->AttackedBy().Contains(hero)) << EnumName(kind);
        EXPECT_TRUE(heroes[1]->Battle()->AttackedBy().IsEmpty()) << "an ally is no enemy";
    }
}

TEST_F(ActionsTest, ThoseWhoCounterAreQueuedAtTheFrontWhenTheActionEndsExceptInRealTime) {
    for (auto type : {BattleSystemType::TurnBased, BattleSystemType::RealTime}) {
        StartFight(type);
        // Makes sure that a wolf can counter at all; without a counter attack an empty queue would
        // prove nothing.
        ASSERT_TRUE(wolves[0]->Abilities()->GetCounterAttack());
        // Both wolves are listed as countering, but this one is busy, so a single counter is
        // expected.
        wolves[1]->Actions()->SetActionState(CombatantActionState::InAction);
        auto action = Probe(heroes[0]);
        action->counter = {wolves[0], wolves[1]};
        action->PerformAction();
        auto handler = TheBattle()->Actions();
        auto counter = handler->NextPerformable();
        if (type == BattleSystemType::RealTime) {
            EXPECT_TRUE(counter.IsNull());
        } else {
            ASSERT_TRUE(counter);
            EXPECT_TRUE(counter->IsType(ActionType::CounterAttack));
            EXPECT_EQ(counter->User(), wolves[0]);
            EXPECT_EQ(counter->target, List<Ref<Combatant>>{heroes[0]});
            // The first call handed out the only counter, so a second one here would have to be
            // the busy wolf's.
            EXPECT_TRUE(handler->NextPerformable().IsNull()) << "the busy wolf does not counter";
        }
        wolves[1]->Actions()->SetActionState(CombatantActionState::Available);
        TheBattle()->ClearBattle();
    }
}

// A target that leaves the range and one that comes back swap places in one pass; before performing, the targets that
// the dead-target rule rules out are dropped, and only an action left with nobody and no ray target picks anew.
TEST_F(ActionsTest, TargetsLeaveAndReturnToRangeAndPerformingDropsThoseRuledOut) {
    using Targets = List<Ref<Combatant>>;
    auto action = Probe(heroes[0]);
    action->target = {wolves[0], wolves[1]};
    action->outOfRange = {heroes[1]};
    action->outOfReach = {wolves[0]};
    // wolves[0] can no longer be reached and moves to outOfRange, while heroes[1] can be reached
    // again and joins the end of the target list, behind wolves[1], which stayed.
    action->UpdateTargets();
    EXPECT_EQ(action->target, (Targets{wolves[1], heroes[1]}));
    EXPECT_EQ(action->outOfRange, Targets{wolves[0]});
    EXPECT_TRUE(action->HasOutOfRangeTargets());

    action->target = {};
    EXPECT_EQ(action->GetNearestTarget(), wolves[0]) << "with nobody in range the nearest out of range answers";

    wolves[1]->Status()->SetDeathState(CombatantDeathState::Dead);
    struct Case {
        Targets targets;
        Consider dead;
        bool hasTargets;
    };
    // One fitting target is enough: a dead and a living wolf pass under No. Under Yes the dead one
    // fits and the living one alone does not; Ignore takes either. An empty list passes, as it
    // holds nobody who was ruled out. wolves[0] is still out of reach here, so HasTargets() does
    // not ask about range.
    for (const auto& c :
         {Case{{}, Consider::No, true}, Case{{wolves[1]}, Consider::No, false},
          Case{{wolves[1], wolves[0]}, Consider::No, true}, Case{{wolves[1]}, Consider::Yes, true},
          Case{{wolves[0]}, Consider::Yes, false}, Case{{wolves[1], wolves[0]}, Consider::Ignore, true}}) {
        action->SetTargetDead(c.dead);
        EXPECT_EQ(action->HasTargets(c.targets), c.hasTargets) << c.targets.Count() << static_cast<int>(c.dead);
    }

    action->SetTargetDead(Consider::No);
    // Range is cleared, so null and the dead-target rule alone decide who is dropped: of three
    // entries the living heroes[1] remains, and no new target is picked.
    action->outOfReach = {};
    action->outOfRange = {};
    action->target = {nullptr, wolves[1], heroes[1]};
    action->PerformCheckTargets();
    EXPECT_EQ(action->target, Targets{heroes[1]});
    EXPECT_EQ(action->randomTargetings, 0);
    // Both passes lose their only target to the dead-target rule. The one without a ray target
    // asks for a random target once; the other already has something to aim at. The list stays
    // empty either way, because the probe's SetRandomTarget() merely counts.
    for (bool rayTarget : {false, true}) {
        action->randomTargetings = 0;
        action->rayTargetSet = rayTarget;
        action->target = {wolves[1]};
        action->PerformCheckTargets();
        EXPECT_TRUE(action->target.IsEmpty());
        EXPECT_EQ(action->randomTargetings, rayTarget ? 0 : 1) << rayTarget;
    }
    wolves[1]->Status()->SetDeathState(CombatantDeathState::Alive);
}

}  // namespace

}  // namespace QarnFramework
