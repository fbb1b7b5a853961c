#pragma once

#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Tells of the item that a part now holds; none after it was taken off.
using EquipmentChangeNotice = Callback<void(Ref<Combatant> combatant, int partID, Ref<EquipShortcut> equip)>;

/// The part that wears weapons and armours, one slot for each equipment part. A part ID of -1 means any part.
class CombatantEquipment : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantEquipment);

public:
    explicit CombatantEquipment(Ref<Combatant> owner);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    Ref<EquipPartSlot> Item(int partID) const { return equipment[partID]; }
    void SetItem(int partID, Ref<EquipPartSlot> slot) { equipment[partID] = slot; }
    List<Ref<EquipPartSlot>>& Parts() { return equipment; }
    void SetParts(const List<Ref<EquipPartSlot>>& slots) { equipment = slots; }
    Ref<AvailableEquipment> Settings();

    // Changing equipment
    bool Equip(int partID, Ref<EquipShortcut> equip, Ref<Combatant> fromInventory, Ref<Combatant> unequipToInventory,
               bool reset);
    bool EquipAccess(int partID, Ref<EquipShortcut> equip, Ref<Combatant> fromInventory,
                     Ref<Combatant> unequipToInventory, bool reset);
    void Unequip(int partID, Ref<Combatant> toInventory, bool reset, bool force);
    void UnequipAccess(int partID, Ref<Combatant> toInventory, bool reset, bool force);
    void Unequip(Ref<EquipShortcut> equip, Ref<Combatant> toInventory);
    void UnequipAccess(Ref<EquipShortcut> equip, Ref<Combatant> toInventory);
    void UnequipAll(Ref<Combatant> toInventory);
    void UnequipAllAccess(Ref<Combatant> toInventory);
    bool CanEquip(EquipType equipType, const List<bool>& parts);
    bool CanUnequip(Ref<EquipShortcut> equip);
    void LockAll(bool lockParts);
    bool IsPartLocked(int partID);
    /// A copy of the slots as they would be with the item on.
    List<Ref<EquipPartSlot>> GetFakeEquip(int partID, Ref<EquipShortcut> equip);

    // Which parts and viewers are available. Blocking wins over adding.
    void CheckAvailableParts(bool reset);
    void CheckViewerBlocks(bool notify);
    List<int> GetAvailableParts(Consider onlyContributing);
    List<int>& AddedEquipmentParts() { return addedParts; }
    List<int>& BlockedEquipmentParts() { return blockedParts; }
    List<int>& BlockedViewers() { return blockedViewers; }
    void SetAddedEquipmentParts(const List<int>& partIDs);
    void SetBlockedEquipmentParts(const List<int>& partIDs);
    void SetBlockedViewers(const List<int>& partIDs);
    void AddEquipmentPart(int partID);
    void RemoveEquipmentPart(int partID);
    void AddBlockedEquipmentPart(int partID);
    void RemoveBlockedEquipmentPart(int partID);
    void AddBlockedViewer(int partID);
    void RemoveBlockedViewer(int partID);

    // What is worn
    bool IsEquipped(EquipSet equipSet, int id, int level, int partID);
    bool IsEquipped(Ref<EquipShortcut> equip, int partID);
    bool IsTypeEquipped(EquipSet equipSet, bool checkParent, int itemTypeID, int partID);
    Ref<EquipShortcut> Get(const std::string& guid);
    Ref<EquipShortcut> Get(const std::string& guid, EquipSet type);

    // What the items on contributing parts give
    void GetStatusChanges(Ref<StatusPreviewInformation> info);
    static void GetStatusChanges(const List<Ref<EquipPartSlot>>& equips, Ref<StatusPreviewInformation> info);
    void GetAttackAttributes(List<int>& atkAttr);
    void SetStartEffects();
    bool CanApplyEffect(int effectID);
    bool CanRemoveEffect(int effectID);
    void UseAttackEffects(Ref<Combatant> target);
    void UseDefenceEffects(Ref<Combatant> target);
    bool UpdateAnimations() const { return updateAnimations; }
    void SetUpdateAnimations(bool value) { updateAnimations = value; }
    void GetAnimationSettings(List<Ref<AnimationSetting>>& list);

    void FireChanged();
    NotifyCombatant& Changed() { return changedHandler; }
    EquipmentChangeNotice& EquipmentChanged() { return equipmentChangedHandler; }
    // At most once a frame
    bool HasCollectedChange() const { return hasCollectedChange; }
    void SetHasCollectedChange(bool value);
    void FireCollectedChange() {
        if (hasCollectedChange) {
            FireCollected();
        }
    }
    NotifyCombatant& CollectedChange() { return collectedChangeHandler; }
    Notify& SimpleChanged() { return simpleChangedHandler; }

    /// Whether a part set can go on or come off the part, as far as locks go.
    bool PassesLocks(Ref<EquipableOn> set, int partID);

private:
    void FireCollected();
    bool IsPart(int partID) const;
    /// Available and not locked.
    bool Usable(int partID);
    bool MayEquip(Ref<EquipShortcut> equip);
    /// The index of the first of the piece's part sets that fits the part, or -1.
    int FittingSet(Ref<EquipShortcut> equip, int partID);
    int ChoosePart(const List<Ref<EquipPartSlot>>& slots, int partID, Ref<EquipShortcut> equip, int& setIndex);
    /// Why Equip puts the piece on no part: `part` is the one it chose for `partID`, or -1.
    std::string WhyNotEquipped(int partID, int part, Ref<EquipShortcut> equip);
    /// Puts a piece on a part, with the parts that it links and blocks.
    static void Place(List<Ref<EquipPartSlot>>& slots, int part, int setIndex, Ref<EquipShortcut> item);
    /// Takes a piece off its part and frees the parts that it linked and blocked.
    static void ClearWorn(List<Ref<EquipPartSlot>>& slots, int real);
    void TakeOff(int real, Ref<Combatant> toInventory, bool force);
    int FirstRemovable(Ref<Combatant> toInventory, bool force);
    int PartHolding(Ref<EquipShortcut> equip);
    void CheckWeaponAnimations(Ref<EquipPartSlot> slot, Ref<EquipShortcut> item);
    void ResetEquipmentAttacks();
    void MarkBySources(const std::function<void(const List<int>&, bool)>& mark, bool added);
    void ChangeList(List<int>& list, int partID, bool add, bool viewers);
    void ListChanged(bool viewers);
    List<int> PartsToAsk(int partID);
    static List<Ref<EquipShortcut>> CountingItems(const List<Ref<EquipPartSlot>>& slots);
    void UseCasts(Ref<Combatant> target, bool attack);
    void LoadParts(Ref<DataObject> data, const char* key, List<int>& list);

    // Every tick reads the mark, so it shares the owner's line.
    TimedWork<TickPart::Equipment, bool> hasCollectedChange;
    Ref<Combatant> owner;

    List<Ref<EquipPartSlot>> equipment;
    List<int> addedParts;
    List<int> blockedParts;
    List<int> blockedViewers;
    bool updateAnimations = false;
    NotifyCombatant changedHandler;
    EquipmentChangeNotice equipmentChangedHandler;
    NotifyCombatant collectedChangeHandler;
    Notify simpleChangedHandler;
};

}  // namespace QarnFramework
