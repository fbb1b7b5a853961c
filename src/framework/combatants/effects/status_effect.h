#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/combatants/effects/effect_timer.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// One status effect as applied to one combatant, its carrier.
class StatusEffect : public Managed,
                     public virtual IGUID,
                     public virtual IContent,
                     public virtual ISaveData,
                     public virtual IStatusValueChangeSource,
                     public virtual ITimestamp {
    QARN_DECLARE(StatusEffect);

public:
    explicit StatusEffect(int id);
    StatusEffect(Ref<DataObject> data, Ref<Combatant> carrier);
    StatusEffect(int id, Ref<Combatant> carrier, const std::string& guid, bool displayOnly, float duration,
                 float timestamp);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override { guid = value; }
    float Timestamp() override { return timestamp; }
    void SetTimestamp(float value) override { timestamp = value; }

    Ref<StatusEffectSetting> Setting() const { return setting; }
    int RealID() const { return realID; }
    Ref<Combatant> User() const { return user; }
    Ref<Combatant> Target() const { return target; }
    /// The holder whose always-on cast added the effect, if any.
    Ref<Managed> Source() const { return source; }
    /// Without status authority an effect is only shown.
    bool DisplayOnly() const { return displayOnly; }
    int GetStackedCount();

    /// Both tell whether the effect took hold. `cast` is given only when its own hit chance decides.
    bool ApplyEffect(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<StatusEffectCast> cast, bool force,
                     Ref<Managed> holder, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    bool ReApply(Ref<Combatant> caster, Ref<StatusEffectCast> cast, Ref<VariableHandler> localVariables,
                 Ref<SelectedDataHandler> selectedData);
    /// Why the last of them answered no, in the play trace's words.
    const char* Refusal() const { return refusal; }
    void RemoveEffect(Ref<Combatant> carrier, bool force, bool showFlyingText, bool showConsole);

    // Duration. The three that answer tell whether it has run out.
    bool TurnCheck(bool turnStart, bool& checkStatusBounds);
    bool TimeCheck(float time, bool& checkStatusBounds);
    bool ChangeDuration(float value, FormulaOperator op);
    void DurationEnd();
    float RemainingTime() const { return endAfter.Get(); }
    float RemainingTimeMax() const { return endAfterMax; }
    std::string RemainingTimeHUD(int decimals, const std::string& noTimeText);
    std::string RemainingTimeMaxHUD(int decimals, const std::string& noTimeText);

    /// The timer of its duration, which its carrier's effects part keeps while it is applied.
    EffectTimer& DurationTimer() { return endAfter; }
    const List<Ref<StatusCondition>>& Conditions() const { return condition; }

    // Conditions
    /// Applies again what a recalculation of the carrier's status has wiped.
    void ResetChange(Ref<Combatant> carrier, bool combined);
    bool CanChangeStatusValue(int statusID, int change);
    Ref<AbsorbStatusValue> GetEffectAbsorb(int statusID, int change);
    void GetUnmodifiedChanges(List<int>& changes);

    void AddModels(Ref<Combatant> carrier);
    void DestroyModels();
    void ShowAddText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole);
    void ShowMissText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole);
    void ShowRemoveText(Ref<Combatant> combatant, bool showFlyingText, bool showConsole);

private:
    enum class Notice { Add, Miss, Remove };

    void Initialize();
    void Load(Ref<DataObject> data);
    /// Protection and hit chance of a new instance; a cast with its own hit chance decides alone.
    bool TakesHold(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<StatusEffectCast> cast, bool force,
                   Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    bool DefinitionHits(Ref<Combatant> caster, Ref<Combatant> carrier, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData);
    /// Answers `held`, keeping `why` as the refusal where it is false.
    bool Held(bool held, const char* why);
    /// Whether a condition changed a status value.
    bool StartConditions();
    void StartEvents();
    float NewDuration();
    void ResetDuration();
    void RunConditions(StatusConditionSetOn moment, bool& checkStatusBounds);
    void RunEvents(StatusConditionSetOn moment);
    void TimeEvents(float time);
    /// Whether a timed end counts down where the carrier is now, in a battle or in the field.
    bool CountsTimeNow();
    void MarkTimeDisplay();
    void EndChanges(Ref<Combatant> carrier);
    void ShowNotice(Notice notice, Ref<Combatant> combatant, bool showFlyingText, bool showConsole);
    std::string DurationText(float duration, int decimals, const std::string& noTimeText);

    // What every frame reads comes first.
    Ref<StatusEffectSetting> setting;
    bool displayOnly = false;
    EffectTimer endAfter;
    float endAfterMax = 0.0f;
    List<Ref<StatusCondition>> condition;
    Ref<Combatant> target;
    Ref<Combatant> user;
    List<float> eventTime;
    Ref<VariableHandler> castLocalVariables;
    Ref<SelectedDataHandler> castSelectedData;

    int realID = -1;
    std::string guid;
    float timestamp = 0.0f;
    List<Ref<WorldObject>> spawnedModels;
    Ref<Managed> source;
    const char* refusal = nullptr;
};

/// Orders applied effects by priority, then by ID.
struct StatusEffectSorter {
    int Compare(Ref<StatusEffect> x, Ref<StatusEffect> y) const;
    int operator()(Ref<StatusEffect> x, Ref<StatusEffect> y) const { return Compare(x, y); }
};

}  // namespace QarnFramework
