#include "framework/items/inventory/knowledge_inventory.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeInventory, BaseInventoryCollection) {}

QARN_CLASS(AIInventory, KnowledgeInventory) {}

QARN_CLASS(AIBehaviourInventory, InventoryCollection<AIBehaviourShortcut, AIInventory>) {}

QARN_CLASS(AIRulesetInventory, InventoryCollection<AIRulesetShortcut, AIInventory>) {}

}  // namespace QarnFramework
