/*
 * Declares the event steps for shop screens and for the stock that shops keep under a scene key.
 * OpenShopStep overrides Execute and hands both its exits to the event, which goes on when the
 * shop is done; the others act in Apply or answer in Holds. The stock steps share data only
 * through the key, so a key has to yield the same text wherever the same stock is meant.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that open, close and test shop screens, and change, test and clear the kept stock of shops.

namespace QarnFramework::Events::Steps {

/// Opens a shop for a scene event and goes on by whether anything was bought or sold there.
class OpenShopStep : public BaseEventCheckStep {
    QARN_DECLARE(OpenShopStep);

public:
    int shopID = 0;
    // A plain string, used as it is; the stock steps below work theirs out from the event. Both
    // must come to the same text to mean the same stock.
    std::string sceneID;
    bool useFaction = false;
    // Read only while `useFaction` is on.
    int factionID = 0;

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }
};

class CloseShopStep : public InstantStep {
    QARN_DECLARE(CloseShopStep);

public:
    bool all = false;
    int shopID = 0;

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Asks about screens open now; IsShopDataStoredStep asks about kept stock.
class IsShopOpenStep : public ConditionStep {
    QARN_DECLARE(IsShopOpenStep);

public:
    bool any = false;
    int shopID = 0;

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class IsShopDataStoredStep : public ConditionStep {
    QARN_DECLARE(IsShopDataStoredStep);

public:
    Ref<EventString> sceneID = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ClearShopDataStep : public InstantStep {
    QARN_DECLARE(ClearShopDataStep);

public:
    bool empty = false;
    Ref<EventString> sceneID = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeShopLimitStep : public InstantStep {
    QARN_DECLARE(ChangeShopLimitStep);

public:
    Ref<EventString> sceneID = MakeDefault();
    // By default the value replaces the old limit.
    FormulaOperator op = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();
    Rounding rounding = Rounding::None;

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Looks at the space limit alone; CheckShopStockStep looks at the offers.
class CheckShopLimitStep : public ConditionStep {
    QARN_DECLARE(CheckShopLimitStep);

public:
    Ref<EventString> sceneID = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Counts the kept offers of the chosen kinds.
class CheckShopStockStep : public ConditionStep {
    QARN_DECLARE(CheckShopStockStep);

public:
    Ref<EventString> sceneID = MakeDefault();
    // These flags choose the kinds that count. All start on, so by default an offer of any listed
    // kind is counted.
    bool useItems = true;
    bool useWeapons = true;
    bool useArmors = true;
    bool useAbilities = true;
    bool useCombatants = true;
    bool useAIBehaviours = true;
    bool useAIRulesets = true;
    bool useCraftingRecipes = true;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    // Expects an offer that is present and has a shortcut; Holds tests both before the call.
    bool Counts(Ref<ShopWrapperShortcut> offer);
};

/// Adds offers to the kept stock of a shop: a shop's own, loot and entries of its own.
class AddToShopStep : public InstantStep {
    QARN_DECLARE(AddToShopStep);

public:
    Ref<EventString> sceneID = MakeDefault();
    bool addFromShop = false;
    int shopID = 0;
    bool lootRandom = false;
    // May stay empty, which adds no loot even with `lootRandom`.
    List<int> lootID;
    // This list and those after it are optional; an empty one adds nothing.
    List<Ref<ShopItem>> item;
    List<Ref<ShopWeapon>> weapon;
    List<Ref<ShopArmor>> armor;
    List<Ref<ShopAbility>> ability;
    List<Ref<ShopCombatant>> combatant;
    List<Ref<ShopAIBehaviour>> aiBehaviour;
    List<Ref<ShopAIRuleset>> aiRuleset;
    List<Ref<ShopCraftingRecipe>> craftingRecipe;

    EventStepInfo Info() override { return InFamily(*this, "Game/Shop"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Both helpers add to the kept list they are given and mark nothing as new; Apply does that
    // afterwards for the whole added part.
    void AddLoot(List<Ref<ShopWrapperShortcut>>& stock);
    void AddEntries(List<Ref<ShopWrapperShortcut>>& stock);
};

}  // namespace QarnFramework::Events::Steps
