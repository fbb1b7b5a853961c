/*
 * Puts AI behaviours, AI rulesets and recipes behind the shortcut interface that stacks use. The
 * base class declares the shared naming, pricing, quantity and save methods and leaves
 * Definition() to its three subclasses, which declare a typed Setting() beside it. CanUse()
 * answers through the subclass's CanTarget() with the user as target, while Use() takes the list
 * of targets to act on.
 */
#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// Something known rather than carried: an AI behaviour, an AI ruleset or a recipe.
/// Its definition decides whether copies are counted; if not, the quantity is always 1.
class KnowledgeShortcut : public StackShortcut {
    QARN_DECLARE(KnowledgeShortcut);

public:
    // Pure, so KnowledgeShortcut cannot be created by itself and a new kind of knowledge has to
    // supply its definition here.
    virtual Ref<KnowledgeDefinition> Definition() = 0;
    bool CountsQuantity();

    int TypeID() override;
    int ItemTypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    Ref<IPortrait> GetPortrait(int typeID) override;

    int Quantity() override;
    void SetQuantity(int value) override;
    std::string FormatQuantity(int quantity) override;
    Ref<IShortcut> GetCopy(int newQuantity) override;
    Ref<IInventoryShortcut> Split(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;

    int BuyPrice(Ref<Combatant> user) override;
    int SellPrice(Ref<Combatant> user) override;
    bool Sellable() override;
    bool Stealable() override { return false; }
    float SympathyChange() override;
    // The returned Ref is empty, so a caller must test it before use.
    Ref<VariableHandler> Variables() override { return {}; }

    bool IsUseable(UseableIn /*useIn*/) override { return true; }
    bool CanUse(Ref<Combatant> user, bool /*checkTime*/, bool /*checkUseCosts*/) override {
        // Asks about the user as its own target. The time and cost flags are not looked at, so
        // true and false give the same answer for both.
        return CanTarget(user, user);
    }
    // An unset available differs from an empty list: the first passes no list at all, the second a
    // list with nobody in it.
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    /// Shows the selection for equipment.
    void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) override;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    using StackShortcut::StackShortcut;
};

/// An owned AI behaviour; using it equips it on the first target.
class AIBehaviourShortcut : public KnowledgeShortcut {
    QARN_DECLARE(AIBehaviourShortcut);

public:
    AIBehaviourShortcut() = default;
    AIBehaviourShortcut(int id, int quantity);

    // Gives the definition as its own type. ShopWrapperShortcut reads useQuantity through it to
    // tell whether an owned copy blocks another purchase.
    Ref<AIBehaviour> Setting();
    Ref<KnowledgeDefinition> Definition() override;
    std::optional<ItemDropType> DropType() override { return ItemDropType::AIBehaviour; }
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    // targets is a non-const reference, so an implementation can change the caller's list.
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;

private:
    Ref<AIBehaviour> aiBehaviour;
};

/// An owned AI ruleset; using it equips it on the first target.
class AIRulesetShortcut : public KnowledgeShortcut {
    QARN_DECLARE(AIRulesetShortcut);

public:
    AIRulesetShortcut() = default;
    AIRulesetShortcut(int id, int quantity);

    Ref<AIRuleset> Setting();
    Ref<KnowledgeDefinition> Definition() override;
    std::optional<ItemDropType> DropType() override { return ItemDropType::AIRuleset; }
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;

private:
    Ref<AIRuleset> aiRuleset;
};

/// A known recipe; using it crafts for the user.
class CraftingRecipeShortcut : public KnowledgeShortcut {
    QARN_DECLARE(CraftingRecipeShortcut);

public:
    CraftingRecipeShortcut() = default;
    CraftingRecipeShortcut(int id, int quantity);

    // The shop wrapper reads consume through this, where the two AI kinds have useQuantity: a
    // recipe with consume set can be bought again while one is owned.
    Ref<CraftingRecipe> Setting();
    Ref<KnowledgeDefinition> Definition() override;
    std::optional<ItemDropType> DropType() override { return ItemDropType::CraftingRecipe; }
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    // Replaces the equipment selection that the two AI kinds inherit from the base.
    void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) override;

private:
    Ref<CraftingRecipe> recipe;
};

}  // namespace QarnFramework
