/*
 * Declares a stack of one item, which joins the stacking rules shared by goods with targeting,
 * cast time, use costs, reuse time and status changes. The stack keeps little beyond what its base
 * classes store and reads the rest from its definition through `Setting`. It starts either blank,
 * to be filled by a load or a copy, or with an id and a quantity, which set it up at once.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/enums.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/shortcuts/target_range_toggle.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A stack of one item.
class ItemShortcut : public GoodsShortcut,
                     public TargetSettingsRange,
                     public virtual ICastTime,
                     public virtual IUseCostDisplay,
                     public virtual IReuseTime,
                     public virtual IStatusValueChangeSource {
    QARN_DECLARE(ItemShortcut);

public:
    /// A blank stack, to be loaded.
    ItemShortcut();
    /// A new stack: sets its variables up and starts the item's initial event.
    ItemShortcut(int id, int quantity);

    /// The item, looked up once and kept by the stack, so that it can be read in place.
    const Ref<Item>& Setting();
    Ref<GoodsDefinition> Definition() override;
    std::optional<ItemDropType> DropType() override { return ItemDropType::Item; }

    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    std::string FormatQuantity(int quantity) override;

    bool IsEqual(Ref<IShortcut> shortcut) override;
    int BuyPrice(Ref<Combatant> user) override;
    int SellPrice(Ref<Combatant> user) override;
    bool Sellable() override;
    // The return type is qualified because the method has the same name as the enum and hides it
    // inside the class.
    QarnFramework::InventoryAddType InventoryAddType() override;

    bool IsUseable(UseableIn useIn) override;
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    /// Why `CanUse` says no, or null when it says yes.
    const char* Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts);
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    /// Queues an action that picks its own targets.
    bool AutoUse(Ref<Combatant> user);
    void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) override;
    bool OnScreenCombatant();
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;

    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    bool InRange(Ref<Combatant> user, Ref<Combatant> target);

    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    float GetActionCost(Ref<Combatant> user);
    // Takes the battle type from the caller, so a cost can be worked out for a system other than
    // the one in play.
    float GetActionCost(Ref<Combatant> user, BattleSystemType type);
    std::string GetUseCostText(Ref<Combatant> user) override;
    bool IsReuseTime(EndAfter type) override;
    std::string GetReuseTimeText(Ref<Combatant> user, int decimals) override;
    float GetReuseTime(Ref<Combatant> user) override;
    float GetMaxReuseTime(Ref<Combatant> user) override;

    Ref<IShortcut> GetCopy(int newQuantity) override;
    Ref<DataObject> SaveGame() override;
    /// What `SaveGame` gives, into an empty object.
    void SaveGame(DataObject& data);
    // Restores the stack without starting the item's initial event.
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;
    Ref<ShortcutVariableChanges> VariableSettings() override;
    Ref<ConsoleTextActionPreview> CastingText() override;
    Ref<ConsoleTextActionPreview> CancelCastingText() override;

private:
    // This and `TargetVariables` serve the inherited target code; the class implements them but
    // does not call them itself.
    Ref<TargetSettings> Targets() override;
    Ref<IVariableSource> TargetVariables() override;
    // Cache behind `Setting`, null until a lookup succeeds. It belongs to the current `id`, so
    // code that changes the id must clear it, as `LoadGame` does.
    Ref<Item> item;
    // Tells how the stack was made, not whether it has content: only the constructor with an id
    // clears it, so a stack that has been loaded still has it set.
    bool isBlank = true;
};

}  // namespace QarnFramework
