#pragma once

#include "framework/core/enums.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// One equipment part of a combatant. It holds an item, is linked to or blocked by another part's item, or is free;
/// setting one of the three clears the others.
class EquipPartSlot : public Managed, public virtual ISaveData {
    QARN_DECLARE(EquipPartSlot);

public:
    explicit EquipPartSlot(bool contribute) : contribute(contribute) {}

    Ref<EquipPartSlot> GetCopy();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    Ref<EquipShortcut> Equipment() const { return equipment; }
    void SetEquipment(Ref<EquipShortcut> value);
    int BlockedByPartID() const { return blocked; }
    void SetBlockedByPartID(int value);
    int LinkedPartID() const { return linked; }
    void SetLinkedPartID(int value);
    bool Equipped() const { return !equipment.IsNull(); }
    bool IsBlocked() const { return blocked != -1; }
    bool IsLinked() const { return linked != -1; }
    /// Replaces the ID by that of the part whose item blocks or links this one, if any.
    void GetRealPartID(int& partID);

    int PartSetIndex() const { return partSetIndex; }
    void SetPartSetIndex(int value) { partSetIndex = value; }
    Ref<EquipableOn> GetPartSet();
    bool Available() const { return available; }
    void SetAvailable(bool value) { available = value; }
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    bool DisplayViewer() const { return displayViewer; }
    void SetDisplayViewer(bool value) { displayViewer = value; }
    bool Contribute() const { return contribute; }
    void SetContribute(bool value) { contribute = value; }

    bool CheckContributing(Consider check);
    bool CheckAllowUnequip(int partID, Ref<Combatant> toInventory);
    bool CheckLockedParts(int partID, Ref<Combatant> combatant);
    void GetBlockedViewers(List<int>& list);

private:
    static bool SetAllowsUnequip(EquipableOn& set, int partID);
    /// A loaded piece whose weapon or armour still exists.
    static bool KnownEquipment(Ref<EquipShortcut> item);

    Ref<EquipShortcut> equipment;
    int blocked = -1;
    int linked = -1;
    int partSetIndex = 0;
    bool available = false;
    bool locked = false;
    bool displayViewer = true;
    bool contribute = false;
};

}  // namespace QarnFramework
