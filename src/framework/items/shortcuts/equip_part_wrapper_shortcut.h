#pragma once

#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// A menu entry that previews a piece of equipment on one particular part.
class EquipPartWrapperShortcut : public ForwardingShortcut, public virtual ILevelUpCostText {
    QARN_DECLARE(EquipPartWrapperShortcut);

public:
    EquipPartWrapperShortcut() = default;
    EquipPartWrapperShortcut(int partID, Ref<EquipShortcut> equip) : partID(partID), equip(equip) {}

    int PartID() const { return partID; }
    Ref<EquipShortcut> Equip() const { return equip; }

    int Quantity() override;
    void SetQuantity(int value) override;
    std::string FormatQuantity(int quantity) override;
    int SellPrice(Ref<Combatant> user) override;
    Ref<ShortcutHUDWrapper> GetDrag(Ref<Combatant> user) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;
    /// Only shown, never kept: nothing is written, not even the kind.
    Ref<DataObject> SaveGame() override;

protected:
    Ref<IShortcut> Shown() override;

private:
    int partID = 0;
    Ref<EquipShortcut> equip;
};

}  // namespace QarnFramework
