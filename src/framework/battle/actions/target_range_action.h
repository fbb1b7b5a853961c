#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// An action that uses a shortcut on nobody, one combatant or a group, by the shortcut's target settings. Abilities and
/// items differ only in what their subclasses supply.
class TargetRangeAction : public BaseAction, public virtual ITargetRange {
    QARN_DECLARE(TargetRangeAction);

public:
    bool IsNoneTarget() override;
    bool IsSingleTarget() override;
    bool IsGroupTarget() override;
    bool ToggleTargetRange() override;
    virtual void SetTargetRange(Ref<ITargetRange> source);

    void SetTarget(Ref<Combatant> combatant) override;
    /// The action keeps a copy of the list, on purpose (the reason is beside the definition).
    void SetTargets(const List<Ref<Combatant>>& list) override;
    bool AutoTarget(const List<Ref<Combatant>>& preferredTargets, const List<Ref<Combatant>>& allies,
                    const List<Ref<Combatant>>& enemies) override;
    bool ForceFoundTargets(const List<Ref<Combatant>>& preferredTargets, const List<Ref<Combatant>>& allies,
                           const List<Ref<Combatant>>& enemies) override;
    bool SetGroupTarget() override;
    bool SetIndividualTarget() override;
    void SetRandomTarget() override;
    bool CanTarget(Ref<Combatant> combatant) override;
    bool TargetNone() override;
    using BaseAction::InRange;
    bool InRange(Ref<Combatant> combatant) override;
    const char* RangeMiss(Ref<Combatant> combatant) override;
    bool InRange(const Vector3& position) override;
    void ClampToRange(Vector3& position) override;
    bool CanUse() override;
    const char* UseHindrance() override;
    void CreateStatusChangeInfos() override;
    /// Nothing for an ability without an active level.
    virtual Ref<TargetSettings> GetTargetSettings() = 0;

protected:
    using BaseAction::BaseAction;

    /// Targets the combatant that a group or the user remembers for the shortcut.
    bool SetRememberedTarget(Ref<SelectedTargets> remembered);

    TargetRange targetRange = TargetRange::None;
};

}  // namespace QarnFramework
