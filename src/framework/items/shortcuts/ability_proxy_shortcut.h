#pragma once

#include "engine/gui/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/shortcuts/shortcuts_enums.h"

namespace QarnFramework {

/// Stands for an ability instance, and shows its reuse time.
class AbilityProxyShortcut : public ForwardingShortcut, public virtual IReuseTime, public virtual ILevelUpCostText {
    QARN_DECLARE(AbilityProxyShortcut);

public:
    Ref<AbilityShortcut> Shortcut() const { return shortcut; }
    void SetShortcut(Ref<AbilityShortcut> value) { shortcut = value; }

    bool IsReuseTime(EndAfter type) override;
    std::string GetReuseTimeText(Ref<Combatant> user, int decimals) override;
    float GetReuseTime(Ref<Combatant> user) override;
    float GetMaxReuseTime(Ref<Combatant> user) override;

protected:
    Ref<IShortcut> Shown() override;

    Ref<AbilityShortcut> shortcut;
};

/// A slot's link to a base attack or the counter attack, whichever ability the combatant has for that at the time.
class AbilityLinkShortcut : public AbilityProxyShortcut, public virtual IUseCostDisplay {
    QARN_DECLARE(AbilityLinkShortcut);

public:
    AbilityLinkShortcut() = default;
    /// An index of -1 means the current base attack.
    AbilityLinkShortcut(Ref<Combatant> combatant, ShortcutAbilityLinkType type, int index);

    void UpdateAbility(Ref<Combatant> combatant);

    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    Ref<ShortcutHUDWrapper> GetDrag(Ref<Combatant> user) override;
    bool IsUseable(UseableIn useIn) override;
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override;
    std::string GetUseCostText(Ref<Combatant> user) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    ShortcutAbilityLinkType type = ShortcutAbilityLinkType::BaseAttack;
    int index = 0;
};

/// A leaf of an ability tree as a menu entry: the leaf's own texts and costs around the ability that it teaches.
class AbilityLeafShortcut : public AbilityProxyShortcut {
    QARN_DECLARE(AbilityLeafShortcut);

public:
    AbilityLeafShortcut() = default;
    explicit AbilityLeafShortcut(Ref<AbilityLeaf> setting);

    Ref<AbilityLeaf> Setting() const { return setting; }

    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;
    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<AbilityLeaf> setting;
};

}  // namespace QarnFramework
