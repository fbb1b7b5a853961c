/*
 * Tests the actions a combatant can take without an ability or item: defending, escaping, doing
 * nothing, changing a group member, dying and joining. Many tests skip the course of an event and
 * calculate the action directly through CalculateNow, then read the reported results and the state
 * of the user. Others go through PerformAction, ActionSelection or a command shortcut. Costs
 * depend on the running battle system, so its settings are made before StartFight and the actions
 * are created after it.
 */
#include "framework/battle/actions/command_actions.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_change.h"
#include "framework/game/control/control_handler.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

/// Calculates the action directly and gives back what its use reported.
Ref<ActionResults> CalculateNow(Ref<BaseAction> action) {
    // Static, so the callback can write to it without capturing anything. That also makes it
    // survive between calls, hence the reset on the next line: an action that reports nothing
    // gives null and not the results of the call before.
    static Ref<ActionResults> reported;
    reported = nullptr;
    action->Calculate(action->target, 1, /*animate=*/false, nullptr,
                      [](Ref<ActionResults> results) { reported = results; });
    return reported;
}

TEST_F(ActionsTest, AnEscapeReportsOneHitWhenItSucceedsAndOneMissOtherwise) {
    Qarn::BattleSettings()->escapeChance = Make<FloatValue>(50.0f);
    struct Case {
        float draw;
        bool dead;
        int hit, miss;
        bool consumed;
    };
    // With a chance of 50, a draw of 0.25 succeeds and 0.75 fails. A failed escape is still used
    // up. A dead user misses even with the good draw of 0.25, and then nothing is consumed.
    for (auto [draw, dead, hit, miss, consumed] :
         {Case{0.25f, false, 1, 0, true}, Case{0.75f, false, 0, 1, true}, Case{0.25f, true, 0, 1, false}}) {
        auto hero = heroes[1];
        hero->Status()->SetDeathState(dead ? CombatantDeathState::Dead : CombatantDeathState::Alive);
        // Sets the random number the escape will draw, so the outcome is fixed.
        Draws({draw});
        auto escape = Make<EscapeAction>(hero);
        auto results = CalculateNow(escape);
        ASSERT_TRUE(results);
        EXPECT_EQ(results->hit, hit) << draw << dead;
        EXPECT_EQ(results->miss, miss) << draw << dead;
        EXPECT_EQ(escape->ConsumeDone(), consumed) << draw << dead;
    }
}

TEST_F(ActionsTest, ACommandCostsWhatTheBattleAsksForItsKindAndDeathAndJoiningCostNothing) {
    struct Case {
        const char* kind;
        // A function, so that each action is made only when its round comes.
        std::function<Ref<BaseAction>()> make;
        float cost;
    };
    // Each kind gets a cost of its own, 11 to 14, so a mix-up between kinds shows. None of them
    // ends the turn, which leaves the timebar use as the cost to be read.
    auto activeTime = Qarn::BattleSystem()->activeTime;
    activeTime->defendEndTurn = false;
    activeTime->defendTimebarUse = 11.0f;
    activeTime->escapeEndTurn = false;
    activeTime->escapeTimebarUse = 12.0f;
    activeTime->noneEndTurn = false;
    activeTime->noneTimebarUse = 13.0f;
    activeTime->changeEndTurn = false;
    activeTime->changeTimebarUse = 14.0f;
    auto reserve = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {2, 0, 0});
    StartFight(BattleSystemType::ActiveTime);
    auto hero = heroes[0];
    const Case cases[] = {
        {"defend", [&] { return Make<DefendAction>(hero); }, 11.0f},
        {"escape", [&] { return Make<EscapeAction>(hero); }, 12.0f},
        {"none", [&] { return Make<NoneAction>(hero, /*isSilent=*/false); }, 13.0f},
        // In active time even the silent end of a turn takes the none cost.
        {"silent none", [&] { return Make<NoneAction>(hero, /*isSilent=*/true); }, 13.0f},
        {"change member", [&] { return Make<ChangeMemberAction>(hero, reserve); }, 14.0f},
        {"death", [&] { return Make<DeathAction>(hero, /*natural=*/true); }, 0.0f},
        {"join", [&] { return Make<JoinBattleAction>(hero); }, 0.0f},
    };
    for (const auto& [kind, make, cost] : cases) {
        EXPECT_FLOAT_EQ(make()->ActionCost(), cost) << kind;
    }
}

TEST_F(ActionsTest, ADefenceStartsOnlyForALivingUserWithAFirstTarget) {
    struct Case {
        const char* what;
        bool dead;
        bool withTarget;
        bool defends;
    };
    // A missing target is not a matter of CanUse, which looks only at the user's life here: the
    // third case can be used, yet its calculation does not defend.
    const Case cases[] = {
        {"alive", false, true, true},
        {"dead", true, true, false},
        {"without a target", false, false, false},
    };
    for (const auto& [what, dead, withTarget, defends] : cases) {
        auto hero = heroes[1];
        // The rounds share this hero, so a defence left from the round before would pass for a new
        // one.
        hero->Battle()->SetDefending(false);
        hero->Status()->SetDeathState(dead ? CombatantDeathState::Dead : CombatantDeathState::Alive);
        auto defend = Make<DefendAction>(hero);
        EXPECT_EQ(defend->CanUse(), !dead) << what;
        // A new defend action already has its user as target, so the case without one has to clear
        // the list.
        if (!withTarget) {
            defend->target.Clear();
        }
        // Calculated even where CanUse has just said no: the dead user has a target and still must
        // not start defending.
        CalculateNow(defend);
        EXPECT_EQ(hero->Battle()->Defending(), defends) << what;
        EXPECT_EQ(defend->ConsumeDone(), defends) << what;
    }
}

TEST_F(ActionsTest, AnAddedNoneActionEndsTheChoiceEvenWhenSilentAndOnlyALoudOneNeedsALivingUser) {
    StartFight(BattleSystemType::TurnBased);
    for (bool silent : {false, true}) {
        auto hero = heroes[1];
        hero->Status()->SetDeathState(CombatantDeathState::Alive);
        // Puts the hero back to not having finished, so that the check after ActionAdded shows the
        // action's own effect in both rounds.
        hero->Actions()->SetFinishedChoosing(false);
        auto none = Make<NoneAction>(hero, silent);
        // In a turn-based battle the silent kind is free and the loud one costs what the battle
        // asks; in active time, as tested above, both cost the same.
        EXPECT_FLOAT_EQ(none->ActionCost(), silent ? 0.0f : TheBattle()->GetNoneActionCost(hero)) << silent;
        none->ActionAdded();
        EXPECT_TRUE(hero->Actions()->FinishedChoosing()) << silent;
        EXPECT_FALSE(hero->Actions()->IsChoosing()) << silent;
        hero->Status()->SetDeathState(CombatantDeathState::Dead);
        // The hero is dead by now, so only the silent action may still be used. This lets a turn
        // be ended for someone who can no longer act.
        EXPECT_EQ(none->CanUse(), silent) << silent;
    }
}

TEST_F(ActionsTest, AMemberExchangeHandsOverTheTurnOnceHoweverOftenItIsCalculated) {
    auto reserve = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {2, 0, 0});
    StartFight(BattleSystemType::TurnBased);
    auto hero = heroes[0];
    // Four different values, so the checks below also notice one that lands in the wrong place.
    hero->Battle()->SetTurnValue(7.0f);
    hero->Battle()->SetTurnValueDummy(5.0f);
    hero->Battle()->SetActionBar(3.0f);
    hero->Battle()->SetUsedActionBar(2.0f);
    auto change = Make<ChangeMemberAction>(hero, reserve);
    CalculateNow(change);
    // The exchange swaps the roles inside the action: reserve becomes its User, and the hero who
    // left becomes its NewUser.
    ASSERT_EQ(change->User(), reserve);
    EXPECT_EQ(change->NewUser(), hero) << "the action's end belongs to the member who came in";
    EXPECT_FLOAT_EQ(reserve->Battle()->TurnValue(), 7.0f);
    EXPECT_FLOAT_EQ(reserve->Battle()->TurnValueDummy(), 5.0f);
    EXPECT_FLOAT_EQ(reserve->Battle()->ActionBar(), 3.0f);
    EXPECT_FLOAT_EQ(reserve->Battle()->UsedActionBar(), 2.0f);
    // A marker on the member who left: if the second calculation handed the turn over again,
    // reserve would show 99 in place of 7.
    hero->Battle()->SetTurnValue(99.0f);
    CalculateNow(change);
    EXPECT_EQ(change->User(), reserve) << "a second calculation swaps nothing back";
    EXPECT_FLOAT_EQ(reserve->Battle()->TurnValue(), 7.0f);
}

TEST_F(ActionsTest, AMemberExchangeNeedsBothMembersAliveUnlessItsUseIsNotChecked) {
    struct Case {
        const char* what;
        bool userDead, newDead, missing, ignore;
        bool usable;
    };
    auto reserve = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {2, 0, 0});
    // The last case has both members dead and is still usable, because SetIgnoreCanUse skips the
    // checks that refuse the others.
    const Case cases[] = {
        {"both alive", false, false, false, false, true},
        {"the user dead", true, false, false, false, false},
        {"the new member dead", false, true, false, false, false},
        {"no new member", false, false, true, false, false},
        {"unchecked", true, true, false, true, true},
    };
    for (const auto& [what, userDead, newDead, missing, ignore, usable] : cases) {
        heroes[0]->Status()->SetDeathState(userDead ? CombatantDeathState::Dead : CombatantDeathState::Alive);
        reserve->Status()->SetDeathState(newDead ? CombatantDeathState::Dead : CombatantDeathState::Alive);
        // An empty reference stands for an exchange for which no new member was picked.
        auto change = Make<ChangeMemberAction>(heroes[0], missing ? Ref<Combatant>() : reserve);
        change->SetIgnoreCanUse(ignore);
        EXPECT_EQ(change->CanUse(), usable) << what;
    }
}

TEST_F(ActionsTest, ACancelledDeathEndsWithoutCompletingTheDeath) {
    for (bool cancel : {true, false}) {
        auto hero = heroes[1];
        // Each round starts from Dying, the state between alive and dead. A completed death moves
        // it on to Dead, while a cancelled one leaves it where it was.
        hero->Status()->SetDeathState(CombatantDeathState::Dying);
        auto death = Make<DeathAction>(hero, /*natural=*/false);
        death->cancelDeath = cancel;
        death->PerformAction();
        EXPECT_EQ(hero->Status()->DeathState(), cancel ? CombatantDeathState::Dying : CombatantDeathState::Dead);
    }
}

// A dying combatant's death targets those who attacked it. The action drops targets as any action does before it is
// performed, and that leaves the record of its attackers, which its kill and the battle's AI read, as it was.
TEST_F(ActionsTest, ADeathTargetsTheAttackersAndDroppingOneLeavesTheRecordOfThem) {
    auto wolf = wolves[0];
    // Starts from an empty record, so that the two heroes are the only attackers and their order
    // is known.
    wolf->Battle()->ClearAttackedBy();
    wolf->Battle()->SetAttackedBy(heroes[0], /*addFaction=*/false);
    wolf->Battle()->SetAttackedBy(heroes[1], /*addFaction=*/false);
    auto death = Make<DeathAction>(wolf, /*natural=*/true);
    EXPECT_EQ(death->target, (List<Ref<Combatant>>{heroes[0], heroes[1]}));
    // The action's list has to be its own copy. If it were the record itself, the removal would
    // leave only heroes[1] as attacker in the check below.
    death->target.RemoveAt(0);
    EXPECT_EQ(wolf->Battle()->AttackedBy(), (List<Ref<Combatant>>{heroes[0], heroes[1]}));
}

TEST_F(ActionsTest, AMemberExchangeTargetsOnlyMembersOfTheUsersGroupAndTakesTheLast) {
    auto players = Qarn::Game()->PlayerHandler()->ActiveGroup();
    auto reserve = At(players, {2, 0, 0});
    auto change = Make<ChangeMemberAction>(heroes[0], heroes[1]);
    // Reserve and heroes[1] both belong to the user's group and the later one wins; the wolf
    // between them is passed over.
    change->SetTargets({reserve, wolves[0], heroes[1]});
    EXPECT_EQ(change->NewUser(), heroes[1]);
    // With no group member in the list, the earlier choice stays and is not cleared.
    change->SetTargets({wolves[0]});
    EXPECT_EQ(change->NewUser(), heroes[1]) << "a stranger to the group is ignored";
    EXPECT_TRUE(change->CanTarget(heroes[0]));
    // CanTarget refuses the reserve, yet SetTarget below accepts it: the new member is chosen by
    // belonging to the group and not by CanTarget.
    EXPECT_FALSE(change->CanTarget(reserve));
    change->SetTarget(reserve);
    EXPECT_EQ(change->NewUser(), reserve);
    EXPECT_EQ(change->target, List<Ref<Combatant>>{reserve});
}

// The fault: an exchange hands its action to the member who comes in, and its end gave the turn control back for that
// member, for whom nothing had been lifted, so the player kept control through the turns of others.
TEST_F(ActionsTest, AMemberExchangePutsBackTheTurnControlItLiftedForTheMemberWhoLeft) {
    auto system = Qarn::BattleSystem()->turnBased;
    // Control is blocked for the whole battle, except that a combatant in action may lift the
    // block for its own turn. Together these make the exchange lift something that it then has to
    // put back.
    system->playerControl = BattleControlBlock::Battle;
    system->playerControlAllowTurn = AllowTurnControl::WhileInAction;
    auto reserve = At(Qarn::Game()->PlayerHandler()->ActiveGroup(), {2, 0, 0});
    StartFight(BattleSystemType::TurnBased);
    // Raises the battle's block by one; the call with -1 at the end takes it away again, so it
    // does not reach into later tests.
    TheBattle()->DoBattleBlock(1);
    auto control = Qarn::Control();
    // The member who leaves has to be the controlled player, since the block is lifted for that
    // one.
    control->SetControlledPlayer(heroes[0]->WorldObject());
    ASSERT_TRUE(control->Blocked());
    auto change = Make<ChangeMemberAction>(heroes[0], reserve);
    change->PerformAction();
    ASSERT_EQ(change->User(), reserve) << "the exchange took place";
    // By now User is the reserve, for whom nothing was lifted, so the block can only be back if
    // the action's end still reckons with heroes[0].
    EXPECT_TRUE(control->Blocked());
    TheBattle()->DoBattleBlock(-1);
}

TEST_F(ActionsTest, ASelectedDeathIgnoresTheCursorUnlessTheUseIsChecked) {
    auto targeting = Make<ControlMapTargeting>();
    targeting->onlyCursorOverTarget = true;
    auto selection = Make<ActionSelection>();
    selection->type = ActionSelectType::Death;
    // Unchecked, the cursor rule is left aside and the death action is made. Checked, GetAction
    // returns false and hands out no action.
    for (bool checkCanUse : {false, true}) {
        // New and empty in each round, so that a null afterwards means GetAction did not set it.
        Ref<BaseAction> action;
        EXPECT_EQ(selection->GetAction(action, heroes[0], false, false, checkCanUse, targeting, false), !checkCanUse);
        EXPECT_EQ(action.IsNull(), checkCanUse);
    }
    selection->type = ActionSelectType::None;
    selection->isSilent = true;
    auto none = selection->GetAction(heroes[0], false, false, true, false);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsType(ActionType::None));
    EXPECT_EQ(none->ActionCost(), 0) << "a silent end of turn costs nothing outside active-time battles";
}

TEST_F(ActionsTest, AnActionsSideIsSeenFromTheLeaderOfThePlayersGroup) {
    auto stranger = At(NewGroup(kStrangers), {20, 0, 0});
    // The side does not depend on how the user sees itself: a wolf's action is an Enemy one
    // although the wolf is no enemy to itself, and the stranger's group counts as Ally.
    for (auto [user, side] : {std::pair{heroes[1], CombatantAffiliationType::Player},
                              {wolves[0], CombatantAffiliationType::Enemy},
                              {stranger, CombatantAffiliationType::Ally}}) {
        EXPECT_EQ(Probe(user)->ActionAffiliation(), side) << user->GetName();
    }
}

TEST_F(ActionsTest, ACommandShortcutBecomesItsActionWithoutTargetsOrChecks) {
    struct Case {
        Ref<IShortcut> shortcut;
        ActionType type;
    };
    // Nothing is checked: a user that can no longer act gets its action all the same.
    auto dead = wolves[0];
    dead->Status()->SetDeathState(CombatantDeathState::Dead);
    for (const auto& [shortcut, type] :
         {Case{Make<DefendShortcut>(), ActionType::Defend}, Case{Make<EscapeShortcut>(), ActionType::Escape},
          Case{Make<NoneShortcut>(), ActionType::None}}) {
        // The user is dead, which CanUse would refuse for the escape or defence, but ToAction
        // makes the action without asking.
        auto action = ActionSelection::ToAction(dead, shortcut);
        ASSERT_TRUE(action) << EnumName(type);
        EXPECT_TRUE(action->IsType(type));
        EXPECT_EQ(action->User(), dead);
        EXPECT_EQ(action->target, List<Ref<Combatant>>{dead}) << "its kind targets the user alone";
    }
    EXPECT_FALSE(ActionSelection::ToAction(dead, Make<NoneShortcut>())->CanUse())
        << "the none action is not the silent one, which a dead user may still use";
    // An empty shortcut gives no action, so callers have to expect null.
    EXPECT_TRUE(ActionSelection::ToAction(dead, {}).IsNull());
    auto selection = Make<ActionSelection>();
    selection->type = ActionSelectType::Escape;
    // The text comes from the selection's type alone; no user and no action were given.
    EXPECT_EQ(selection->GetInfoText(), "Escape");
}

TEST_F(ActionsTest, AnActionsStoresAreMadeOnFirstReadAndAParentsReplaceThem) {
    auto action = Probe(heroes[0]);
    auto variables = action->Variables();
    ASSERT_TRUE(variables);
    // The second read has to return the same store, or values written through the first would be
    // lost.
    EXPECT_EQ(action->Variables(), variables);
    EXPECT_TRUE(action->SelectedData().IsNull()) << "without a shortcut there is nothing to select";
    auto defend = Make<DefendAction>(heroes[0]);
    // Unlike the bare probe, a defend action has selected data to offer, and it too is made once
    // and then kept.
    auto selected = defend->SelectedData();
    ASSERT_TRUE(selected);
    EXPECT_EQ(defend->SelectedData(), selected);
    auto other = Probe(heroes[1]);
    // After this both actions share one store, so what a parent action writes is there for the
    // other to read.
    other->SetVariables(variables);
    EXPECT_EQ(other->Variables(), variables);
}

TEST_F(ActionsTest, ATargetChangeIsForEnemiesOrAlliesOfItsUserAsItSays) {
    struct Case {
        Consider isEnemy;
        bool onWolf, onAlly;
    };
    // Yes lets the change through for the wolf only, No for the hero's own side only, and Ignore
    // for both.
    for (auto [isEnemy, onWolf, onAlly] :
         {Case{Consider::Yes, true, false}, Case{Consider::No, false, true}, Case{Consider::Ignore, true, true}}) {
        auto change = Make<TargetStatusChange>();
        change->isEnemy = isEnemy;
        EXPECT_EQ(change->CanUse(heroes[0], wolves[0]), onWolf) << EnumName(isEnemy);
        EXPECT_EQ(change->CanUse(heroes[0], heroes[1]), onAlly) << EnumName(isEnemy);
        // The user counts as its own ally: with Yes it is refused, with No it is accepted.
        EXPECT_EQ(change->CanUse(heroes[0], heroes[0]), onAlly) << EnumName(isEnemy);
    }
}

}  // namespace
}  // namespace QarnFramework
