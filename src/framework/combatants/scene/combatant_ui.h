#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/boxes/notification_queue.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// The part that serves the interface: change notices gathered over a frame, individual HUDs, flashes and portraits.
class CombatantUI : public Managed, public virtual IPortraitContent {
    QARN_DECLARE(CombatantUI);

public:
    explicit CombatantUI(Ref<Combatant> owner);
    void OnConstructed() override;

    void Tick();

    // However often a frame marks a change, its event is raised once, when the combatant's tick ends.
    void MarkChange() { Mark(markChange); }
    void MarkChangeInventory() { Mark(markChangeInventory); }
    void MarkChangeShortcuts() { Mark(markChangeShortcuts); }
    void MarkChangeReuseTime() { Mark(markChangeReuseTime); }
    void MarkChangeEffectTime() { Mark(markChangeEffectTime); }
    /// While a tick has nothing to do but the periodic check, the real time at which that falls due.
    std::optional<float> IdleUntil() const;
    void FireChanged();
    void FireBeforeTargetChange();
    void FireAfterTargetChange();
    Notify& Changed() { return changedHandler; }
    Notify& InventoryChanged() { return inventoryChangedHandler; }
    Notify& ShortcutsChanged() { return shortcutsChangedHandler; }
    Notify& ReuseTimeChanged() { return reuseTimeChangedHandler; }
    Notify& EffectTimeChanged() { return effectTimeChangedHandler; }
    Notify& BeforeTargetChange() { return beforeTargetChangeHandler; }
    Notify& AfterTargetChange() { return afterTargetChangeHandler; }

    // Individual HUDs
    void Open();
    void Clear();
    void Check();
    int EffectIndex() const { return effectIndex; }
    void SetEffectIndex(int value);
    void NextEffect();

    void StartFade(Ref<FadeColorSettings> fadeSettings, bool blink);
    void StopFade();
    bool IsFading() const;
    Engine::Color Color() const { return color; }

    int PortraitIndex() const { return portraitIndex; }
    void SetPortraitIndex(int value);
    void RandomPortraitIndex();
    Ref<IPortrait> GetPortrait(int typeID) override;

    /// The info box on show. Setting one queues it; setting none moves on to the next.
    Ref<GUIBox> BattleInfo();
    void SetBattleInfo(Ref<GUIBox> box);
    Ref<FlyingTextPositionIndex> GetFlyingTextPositionIndex(Ref<FlyingTextPositionSettings> settings);

private:
    enum class FadeState : std::uint8_t { None = 0, Fading = 1, Reverting = 2 };
    /// Whether a change of a kind was marked since its event was last raised, which the end of the tick raises.
    using ChangeMark = TimedWork<TickPart::Always, bool>;

    void Mark(ChangeMark& mark);
    void FireMark(ChangeMark& mark, Notify& event);
    void DoFade();
    /// The shown battle info box has finished: the next one in the queue opens.
    void BattleInfoFinished(Ref<GUIBox> box);
    /// Takes the next renderer of the model that can be seen, when the current one cannot.
    void ReplaceRenderer();

    // What every frame reads comes first and close together, so that it shares the part's first cache line with the
    // object's head where the part starts a line: the owner, the marks and what the tick counts, and the event of the
    // effects' times, which a frame raises while an effect's time runs.
    Ref<Combatant> owner;
    ChangeMark markChange;
    ChangeMark markChangeInventory;
    ChangeMark markChangeShortcuts;
    ChangeMark markChangeReuseTime;
    ChangeMark markChangeEffectTime;
    TimedWork<TickPart::Always, FadeState> colorState;
    /// Whether `hudInstances` holds any, as the tick asks without reading the list.
    TimedWork<TickPart::Always, bool> hasHUDs;
    float effectTime = 0.0f;
    float lastCheckTime = 0.0f;
    Notify effectTimeChangedHandler;
    List<Ref<CombatantSingleHUDInstance>> hudInstances;
    Ref<FadeColorSettings> fade;  // Read only while a colour fades.

    int lastFaction = -2;
    bool isEnemyOfPlayer = false;
    Engine::Color colorStart = {1.0f, 1.0f, 1.0f, 1.0f};
    float colorTime = 0.0f;
    float colorTime2 = 0.0f;
    bool isBlinking = false;
    NotificationQueue battleInfo;
    OrderedMap<Ref<FlyingTextPositionSettings>, Ref<FlyingTextPositionIndex>> flyingTextPositions;
    OrderedMap<Ref<CombatantModelViewPortrait>, Ref<ModelViewCombatant>> portraitModelWrapper;

    Notify changedHandler;
    Notify inventoryChangedHandler;
    Notify shortcutsChangedHandler;
    Notify reuseTimeChangedHandler;
    Notify beforeTargetChangeHandler;
    Notify afterTargetChangeHandler;
    int effectIndex = 0;
    Engine::Color color = {1.0f, 1.0f, 1.0f, 1.0f};
    int portraitIndex = 0;
};

}  // namespace QarnFramework
