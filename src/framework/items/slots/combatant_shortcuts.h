#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// One list of a combatant's numbered slots. It follows the owner's possessions as they change.
class CombatantShortcutList : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantShortcutList);

public:
    explicit CombatantShortcutList(Ref<Combatant> owner) : owner(owner) {}

    /// The owner's current instance for the slot; empty when it is no longer held.
    Ref<IShortcut> Get(int index);
    void Set(int index, Ref<IShortcut> shortcut);
    /// What the slot stores, held or not.
    Ref<IShortcut> GetCurrentShortcut(int index);
    bool HasShortcut(int index);
    bool Contains(Ref<IShortcut> shortcut);
    void UpdateShortcuts();
    void Clear();
    void RegisterChanges(int index);
    void UnregisterChanges(int index);
    void QuantityChanged(Ref<IShortcut> shortcut);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Combatant> owner;
    OrderedMap<int, Ref<IShortcut>> slots;

    void MarkOwnerChanged();
    void Store(int index, Ref<IShortcut> shortcut);
    void Listen(Ref<IShortcut> shortcut);
    void StopListening(Ref<IShortcut> shortcut);
};

/// A combatant's shortcut lists, its active shortcut and its own instances of the battle commands.
class CombatantShortcuts : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantShortcuts);

public:
    explicit CombatantShortcuts(Ref<Combatant> owner) : owner(owner) {}

    void Init(Ref<Class> currentClass, bool assignDefault);
    void ChangeClass(int prevClassID, Ref<Class> newClass);
    void Clear();
    void RegisterChanges();
    void UnregisterChanges();
    void CombatantStatusChanged(Ref<Combatant> combatant);
    void UpdateShortcuts();

    /// The shortcut for which a target or a cell is being chosen.
    Ref<IShortcut> Active() const { return activeShortcut; }
    void SetActive(Ref<IShortcut> value) { activeShortcut = value; }
    void DisableActive();

    Ref<CombatantShortcutList> Current();
    /// The current list for any index out of range.
    Ref<CombatantShortcutList> GetList(int index);
    void ChangeList(int change, bool loop);
    void SetList(int index);
    void AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    void AutoArrange();
    /// The automatic slot entries that apply to the owner: the project's first, unless its class or its own settings
    /// replace them, then those of its class or its own. They serve the group's slots as well.
    List<Ref<AutoShortcutSlots>> AutoAddSlots();
    List<Ref<AutoShortcutSlots>> AutoArrangeSlots();

    Ref<QarnFramework::DefendShortcut> DefendShortcut();
    Ref<QarnFramework::EscapeShortcut> EscapeShortcut();
    Ref<QarnFramework::NoneShortcut> NoneShortcut();
    Ref<QarnFramework::GridExamineShortcut> GridExamineShortcut();
    Ref<QarnFramework::GridMoveShortcut> GridMoveShortcut() const { return gridMoveShortcut; }
    void SetGridMoveShortcut(Ref<QarnFramework::GridMoveShortcut> value) { gridMoveShortcut = value; }
    Ref<QarnFramework::GridOrientationShortcut> GridOrientationShortcut() const { return gridOrientationShortcut; }
    void SetGridOrientationShortcut(Ref<QarnFramework::GridOrientationShortcut> value) {
        gridOrientationShortcut = value;
    }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Combatant> owner;
    Ref<IShortcut> activeShortcut;
    List<Ref<CombatantShortcutList>> shortcutList;
    int shortcutIndex = 0;
    OrderedMap<int, List<Ref<CombatantShortcutList>>> classShortcutList;  ///< Of the classes that the owner has left.
    Ref<QarnFramework::DefendShortcut> defendShortcut;
    Ref<QarnFramework::EscapeShortcut> escapeShortcut;
    Ref<QarnFramework::NoneShortcut> noneShortcut;
    Ref<QarnFramework::GridMoveShortcut> gridMoveShortcut;
    Ref<QarnFramework::GridOrientationShortcut> gridOrientationShortcut;
    Ref<QarnFramework::GridExamineShortcut> gridExamineShortcut;
};

}  // namespace QarnFramework
