#pragma once

#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

/// An owned instance of a definition. It adds identity, a new-content mark, its own texts and its own variables.
class InstanceShortcut : public BaseShortcut,
                         public virtual IGUID,
                         public virtual IMarkNewContent,
                         public virtual IVariableSource,
                         public virtual ITimestamp,
                         public virtual IRenameable,
                         public virtual ICallCombatantSelection {
    QARN_DECLARE(InstanceShortcut);

public:
    int ID() override { return id; }
    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override { guid = value; }
    float Timestamp() override { return timestamp; }
    void SetTimestamp(float value) override { timestamp = value; }
    void UnmarkID(int /*id*/) override {}
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override { isNewContent = value; }

    std::string RenameableName() override { return name; }
    void SetRenameableName(const std::string& value) override;
    std::string RenameableDescription() override { return description; }
    void SetRenameableDescription(const std::string& value) override;

    bool HasVariables() override { return !variableHandler.IsNull(); }
    Ref<VariableHandler> Variables() override;
    void InitVariables();
    void RegisterUpdateVariables();
    void UpdateVariableChanges();

protected:
    InstanceShortcut() = default;
    explicit InstanceShortcut(int id) : id(id) {}

    /// The variable settings in force; empty for kinds without variables.
    virtual Ref<ShortcutVariableChanges> VariableSettings() { return {}; }
    /// The settings whose changes set the variables up, in order: by default only those in force.
    virtual List<Ref<ShortcutVariableChanges>> InitialVariableSettings();

    std::string guid;
    int id = 0;
    Ref<VariableHandler> variableHandler;
    float timestamp = 0;
    bool isNewContent = false;
    std::string name;         ///< Empty for the definition's.
    std::string description;  ///< Empty for the definition's.
};

/// An instance that is counted in units and lies in one of an inventory's collections.
class StackShortcut : public InstanceShortcut, public virtual IInventoryShortcut {
    QARN_DECLARE(StackShortcut);

public:
    int Quantity() override { return quantity; }
    void SetQuantity(int value) override;
    NotifyShortcut& QuantityChanged() override { return quantityChanged; }
    Ref<IShortcut> GetCopy(int newQuantity) override;
    Ref<IInventoryShortcut> Split(int newQuantity) override;

    bool MarkFirstAdd() override;
    bool MarkEachAdd() override;
    bool MarkEachChange() override;
    bool UnmarkView(Ref<Combatant> owner, int unmarkID) override;
    bool UnmarkSelection(Ref<Combatant> owner, int unmarkID) override;

    /// The collection that it belongs in; nothing for equipment that is neither weapon nor armour.
    virtual std::optional<ItemDropType> DropType() = 0;
    /// What taking it from a faction costs in sympathy.
    virtual float SympathyChange() = 0;

protected:
    StackShortcut() = default;
    StackShortcut(int id, int quantity) : InstanceShortcut(id), quantity(quantity) {}

    /// Saves what every stack keeps into an empty object: its instance, quantity, mark, own texts and time, and its
    /// kind.
    void SaveStack(DataObject& data);
    /// Reads what `SaveStack` wrote; false without data.
    bool LoadStack(Ref<DataObject> data);
    /// Takes over what `SaveStack` writes, as `LoadStack` would read it from that save.
    void CopyStack(const StackShortcut& from);
    /// Ends a copy made without a save as `GetCopy` ends one: with this stack's variables as they are, and the quantity
    /// asked for, all of this one's when below 0.
    void EndCopy(StackShortcut& copy, int newQuantity);

    int quantity = 0;

private:
    NotifyShortcut quantityChanged;
};

/// What items and equipment share: the stacking and space rules of their definitions, and custom events.
class GoodsShortcut : public StackShortcut, public virtual IKeyEventStarter {
    QARN_DECLARE(GoodsShortcut);

public:
    int TypeID() override;
    int ItemTypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    Ref<Texture> GetIcon() override;
    bool IsDropable() override;
    bool Stealable() override;
    float SympathyChange() override;
    bool InventorySpacePerStack() override;
    float GetOccupiedSpace(int quantity) override;
    int GetQuantityForSpace(float availableSpace) override;
    int StackLimit() override;
    void StartKeyEvent(const std::string& eventKey, Ref<Managed> eventObject, Ref<Managed> startingObject,
                       Ref<VariableHandler> localVariables, Notify finishedCallback) override;

    virtual Ref<GoodsDefinition> Definition() = 0;

protected:
    using StackShortcut::StackShortcut;
};

}  // namespace QarnFramework
