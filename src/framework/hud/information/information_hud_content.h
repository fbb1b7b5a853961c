#pragma once

#include "framework/combatants/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Lays out the texts of an information HUD, and lays them out again on a timer or when what they show changes.
class InformationHUDContent : public HUDContent {
    QARN_DECLARE(InformationHUDContent);

public:
    InformationHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::InformationHUDSetting> setting);
    /// Texts without a HUD, which follow nothing until `SetUpdate`.
    explicit InformationHUDContent(const List<Ref<HUDText>>& element);

    void SetUpdate(float interval, bool byInventory, bool byVariables, bool byGroup);
    void CheckTooltipUpdate();
    void PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer);
    void GroupChanged(Ref<Group> group);

    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<Combatant> ElementUser() override;
    Ref<HUDImageSettings> Images() override;

private:
    Ref<UI::InformationHUDSetting> setting;
    List<Ref<HUDText>> element;
    List<Ref<MultiHUDContent>> content;
    bool updateByInventory = false;
    bool updateByVariables = false;
    bool updateByGroup = false;
    bool isInventoryRegistered = false;
    bool isPlayerChangeRegistered = false;
    bool isVariableRegistered = false;
    bool isGroupRegistered = false;
    bool updateTooltip = false;
    bool isTooltipRegistered = false;
    /// What the listeners were registered on, so that they come off the same objects.
    Ref<Inventory> registeredInventory;
    Ref<Group> registeredGroup;
};

}  // namespace QarnFramework
