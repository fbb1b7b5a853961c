#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// An action that advances a combo.
class ActionComboRequirement : public BaseData {
    QARN_DECLARE(ActionComboRequirement);

public:
    ActionSelectType type = ActionSelectType::Attack;
    bool anyAttack = true;
    int attackIndex = 0;
    int abilityID = 0;
    bool abilityAnyLevel = true;
    int abilityLevel = 1;
    int itemID = 0;
    Ref<ShortcutSlot> slot;

    bool CheckAction(Ref<BaseAction> action);
};

/// One stage of a combo: what advances it, how soon, and what is performed in its place.
class ActionComboStageSettings : public BaseData {
    QARN_DECLARE(ActionComboStageSettings);

public:
    float availableTime = 0.0f;
    List<Ref<ActionComboRequirement>> requirementAction = {Make<ActionComboRequirement>()};
    bool useReplacementAction = false;
    bool resetStageOnFail = false;
    Ref<ActionSelection> replacementAction;
};

/// The definition of a sequence of actions.
class ActionComboSettings : public BaseIndexData {
    QARN_DECLARE(ActionComboSettings);

public:
    std::string name;
    ActionTimeDecreaseType decreaseTime = ActionTimeDecreaseType::Always;
    List<Ref<ActionComboStageSettings>> action = {Make<ActionComboStageSettings>()};

    ActionComboSettings() = default;
    explicit ActionComboSettings(const std::string& name) : name(name) {}
};

/// How far one combatant has come in one combo.
class ActionCombo : public Managed, public virtual ISaveData {
    QARN_DECLARE(ActionCombo);

public:
    explicit ActionCombo(int comboID);
    explicit ActionCombo(Ref<DataObject> data);

    int ID() const { return comboID; }
    int Stage() const { return stage; }
    float AvailableTime() const { return availableTime; }
    /// Whether a tick counts its available time down.
    bool TimeRuns() const { return availableTime > 0 && usedAction.IsNull() && !settings.IsNull(); }
    void Tick(Ref<Combatant> combatant);
    void Reset();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    /// Nothing when the chosen action stands.
    Ref<BaseAction> GetReplacementAction(Ref<BaseAction> action);
    void CheckStageIncrease(Ref<BaseAction> performedAction);

private:
    void Load(Ref<DataObject> data);
    bool HasStage() const;

    Ref<ActionComboSettings> settings;
    Ref<BaseAction> usedAction;  ///< The replacement that has not ended yet.

    int comboID = -1;
    int stage = 0;
    float availableTime = 0.0f;
};

}  // namespace QarnFramework
