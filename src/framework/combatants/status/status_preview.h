#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Two numbers for each status value: the ends of a previewed value, or of a change.
class StatusValueChangeInformation : public Managed {
    QARN_DECLARE(StatusValueChangeInformation);

public:
    List<int> minValue;
    List<int> maxValue;

    StatusValueChangeInformation();

    bool HasChanges();
    int GetValueMin(Ref<Combatant> combatant, int index);
    int GetValueMax(Ref<Combatant> combatant, int index);
    /// Puts the smaller of each two, by size, into `minValue`.
    void CheckValues();

private:
    /// The combatant's value after the change, within its bounds.
    static int Limited(Ref<Combatant> combatant, int index, int change);
};

/// A combatant as it would be after a use or a change of equipment.
class StatusPreview : public Managed {
    QARN_DECLARE(StatusPreview);

public:
    Ref<StatusValueChangeInformation> statusValue = MakeDefault();
    /// Shared with the bonus sheet that the preview was made from, if any.
    Ref<SharedList<Ref<AttributeChange>>> atkAttr;
    Ref<SharedList<Ref<AttributeChange>>> defAttr;
    Ref<SharedList<int>> defIDs;
    bool isChanceAvailable = false;
    bool useHitChance = false;
    float hitChance = 100.0f;
    bool hasCritical = false;
    float criticalChance = 0.0f;
    bool removeTurn = false;
    float turnValueChange = 0.0f;
    float usedActionBar = 0.0f;
    float gridMoveRange = 0.0f;

    /// Starts from the combatant's present state.
    StatusPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection);
    /// Zeros for the status values, and the sheet's own attribute lists, shared.
    explicit StatusPreview(Ref<StatusPreviewInformation> info);
};

/// The changes that one use would make to one combatant. What it leaves alone stays empty.
class StatusChangeInformation : public Managed {
    QARN_DECLARE(StatusChangeInformation);

public:
    bool useHitChance = false;
    float hitChance = 100.0f;
    bool hasCritical = false;
    float criticalChance = 0.0f;
    Ref<StatusValueChangeInformation> statusValue;
    Ref<StatusValueChangeInformation> criticalStatusValue;
    std::optional<List<int>> applyStatusEffects;
    std::optional<List<int>> removeStatusEffects;
    std::optional<List<int>> criticalApplyStatusEffects;
    std::optional<List<int>> criticalRemoveStatusEffects;

    StatusChangeInformation() = default;
    /// The changes to the user itself.
    StatusChangeInformation(Ref<IShortcut> shortcut, Ref<Combatant> user);
    StatusChangeInformation(Ref<IShortcut> shortcut, Ref<Combatant> user, Ref<Combatant> target);

    static void GetStatusChange(Ref<StatusChange> statusChange, Ref<StatusValueChangeInformation>& info,
                                std::optional<List<int>>& applyEffects, std::optional<List<int>>& removeEffects,
                                Ref<Combatant> user, Ref<Combatant> target, Ref<SelectedDataHandler> selectedData);
    static void GetEffectChange(int id, Ref<Combatant> user, Ref<Combatant> target, Ref<StatusEffectCast> effect,
                                std::optional<List<int>>& applyEffects, std::optional<List<int>>& removeEffects);

private:
    void CollectChange(Ref<StatusChange> change, Ref<Combatant> user, Ref<Combatant> target,
                       Ref<SelectedDataHandler> selectedData);
    void ReadChances(Ref<ActiveAbility> active, bool appliesHere, Ref<Combatant> user, Ref<Combatant> target,
                     Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
