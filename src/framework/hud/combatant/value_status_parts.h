#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A value of a combatant against its maximum, as a bar or as a text with "%m", "%p" and "%".
class ValueStatusPart : public HUDStatusPart {
    QARN_DECLARE(ValueStatusPart);

public:
    bool useBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<StatusTextHUD> text = MakeDefault();
    std::string percentFormat = "0.0";

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }

protected:
    ValueStatusPart() = default;

    /// What tells that the shown value has changed.
    virtual Notify& ValueChanged(Ref<Combatant> combatant) = 0;
    virtual void GetValue(Ref<Combatant> combatant, float& value, float& maximum) = 0;
    virtual const std::string& ValueFormat() const = 0;
};

/// The time that a combatant still waits before it may act again.
class DelayTimeHUD : public ValueStatusPart {
    QARN_DECLARE(DelayTimeHUD);

public:
    bool reverseValue = false;
    std::string timeFormat = "0.0";

    bool IsShown(Ref<Combatant> combatant) override;

protected:
    Notify& ValueChanged(Ref<Combatant> combatant) override;
    void GetValue(Ref<Combatant> combatant, float& value, float& maximum) override;
    const std::string& ValueFormat() const override { return timeFormat; }
};

/// The time that a combatant's actions take out of its turn.
class ActionTimeHUD : public ValueStatusPart {
    QARN_DECLARE(ActionTimeHUD);

public:
    bool invertTime = false;
    std::string format = "0.0";

    bool IsShown(Ref<Combatant> combatant) override;

protected:
    Notify& ValueChanged(Ref<Combatant> combatant) override;
    void GetValue(Ref<Combatant> combatant, float& value, float& maximum) override;
    const std::string& ValueFormat() const override { return format; }
};

/// How far a combatant's active-time bar has filled, or how much of it its chosen actions use.
class TimebarHUD : public ValueStatusPart {
    QARN_DECLARE(TimebarHUD);

public:
    bool usedTB = false;
    std::string timeFormat = "0.0";

    bool IsShown(Ref<Combatant> combatant) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;

protected:
    Notify& ValueChanged(Ref<Combatant> combatant) override;
    void GetValue(Ref<Combatant> combatant, float& value, float& maximum) override;
    const std::string& ValueFormat() const override { return timeFormat; }
};

/// How much of a combatant's inventory space is taken.
class InventorySpaceHUD : public ValueStatusPart {
    QARN_DECLARE(InventorySpaceHUD);

public:
    std::string spaceFormat = "0";

protected:
    Notify& ValueChanged(Ref<Combatant> combatant) override;
    void GetValue(Ref<Combatant> combatant, float& value, float& maximum) override;
    const std::string& ValueFormat() const override { return spaceFormat; }
};

/// The actions a combatant has used and has left in its turn, and what the previewed action would leave.
class ActionsPerTurnHUD : public PreviewStatusPart {
    QARN_DECLARE(ActionsPerTurnHUD);

public:
    bool invertUsedActions = false;
    Ref<TextFormatSetting> previewPositiveFormat = MakeDefault();
    Ref<TextFormatSetting> previewNegativeFormat = MakeDefault();
    bool useBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<StatusTextHUD> text = MakeDefault();
    std::string format = "0";

    bool IsShown(Ref<Combatant> combatant) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }
};

}  // namespace QarnFramework
