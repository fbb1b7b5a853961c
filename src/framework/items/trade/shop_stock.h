#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// An entry of a shop's definition, which may put one offer into each stock that is made.
class ShopBaseItem : public BaseData {
    QARN_DECLARE(ShopBaseItem);

public:
    float chance = 100;
    bool limitQuantity = false;
    Ref<FloatValue> quantityValue = Make<FloatValue>(1.0f);
    bool overridePrice = false;
    Ref<FloatValue> priceValue = MakeDefault();
    bool useVariableConditions = false;
    Ref<VariableCondition> variableCondition;

    void SetData(Ref<DataObject> data) override;

    /// Rolls the chance and tests the condition.
    bool CanSell();
    void AddShortcut(List<Ref<ShopWrapperShortcut>>& list);

protected:
    /// A quantity of -1 is unlimited.
    virtual Ref<IShortcut> CreateContent(int quantity) = 0;
};

/// Offers an item.
class ShopItem : public ShopBaseItem {
    QARN_DECLARE(ShopItem);

public:
    int itemID = 0;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers a weapon.
class ShopWeapon : public ShopBaseItem {
    QARN_DECLARE(ShopWeapon);

public:
    int equipID = 0;
    int level = 1;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers a piece of armour.
class ShopArmor : public ShopBaseItem {
    QARN_DECLARE(ShopArmor);

public:
    int equipID = 0;
    int level = 1;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers to teach an ability.
class ShopAbility : public ShopBaseItem {
    QARN_DECLARE(ShopAbility);

public:
    Ref<AbilitySelection> ability = MakeDefault();
    bool isGroupAbility = false;

    void SetData(Ref<DataObject> data) override;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers a combatant for hire.
class ShopCombatant : public ShopBaseItem {
    QARN_DECLARE(ShopCombatant);

public:
    Ref<CombatantInit> combatant = MakeDefault();

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers an AI behaviour.
class ShopAIBehaviour : public ShopBaseItem {
    QARN_DECLARE(ShopAIBehaviour);

public:
    int aiBehaviourID = 0;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers an AI ruleset.
class ShopAIRuleset : public ShopBaseItem {
    QARN_DECLARE(ShopAIRuleset);

public:
    int aiRulesetID = 0;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers a recipe.
class ShopCraftingRecipe : public ShopBaseItem {
    QARN_DECLARE(ShopCraftingRecipe);

public:
    int recipeID = 0;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// Offers a quest.
class ShopQuest : public ShopBaseItem {
    QARN_DECLARE(ShopQuest);

public:
    int questID = 0;
    bool ignoreRequirements = false;

protected:
    Ref<IShortcut> CreateContent(int quantity) override;
};

/// The stock of a shop, as the scene handler keeps it between visits.
class ShopData : public Managed, public virtual ISaveData {
    QARN_DECLARE(ShopData);

public:
    ShopData() = default;
    /// Takes the list itself, not a copy.
    ShopData(float spaceLimit, Ref<SharedList<Ref<ShopWrapperShortcut>>> items)
        : spaceLimit(spaceLimit), items(items ? items : Make<SharedList<Ref<ShopWrapperShortcut>>>()) {}

    float SpaceLimit() const { return spaceLimit; }
    void SetSpaceLimit(float value) { spaceLimit = value; }
    /// The stored list itself.
    List<Ref<ShopWrapperShortcut>>& Items() { return *items; }
    /// The given list becomes the stored list itself.
    void SetItems(Ref<SharedList<Ref<ShopWrapperShortcut>>> value) {
        items = value ? value : Make<SharedList<Ref<ShopWrapperShortcut>>>();
    }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    float spaceLimit = 0;
    Ref<SharedList<Ref<ShopWrapperShortcut>>> items = Make<SharedList<Ref<ShopWrapperShortcut>>>();
};

}  // namespace QarnFramework
