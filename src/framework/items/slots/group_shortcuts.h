#pragma once

#include "framework/core/save_data.h"

namespace QarnFramework {

/// A shortcut in a group's slot, together with the member who put it there and uses it.
class GroupShortcutSlot final : public Managed, public virtual ISaveData {
    QARN_DECLARE(GroupShortcutSlot);

public:
    GroupShortcutSlot(Ref<Combatant> owner, Ref<IShortcut> shortcut) : owner(owner), shortcut(shortcut) {}
    /// Loaded for a member of `group`.
    GroupShortcutSlot(Ref<Group> group, Ref<DataObject> data) { LoadGame(group, data); }

    Ref<Combatant> Owner() const { return owner; }
    /// Renews the shortcut first.
    Ref<IShortcut> Shortcut();
    void RenewShortcut();
    bool CheckShortcut();
    void RegisterChanges();
    void UnregisterChanges();
    void QuantityChanged(Ref<IShortcut> changed);

    Ref<DataObject> SaveGame() override;
    /// An entry is loaded only with its group, which knows the members.
    void LoadGame(Ref<DataObject> /*data*/) override {}
    void LoadGame(Ref<Group> group, Ref<DataObject> data);

private:
    Ref<Combatant> owner;
    Ref<IShortcut> shortcut;
};

/// One list of the slots that a group's battle members share.
class GroupShortcutList : public Managed, public virtual ISaveData {
    QARN_DECLARE(GroupShortcutList);

public:
    explicit GroupShortcutList(Ref<Group> group) : group(group) {}

    Ref<GroupShortcutSlot> Get(int index);
    /// Only a battle member's entry is stored.
    void Set(int index, Ref<GroupShortcutSlot> slot);
    Ref<GroupShortcutSlot> GetCurrentShortcut(int index) { return Get(index); }
    bool HasShortcut(int index);
    bool Contains(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    void RemoveCombatant(Ref<Combatant> combatant);
    void UpdateShortcuts();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Group> group;
    OrderedMap<int, Ref<GroupShortcutSlot>> slots;

    void MarkMembersChanged();
};

/// A group's shortcut lists, made when they are first needed.
class GroupShortcuts : public Managed, public virtual ISaveData {
    QARN_DECLARE(GroupShortcuts);

public:
    explicit GroupShortcuts(Ref<Group> owner) : owner(owner) {}

    void InitLists();
    Ref<GroupShortcutList> Current();
    /// The current list for any index out of range.
    Ref<GroupShortcutList> GetList(int index);
    void ChangeList(int change, bool loop);
    void SetList(int index);
    void RemoveCombatant(Ref<Combatant> combatant);
    void UpdateShortcuts();
    void AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    void AutoArrange();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Group> owner;
    List<Ref<GroupShortcutList>> shortcutList;
    int shortcutIndex = 0;

    static int ListCount();
};

}  // namespace QarnFramework
