#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The money and items that combatants within a range of levels leave behind.
class LootTable : public BaseData {
    QARN_DECLARE(LootTable);

public:
    int minLevel = 1;
    int maxLevel = 99;
    bool isClassLevel = false;
    bool useVarCon = false;
    LootVariableOrigin varConOrigin = LootVariableOrigin::Global;
    Ref<VariableCondition> variableCondition = MakeDefault();
    bool useVarSet = false;
    bool varSetOnlyOnDrop = false;
    LootVariableOrigin varSetOrigin = LootVariableOrigin::Global;
    Ref<VariableSetter> variableSetter = MakeDefault();
    bool getRandom = false;
    List<int> money;
    List<Ref<ItemGain>> itemDrop;

    LootTable();

    /// Whether the table applied, even if nothing dropped. `traced` names the table in the play trace's lines of what
    /// did not drop; it is made only while the trace of events is on.
    bool Get(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType,
             const std::string& traced);
    bool CheckVariables(Ref<Combatant> combatant);
    void SetVariables(Ref<Combatant> combatant);

private:
    void AddMoney(List<Ref<IShortcut>>& list, bool useAddType);
    /// Whether anything dropped.
    bool AddItems(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType,
                  const std::string& traced);
    Ref<VariableHandler> SpawnerVariables(Ref<Combatant> combatant);
    /// The variables that the condition tests: the combatant's, its spawner's or the game's.
    Ref<VariableHandler> VariablesTested(Ref<Combatant> combatant);
};

/// A named list of loot tables.
class Loot : public BaseIndexData {
    QARN_DECLARE(Loot);

public:
    std::string name;
    bool useFirstFoundTable = true;
    List<Ref<LootTable>> table;

    Loot() = default;
    explicit Loot(const std::string& name) : name(name) {}

    void Get(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType);
};

/// A line of the loot dialogue that is no inventory content, with a quantity from a game variable.
class CustomLootSettings : public BaseData {
    QARN_DECLARE(CustomLootSettings);

public:
    List<Ref<LanguageContent>> languageInfo;
    bool useQuantity = false;
    bool requireQuantity = true;
    Ref<StringValue> quantityKey = MakeDefault();
    bool useVariableCondition = false;
    Ref<VariableCondition> variableCondition = MakeDefault();
    List<Ref<TypeImagePortrait>> portrait;

    CustomLootSettings();

    bool Check();
    Ref<CustomLootShortcut> Create();
    /// Empty when there is no entry for the current language.
    Ref<LanguageContent> InCurrentLanguage();
};

}  // namespace QarnFramework
