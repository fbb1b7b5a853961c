/*
 * Decides whether a piece of content is flagged as new or loses that flag. Each kind, such as
 * items or quests, gets its rule through `KindRule`, which picks between the kind's own rule and
 * the default one in the inventory settings. The caller then passes its content to a mark or
 * unmark method of that rule; these test the rule's type and leave the change to `MarkWhen` and
 * `UnmarkWhen`. The flag is read and set through the content, so a rule holds no record of what it
 * has marked.
 */
#include "framework/gui/contents/mark_new_content.h"

#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(MarkNewContent, BaseData) {
    QARN_STORED(markType, unmarkType);
    QARN_MEANS(
        markType,
        "When a thing counts as new: never, when first gained, on each gain, or also when it changes (a research "
        "item started or finished, a bestiary entry learnt further).");
    QARN_MEANS(unmarkType,
               "When a new mark goes away: never, when a menu shows the thing, or when the player selects it in a "
               "menu.");
}

QARN_CLASS(MarkNewContentSettings, BaseData) {
    QARN_STORED(markNewContent, ownAbility, ability, ownAbilityTree, abilityTree, ownAIBehaviour, aiBehaviour,
                ownAIRuleset, aiRuleset, ownArmor, armor, ownBestiary, bestiary, ownCraftingRecipe, craftingRecipe,
                ownItem, item, ownLog, log, ownQuest, quest, ownResearchTree, researchTree, ownShop, shop, ownWeapon,
                weapon);
    QARN_MEANS(markNewContent, "The rule for every kind that does not use a rule of its own.");
    QARN_MEANS(
        ownAbility,
        "Marks abilities by `ability` in place of `markNewContent`; without `ability` the kind is never marked.");
    QARN_MEANS(ability, "The rule for abilities, with `ownAbility`.");
    QARN_MEANS(ownAbilityTree,
               "Marks ability trees by `abilityTree` in place of `markNewContent`; without `abilityTree` the kind is "
               "never marked.");
    QARN_MEANS(abilityTree, "The rule for ability trees, with `ownAbilityTree`.");
    QARN_MEANS(ownAIBehaviour,
               "Marks AI behaviours by `aiBehaviour` in place of `markNewContent`; without `aiBehaviour` the kind is "
               "never marked.");
    QARN_MEANS(aiBehaviour, "The rule for AI behaviours, with `ownAIBehaviour`.");
    QARN_MEANS(
        ownAIRuleset,
        "Marks AI rulesets by `aiRuleset` in place of `markNewContent`; without `aiRuleset` the kind is never marked.");
    QARN_MEANS(aiRuleset, "The rule for AI rulesets, with `ownAIRuleset`.");
    QARN_MEANS(ownArmor,
               "Marks armours by `armor` in place of `markNewContent`; without `armor` the kind is never marked.");
    QARN_MEANS(armor, "The rule for armours, with `ownArmor`.");
    QARN_MEANS(ownBestiary,
               "Marks bestiary entries by `bestiary` in place of `markNewContent`; without `bestiary` the kind is "
               "never marked.");
    QARN_MEANS(bestiary, "The rule for bestiary entries, with `ownBestiary`.");
    QARN_MEANS(ownCraftingRecipe,
               "Marks crafting recipes by `craftingRecipe` in place of `markNewContent`; without `craftingRecipe` the "
               "kind is never marked.");
    QARN_MEANS(craftingRecipe, "The rule for crafting recipes, with `ownCraftingRecipe`.");
    QARN_MEANS(ownItem, "Marks items by `item` in place of `markNewContent`; without `item` the kind is never marked.");
    QARN_MEANS(item, "The rule for items, with `ownItem`.");
    QARN_MEANS(ownLog, "Marks logs by `log` in place of `markNewContent`; without `log` the kind is never marked.");
    QARN_MEANS(log, "The rule for logs, with `ownLog`.");
    QARN_MEANS(ownQuest,
               "Marks quests by `quest` in place of `markNewContent`; without `quest` the kind is never marked.");
    QARN_MEANS(quest, "The rule for quests, with `ownQuest`.");
    QARN_MEANS(ownResearchTree,
               "Marks research trees by `researchTree` in place of `markNewContent`; without `researchTree` the kind "
               "is never marked.");
    QARN_MEANS(researchTree, "The rule for research trees, with `ownResearchTree`.");
    QARN_MEANS(ownShop,
               "Marks shop wares by `shop` in place of `markNewContent`; without `shop` the kind is never marked.");
    QARN_MEANS(shop, "The rule for shop wares, with `ownShop`.");
    QARN_MEANS(ownWeapon,
               "Marks weapons by `weapon` in place of `markNewContent`; without `weapon` the kind is never marked.");
    QARN_MEANS(weapon, "The rule for weapons, with `ownWeapon`.");
}

namespace {

// A kind with its own rule takes that rule as the project holds it; the others take the default rule. A kind told to
// use its own rule when the project holds none marks and unmarks nothing, rather than falling back to the default.
Ref<MarkNewContent> KindRule(bool own, Ref<MarkNewContent> MarkNewContentSettings::*rule) {
    auto settings = Qarn::InventorySettings()->markNewContent;
    if (!own) {
        return settings->markNewContent;
    }
    // `rule` is a pointer to a member, which lets one function serve all kinds: for items with
    // `ownItem` set, this reads `settings->item`.
    Ref<MarkNewContent> kind = settings.Get()->*rule;
    // A default-built rule has both types at `None`, so its checks all answer false. It is a new
    // object on each call, so changes made to it are not kept in the settings.
    return kind ? kind : Make<MarkNewContent>();
}

// Gives the kind methods their `own...` flags, from the same settings that `KindRule` reads the
// rule from.
Ref<MarkNewContentSettings> MarkSettings() {
    return Qarn::InventorySettings()->markNewContent;
}

// Sets the flag even if the content is already new, and answers true then too: the answer means
// that the rule applied, not that the flag changed. Null content gives false.
bool MarkWhen(bool applies, Ref<IMarkNewContent> content) {
    if (!applies || !content) {
        return false;
    }
    content->SetIsNewContent(true);
    return true;
}

// Unlike marking, this needs content that is new at the moment; content already unmarked gives
// false and no call of `UnmarkID`.
bool UnmarkWhen(bool applies, Ref<IMarkNewContent> content, int unmarkID) {
    if (!applies || !content || !content->IsNewContent()) {
        return false;
    }
    // The ID is handed over while the content still counts as new.
    content->UnmarkID(unmarkID);
    content->SetIsNewContent(false);
    return true;
}

}  // namespace

// With `ownAbility` off this is the default rule, whatever `ability` holds; with it on, `ability`
// decides, and nothing is marked if it is empty. The methods for the other kinds follow the same
// pattern, so the flag and the member pointer must name the same kind.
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
// The plural names here and in `Quests` belong to the singular settings `log` and `quest`.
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

// Applies for each type but `None`: content under an `EachAdd` or `EachChange` rule is marked on
// its first gain as well.
bool MarkNewContent::MarkFirstAdd(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkFirstAdd(), content);
}

// Applies for `EachAdd` and `EachChange`. A rule that marks just the first gain answers false here
// and leaves the content's flag alone.
bool MarkNewContent::MarkEachAdd(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkEachAdd(), content);
}

// Applies for `EachChange` alone, the widest type, which passes all three mark checks.
bool MarkNewContent::MarkEachChange(Ref<IMarkNewContent> content) const {
    return MarkWhen(IsMarkEachChange(), content);
}

// `unmarkType` holds one value, so view and selection exclude each other: a rule set to
// `Selection` leaves the mark in place here. `unmarkID` is passed on to the content and has no
// part in the decision.
bool MarkNewContent::UnmarkView(Ref<IMarkNewContent> content, int unmarkID) const {
    return UnmarkWhen(IsUnmarkView(), content, unmarkID);
}

bool MarkNewContent::UnmarkSelection(Ref<IMarkNewContent> content, int unmarkID) const {
    return UnmarkWhen(IsUnmarkSelection(), content, unmarkID);
}

}  // namespace QarnFramework
