#include "framework/items/shortcuts/knowledge_shortcut.h"

#include "framework/items/shortcuts/instance_shortcut.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeShortcut, StackShortcut) {}

QARN_CLASS(AIBehaviourShortcut, KnowledgeShortcut) {
    QARN_HOLDS(aiBehaviour);
}

QARN_CLASS(AIRulesetShortcut, KnowledgeShortcut) {
    QARN_HOLDS(aiRuleset);
}

QARN_CLASS(CraftingRecipeShortcut, KnowledgeShortcut) {
    QARN_HOLDS(recipe);
}

}  // namespace QarnFramework
