#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// What an effect does to one status value: it changes it, blocks changes to it or absorbs them.
class StatusConditionSetting : public BaseData {
    QARN_DECLARE(StatusConditionSetting);

public:
    int statusID = 0;
    ChangeBlock changeBlock = ChangeBlock::None;
    bool absorb = false;
    Ref<AbsorbStatusValue> absorbSettings;
    bool ignoreBarrier = false;
    bool showText = true;
    bool showConsole = true;
    Ref<FloatValue> value = MakeDefault();
    SimpleOperator simpleOperator = SimpleOperator::Add;
    ValueSetter setter = ValueSetter::Percent;
    Rounding rounding = Rounding::None;
    StatusConditionSetOn setOn = StatusConditionSetOn::Apply;
    bool timeInitialUse = true;
    bool timeOnlyOnce = false;
    Ref<FloatValue> setEvery;
    bool keepOverflow = false;
    bool animateDamage = false;
    int damageTypeID = 0;
    bool useAttributeChanges = false;
    Ref<StatusValueAttributeChange> attributeChanges;

    void SetData(Ref<DataObject> data) override;
    /// Neither a block nor an absorb: the condition changes its value.
    bool IsChangeStatus() const;
    bool CanChange(int id, int change);
    bool Absorbs(int id, int change);
    /// The rounded amount before its fraction is dropped, always positive for a plain amount.
    float GetRawChange(Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                       Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    /// What an amount of the operator does to the target's value.
    int ToSignedChange(int amount, Ref<Combatant> target);
    void GetUnmodifiedChange(List<int>& changes, Ref<Combatant> user, Ref<Combatant> target,
                             Ref<StatusValueChangeSource> source, Ref<VariableHandler> localVariables,
                             Ref<SelectedDataHandler> selectedData);
};

/// A game event that runs at a moment of an effect's life.
class StatusEffectEvent : public BaseData {
    QARN_DECLARE(StatusEffectEvent);

public:
    Ref<AssetSource<QarnGameEvent>> gameEvent = MakeDefault();
    StatusConditionSetOn useOn = StatusConditionSetOn::Apply;
    bool timeInitialUse = true;
    bool timeOnlyOnce = false;
    Ref<FloatValue> useEvery;
    bool useChance = false;
    Ref<FloatValue> chance;

    bool OnApply() const { return useOn == StatusConditionSetOn::Apply; }
    bool OnRemove() const { return useOn == StatusConditionSetOn::Remove; }
    bool OnTurnStart() const { return useOn == StatusConditionSetOn::TurnStart; }
    bool OnTurnEnd() const { return useOn == StatusConditionSetOn::TurnEnd; }
    bool OnTime() const { return useOn == StatusConditionSetOn::Time; }
    /// The interval of a timed event; -1 for the others.
    float GetTime(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                  Ref<SelectedDataHandler> selectedData);
    void StartGameEvent(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData);
};

/// The flying texts of an effect that takes hold, misses or ends.
class StatusEffectFlyingTextSettings : public BaseData {
    QARN_DECLARE(StatusEffectFlyingTextSettings);

public:
    bool useAddFlyingText = false;
    Ref<FlyingTextSettings> addTextSettings;
    bool useMissFlyingText = false;
    Ref<FlyingTextSettings> missTextSettings;
    bool useRemoveFlyingText = false;
    Ref<FlyingTextSettings> removeTextSettings;

    void ShowAdd(const std::string& text, Ref<Combatant> combatant, Ref<IContentSimple> content);
    void ShowMiss(const std::string& text, Ref<Combatant> combatant, Ref<IContentSimple> content);
    void ShowRemove(const std::string& text, Ref<Combatant> combatant, Ref<IContentSimple> content);
};

/// Something that an effect shows on its carrier.
class EffectModel : public BaseData {
    QARN_DECLARE(EffectModel);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Ref<MountSettings> mount = MakeDefault();
    bool autoDestroy = false;
    float autoDestroyAfter = 1.0f;
    bool stopParticles = false;
    float destroyAfter = 0.0f;

    void SetData(Ref<DataObject> data) override;
    Ref<WorldObject> Create(Ref<Combatant> carrier);
    void Destroy(Ref<WorldObject> spawned);

private:
    Routine DestroyLater(Ref<WorldObject> spawned, float delay);
};

/// Lists the effects that a use would add or remove.
class StatusEffectChangeDisplay : public BaseData {
    QARN_DECLARE(StatusEffectChangeDisplay);

public:
    bool showNoChange = false;
    List<std::string> infoText = PerLanguage();
    bool lineSeparation = true;
    std::string separation = " ";
    List<std::string> effectText = PerLanguage("%n");

    std::string GetValueText(const std::optional<List<int>>& effectIDs);
};

}  // namespace QarnFramework
