/*
 * Holds the text templates and switches for showing costs, and declares the methods that turn a
 * cost into text. The methods starting with Add take the caller's string by reference and extend
 * it, so the order of the calls is the order of the entries, while the two starting with Get
 * return their text and leave joining it to the caller.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Writes out what something costs. Each operation appends one entry to `builder`.
class UseCostDisplay : public BaseData {
    QARN_DECLARE(UseCostDisplay);

public:
    bool lineSeparation = false;
    std::string separation = " ";
    // Belongs with `minMaxRangeText`, whose template has a place for each end of a range.
    bool useMinMaxRangeText = true;
    List<std::string> minMaxRangeText = PerLanguage("%min ~ %max");
    List<std::string> negativeChange = PerLanguage("%n %");
    List<std::string> positiveChange = PerLanguage("%n +%");
    List<std::string> setChange = PerLanguage("%n =%");
    bool useCountFirst = false;
    List<std::string> useCount = PerLanguage();
    bool showZeroActionCost = false;
    bool actionCostFirst = false;
    std::string actionCostFormat = "0";
    BattleSystemType actionCostBattleType = BattleSystemType::TurnBased;
    List<std::string> actionCost = PerLanguage();
    List<std::string> itemCost = PerLanguage("%n %");
    List<std::string> weaponCost = PerLanguage("%n %");
    List<std::string> armorCost = PerLanguage("%n %");
    List<std::string> currencyCost = PerLanguage("%n %");
    List<std::string> aiBehaviourCost = PerLanguage("%n %");
    List<std::string> aiRulesetCost = PerLanguage("%n %");
    List<std::string> craftingRecipeCost = PerLanguage("%n %");

    void AddSeparator(std::string& builder);
    void AddValueChange(std::string& builder, Ref<Combatant> user, Ref<ValueChange> valueChange,
                        Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    /// Status ID -1 gives a bare number.
    void AddStatusValue(std::string& builder, int statusID, int change, bool isAdd);
    void AddItem(std::string& builder, int id, int quantity, ItemDropType type);
    // Takes the quantity as finished text, where the overload above takes a number and an id.
    void AddItem(std::string& builder, const std::string& text, Ref<IContentSimple> content,
                 const std::string& quantityText);
    void AddUseCount(std::string& builder, Ref<AbilityShortcut> ability);
    void AddActionCost(std::string& builder, float cost);

    std::string GetActionCost(float cost);
    // Takes both ends of a range; ValueChange gives such a pair by GetDisplayChangeMin and
    // GetDisplayChangeMax.
    std::string GetChangeText(Ref<StatusValueSetting> statusValue, int min, int max);
};

}  // namespace QarnFramework
