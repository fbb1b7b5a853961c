#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows one box for the combatant whose turn came last in a battle.
class LatestTurnHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(LatestTurnHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool noFlash = false;
    bool enableDrop = false;
    float minUpdateTimeout = 0;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout;

    bool player = false;
    bool ally = false;
    bool enemy = false;
    bool keepLastMatch = true;

    bool showPortrait = false;
    int portraitTypeID = 0;
    bool ownPortraitPosition = false;
    Ref<PortraitPosition> portraitPosition;
    bool useTitle = false;
    List<std::string> title;

    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDStatus>> element;

    bool IsHUDType(HUDType type) override { return type == HUDType::LatestTurn; }
    bool HideEmptyHUD() override { return hideEmptyHUD; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;

    bool CheckCombatant(Ref<Combatant> combatant) const;
    bool CheckFaction(int factionID) const;
};

}  // namespace QarnFramework::UI

namespace QarnFramework {

/// The box of the latest turn's combatant. It is made at the first turn that matches and dropped when a battle starts.
class LatestTurnHUDInstance : public HUDInstance {
    QARN_DECLARE(LatestTurnHUDInstance);

public:
    LatestTurnHUDInstance(Ref<HUDSetting> hud, Ref<UI::LatestTurnHUDSetting> hudSettings);

    void CloseAndUnregister() override;
    virtual void BattleStarted();
    virtual void UpdateLatestTurn(Ref<Combatant> combatant);

private:
    void DropBox();

    Ref<UI::LatestTurnHUDSetting> hudSettings;
};

}  // namespace QarnFramework
