#pragma once

#include <unordered_set>

#include "framework/core/assets/asset_source.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/definitions/knowledge_definition.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Turns ingredients into outcomes, with optional chances and with events before, between and after.
class CraftingRecipe : public KnowledgeDefinition {
    QARN_DECLARE(CraftingRecipe);

public:
    int typeID = 0;
    bool consume = false;  ///< Each creation uses up one copy of the recipe.

    bool useChance = false;
    Ref<FloatValue> chance = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> failGameEvent = MakeDefault();
    bool failEventWait = false;
    bool useCriticalChance = false;
    Ref<FloatValue> criticalChance = MakeDefault();

    int channel = 0;
    Ref<AssetSource<AudioClip>> successClip = MakeDefault();
    Ref<AssetSource<AudioClip>> failClip;
    Ref<AssetSource<AudioClip>> criticalClip;
    float successVolume = 1;
    float failVolume = 1;
    float criticalVolume = 1;

    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> preGameEvent = MakeDefault();
    bool preEventPerItem = false;
    Ref<SimpleCombatantRequirement> preEventRequirement = MakeDefault();

    bool ingredientShowNotification = true;
    bool ingredientShowConsole = true;
    Ref<AssetSource<QarnGameEvent>> ingredientGameEvent = MakeDefault();
    bool ingredientEventWait = false;
    bool ingredientEventPerItem = false;
    List<Ref<ItemGain>> ingredient;

    bool outcomeShowNotification = true;
    bool outcomeShowConsole = true;
    Ref<AssetSource<QarnGameEvent>> outcomeGameEvent = MakeDefault();
    bool outcomeEventWait = false;
    bool outcomeEventPerItem = false;
    List<Ref<ItemGain>> outcome;

    bool critOutcomeShowNotification = true;
    bool critOutcomeShowConsole = true;
    Ref<AssetSource<QarnGameEvent>> critOutcomeGameEvent = MakeDefault();
    bool critOutcomeEventWait = false;
    bool critOutcomeEventPerItem = false;
    List<Ref<ItemGain>> critOutcome;

    bool ownLayout = false;
    Ref<CraftingRecipeLayout> layout;
    bool ownNotifications = false;
    Ref<CraftingNotification> learnedNotification;
    Ref<CraftingNotification> forgottenNotification;
    Ref<CraftingNotification> finishedNotification;
    Ref<CraftingNotification> failedNotification;
    bool ownConsoleLearning = false;
    Ref<ConsoleTextCrafting> consoleLearning;
    bool ownConsoleForgetting = false;
    Ref<ConsoleTextCrafting> consoleForgetting;

    void SetData(Ref<DataObject> data) override;

    int TypeID() override { return typeID; }
    int ItemTypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetIconTextCode() override;
    bool CountsQuantity() override { return consume; }
    std::string FormatQuantity(int value) override;

    List<Ref<ItemGainSimple>> GetSummedUpIngredients(Ref<Combatant> combatant);
    static List<Ref<ItemGainSimple>> GetSummedUpIngredients(Ref<Combatant> combatant, const List<Ref<ItemGain>>& gains);
    bool CanCreate(Ref<Combatant> combatant);
    /// `listedIDs`, where given, holds the ID of every entry of `items`: a recipe needing what none of them is refused
    /// before the list is tried.
    bool CanCreate(Ref<Combatant> combatant, const List<Ref<IShortcut>>& items, CraftingListCreationType creationType,
                   const std::unordered_set<int>* listedIDs = nullptr);
    /// Crafts from the inventory. `notify` hears exactly once whether anything was made.
    void CreateItem(Ref<Combatant> combatant, NotifyBool notify);
    /// Crafts from a crafting list, which loses the ingredients.
    void CreateItem(Ref<Combatant> combatant, Ref<SharedList<Ref<IShortcut>>> items,
                    CraftingListCreationType creationType, NotifyBool notify);
    /// After the ingredients are gone: the ingredient event, then `Create`.
    void UseIngredients(Ref<Combatant> combatant, List<Ref<IShortcut>> items, NotifyBool notify);
    /// Uses up the recipe if it is consumed, rolls the chances and hands out the outcomes.
    void Create(Ref<Combatant> combatant, NotifyBool notify);
    /// Writes to the play trace why the crafter makes nothing from its inventory, or from `items` where given.
    void TraceRefusal(Ref<Combatant> combatant, const List<Ref<IShortcut>>* items = nullptr,
                      CraftingListCreationType creationType = CraftingListCreationType::Exact);

private:
    /// What stops a craft: its requirement, the first summed-up ingredient that `from` lacks (after the earlier ones
    /// were taken from it), or, for an exact crafting list, what the list holds beyond the ingredients.
    struct Refusal {
        bool requirement = false;
        Ref<ItemGainSimple> missing;
        Ref<Inventory> from;
        List<Ref<IShortcut>> left;
        bool Creates() const { return !requirement && !missing && left.IsEmpty(); }
    };

    /// The outcomes of a normal or a critical success, with their event and switches.
    struct Outcomes {
        const List<Ref<ItemGain>>& gains;
        Ref<AssetSource<QarnGameEvent>> gameEvent;
        bool wait;
        bool perItem;
        bool showNotification;
        bool showConsole;
    };

    bool MeetsRequirement(Ref<Combatant> combatant);
    Refusal Check(Ref<Combatant> combatant, const List<Ref<IShortcut>>* items, CraftingListCreationType creationType,
                  const std::unordered_set<int>* listedIDs = nullptr);
    void TraceNothingMade(Ref<Combatant> combatant, const std::string& reason);
    /// The pre-event, then the consumption; without a crafting list the ingredients come from the inventory.
    void Begin(Ref<Combatant> combatant, Ref<SharedList<Ref<IShortcut>>> craftingList, NotifyBool notify);
    void Consume(Ref<Combatant> combatant, Ref<SharedList<Ref<IShortcut>>> craftingList);
    Outcomes OutcomesOf(bool critical);
    void Fail(Ref<Combatant> combatant, NotifyBool notify);
    void PlayClip(Ref<AssetSource<AudioClip>> source, float volume);
};

}  // namespace QarnFramework
