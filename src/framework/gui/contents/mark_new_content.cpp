#include "framework/gui/contents/mark_new_content.h"

#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(MarkNewContent, BaseData) {
    QARN_STORED(markType, unmarkType);
}

QARN_CLASS(MarkNewContentSettings, BaseData) {
    QARN_STORED(markNewContent, ownAbility, ability, ownAbilityTree, abilityTree, ownAIBehaviour, aiBehaviour,
                ownAIRuleset, aiRuleset, ownArmor, armor, ownBestiary, bestiary, ownCraftingRecipe, craftingRecipe,
                ownItem, item, ownLog, log, ownQuest, quest, ownResearchTree, researchTree, ownShop, shop, ownWeapon,
                weapon);
}

namespace {

// A kind with its own rule takes that rule as the project holds it; the others take the default rule.
Ref<MarkNewContent> KindRule(bool own, Ref<MarkNewContent> MarkNewContentSettings::*rule) {
    auto settings = Qarn::InventorySettings()->markNewContent;
    return own ? settings.Get()->*rule : settings->markNewContent;
}

Ref<MarkNewContentSettings> MarkSettings() {
    return Qarn::InventorySettings()->markNewContent;
}

bool MarkWhen(bool applies, Ref<IMarkNewContent> content) {
    if (!applies || !content) {
        return false;
    }
    content->SetIsNewContent(true);
    return true;
}

bool UnmarkWhen(bool applies, Ref<IMarkNewContent> content, int unmarkID) {
    if (!applies || !content || !content->IsNewContent()) {
        return false;
    }
    content->UnmarkID(unmarkID);
    content->SetIsNewContent(false);
    return true;
}

}  // namespace

Ref<MarkNewContent> MarkNewContent::Ability() {
    return KindRule(MarkSettings()->ownAbility, &MarkNewContentSettings::ability);
}
Ref<MarkNewContent> MarkNewContent::AbilityTree() {
    return KindRule(MarkSettings()->ownAbilityTree, &MarkNewContentSettings::abilityTree);
}
Ref<MarkNewContent> MarkNewContent::AIBehaviour() {
    return KindRule(MarkSettings()->ownAIBehaviour, &MarkNewContentSettings::aiBehaviour);
}
Ref<MarkNewContent> MarkNewContent::AIRuleset() {
    return KindRule(MarkSettings()->ownAIRuleset, &MarkNewContentSettings::aiRuleset);
}
Ref<MarkNewContent> MarkNewContent::Armor() {
    return KindRule(MarkSettings()->ownArmor, &MarkNewContentSettings::armor);
}
Ref<MarkNewContent> MarkNewContent::Bestiary() {
    return KindRule(MarkSettings()->ownBestiary, &MarkNewContentSettings::bestiary);
}
Ref<MarkNewContent> MarkNewContent::CraftingRecipe() {
    return KindRule(MarkSettings()->ownCraftingRecipe, &MarkNewContentSettings::craftingRecipe);
}
Ref<MarkNewContent> MarkNewContent::Item() {
    return KindRule(MarkSettings()->ownItem, &MarkNewContentSettings::item);
}
Ref<MarkNewContent> MarkNewContent::Logs() {
    return KindRule(MarkSettings()->ownLog, &MarkNewContentSettings::log);
}
Ref<MarkNewContent> MarkNewContent::Quests() {
    return KindRule(MarkSettings()->ownQuest, &MarkNewContentSettings::quest);
}
Ref<MarkNewContent> MarkNewContent::ResearchTree() {
    return KindRule(MarkSettings()->ownResearchTree, &MarkNewContentSettings::researchTree);
}
Ref<MarkNewContent> MarkNewContent::Shop() {
    return KindRule(MarkSettings()->ownShop, &MarkNewContentSettings::shop);
}
Ref<MarkNewContent> MarkNewContent::Weapon() {
    return KindRule(MarkSettings()->ownWeapon, &MarkNewContentSettings::weapon);
}

bool MarkNewContent::MarkFirstAdd(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkFirstAdd(), content);
}

bool MarkNewContent::MarkEachAdd(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkEachAdd(), content);
}

bool MarkNewContent::MarkEachChange(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkEachChange(), content);
}

bool MarkNewContent::UnmarkView(Ref<IMarkNewContent> content, int unmarkID) const {
    return UnmarkWhen(IsUnmarkView(), content, unmarkID);
}

bool MarkNewContent::UnmarkSelection(Ref<IMarkNewContent> content, int unmarkID) const {
    return UnmarkWhen(IsUnmarkSelection(), content, unmarkID);
}

}  // namespace QarnFramework
