/*
 * Models what a player can buy to develop a combatant, and the price of it. A leaf joins its
 * texts, costs, requirements and finishing variables into one offer, while `Learn` and
 * `GetShortcut` are left pure virtual, so each concrete leaf decides what a purchase gives and how
 * it is shown. Testing a price and taking it are separate calls, and a cost also declares a refund
 * as the way back.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A price in status value points or items.
class LearnCost : public BaseData {
    QARN_DECLARE(LearnCost);

public:
    LearnCostType type = LearnCostType::StatusValue;
    bool consume = true;
    int statusID = 0;
    // Held as a `FloatValue`, while status changes are whole numbers: `Amount` truncates it, so a
    // value of 4.9 costs 4.
    Ref<FloatValue> costValue = MakeDefault();
    Ref<ItemCost> item;
    bool showFlyingText = false;
    bool showConsole = false;

    void SetData(Ref<DataObject> data) override;
    // Static and over a whole list, because `needed` tells how the results of the single costs
    // combine, which no single cost can answer.
    static bool Check(Ref<Combatant> combatant, const List<Ref<LearnCost>>& cost, Needed needed);
    virtual bool CheckCosts(Ref<Combatant> combatant);
    virtual bool Consume(Ref<Combatant> combatant);
    virtual void Refund(Ref<Combatant> combatant);
    // Reports through the caller's `text`, so the strings of several costs can be gathered in one.
    virtual void GetCostString(std::string& text, Ref<Combatant> combatant);
    virtual void GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview);

private:
    /// The cost value for the combatant, truncated.
    int Amount(Ref<Combatant> combatant);
    void ChangeStatusValue(Ref<Combatant> combatant, int change);
};

/// Something that a player can buy for a combatant in a menu.
class DevelopmentLeaf : public BaseData {
    QARN_DECLARE(DevelopmentLeaf);

public:
    bool ownName = false;
    List<std::string> name;
    bool ownShortName = false;
    List<std::string> shortName;
    bool ownDescription = false;
    List<std::string> description;
    UserVariableOrigin finishVariableOrigin = UserVariableOrigin::Global;
    Ref<VariableSetter> finishVariables = MakeDefault();
    // With this default, a price of three entries is met when all three are.
    Needed costsNeeded = Needed::All;
    List<Ref<LearnCost>> learnCost;
    Ref<SimpleCombatantRequirement> learnRequirements = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    virtual bool CanLearn(Ref<Combatant> combatant);
    virtual bool CheckCosts(Ref<Combatant> combatant);
    virtual bool CheckRequirements(Ref<Combatant> combatant);
    virtual void ConsumeCosts(Ref<Combatant> combatant);
    virtual std::string GetCostString(Ref<Combatant> combatant);
    virtual void GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview);
    // Returns nothing, so a caller that must know whether the purchase is allowed has to ask
    // `CanLearn` beforehand.
    virtual void Learn(Ref<Combatant> combatant) = 0;
    virtual Ref<IShortcut> GetShortcut(Ref<Combatant> combatant, UpgradeDisplayType displayType) = 0;
};

/// An ability on offer in an ability tree.
class AbilityLeaf : public DevelopmentLeaf {
    QARN_DECLARE(AbilityLeaf);

public:
    Ref<AbilitySelection> ability = MakeDefault();
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    void Learn(Ref<Combatant> combatant) override;
    Ref<IShortcut> GetShortcut(Ref<Combatant> combatant, UpgradeDisplayType displayType) override;
    // Reports through the caller's `list`, so the types of several leaves can be collected
    // together.
    void GetAbilityType(int parentType, List<int>& list, UseableIn useIn);
};

/// A raise of a status value on offer in a status development.
class StatusValueLeaf : public DevelopmentLeaf {
    QARN_DECLARE(StatusValueLeaf);

public:
    int statusID = 0;
    int change = 1;
    bool showFlyingText = true;
    bool showConsole = true;
    bool ownCostDescription = false;
    List<std::string> costDescription;
    bool ownReqDescription = false;
    List<std::string> reqDescription;

    void SetData(Ref<DataObject> data) override;
    void Learn(Ref<Combatant> combatant) override;
    Ref<IShortcut> GetShortcut(Ref<Combatant> combatant, UpgradeDisplayType displayType) override;
};

}  // namespace QarnFramework
