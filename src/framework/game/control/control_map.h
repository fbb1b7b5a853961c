#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Binds one input key to an action, a tooltip, the auto attack or an event.
class ControlMapKey : public BaseData {
    QARN_DECLARE(ControlMapKey);

public:
    int key = 0;
    bool isAxis = false;
    float triggerAt = 0;
    float axisTimeout = 0.5f;
    bool useAG = false;
    bool inAir = false;
    bool useSpeed = false;
    float minSpeed = 0;

    ControlMapKeyType type = ControlMapKeyType::Action;
    Ref<ActionSelection> actionSettings;
    bool blockBattleCamera = false;
    int globalEventID = 0;
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    bool showTooltip = false;
    bool closeOn2nd = true;
    bool autoCloseTooltip = false;
    float autoCloseTime = 3;
    Ref<ControlMapTargeting> targeting = MakeDefault();
    bool enableAutoAttack = false;

    bool duringTargetSelection = true;
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;
    bool ownSuccessClip = false;
    Ref<AssetSource<AudioClip>> successClip;
    float successVolume = 1;

    void SetData(Ref<DataObject> data) override;

    bool KeyValid(Ref<Combatant> combatant);
    /// Why the key does not set off its deed now, as `KeyValid` tests it: "" when it has no input, none when valid.
    const char* Hindrance(Ref<Combatant> combatant);
    bool ControlAccepted();
    bool PerformAction(Ref<Combatant> combatant);

    /// For a trace: whether the key has input now, looked at without locking an axis.
    bool HasInput();
    /// For a trace: "input key 6 \"Attack\" (Action: Attack)".
    std::string Describe();
    /// For a trace: why `PerformAction` came to nothing, from the key's settings and the combatant's blocks.
    std::string WhyNothing(Ref<Combatant> combatant);
    /// For a trace, once: why none of the player's keys or buttons can give it input; null when one can or when it
    /// was told already.
    const char* UntoldUnbound();

private:
    /// Reads the key kinds of older data, which chose the action by a number.
    void UpgradeSelection(Ref<DataObject> data, int selection);
    bool ShowActionTooltip(Ref<Combatant> combatant);
    bool AddAction(Ref<Combatant> combatant);

    float timeout = 0;                 ///< The real time until which an axis does not trigger again.
    const char* useRefusal = nullptr;  ///< Why the last action's own use test refused, for the play trace.
    bool toldUnbound = false;          ///< The play trace has told that its input key cannot be pressed.
};

/// Keys with which a combatant acts without going through a menu.
class ControlMap : public BaseIndexData {
    QARN_DECLARE(ControlMap);

public:
    std::string name;
    int channel = 0;
    Ref<AssetSource<AudioClip>> successClip = MakeDefault();
    float successVolume = 1;
    Ref<AssetSource<AudioClip>> failClip = MakeDefault();
    float failVolume = 1;

    bool field = false;
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();
    bool whileChoosing = false;
    bool whileAutoAttacking = false;
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;
    List<Ref<ControlMapKey>> controlKey;

    ControlMap() = default;
    explicit ControlMap(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;

    /// True when one of the keys started something.
    bool Tick(Ref<Combatant> combatant);
    /// Tells the play trace, for each key that has input now, that it does nothing for `why`.
    void TraceRefusedInput(Ref<Combatant> combatant, const char* why);
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }

private:
    /// Tells the play trace why a key held back by `hindrance` did nothing: the hindrance when it has input, or, once,
    /// that its input key cannot be pressed.
    void TraceNoInput(Ref<Combatant> combatant, ControlMapKey& key, const char* hindrance);
    /// Why the map does not work for the combatant now, in the field or in a battle; none when it does.
    const char* Hindrance(Ref<Combatant> combatant);
    /// Traces a key of the map and what came of it.
    void Trace(Ref<Combatant> combatant, ControlMapKey& key, const std::string& outcome);

    bool blocked = false;
};

}  // namespace QarnFramework
