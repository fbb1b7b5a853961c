#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The target slots of a combatant or a group, and the lists of targets that its AI keeps by name.
class SelectedTargets : public Managed {
    QARN_DECLARE(SelectedTargets);

public:
    explicit SelectedTargets(Ref<Combatant> owner) : owner(owner) {}
    explicit SelectedTargets(Ref<Group> ownerGroup) : ownerGroup(ownerGroup) {}

    void Clear();
    int Count();
    Ref<Combatant> Get(int index);
    void Set(int index, Ref<Combatant> target);
    bool HasTarget(int index);
    bool IsTarget(Ref<Combatant> combatant) const;
    void SetCursors();

    // The first slot's combatant that fits the purpose.
    Ref<Combatant> GetShortcutTarget(Ref<Combatant> user, Ref<IShortcut> shortcut);
    Ref<Combatant> GetAbilityTarget(Ref<Combatant> user, Ref<AbilityShortcut> ability);
    Ref<Combatant> GetItemTarget(Ref<Combatant> user, Ref<ItemShortcut> item);
    Ref<Combatant> GetAutoAttackTarget(Ref<Combatant> user);

    bool HasStoredTargets(const std::string& key, Needed needed, const List<Ref<StatusRequirement>>& requirements,
                          bool removeNotMatching);
    void ChangeStoredTargets(const std::string& key, const List<Ref<Combatant>>& changed, ListChangeType changeType);
    /// The stored list itself, or none when nothing is stored under the key.
    Ref<SharedList<Ref<Combatant>>> GetStoredTargets(const std::string& key) const;

private:
    bool IsGroupTarget() const { return !ownerGroup.IsNull(); }
    List<Ref<TargetSelection>>& Selections() const;
    void CreateSlots();

    Ref<Combatant> owner;
    Ref<Group> ownerGroup;
    std::optional<List<Ref<Combatant>>> targets;  ///< Sized from the settings on first use.
    List<Ref<Combatant>> contains;
    std::optional<OrderedMap<std::string, Ref<SharedList<Ref<Combatant>>>>> storedTargets;
};

}  // namespace QarnFramework
