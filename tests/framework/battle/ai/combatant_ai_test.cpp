
/*
 * Tests how a combatant's AI picks its battle action and how its ruleset and behaviour slots are
 * filled, emptied, blocked and saved. A test first fills the registries it needs (graphs,
 * rulesets, behaviours, the fighter kind), then calls StartAI, which hands them to the project and
 * starts it, and only then makes fighters. GetBattleAIOutcome is asked where only the graphs
 * matter and gives null when none of them yields an action. GetAction is asked for the whole
 * decision, with its range checks and the fall back to the base attack, and answers a refusal with
 * an action of type None.
 */
#include "engine/gui/display_content.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/ai/steps/action_steps.h"
#include "framework/battle/ai/steps/status_steps.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/menu/bm_items.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/range.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace AI::Steps;

// Appends a heal to the abilities project and builds the small graphs, rulesets and slot settings
// that several tests share.
class CombatantAITest : public BattleAITest {
protected:
    // The heal's ID is its position in the abilities list, so the base project must hold exactly
    // four abilities, 0 to 3, before the constructor appends this one.
    static constexpr int kHeal = 4;

    CombatantAITest() {
        auto heal = Make<Ability>("Heal");
        // Aimed at allies, since the tests expect the heal to land on a member of the healer's own
        // side.
        heal->level[0]->active->targetSettings->targetType = TargetType::Ally;
        abilities->data.Add(heal);
    }

    /// A healer's graph: the ally with the lowest health, then the heal on it.
    void HealerGraph() {
        auto weakest = Make<GetStatusValueStep>();
        weakest->statusID = kHealth;
        // Steps are linked by their index in the graph's list: the graph starts at 0, the status
        // step, and goes on to 1, the heal.
        weakest->next = 1;
        auto heal = Make<AbilityStep>();
        heal->ability = kHeal;
        graphs->data = {Graph({weakest, heal})};
        // The selection is stored in the fighter kind as plain data, so each fighter made later
        // carries graph 0 as its own. Call this before StartAI, as both users do.
        kind->Set("aiBehaviour", List<Ref<DataObject>>{Selection(0)->GetData()});
    }

    // A rule has a separate member for each type of rule, so type and the member that goes with it
    // are set as a pair.
    static Ref<AIRuleset> BlockingRuleset(const List<int>& abilityIDs) {
        auto block = Make<AIRuleBlockAbility>();
        block->abilityID = abilityIDs;
        auto rule = Make<AIRule>();
        rule->type = AIRuleType::BlockAbility;
        rule->blockAbility = block;
        auto ruleset = Make<AIRuleset>();
        ruleset->rule = {rule};
        return ruleset;
    }

    // A slot added with this setting comes with the ruleset already in it; no equip call is
    // needed.
    static Ref<AIRulesetSlotSetting> RulesetSlot(int id) {
        auto setting = Make<AIRulesetSlotSetting>();
        setting->aiRulesetID = id;
        return setting;
    }
};

// Health starts at 100, so the healer stays at 100, hurt drops to 70 and weakest to 30. The
// weakest comes last in the list, so a graph that simply took the first or the first wounded ally
// would fail.
TEST_F(CombatantAITest, AHealerHealsTheWeakestAllyUntilAnEquippedRulesetForbidsIt) {
    HealerGraph();
    rulesets->data = {BlockingRuleset({kHeal})};
    StartAI();
    auto healer = Fighter();
    healer->Abilities()->Learn(kHeal, 1, /*showNotification=*/false, /*showConsole=*/false);
    auto hurt = Fighter();
    auto weakest = Fighter();
    Add(hurt, kHealth, -30);
    Add(weakest, kHealth, -70);
    auto enemy = Fighter();
    const List<Ref<Combatant>> allies = {healer, hurt, weakest};

    auto action = As<AbilityAction>(healer->AI()->GetBattleAIOutcome(allies, {enemy}, false, false));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Ability()->ID(), kHeal);
    EXPECT_EQ(action->target, List<Ref<Combatant>>{weakest});

    // The heal is the graph's only step that acts. Once the ruleset forbids it nothing is left to
    // do, and the outcome is null.
    healer->AI()->AddAIRulesetSlots({RulesetSlot(0)});
    ASSERT_TRUE(healer->AI()->IsAIRulesetEquipped(0));
    EXPECT_FALSE(healer->AI()->CanUseAbility(kHeal));
    EXPECT_FALSE(healer->AI()->GetBattleAIOutcome(allies, {enemy}, false, false));

    // Blocking the slot, without unequipping anything, is enough to lift the ban.
    healer->AI()->AIRulesetSlot()[0]->SetBlocked(true);
    EXPECT_TRUE(healer->AI()->GetBattleAIOutcome(allies, {enemy}, false, false)) << "a blocked slot is not asked";
}

// No graph is set up here, so GetAction has only its own checks and the base attack to go by. Each
// stage takes away one reason to do nothing, until the attack is reached.
TEST_F(CombatantAITest, TheDecisionDoesNothingOutOfRangeOrBlockedAndElseFallsBackToTheBaseAttack) {
    StartAI();
    auto fighter = Fighter({}, Vector3{0, 0, 0});
    auto enemy = Foe(Vector3{1, 0, 0});
    auto last = Foe(Vector3{2, 0, 0});
    auto ai = fighter->AI();
    // Time and use costs are left out of the decision, so only range, blocking and the enemies at
    // hand can change its result.
    const auto decide = [&](const List<Ref<Combatant>>& enemies) {
        return ai->GetAction({fighter}, enemies, /*checkTime=*/false, /*checkUseCosts=*/false);
    };

    auto action = decide({enemy});
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->IsType(ActionType::None)) << "nobody of the player's group is near";
    // The refusal for range leaves a timeout of 4, while the attack further down leaves 0, so the
    // two outcomes can be told apart by it.
    EXPECT_EQ(ai->RealTimeTimeout(), 4.0f);

    // With this check off, the distance to the player's group no longer matters, and the block set
    // next is the one reason left.
    Qarn::Battle()->Settings()->useAIRange = false;
    ai->SetBlocked(true);
    action = decide({enemy});
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->IsType(ActionType::None)) << "blocked";

    ai->SetBlocked(false);
    action = decide({enemy});
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->IsType(ActionType::Attack));
    EXPECT_EQ(action->target, List<Ref<Combatant>>{enemy});
    EXPECT_EQ(ai->RealTimeTimeout(), 0.0f) << "the template's timeout";

    // The last target stands at 2 and second in the list, the other enemy at 1 and first. Neither
    // nearness nor order would choose it, so only the remembered target explains the result.
    fighter->Setting()->attackLastTarget = true;
    fighter->Battle()->SetLastTargets({last});
    action = decide({enemy, last});
    ASSERT_TRUE(action);
    EXPECT_EQ(action->target, List<Ref<Combatant>>{last}) << "the last target is preferred";

    // The last target is still remembered, but it is not among the enemies handed in, so it is not
    // attacked.
    action = decide({});
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->IsType(ActionType::None)) << "no enemy to attack";
}

/// Traced, a decision that does nothing says why, once until the cause changes or the combatant acts in between.
TEST_F(CombatantAITest, TheTraceSaysWhyTheDecisionDoesNothing) {
    StartAI();
    auto fighter = Fighter({}, Vector3{0, 0, 0});
    auto enemy = Foe(Vector3{1, 0, 0});
    auto ai = fighter->AI();
    auto settings = Qarn::Battle()->Settings();
    struct Case {
        const char* name;
        bool useAIRange;
        bool blocked;
        bool withEnemy;
        // The reason expected in the log, or null where the log must stay empty.
        const char* why;
    };
    // The rows run in order on one fighter and depend on each other. The second repeats the cause
    // of the first and stays silent. The fifth attacks, which is why the sixth logs the very text
    // the fourth has logged already.
    const Case cases[] = {
        {"nobody of the player's group is near", true, false, true,
         "the leader of the player's group is not within the battle's aiRange (useAIRange)"},
        {"the same again", true, false, true, nullptr},
        {"blocked", false, true, true, "its AI is blocked"},
        {"no enemy", false, false, false, "its battle AIs give no action, and no enemy is within the battle range"},
        {"an attack", false, false, true, nullptr},
        {"no enemy after the attack", false, false, false,
         "its battle AIs give no action, and no enemy is within the battle range"},
    };
    // The switch is static and outlives the test, so it is turned off again at the end.
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        settings->useAIRange = test.useAIRange;
        ai->SetBlocked(test.blocked);
        auto action = ai->GetAction({fighter}, test.withEnemy ? List<Ref<Combatant>>{enemy} : List<Ref<Combatant>>{},
                                    /*checkTime=*/false, /*checkUseCosts=*/false);
        ASSERT_TRUE(action);
        // A null reason stands for two things, an attack or a repeated refusal. The repeated row
        // does nothing as well, so it has to be named here.
        EXPECT_EQ(action->IsType(ActionType::None), test.why != nullptr || std::string(test.name) == "the same again");
        // Taking the lines also empties the log. Otherwise the second row would find the line of
        // the first.
        EXPECT_EQ(TestLog::TakeInfos(), test.why ? List<std::string>{"trace ai for \"" + fighter->GetName() +
                                                                     "\": does nothing, since " + test.why}
                                                 : List<std::string>{});
    }
    PlayTrace::Set(false, false);
}

// The last argument of GetAction says whether the enemies come from a search within the battle
// range already. The rows show that an enemy without a scene object is dropped either way.
TEST_F(CombatantAITest, TheDecisionAttacksOnlyThoseWithinTheBattleRangeWhereverItsListsComeFrom) {
    StartAI();
    Qarn::Battle()->Settings()->useAIRange = false;
    auto fighter = Fighter({}, Vector3{0, 0, 0});
    auto near = Foe(Vector3{1, 0, 0});
    auto far = Foe(Vector3{20, 0, 0});
    // Made without a position, so it gets no world object and no distance to it can be measured.
    auto unplaced = Foe();
    auto battleRange = Range::Battle();
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    // Range::Battle() gives the range that the decision itself reads, and the loop writes to it.
    // The destructor puts the old value back even when an ASSERT leaves the test early.
    struct Restore {
        Ref<Range> range;
        float value;
        ~Restore() { range->range = value; }
    } restore{battleRange, battleRange->range};

    struct Case {
        float range;
        Ref<Combatant> enemy;
        bool inBattleRange;
        bool attacks;
        const char* why;
    };
    // The fighter stands at the origin, so near is 1 away and far is 20, against a range of 5. The
    // unlimited range shows that the unplaced enemy is dropped for its missing object and not for
    // distance.
    const Case cases[] = {
        {5.0f, near, false, true, "within the range"},
        {5.0f, near, true, true, "within the range, as a search found"},
        {5.0f, far, false, false, "a list not searched is tested here"},
        {unlimited, unplaced, false, false, "no scene object"},
        {unlimited, unplaced, true, false,
         "an unlimited range keeps the unplaced in a search, the decision drops them"},
    };
    for (const auto& c : cases) {
        battleRange->range = c.range;
        auto action = fighter->AI()->GetAction({fighter}, {c.enemy}, /*checkTime=*/false, /*checkUseCosts=*/false,
                                               c.inBattleRange);
        ASSERT_TRUE(action) << c.why;
        EXPECT_EQ(action->IsType(ActionType::Attack), c.attacks) << c.why;
        if (c.attacks) {
            EXPECT_EQ(action->target, List<Ref<Combatant>>{c.enemy}) << c.why;
        }
    }
}

// Each source of graphs ends in an action of its own: graph 0 defends and comes from the ruleset,
// graph 1 escapes and comes from the behaviour, graph 2 does nothing and comes from the combatant.
// The type of the outcome therefore tells which source answered.
TEST_F(CombatantAITest, RulesetsDecideBeforeBehavioursAndBehavioursBeforeTheCombatantsOwnGraphs) {
    auto defend = Make<DefendStep>();
    auto escape = Make<EscapeStep>();
    graphs->data = {Graph({defend}), Graph({escape}), Graph({Make<NoneStep>()})};
    auto graphRule = Make<AIRule>();
    graphRule->type = AIRuleType::BattleAI;
    graphRule->battleAI = Make<AIRuleBattleAI>();
    graphRule->battleAI->battleAI = {Selection(0)};
    auto ruleset = Make<AIRuleset>();
    ruleset->rule = {graphRule};
    rulesets->data = {ruleset};
    auto behaviour = Make<AIBehaviour>();
    behaviour->battleAI = {Selection(1)};
    behaviours->data = {behaviour};
    kind->Set("aiBehaviour", List<Ref<DataObject>>{Selection(2)->GetData()});
    StartAI();
    auto fighter = Fighter();
    auto ai = fighter->AI();
    ai->AddAIRulesetSlots({RulesetSlot(0)});
    // Left at its defaults, a behaviour slot setting puts behaviour 0 into the slot.
    auto behaviourSlot = Make<AIBehaviourSlotSetting>();
    ai->AddAIBehaviourSlots({behaviourSlot});

    EXPECT_TRUE(Is<DefendAction>(ai->GetBattleAIOutcome({fighter}, {}, false, false)));
    // Taking away the source that answered, first by emptying its slot and then by blocking one,
    // lets the next in rank answer.
    ai->UnequipAIRuleset(0, false, true);
    EXPECT_TRUE(Is<EscapeAction>(ai->GetBattleAIOutcome({fighter}, {}, false, false)));
    ai->AIBehaviourSlot()[0]->SetBlocked(true);
    // A NoneStep yields a real action, so this differs from the null of an outcome that no graph
    // gave.
    EXPECT_TRUE(Is<NoneAction>(ai->GetBattleAIOutcome({fighter}, {}, false, false)));
}

// By itself the graph would heal the ally with 30 health. The target rule turns the heal to the
// healer, who has 100, so the target shows whether the rule was applied.
TEST_F(CombatantAITest, ATargetRuleOfAnEquippedRulesetPicksTheTargetsBoundOrNot) {
    HealerGraph();
    // The order of the loop sets the IDs: ruleset 0 is the unbound one, ruleset 1 the bound one.
    // The loop over the IDs below relies on it.
    for (bool bound : {false, true}) {
        auto target = Make<AIRuleTarget>();
        target->targetType = AIRuleTargetType::Self;
        target->bindToRuleset = bound;
        auto targetRule = Make<AIRule>();
        targetRule->type = AIRuleType::Target;
        targetRule->target = target;
        // The ruleset brings the graph along with the target rule, so a rule bound to its ruleset
        // has a graph of that ruleset to work on.
        auto graphRule = Make<AIRule>();
        graphRule->type = AIRuleType::BattleAI;
        graphRule->battleAI = Make<AIRuleBattleAI>();
        graphRule->battleAI->battleAI = {Selection(0)};
        auto ruleset = Make<AIRuleset>();
        ruleset->rule = {graphRule, targetRule};
        rulesets->data.Add(ruleset);
    }
    StartAI();
    // New fighters for each ID keep the two rulesets apart; each healer has just one equipped.
    for (int id : {0, 1}) {
        auto healer = Fighter();
        healer->Abilities()->Learn(kHeal, 1, /*showNotification=*/false, /*showConsole=*/false);
        auto weakest = Fighter();
        Add(weakest, kHealth, -70);
        healer->AI()->AddAIRulesetSlots({RulesetSlot(id)});
        auto action = As<AbilityAction>(healer->AI()->GetBattleAIOutcome({healer, weakest}, {}, false, false));
        ASSERT_TRUE(action) << id;
        EXPECT_EQ(action->target, List<Ref<Combatant>>{healer}) << (id == 1 ? "bound" : "unbound");
    }
}

TEST_F(CombatantAITest, AnAbilityBlockNamesWhatIsForbiddenOrWhatStaysAllowed) {
    StartAI();
    // Each flag turns its list around: when off, the list names what is forbidden, when on, what
    // stays allowed. An empty list thus forbids nothing or everything. A named ability outweighs
    // its type: with all types blocked and none excepted fire is forbidden, yet it is allowed once
    // blockAll is on and fire is listed.
    struct Case {
        bool blockAll;
        List<int> ids;
        bool blockAllTypes;
        List<int> typeIDs;
        bool fireAllowed;
    };
    // Every ability of the project is of type 0.
    for (const auto& [blockAll, ids, blockAllTypes, typeIDs, fireAllowed] : List<Case>{
             {false, {}, false, {}, true},
             {false, {kFire}, false, {}, false},
             {false, {kAttack}, false, {}, true},
             {true, {}, false, {}, false},
             {true, {kFire}, true, {}, true},
             {false, {}, false, {0}, false},
             {false, {}, true, {0}, true},
             {false, {}, true, {}, false},
         }) {
        auto block = Make<AIRuleBlockAbility>();
        block->blockAllAbilities = blockAll;
        block->abilityID = ids;
        block->blockAllAbilityTypes = blockAllTypes;
        block->abilityTypeID = typeIDs;
        // The rows have no names, so a failure prints their flags and list lengths; the second row
        // would show false1false0.
        EXPECT_EQ(block->CanUse(kFire), fireAllowed) << blockAll << ids.Count() << blockAllTypes << typeIDs.Count();
    }
}

TEST_F(CombatantAITest, EquippingHonoursSingleEquipFreeSlotsAndTheInventoryOfPlayerCombatants) {
    behaviours->data = {Make<AIBehaviour>(), Make<AIBehaviour>()};
    StartAI();
    auto fighter = Fighter();
    auto ai = fighter->AI();
    auto slot = Make<AIBehaviourSlotSetting>();
    // The slots start empty, where the default setting would have put behaviour 0 into them.
    slot->unequip = true;
    ai->AddAIBehaviourSlots({slot, slot});
    ASSERT_EQ(ai->AIBehaviourSlot().Count(), 2);

    int changes = 0;
    // Attached after the slots are added, so that the count begins with the first equip.
    ai->SimpleChanged() += Bind(ai, [&changes]() { ++changes; });
    // A slot of -1 leaves the choice of a free slot to the AI. The first call fills slot 0, the
    // second is refused although slot 1 is free, the third fills slot 1, and the fourth finds
    // behaviour 1 equipped and no slot free. That makes two changes.
    ai->EquipAIBehaviour(0, -1, false, false, /*notifyChange=*/true);
    ai->EquipAIBehaviour(0, -1, false, false, true);
    EXPECT_FALSE(ai->AIBehaviourSlot()[1]->Equipped()) << "single equip";
    ai->EquipAIBehaviour(1, -1, false, false, true);
    ai->EquipAIBehaviour(1, -1, false, false, true);
    EXPECT_EQ(changes, 2) << "no free slot and no second copy change nothing";
    EXPECT_TRUE(ai->IsAIBehaviourEquipped(1));
    EXPECT_FALSE(ai->IsAIBehaviourEquipped(-1));

    // For unequipping, -1 means the first slot that holds something: slot 0 is emptied and slot 1
    // keeps its behaviour, the third change.
    ai->UnequipAIBehaviour(-1, false, true);
    EXPECT_FALSE(ai->AIBehaviourSlot()[0]->Equipped());
    EXPECT_TRUE(ai->AIBehaviourSlot()[1]->Equipped());
    // For removal, -1 means the last slot, which takes behaviour 1 with it, the fourth change.
    // Only the emptied slot remains, so the unequip that follows finds nothing to do.
    ai->RemoveAIBehaviourSlot(-1, false);
    EXPECT_EQ(ai->AIBehaviourSlot().Count(), 1);
    EXPECT_FALSE(ai->IsAIBehaviourEquipped(1));
    ai->UnequipAIBehaviour(-1, false, true);
    EXPECT_EQ(changes, 4) << "unequipping nothing changes nothing";
}

TEST_F(CombatantAITest, AMenuEntryThatEmptiesASlotIsActiveOnlyWhileItsOwnKindOfSlotHoldsSomething) {
    rulesets->data = {Make<AIRuleset>()};
    behaviours->data = {Make<AIBehaviour>()};
    StartAI();
    auto fighter = Fighter();
    auto ai = fighter->AI();
    ai->AddAIRulesetSlots({RulesetSlot(0)});
    ASSERT_TRUE(ai->IsAIRulesetEquipped(0));

    // ActiveCheck writes its result into the entry's content, so it has to run before Active is
    // read.
    const auto active = [&](Ref<BMItem> entry) {
        entry->ActiveCheck(fighter);
        return entry->content->Active();
    };
    // An entry with an empty shortcut takes out what the slot holds instead of putting something
    // in.
    const auto removeRuleset = [](int slot) {
        return Make<AIRulesetBMItem>(slot, Ref<AIRulesetShortcut>(), Make<ChoiceContent>(Make<DisplayContent>("-")));
    };
    const auto removeBehaviour = [](int slot) {
        return Make<AIBehaviourBMItem>(slot, Ref<AIBehaviourShortcut>(),
                                       Make<ChoiceContent>(Make<DisplayContent>("-")));
    };
    EXPECT_TRUE(active(removeRuleset(0)));
    EXPECT_FALSE(active(removeRuleset(1))) << "a slot past the end holds nothing";
    // Ruleset slot 0 is filled at this point and there is no behaviour slot at all, so an entry
    // that looked at the wrong list would be active.
    EXPECT_FALSE(active(removeBehaviour(0))) << "the behaviour slots are their own";

    ai->AddAIBehaviourSlots({Make<AIBehaviourSlotSetting>()});
    ASSERT_TRUE(ai->IsAIBehaviourEquipped(0));
    EXPECT_TRUE(active(removeBehaviour(0)));
    ai->UnequipAIRuleset(-1, false, true);
    EXPECT_FALSE(active(removeRuleset(0)));
}

TEST_F(CombatantAITest, AnEntryThatComesOffByItselfStaysUntilItsRequirementFails) {
    auto knowsFire = Make<Requirements::AbilityRequirementType>();
    knowsFire->abilityID = kFire;
    auto requirement = Make<StatusRequirement>();
    // The selection holds the requirement's settings and, beside them, the full name of their
    // class; the two must name the same type.
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    requirement->status->settings = knowsFire;
    requirement->status->type = knowsFire->GetClassInfo().FullName();
    auto behaviour = Make<AIBehaviour>();
    // The first flag makes equipping depend on the requirement, the second takes the behaviour out
    // again once the requirement fails.
    behaviour->useEquipRequirements = true;
    behaviour->autoUnequip = true;
    behaviour->equipRequirement->req = {requirement};
    behaviours->data = {behaviour};
    StartAI();
    auto fighter = Fighter();
    auto ai = fighter->AI();
    auto slot = Make<AIBehaviourSlotSetting>();
    slot->unequip = true;
    ai->AddAIBehaviourSlots({slot});

    ai->EquipAIBehaviour(0, 0, false, false, true);
    EXPECT_FALSE(ai->IsAIBehaviourEquipped(0)) << "the requirement is not met";
    fighter->Abilities()->Learn(kFire, 1, /*showNotification=*/false, /*showConsole=*/false);
    // The same call as before, which succeeds now that fire is known.
    ai->EquipAIBehaviour(0, 0, false, false, true);
    ASSERT_TRUE(ai->IsAIBehaviourEquipped(0));

    int changes = 0;
    // Attached after the equip, so the single change counted at the end is the behaviour coming
    // off by itself.
    ai->SimpleChanged() += Bind(ai, [&changes]() { ++changes; });
    fighter->Abilities()->Learn(kSpell, 1, false, false);
    // Called by hand after the spell is learned and after fire is forgotten, so the abilities'
    // changes are worked through before the slot is looked at.
    fighter->Abilities()->CheckAbilityChanges();
    EXPECT_TRUE(ai->IsAIBehaviourEquipped(0)) << "still met";
    fighter->Abilities()->Forget(kFire, false, false);
    fighter->Abilities()->CheckAbilityChanges();
    EXPECT_FALSE(ai->IsAIBehaviourEquipped(0));
    EXPECT_EQ(changes, 1);
}

TEST_F(CombatantAITest, SlotsAreSavedAsTheSaveSettingsSayAndAnUnknownEntryLoadsEmpty) {
    rulesets->data = {Make<AIRuleset>(), Make<AIRuleset>()};
    StartAI();
    auto fighter = Fighter();
    auto ai = fighter->AI();
    // The IDs are put in reverse, so slot 0 holds ruleset 1. Loading that confused a slot's
    // position with its ID would show.
    ai->AddAIRulesetSlots({RulesetSlot(1), RulesetSlot(0)});
    ai->AIRulesetSlot()[1]->SetBlocked(true);
    ai->SetBlocked(true);
    auto data = ai->SaveGame();

    // A new fighter has no slots of its own here, so the two it ends up with must come from the
    // saved data.
    auto copy = Fighter()->AI();
    copy->LoadGame(data);
    ASSERT_EQ(copy->AIRulesetSlot().Count(), 2);
    EXPECT_EQ(copy->AIRulesetSlot()[0]->Content()->ID(), 1);
    EXPECT_TRUE(copy->AIRulesetSlot()[1]->Blocked());
    EXPECT_TRUE(copy->Blocked());

    // The project has rulesets 0 and 1 only, so 7 names none. The slot itself is still made, and
    // it replaces the two loaded before.
    auto unknown = Make<DataObject>();
    unknown->Set("ruleset", Make<AIRulesetShortcut>(7, 1)->SaveGame());
    auto stored = Make<DataObject>();
    stored->Set("aiRulesetSlot", List<Ref<DataObject>>{unknown});
    copy->LoadGame(stored);
    ASSERT_EQ(copy->AIRulesetSlot().Count(), 1);
    EXPECT_FALSE(copy->AIRulesetSlot()[0]->Equipped());

    // Switched off before this round's save and load. The saved fighter still has its two slots,
    // yet none reach the copy.
    Qarn::SaveGameMenu()->aiRulesets = false;
    copy = Fighter()->AI();
    copy->LoadGame(ai->SaveGame());
    EXPECT_TRUE(copy->AIRulesetSlot().IsEmpty()) << "the template's slots, of which there are none";
}

}  // namespace
}  // namespace QarnFramework
