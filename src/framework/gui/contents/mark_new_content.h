/*
 * Declares the rule for marking new content, and the settings that hold one default rule plus an
 * optional one for each kind. The static methods of `MarkNewContent` choose a kind's rule from
 * those settings; the checks and mark methods of the chosen rule then work from its two types.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// When entries of one kind become new, and when they stop being so.
class MarkNewContent : public BaseData {
    QARN_DECLARE(MarkNewContent);

public:
    // With both types at `None`, a default-built rule marks and unmarks nothing; `KindRule` relies
    // on this for a kind whose own rule is empty.
    MarkNewContentType markType = MarkNewContentType::None;
    UnmarkNewContentType unmarkType = UnmarkNewContentType::None;

    // The project's rule for each kind.
    static Ref<MarkNewContent> Ability();
    static Ref<MarkNewContent> AbilityTree();
    static Ref<MarkNewContent> AIBehaviour();
    static Ref<MarkNewContent> AIRuleset();
    static Ref<MarkNewContent> Armor();
    static Ref<MarkNewContent> Bestiary();
    static Ref<MarkNewContent> CraftingRecipe();
    static Ref<MarkNewContent> Item();
    static Ref<MarkNewContent> Logs();
    static Ref<MarkNewContent> Quests();
    static Ref<MarkNewContent> ResearchTree();
    static Ref<MarkNewContent> Shop();
    static Ref<MarkNewContent> Weapon();

    // The three mark checks are nested: with `EachAdd` the first two are true and the third is
    // false, with `EachChange` all are true. A new enum value would count as marking on the first
    // gain unless it is excluded here.
    bool IsMarkFirstAdd() const { return markType != MarkNewContentType::None; }
    bool IsMarkEachAdd() const { return markType == MarkNewContentType::EachAdd || IsMarkEachChange(); }
    bool IsMarkEachChange() const { return markType == MarkNewContentType::EachChange; }
    // The unmark checks are not nested; at most one of them is true.
    bool IsUnmarkView() const { return unmarkType == UnmarkNewContentType::View; }
    bool IsUnmarkSelection() const { return unmarkType == UnmarkNewContentType::Selection; }

    // Each answers whether the rule applied.
    bool MarkFirstAdd(Ref<IMarkNewContent> content) const;
    bool MarkEachAdd(Ref<IMarkNewContent> content) const;
    bool MarkEachChange(Ref<IMarkNewContent> content) const;
    bool UnmarkView(Ref<IMarkNewContent> content, int unmarkID) const;
    bool UnmarkSelection(Ref<IMarkNewContent> content, int unmarkID) const;
};

/// The default rule for new-content marks, and the kinds that have their own.
class MarkNewContentSettings : public BaseData {
    QARN_DECLARE(MarkNewContentSettings);

public:
    Ref<MarkNewContent> markNewContent = MakeDefault();
    // A flag and the rule below it are independent: a rule whose flag is off is ignored, and a
    // flag without a rule turns marking off for that kind.
    bool ownAbility = false;
    Ref<MarkNewContent> ability;
    bool ownAbilityTree = false;
    Ref<MarkNewContent> abilityTree;
    bool ownAIBehaviour = false;
    Ref<MarkNewContent> aiBehaviour;
    bool ownAIRuleset = false;
    Ref<MarkNewContent> aiRuleset;
    bool ownArmor = false;
    Ref<MarkNewContent> armor;
    bool ownBestiary = false;
    Ref<MarkNewContent> bestiary;
    bool ownCraftingRecipe = false;
    Ref<MarkNewContent> craftingRecipe;
    bool ownItem = false;
    Ref<MarkNewContent> item;
    bool ownLog = false;
    Ref<MarkNewContent> log;
    bool ownQuest = false;
    Ref<MarkNewContent> quest;
    bool ownResearchTree = false;
    Ref<MarkNewContent> researchTree;
    bool ownShop = false;
    Ref<MarkNewContent> shop;
    bool ownWeapon = false;
    Ref<MarkNewContent> weapon;
};

}  // namespace QarnFramework
