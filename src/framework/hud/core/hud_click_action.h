#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// What the click actions of HUD elements have in common.
class BaseHUDClickAction : public BaseData {
    QARN_DECLARE(BaseHUDClickAction);

public:
    int globalEventID = 0;
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    int callScreenID = 0;
    bool closeScreen = false;
    bool screenUseReq = false;
    int screenReqID = 0;
    List<Ref<HUDToggle>> hudToggle;
    float clickReleaseAfter = 0;  ///< Shorter presses do not count.
    bool clickConsume = true;
    Ref<AssetSource<AudioClip>> clickClip = MakeDefault();
    int channel = 0;
    float clickVolume = 1;

    void SetData(Ref<DataObject> data) override;
    bool CheckClick(Ref<Combatant> combatant, float releasedAfter, bool& clickConsumed);
    void PlayAudio();

protected:
    void ToggleHUDs();
    /// Starts the game event, running in pause, for the object.
    void StartGameEvent(Ref<Managed> eventObject);
    bool ScreenRequirementHolds() const;

private:
    virtual void Perform(Ref<Combatant> combatant) = 0;
};

/// What a click on a text or an object's element does.
class HUDClickAction : public BaseHUDClickAction {
    QARN_DECLARE(HUDClickAction);

public:
    HUDInfoClickType clickType = HUDInfoClickType::GlobalEvent;

    /// Offers a click to the actions of an element in order, until one handles it and consumes it; true when any
    /// handled it.
    static bool CheckClicks(const List<Ref<HUDClickAction>>& actions, Ref<Combatant> owner, float releasedAfter,
                            bool& clickConsumed);

private:
    void Perform(Ref<Combatant> combatant) override;
};

/// What a click on a combatant's element does.
class HUDCombatantClickAction : public BaseHUDClickAction {
    QARN_DECLARE(HUDCombatantClickAction);

public:
    HUDCombatantClickType clickType = HUDCombatantClickType::MenuScreen;
    bool closeScreenChange = true;  ///< An open screen switches to another clicked combatant instead of closing.

private:
    void Perform(Ref<Combatant> combatant) override;
};

}  // namespace QarnFramework
