#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The status elements of one combatant in a HUD box. It lays them out again when what they show changes, at most
/// once in its minimum time.
class CombatantHUDContent : public GUIBoxContent {
    QARN_DECLARE(CombatantHUDContent);

public:
    /// The settings of a combatant, turn-order or latest-turn HUD.
    struct Options {
        List<Ref<HUDStatus>> element;
        bool emptyElements = false;
        bool hideEmptyHUD = false;
        float minUpdateTimeout = 0;
        bool noFlash = false;
        bool enableDrop = false;
        Ref<HUDImageSettings> image;
        bool showPortrait = false;
        int portraitTypeID = -1;
        bool ownPortraitPosition = false;
        Ref<PortraitPosition> portraitPosition;
        bool keepOnClose = false;

        QARN_TRACED(element, image, portraitPosition);
    };

    CombatantHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::CombatantHUDSetting> setting);
    CombatantHUDContent(Ref<HUDSetting> hudSetting, const Options& options);

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    void SetPortraitPosition(Ref<PortraitPosition> position) { setPortraitPosition = position; }
    void Recalculate() { markUpdate = true; }
    void CalculateContent(float baseWidth, bool recalced);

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
    Ref<DragInfo> GetDragOnPosition(Vector2 position) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

private:
    void CheckElementUpdates();
    void BeforeTargetChange();
    void AfterTargetChange();
    bool Counts(Ref<MultiHUDContent> laidOut) const;
    void ShowPortrait(PortraitBoxPosition where);

    Ref<HUDSetting> hudSetting;
    List<Ref<HUDStatus>> element;
    Ref<QarnFramework::Combatant> combatant;
    bool keepOnClose = false;
    bool doFlash = true;
    bool enableDrop = false;
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    Ref<HUDImageSettings> image;
    bool isRegistered = false;
    List<Ref<MultiHUDContent>> content;
    float minUpdateTimeout = 0;
    float lastUpdateTimestamp = -1;
    bool markUpdate = false;
    HUDUpdateKinds updates;
    List<bool> elementDisplayed;
    int portraitTypeID = -1;
    Ref<PortraitPosition> setPortraitPosition;
    Ref<IPortrait> portrait;
    Ref<PortraitPosition> portraitPosition;
    List<Ref<WorldObject>> bgObject;
    List<Ref<WorldObject>> fgObject;
};

}  // namespace QarnFramework
