#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/shortcuts/shortcuts_enums.h"

namespace QarnFramework {

/// Names an ability and one of its levels, counted from 1.
class AbilitySelection : public BaseData, public virtual IPortraitContent {
    QARN_DECLARE(AbilitySelection);

public:
    int abilityID = 0;
    int level = 1;

    void Learn(Ref<Combatant> combatant, bool isGroupAbility, bool showNotification, bool showConsole);
    void Forget(Ref<Combatant> combatant, bool isGroupAbility, bool showNotification, bool showConsole);
    bool HasLearned(Ref<Combatant> combatant, bool isGroupAbility);
    Ref<AbilityShortcut> GetAbility(Ref<Combatant> combatant);
    Ref<AbilityShortcut> GetAbilityAtUseLevel(Ref<Combatant> combatant);
    Ref<AbilityShortcut> CreateShortcut(AbilityState state);
    void GetTargetSettings(Ref<TargetSettings>& targetSettings);
    bool CheckDropInteract(Ref<IShortcut> shortcut);
    Ref<IPortrait> GetPortrait(int typeID) override;
    std::string GetInfoText();
    /// For the type tabs of menus.
    void AddAbilityType(int parentType, List<int>& list, UseableIn useIn);
};

/// Names an active ability and one of its levels, counted from 1.
class ActiveAbilitySelection : public BaseData {
    QARN_DECLARE(ActiveAbilitySelection);

public:
    int abilityID = 0;
    int level = 1;

    void SetData(Ref<DataObject> data) override;
    Ref<AbilityShortcut> CreateShortcut(AbilityState state);
};

}  // namespace QarnFramework
