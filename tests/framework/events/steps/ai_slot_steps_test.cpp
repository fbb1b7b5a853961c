#include "framework/events/steps/ai_slots/ai_slot_steps.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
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
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        StartGame();
        hero = Hero();
        Hero();
    }

    /// Three empty behaviour slots for the hero.
    void ThreeSlots() {
        auto add = Make<AddAIBehaviourSlot>();
        add->usedObject = Actor(0);
        add->aiBehaviourSlot = {Make<AIBehaviourSlotSetting>(), Make<AIBehaviourSlotSetting>(),
                                Make<AIBehaviourSlotSetting>()};
        for (auto slot : add->aiBehaviourSlot) {
            slot->unequip = true;
        }
        Run({add});
    }

    List<bool> Blocked() {
        return hero->AI()->AIBehaviourSlot().Map([](const auto& slot) { return slot->Blocked(); });
    }

    Ref<Combatant> hero;
};

TEST_F(AISlotStepsTest, SlotsAreBlockedAllTheLastOrOneInsideAndRemovedFromTheEnd) {
    ThreeSlots();
    ASSERT_EQ(hero->AI()->AIBehaviourSlot().Count(), 3);
    auto block = Make<BlockAIBehaviourSlot>();
    block->usedObject = Actor(0);
    block->block = true;
    block->slotIndex = Make<EventFloat>(-1.0F);
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{false, false, true}));
    block->slotIndex = Make<EventFloat>(3.0F);
    Run({block});
    EXPECT_EQ(Blocked(), (List<bool>{false, false, true})) << "past the last slot nothing changes";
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
    auto held = hero->Inventory()->AIBehaviours();
    EXPECT_TRUE(held->Contains(1));
    auto remove = Make<RemoveAIBehaviourStep>();
    remove->usedObject = Actor(0);
    remove->aiBehaviourID = 1;
    remove->removeAllQuantity = true;
    remove->showNotification = false;
    Run({remove});
    EXPECT_EQ(held->GetCount(1), 0);
}

}  // namespace
}  // namespace QarnFramework
