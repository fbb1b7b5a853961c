#pragma once

#include <unordered_set>

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The abilities that all members of a group share, and the clock that orders everything they learn.
class GroupAbilities : public Managed, public virtual ISaveData {
    QARN_DECLARE(GroupAbilities);

public:
    explicit GroupAbilities(Ref<Group> owner) : owner(owner) {}

    void Clear();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    bool Learn(int id, int level, bool showNotification, bool showConsole);
    bool Learn(Ref<AbilityShortcut> ability, bool showNotification, bool showConsole);
    bool Forget(int id, bool showNotification, bool showConsole);
    bool HasLearned(int id, int lvl);
    Ref<AbilityShortcut> GetLearned(int id);
    Ref<AbilityShortcut> Get(const std::string& guid);
    /// The collection's own list.
    const List<Ref<AbilityShortcut>>& GetAbilities();

    /// Each stamp is later than the one before, even within a frame.
    void SetTimestamp(Ref<ITimestamp> shortcut);
    float LastTimestamp() const { return lastTimestamp; }
    void SetLastTimestamp(float value) { lastTimestamp = value; }

    void ResetUseCounts(UseCountResetType resetType);
    void ChangeUseCounts(int change, FormulaOperator floatOperator);
    void LeaderChanged(Ref<Combatant> oldLeader, Ref<Combatant> newLeader);
    void AutoAddShortcut(Ref<AbilityShortcut> ability);
    void CheckAddNew(Ref<AbilityShortcut> ability);
    void FireChanged();
    NotifyGroup& Changed() { return changedHandler; }

private:
    bool Learn(Ref<AbilityShortcut> made, int id, int level, bool showNotification, bool showConsole);

    // The learned list and its table by id change together through these.
    void Hold(Ref<AbilityShortcut> ability);
    void Release(Ref<AbilityShortcut> ability);
    /// The learned instances of an ability, in the order of the learned list.
    const List<Ref<AbilityShortcut>>& LearnedOf(int id) const;

    Ref<Group> owner;
    GUIDCollection<AbilityShortcut> learned;
    /// What `learned` holds of each ability, in its order, so that finding an ability by its id walks only that
    /// ability's instances.
    OrderedMap<int, List<Ref<AbilityShortcut>>> learnedByID;
    List<int> addedAbilities;
    /// The ids in `addedAbilities`, which is kept for its order in the save.
    std::unordered_set<int> addedAbilityIDs;

    float lastTimestamp = -1.0f;
    NotifyGroup changedHandler;
};

/// The console line of a group that learns or forgets something.
class ConsoleTextGroupLearning : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextGroupLearning);

public:
    using BaseConsoleText::BaseConsoleText;

    void PrintLearnRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content);
    void PrintForgetRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content);
    void PrintNoRange(const List<Ref<Combatant>>& owners, Ref<IContentSimple> content, bool isLearning);
};

}  // namespace QarnFramework
