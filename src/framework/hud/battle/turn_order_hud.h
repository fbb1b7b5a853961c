/*
 * Declares the setting and the running instance of the turn order row. The setting carries the
 * options and acts as a factory: CreateInstance makes the row, CreateContent the inside of a box.
 * The instance keeps a reference to its setting and reads the options at every update, so most
 * changes to them take effect with the next notification.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/combatant/combatant_row_hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows a row of boxes for the coming turns of a turn-based battle.
class TurnOrderHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(TurnOrderHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool noFlash = false;
    bool enableDrop = false;
    bool allowPreview = false;
    float minUpdateTimeout = 0;
    bool invertGroup = false;
    bool addSelectingCombatant = true;
    int startOffset = 0;
    bool limitTurnOrder = false;
    // Counted after startOffset has been taken off, so it is the number of boxes and not a
    // position in the order.
    int turnOrderLimit = 10;
    Ref<HUDLayoutSettings> layout = MakeDefault();

    bool showPortrait = false;
    int portraitTypeID = 0;
    bool ownPortraitPosition = false;
    // Null by default, unlike layout, variableCondition and image, which start out with a default
    // object.
    Ref<PortraitPosition> portraitPosition;
    bool useTitle = false;
    List<std::string> title;

    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDStatus>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::TurnOrder; }
    bool HideEmptyHUD() override { return hideEmptyHUD; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;
};

}  // namespace QarnFramework::UI

namespace QarnFramework {

/// A row of boxes in the order of the coming turns. Each combatant keeps its box while the order scrolls.
class TurnOrderHUDInstance : public CombatantRowHUDInstance {
    QARN_DECLARE(TurnOrderHUDInstance);

public:
    TurnOrderHUDInstance(Ref<HUDSetting> hud, Ref<UI::TurnOrderHUDSetting> hudSettings);

    void CloseAndUnregister() override;
    // Handles both the battle's updates and preview changes, and rebuilds the list from scratch
    // each time.
    virtual void UpdateTurnOrder();
    virtual void SetCombatants(const List<Ref<Combatant>>& shown);

private:
    Ref<UI::TurnOrderHUDSetting> hudSettings;
    // Held from construction to CloseAndUnregister, because the subscription belongs to this
    // object.
    Ref<TurnBasedBattle> turnBased;
};

}  // namespace QarnFramework
