/*
 * Checks the battle steps of the event system by running them in small events and reading the
 * result from the combatants, the loot or the battle system. Most tests start the game, create
 * heroes and address them as actors by index, so the order in which heroes are created decides who
 * is who. Checks with two exits are followed by probe steps, whose run counts show the exit taken.
 * Several tests run steps in sequence on the same state, and there each run builds on the one
 * before.
 */
#include "framework/events/steps/battle/battle_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/steps/battle/battle_action_steps.h"
#include "framework/events/steps/battle/battle_action_use_steps.h"
#include "framework/events/steps/battle/battle_combatant_steps.h"
#include "framework/events/steps/battle/battle_gains_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
// Adds a second way to pick combatants: besides actors by index, a step can read a list that the
// event holds in its selected data.
class BattleStepsTest : public StepTest {
protected:
    /// Selects the combatants that the event's selected data holds under "chosen".
    static Ref<EventObjectSetting> Chosen() {
        auto selection = Make<EventObjectSetting>();
        selection->type = EventObjectType::SelectedData;
        selection->selectedData = Make<EventSelectedData>();
        selection->selectedData->key = Make<EventString>("chosen");
        return selection;
    }

    /// Runs the steps with the combatants chosen, and actors 0 to 2.
    static Ref<GameEvent> RunWith(const List<StepRef>& steps, Ref<EventObjectSetting> chosen,
                                  const List<Ref<Combatant>>& combatants) {
        auto event = Graph(steps);
        // The actors do not depend on the combatants passed in, so one step can use an actor for
        // one side and the chosen list for the other, as the killer test does.
        for (int index = 0; index < 3; ++index) {
            auto actor = Make<EventActor>(ActorType::Member);
            actor->memberIndex = index;
            event->actor.Add(actor);
        }
        List<Ref<Managed>> held;
        for (auto combatant : combatants) {
            held.Add(combatant);
        }
        // The list is stored under the key of `chosen` before the start, because the steps look it
        // up while the event runs.
        chosen->selectedData->Change(event, held, ListChangeType::Add);
        event->StartEvent(nullptr, nullptr);
        return event;
    }
};

TEST_F(BattleStepsTest, AnActionBarChangeAppliesItsOperatorToEachCombatantsOwnBar) {
    struct Case {
        bool used;
        FormulaOperator op;
        float value;
        Rounding rounding;
        float bar;
    };
    StartGame();
    auto first = Hero();
    auto second = Hero();
    for (auto [used, op, value, rounding, bar] : {
             Case{false, FormulaOperator::Set, 2, Rounding::None, 2},
             Case{false, FormulaOperator::Add, 1.5f, Rounding::Floor, 4},  // each starts from 3
             Case{true, FormulaOperator::Multiply, 2, Rounding::None, 6},
             Case{false, FormulaOperator::Sub, 10, Rounding::None, 0},  // bars stop at 0
         }) {
        // Both bars of both heroes go back to 3, so no case builds on the result of the one
        // before.
        for (auto hero : {first, second}) {
            hero->Battle()->SetActionBar(3);
            hero->Battle()->SetUsedActionBar(3);
        }
        // Each hero gets a separate event. A step that changed both heroes would be applied twice,
        // and the multiply case would end at 12 instead of 6.
        for (int actor : {0, 1}) {
            auto change = Next<ChangeActionBarStep>(-1);
            change->user = Actor(actor);
            change->usedActionBar = used;
            change->op = op;
            change->value = Make<EventFloat>(value);
            change->rounding = rounding;
            Run({change});
        }
        for (auto hero : {first, second}) {
            // Only the bar that the case names is compared.
            EXPECT_EQ(used ? hero->Battle()->UsedActionBar() : hero->Battle()->ActionBar(), bar)
                << static_cast<int>(op) << " " << value;
        }
    }
}

TEST_F(BattleStepsTest, AFlagCheckCombinesItsCombatantsAsNeededAndAnEmptySelectionFails) {
    struct Case {
        Needed needed;
        bool firstAggressive;
        bool secondAggressive;
        bool holds;
    };
    StartGame();
    auto first = Hero();
    auto second = Hero();
    // All needs both heroes to be aggressive, while One is content with either of them. The check
    // leaves by next when it holds and by nextFail otherwise.
    for (auto [needed, firstAggressive, secondAggressive, holds] : {
             Case{Needed::All, true, true, true},
             Case{Needed::All, true, false, false},
             Case{Needed::One, false, true, true},
             Case{Needed::One, false, false, false},
         }) {
        first->SetIsAggressive(firstAggressive);
        second->SetIsAggressive(secondAggressive);
        auto check = Make<IsAggressiveStep>();
        check->needed = needed;
        check->onObject = Chosen();
        check->next = 1;
        check->nextFail = 2;
        auto aggressive = Next<ProbeCountStep>(-1);
        auto calm = Next<ProbeCountStep>(-1);
        RunWith({check, aggressive, calm}, check->onObject, {first, second});
        EXPECT_EQ(aggressive->runs, holds ? 1 : 0) << static_cast<int>(needed);
        EXPECT_EQ(calm->runs, holds ? 0 : 1) << static_cast<int>(needed);
    }
    auto empty = Make<IsAggressiveStep>();
    // Actor 5 selects nobody. The check then takes the failing exit instead of holding for an
    // empty set.
    empty->onObject = Actor(5);
    empty->next = 1;
    empty->nextFail = 2;
    auto aggressive = Next<ProbeCountStep>(-1);
    auto calm = Next<ProbeCountStep>(-1);
    Run({empty, aggressive, calm});
    EXPECT_EQ(calm->runs, 1) << "nobody is not aggressive";
    EXPECT_EQ(empty->GetNextName(0), "Aggressive");
    EXPECT_EQ(empty->GetNextName(1), "Not Aggressive");
}

TEST_F(BattleStepsTest, AttackersAreSetAddedAndRemovedAndTheLastAttackerIsTheKiller) {
    StartGame();
    auto target = Hero();
    auto first = Hero();
    auto second = Hero();
    // Actor 0 is the target throughout and actors 1 and 2 are the attackers. The calls change the
    // same list, so their order matters for the expectations between them.
    auto attacked = [&](ListChangeType type, Ref<EventObjectSetting> who) {
        auto step = Make<SetAttackedByStep>();
        step->target = Actor(0);
        step->changeType = type;
        step->attacker = who;
        Run({step}, 3);
    };
    attacked(ListChangeType::Set, Actor(1));
    attacked(ListChangeType::Add, Actor(2));
    // Adding the same attacker again leaves a single entry, and the list keeps the order in which
    // the attackers came.
    attacked(ListChangeType::Add, Actor(2));
    EXPECT_EQ(target->Battle()->AttackedBy(), (List<Ref<Combatant>>{first, second}));
    attacked(ListChangeType::Set, Actor(2));
    EXPECT_EQ(target->Battle()->AttackedBy(), List<Ref<Combatant>>{second}) << "a set starts afresh";
    attacked(ListChangeType::Remove, Actor(1));
    EXPECT_EQ(target->Battle()->AttackedBy(), List<Ref<Combatant>>{second}) << "removing a stranger changes nothing";
    // Clear empties the whole list, although the actor named here is not on it.
    attacked(ListChangeType::Clear, Actor(1));
    EXPECT_TRUE(target->Battle()->AttackedBy().IsEmpty());

    auto killers = Make<SetKilledByStep>();
    killers->target = Actor(0);
    killers->attacker = Chosen();
    RunWith({killers}, killers->attacker, {first, second});
    EXPECT_EQ(target->Battle()->KilledBy(), second) << "the last of the attackers";
    killers->clear = true;
    // This run builds a new event that holds no list under "chosen", so clearing the killer works
    // without any attacker.
    Run({killers}, 3);
    EXPECT_TRUE(target->Battle()->KilledBy().IsNull());
}

TEST_F(BattleStepsTest, LastTargetsTakeEachTargetOnce) {
    StartGame();
    auto user = Hero();
    auto target = Hero();
    auto add = Make<ChangeLastTargetStep>();
    add->changeType = ListChangeType::Add;
    add->user = Actor(0);
    add->target = Actor(1);
    Run({add});
    Run({add});
    EXPECT_EQ(user->Battle()->LastTargets(), List<Ref<Combatant>>{target});
    // The same step object is turned from adding to removing, and its user and target stay as they
    // were.
    add->changeType = ListChangeType::Remove;
    Run({add});
    EXPECT_TRUE(user->Battle()->LastTargets().IsEmpty());
}

TEST_F(BattleStepsTest, ASelectedTargetIsSetForTheUserOrItsGroupAndTakenOutWithRemove) {
    struct Case {
        bool group;
        bool remove;
        bool selected;
    };
    auto targets = Make<BattleTargetSettings>();
    // The user and the group get one selection each, so index 0 is valid and index 1 lies beyond
    // the end. The settings are stored before the game starts, ahead of any hero being created.
    targets->individualTargetSelection = {Make<TargetSelection>()};
    targets->groupTargetSelection = {Make<TargetSelection>()};
    SetData(SettingsKind::BattleTargetSettings, targets);
    StartGame();
    auto user = Hero();
    auto target = Hero();
    // The cases work in pairs: each remove case takes out the target that the case before it has
    // set. In another order a remove would meet an empty slot and prove nothing.
    for (auto [group, remove, selected] :
         {Case{false, false, true}, Case{false, true, false}, Case{true, false, true}, Case{true, true, false}}) {
        auto change = Make<ChangeSelectedTargetStep>();
        change->index = Make<EventInteger>(0);
        change->changeGroupTarget = group;
        change->user = Actor(0);
        change->target = Actor(1);
        change->remove = remove;
        Run({change});
        // The slots are read from the side that was changed, either the hero's own or those of its
        // group.
        auto slots = group ? user->Group()->SelectedTargets() : user->SelectedTargets();
        EXPECT_EQ(slots->Get(0) == target, selected) << group << " " << remove;
    }
    auto beyond = Make<ChangeSelectedTargetStep>();
    beyond->index = Make<EventInteger>(1);
    beyond->changeGroupTarget = false;
    beyond->user = Actor(0);
    beyond->target = Actor(1);
    Run({beyond});
    EXPECT_TRUE(user->SelectedTargets()->Get(1).IsNull()) << "an index beyond the selections does nothing";
}

TEST_F(BattleStepsTest, MarkedMembersLeaveTogetherWhenOneOfTheirGroupIsSelected) {
    StartGame();
    auto kept = Hero();
    auto first = Hero();
    auto second = Hero();
    // Only actors 1 and 2 are marked, which leaves actor 0 as the member that has to stay.
    for (int actor : {1, 2}) {
        auto mark = Make<MarkAsTemporaryStep>();
        mark->usedObject = Actor(actor);
        Run({mark}, 3);
    }
    EXPECT_TRUE(first->IsTemporary());
    EXPECT_FALSE(kept->IsTemporary());
    auto remove = Make<RemoveTemporaryStep>();
    // The selected hero is not marked itself. The step goes by way of its group, takes out the
    // marked members and keeps the one it was pointed at.
    remove->usedObject = Actor(0);
    remove->showNotification = false;
    remove->showConsole = false;
    Run({remove}, 3);
    EXPECT_EQ(Qarn::Game()->ActiveGroup()->GetGroup(), List<Ref<Combatant>>{kept});
}

TEST_F(BattleStepsTest, AutomaticAttacksToggledTwiceAreAsBefore) {
    StartGame();
    auto hero = Hero();
    auto toggle = Make<EnableAutoAttackStep>();
    toggle->autoAttack = EnableSelection::Toggle;
    toggle->usedObject = Actor(0);
    Run({toggle});
    // Automatic attacks are on for a new hero, so the first toggle switches them off.
    EXPECT_FALSE(hero->Battle()->EnableAutoAttack());
    Run({toggle});
    EXPECT_TRUE(hero->Battle()->EnableAutoAttack());
}

TEST_F(BattleStepsTest, ActiveTimeBlocksAreCountedAndNeverBelowNone) {
    StartGame();
    auto block = Make<BlockActiveTimeStep>();
    auto activeTime = Qarn::BattleSystem()->activeTime;
    // Lifting before anything is blocked tests the lower bound. Held at 0, the counter goes to 2
    // with the two blocks and to 1 with the next lift, so ticks are still blocked. Had it dropped
    // to -1, the two blocks would make it 1, and that lift would already free the ticks.
    block->block = false;
    Run({block});
    block->block = true;
    Run({block});
    Run({block});
    block->block = false;
    Run({block});
    EXPECT_TRUE(activeTime->BlockTick()) << "two blocks need two lifts";
    Run({block});
    EXPECT_FALSE(activeTime->BlockTick()) << "the lift on an empty counter did not go below 0";
}

TEST_F(BattleStepsTest, ExperienceRewardsAreTruncatedAndSplitOverThePlayersGroup) {
    struct Case {
        float experience;
        bool split;
        int members;
        int reward;
    };
    StartGame();
    for (auto [experience, split, members, reward] : {
             // 100 over three members is 33.3 and becomes 33, and with no members the reward is 0
             // instead of a division by zero. Truncation goes towards zero, so 10.9 becomes 10 and
             // -2.5 becomes -2, where rounding down would give -3.
             Case{100, true, 3, 33},
             Case{100, true, 0, 0},
             Case{10.9f, false, 1, 10},
             Case{-2.5f, false, 1, -2},
         }) {
        auto group = Qarn::Game()->ActiveGroup();
        // The loop walks over a copy, because Remove changes the group's own list while the loop
        // is running.
        for (auto member : List<Ref<Combatant>>(group->GetGroup())) {
            group->Remove(member, /*setGroup=*/true, /*destroyModel=*/false, /*showNotification=*/false,
                          /*showConsole=*/false);
        }
        for (int i = 0; i < members; ++i) {
            group->JoinBattle(Hero());
        }
        // Rewards of earlier cases would otherwise add to the count checked below.
        Qarn::Battle()->Loot()->Clear();
        auto add = Make<AddExperienceRewardStep>();
        add->statusID = kStrength;
        add->splitExp = split;
        add->experience = Make<EventFloat>(experience);
        Run({add}, 0);
        auto rewards = Qarn::Battle()->Loot()->Experience().GetOr(kStrength);
        // This has to be an assertion, since the next line reads the first entry. A reward of 0 is
        // stored as an entry too, so the count is 1 even for the empty group.
        ASSERT_EQ(rewards.Count(), 1) << experience;
        EXPECT_EQ(rewards[0]->experience, reward) << experience << " over " << members;
    }
}

TEST_F(BattleStepsTest, GainsThatNoDialogueServesStayAndAWaitingEventGoesOn) {
    StartGame();
    // Without loot settings there is no dialogue to show the gains, although the step asks for a
    // display.
    Qarn::BattleEnd()->loot.Clear();
    auto collect = Next<CollectBattleGainsStep>(1);
    collect->collectGains->display = true;
    collect->wait = true;
    auto after = Next<ProbeCountStep>(-1);
    Run({collect, after}, 0);
    EXPECT_EQ(after->runs, 1) << "nothing to collect goes on at once";

    auto reward = Next<AddNormalSVRewardStep>(1);
    reward->statusID = kStrength;
    reward->value = Make<EventFloat>(5.7f);
    // In the second graph the collecting step sits at index 1, so its old exit of 1 would lead
    // back to itself. The probe is now at index 2.
    collect->next = 2;
    auto event = Run({reward, collect, after}, 0);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
    }
    // The probe is shared by both runs, so its count goes from 1 to 2.
    EXPECT_EQ(after->runs, 2) << "the project has no loot dialogue, so nobody would call the event back";
    EXPECT_FALSE(event->Executing());
    // The 5.7 was truncated to 5 when the reward was added, and it is still in the loot because
    // nothing collected it.
    EXPECT_EQ(Qarn::Battle()->Loot()->NormalStatusValue().GetOr(kStrength), 5) << "the gains wait for a collection";
}

TEST_F(BattleStepsTest, ACalculationHasAnExitForEachOutcomeThatIsSwitchedOn) {
    auto calculate = Make<CalculateStep>();
    EXPECT_EQ(calculate->GetNextCount(), 1);
    calculate->useBlock = true;
    // Exits are addressed by position among those switched on. With block alone, position 1 is the
    // block exit, so the 7 lands in nextBlock.
    calculate->SetNext(1, 7);
    EXPECT_EQ(calculate->GetNextCount(), 2);
    EXPECT_EQ(calculate->GetNextName(1), "Block");
    EXPECT_EQ(calculate->nextBlock, 7);
    calculate->useCritical = true;
    // Critical comes ahead of block, so switching it on moves block from position 1 to 2. The
    // block exit keeps its target of 7, since only the position changed.
    EXPECT_EQ(calculate->GetNextName(1), "Critical");
    EXPECT_EQ(calculate->GetNextName(2), "Block");
    EXPECT_EQ(calculate->GetNext(2), 7);
}

TEST_F(BattleStepsTest, StepsWhoseTitleTheirClassNameDoesNotSpellCarryTheirOwn) {
    struct Case {
        StepRef step;
        const char* title;
        const char* family;
    };
    for (const auto& [step, title, family] : {
             Case{Make<AddTargetToActionStep>(), "Change Action Targets", "Battle/Action"},
             Case{Make<CheckDeterminedActionOutcomeStep>(), "Check Det. Action Outcome", "Battle/Action Outcome"},
             Case{Make<SetDeterminedActionOutcomeStep>(), "Set Det. Action Outcome", "Battle/Action Outcome"},
             Case{Make<ChangeAIControlledStep>(), "Change AI Controlled", "Battle/Combatant"},
             Case{Make<IsAIControlledStep>(), "Is AI Controlled", "Battle/Combatant"},
             Case{Make<IsBattleAIBlockedStep>(), "Is Battle AI Blocked", "Battle/Combatant"},
             Case{Make<AddNormalSVRewardStep>(), "Add Normal SV Reward", "Battle/Gains"},
             Case{Make<ChangeNormalSVRewardsStep>(), "Change Normal SV Rewards", "Battle/Gains"},
             Case{Make<SetBattleSceneIDStep>(), "Set Battle Scene ID", "Battle/Battle"},
         }) {
        const auto info = step->Info();
        EXPECT_EQ(info.name, title);
        // The whole path, slash included, is one entry of the submenu list.
        EXPECT_EQ(info.subMenu, List<std::string>{family}) << title;
    }
}

TEST_F(BattleStepsTest, OutsideABattleEventTheActionStepsTakeTheirNamedExit) {
    StartGame();
    auto calculate = Next<CalculateStep>(1);
    auto check = Make<CheckDeterminedActionOutcomeStep>();
    check->next = 3;
    check->nextUndetermined = 2;
    auto after = Next<ProbeCountStep>(-1);
    auto hit = Next<ProbeCountStep>(-1);
    // The graph holds calculate at 0, check at 1, after at 2 and hit at 3. Calculate goes on by
    // its plain exit to the check, which has no outcome to read and leaves by nextUndetermined to
    // step 2, so the probe at 3 stays at 0.
    Run({calculate, check, after, hit}, 0);
    EXPECT_EQ(after->runs, 1) << "an action step outside a battle event goes on as its entry says";
    EXPECT_EQ(hit->runs, 0);
}

}  // namespace
}  // namespace QarnFramework
