#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Lays out the texts of an information HUD, and lays them out again on a timer or when what they show changes.
class InformationHUDContent : public GUIBoxContent {
    QARN_DECLARE(InformationHUDContent);

public:
    InformationHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::InformationHUDSetting> setting);
    /// Texts without a HUD, which follow nothing until `SetUpdate`.
    explicit InformationHUDContent(const List<Ref<HUDText>>& element);

    void SetUpdate(float interval, bool byInventory, bool byVariables, bool byGroup);
    void CheckTooltipUpdate();
    void Recalculate() { markUpdate = true; }
    void PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer);
    void GroupChanged(Ref<Group> group);

    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Clear() override;
    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowBefore() override;
    void ShowAfter() override;
    void ShowWindow() override;
    void CreateNewUI() override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

private:
    void CalculateContent(float baseWidth, bool recalced);
    bool Counts(Ref<MultiHUDContent> laidOut) const;

    Ref<HUDSetting> hudSetting;
    Ref<UI::InformationHUDSetting> setting;
    List<Ref<HUDText>> element;
    List<Ref<MultiHUDContent>> content;
    bool emptyElements = false;
    bool autoUpdate = false;
    float updateInterval = -1;
    float updateTime = -1;
    float minUpdateTimeout = 0;
    float lastUpdateTimestamp = -1;
    bool markUpdate = false;
    bool updateByInventory = false;
    bool updateByVariables = false;
    bool updateByGroup = false;
    bool isInventoryRegistered = false;
    bool isPlayerChangeRegistered = false;
    bool isVariableRegistered = false;
    bool isGroupRegistered = false;
    bool updateTooltip = false;
    /// What the listeners were registered on, so that they come off the same objects.
    Ref<Inventory> registeredInventory;
    Ref<Group> registeredGroup;
    List<Ref<WorldObject>> bgObject;
    List<Ref<WorldObject>> fgObject;
};

}  // namespace QarnFramework
