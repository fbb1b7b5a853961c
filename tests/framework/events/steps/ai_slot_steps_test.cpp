/*
 * Runs the steps that add, change, block and remove AI behaviour and ruleset slots, and those that
 * add or take behaviours from the inventory. Most tests set up one step, run it on the hero, alter
 * a field and run it again, so later checks depend on the state the earlier runs left. The outcome
 * is read from the hero's AI slots or from the inventory, which the hero shares with a second
 * group member.
 */
#include "framework/events/steps/ai_slots/ai_slot_steps.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class AISlotStepsTest : public StepTest {
protected:
    void SetUp() override {
        auto behaviours = Make<AIBehavioursSettings>();
        behaviours->data = {Make<AIBehaviour>(), Make<AIBehaviour>()};
        // Behaviour 0 may sit in several slots at once, which the change test needs to fill all
        // three with it. Behaviour 1 keeps a quantity, so the inventory tests can count it.
        As<AIBehaviour>(behaviours->data[0])->singleEquip = false;
        As<AIBehaviour>(behaviours->data[1])->useQuantity = true;
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        StartGame();
        hero = Hero();
        other = Hero();
    }

    /// Runs the step on both members of the group, through the event's selected data.
    void RunOnBoth(Ref<AIKindStep> step) {
        step->usedObject = Make<EventObjectSetting>();
        step->usedObject->type = EventObjectType::SelectedData;
        step->usedObject->selectedData = Make<EventSelectedData>();
        step->usedObject->selectedData->key = Make<EventString>("both");
        auto event = Graph({step});
        // The selected data belongs to this event, so it is filled after the event is made and
        // before it starts. The step finds both members under the same key it was given above.
        step->usedObject->selectedData->Change(event, {hero, other}, ListChangeType::Add);
        event->StartEvent(nullptr, nullptr);
    }

    /// Three empty behaviour slots for the hero.
    void ThreeSlots() {
        auto add = Make<AddAIBehaviourSlot>();
        add->usedObject = Actor(0);
        add->aiBehaviourSlot = {Make<AIBehaviourSlotSetting>(), Make<AIBehaviourSlotSetting>(),
                                Make<AIBehaviourSlotSetting>()};
        for (auto slot : add->aiBehaviourSlot) {
            // Keeps the new slots empty, so that tests can tell a free slot from a filled one.
            slot->unequip = true;
        }
        Run({add});
    }

    /// The behaviour ID of each of the hero's slots, -1 for an empty one.
    List<int> Equipped() {
        return hero->AI()->AIBehaviourSlot().Map(
            [](const auto& slot) { return slot->Equipped() ? slot->Content()->ID() : -1; });
    }

    // One flag for each of the hero's behaviour slots, in slot order.
    List<bool> Blocked() {
        return hero->AI()->AIBehaviourSlot().Map([](const auto& slot) { return slot->Blocked(); });
    }

    Ref<Combatant> hero;
    Ref<Combatant> other;
};

TEST_F(AISlotStepsTest, SlotsAreBlockedAllTheLastOrOneInsideAndRemovedFromTheEnd) {
    ThreeSlots();
    ASSERT_EQ(hero->AI()->AIBehaviourSlot().Count(), 3);
    auto block = Make<BlockAIBehaviourSlot>();
    block->usedObject = Actor(0);
    block->block = true;
    // For blocking, -1 means the last slot, which is index 2 of three.
    block->slotIndex = Make<EventFloat>(-1.0F);
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{false, false, true}));
    // Valid indices run from 0 to 2, so 3 is the first one past the end; it must be ignored and
    // not clamped to the last slot.
    block->slotIndex = Make<EventFloat>(3.0F);
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{false, false, true})) << "past the last slot nothing changes";
    // The index is still 3 and would match nothing, so this also shows that allSlots overrules it.
    block->allSlots = true;
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{true, true, true}));
    block->block = false;
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{false, false, false}));

    auto remove = Make<RemoveAIBehaviourSlot>();
    remove->usedObject = Actor(0);
    remove->slotIndex = Make<EventFloat>(-1.0F);
    Run({remove});
    EXPECT_EQ(hero->AI()->AIBehaviourSlot().Count(), 2);
    // Only -1 stands for the last slot; other negative numbers do not count back from the end, so
    // two slots remain.
    remove->slotIndex = Make<EventFloat>(-2.0F);
    Run({remove});
    EXPECT_EQ(hero->AI()->AIBehaviourSlot().Count(), 2) << "below the last nothing is meant";
}

TEST_F(AISlotStepsTest, BehavioursAreAddedToTheInventoryAndRemovedWhole) {
    auto add = Make<AddAIBehaviourStep>();
    add->usedObject = Actor(0);
    add->aiBehaviourID = 1;
    add->quantityValue = Make<EventFloat>(2.7F);
    add->showNotification = false;
    Run({add});
    // Taken once and read again after the removal, so both checks look at the same holdings.
    auto held = hero->Inventory()->AIBehaviours();
    EXPECT_TRUE(held->Contains(1));
    auto remove = Make<RemoveAIBehaviourStep>();
    remove->usedObject = Actor(0);
    remove->aiBehaviourID = 1;
    // Takes the whole amount, whatever the quantity held, so the count has to drop to 0.
    remove->removeAllQuantity = true;
    remove->showNotification = false;
    Run({remove});
    EXPECT_EQ(held->GetCount(1), 0);
}

TEST_F(AISlotStepsTest, ChangeFillsTheFirstFreeSlotAndUnequipAndRemoveTakeOneSlot) {
    ThreeSlots();
    auto change = Make<ChangeAIBehaviourSlot>();
    change->usedObject = Actor(0);
    // Here -1 means the first free slot, unlike in the block and remove steps, where it means the
    // last one.
    change->slotIndex = Make<EventFloat>(-1.0F);
    // The expected slots after each of four runs with behaviour 0. The fourth run finds no free
    // slot and must leave the three as they are.
    const List<List<int>> after = {{0, -1, -1}, {0, 0, -1}, {0, 0, 0}, {0, 0, 0}};
    for (const auto& expected : after) {
        Run({change});
        EXPECT_EQ(Equipped(), expected);
    }

    auto unequip = Make<UnequipAIBehaviourStep>();
    // No behaviour is set, so the step works with its default, which is behaviour 0 here.
    unequip->usedObject = Actor(0);
    Run({unequip});
    EXPECT_EQ(Equipped(), (List<int>{-1, 0, 0})) << "only the first slot holding it";

    auto remove = Make<RemoveAIBehaviourSlot>();
    remove->usedObject = Actor(0);
    // The last slot goes, so {-1, 0, 0} becomes {-1, 0}. With collect set, the behaviour it held
    // ends up in the inventory instead of being lost with the slot.
    remove->slotIndex = Make<EventFloat>(-1.0F);
    remove->collect = true;
    Run({remove});
    EXPECT_EQ(Equipped(), (List<int>{-1, 0}));
    EXPECT_TRUE(hero->Inventory()->AIBehaviours()->Contains(0)) << "the removed slot's behaviour is collected";
}

TEST_F(AISlotStepsTest, AddedQuantitiesAreTruncatedAndRemovingAllMarksTheInventoryChanged) {
    auto add = Make<AddAIBehaviourStep>();
    add->usedObject = Actor(0);
    add->aiBehaviourID = 1;
    add->quantityValue = Make<EventFloat>(2.7F);
    add->showNotification = false;
    Run({add});
    auto inventory = hero->Inventory();
    // 2.7 becomes 2, where rounding would give 3.
    EXPECT_EQ(inventory->AIBehaviours()->GetCount(1), 2);

    // Raises whatever change the add left pending before the listener is attached, so that the
    // single call counted below belongs to the removal.
    inventory->FireChanged();
    int changed = 0;
    Notify onChanged = Bind(inventory, [&changed] { ++changed; });
    inventory->Changed() += onChanged;
    auto remove = Make<RemoveAIBehaviourStep>();
    remove->usedObject = Actor(0);
    remove->removeAll = true;
    Run({remove});
    inventory->FireChanged();
    EXPECT_FALSE(inventory->AIBehaviours()->Contains(1));
    EXPECT_EQ(changed, 1) << "emptying the behaviours raises the inventory's change";
}

TEST_F(AISlotStepsTest, MembersSharingTheGroupInventoryAddToItOnce) {
    // The test means something only if both members use one inventory, so it stops here if they do
    // not.
    ASSERT_EQ(hero->Inventory(), other->Inventory());
    auto add = Make<AddAIBehaviourStep>();
    add->aiBehaviourID = 1;
    add->showNotification = false;
    RunOnBoth(add);
    auto held = hero->Inventory()->AIBehaviours();
    // The step reaches both members, but their inventory is one; adding for each member would give
    // 2.
    EXPECT_EQ(held->GetCount(1), 1);

    // The second run adds to what the first left: behaviour 0 goes from 0 to 1 and behaviour 1
    // from 1 to 2. Adding for each member would give 2 and 3.
    add->useType = true;
    RunOnBoth(add);
    EXPECT_EQ(held->GetCount(0), 1) << "every behaviour of the type, once";
    EXPECT_EQ(held->GetCount(1), 2);
}

TEST_F(AISlotStepsTest, TheRulesetTwinsWorkOnTheRulesetSlotsOnly) {
    // The behaviour slots are there so that a ruleset step working on the wrong list would show.
    // Three of them against two ruleset slots keeps the counts apart.
    ThreeSlots();
    auto add = Make<AddAIRulesetSlot>();
    add->usedObject = Actor(0);
    add->aiRulesetSlot = {Make<AIRulesetSlotSetting>(), Make<AIRulesetSlotSetting>()};
    for (auto slot : add->aiRulesetSlot) {
        slot->unequip = true;
    }
    Run({add});
    const auto& rulesets = hero->AI()->AIRulesetSlot();
    ASSERT_EQ(rulesets.Count(), 2);

    auto block = Make<BlockAIRulesetSlot>();
    block->usedObject = Actor(0);
    block->block = true;
    // An index from 0 up names the slot directly, so only the first ruleset slot is blocked.
    block->slotIndex = Make<EventFloat>(0.0F);
    Run({block});
    EXPECT_TRUE(rulesets[0]->Blocked());
    EXPECT_FALSE(rulesets[1]->Blocked());

    auto remove = Make<RemoveAIRulesetSlot>();
    remove->usedObject = Actor(0);
    remove->allSlots = true;
    Run({remove});
    EXPECT_TRUE(hero->AI()->AIRulesetSlot().IsEmpty());
    // Removing all slots empties the ruleset list only.
    EXPECT_EQ(hero->AI()->AIBehaviourSlot().Count(), 3) << "the behaviour slots stay";
}

TEST_F(AISlotStepsTest, TheStepsAreNamedInTheirFamilies) {
    struct Case {
        StepRef step;
        const char* title;
        const char* family;
    };
    // Case is spelled out in each entry because a loop over a braced list needs entries of one
    // type to deduce it from.
    for (const auto& [step, title, family] : {
             Case{Make<AddAIBehaviourSlot>(), "Add AI Behaviour Slot", "Combatant/AI Behaviour"},
             Case{Make<ChangeAIBehaviourSlot>(), "Change AI Behaviour Slot", "Combatant/AI Behaviour"},
             Case{Make<BlockAIBehaviourSlot>(), "Block AI Behaviour Slot", "Combatant/AI Behaviour"},
             Case{Make<RemoveAIBehaviourSlot>(), "Remove AI Behaviour Slot", "Combatant/AI Behaviour"},
             Case{Make<AddAIBehaviourStep>(), "Add AI Behaviour", "Combatant/AI Behaviour"},
             Case{Make<RemoveAIBehaviourStep>(), "Remove AI Behaviour", "Combatant/AI Behaviour"},
             Case{Make<UnequipAIBehaviourStep>(), "Unequip AI Behaviour", "Combatant/AI Behaviour"},
             Case{Make<AddAIRulesetSlot>(), "Add AI Ruleset Slot", "Combatant/AI Ruleset"},
             Case{Make<ChangeAIRulesetSlot>(), "Change AI Ruleset Slot", "Combatant/AI Ruleset"},
             Case{Make<BlockAIRulesetSlot>(), "Block AI Ruleset Slot", "Combatant/AI Ruleset"},
             Case{Make<RemoveAIRulesetSlot>(), "Remove AI Ruleset Slot", "Combatant/AI Ruleset"},
             Case{Make<AddAIRulesetStep>(), "Add AI Ruleset", "Combatant/AI Ruleset"},
             Case{Make<RemoveAIRulesetStep>(), "Remove AI Ruleset", "Combatant/AI Ruleset"},
             Case{Make<UnequipAIRulesetStep>(), "Unequip AI Ruleset", "Combatant/AI Ruleset"},
         }) {
        const auto info = step->Info();
        EXPECT_EQ(info.name, title);
        // The whole list is compared, so a step has to name its family as the one and only entry.
        // The title is printed to show which case failed.
        EXPECT_EQ(info.subMenu, List<std::string>{family}) << title;
    }
}

}  // namespace
}  // namespace QarnFramework
