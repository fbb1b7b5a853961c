#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The status elements of one combatant in a HUD box. It lays them out again when what they show changes, at most
/// once in its minimum time.
class CombatantHUDContent : public HUDContent {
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
        int portraitTypeID = 0;
        bool ownPortraitPosition = false;
        Ref<PortraitPosition> portraitPosition;
        bool keepOnClose = false;

        QARN_TRACED(element, image, portraitPosition);

        /// The options of any kind record that has the content's fields.
        template <class Kind>
        static Options Of(Kind& setting) {
            Options options;
            options.element = setting.element;
            options.emptyElements = setting.emptyElements;
            options.hideEmptyHUD = setting.HideEmptyHUD();
            options.minUpdateTimeout = setting.minUpdateTimeout;
            options.noFlash = setting.noFlash;
            options.enableDrop = setting.enableDrop;
            options.image = setting.image;
            options.showPortrait = setting.showPortrait;
            options.portraitTypeID = setting.portraitTypeID;
            options.ownPortraitPosition = setting.ownPortraitPosition;
            options.portraitPosition = setting.portraitPosition;
            return options;
        }
    };

    CombatantHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::CombatantHUDSetting> setting);
    CombatantHUDContent(Ref<HUDSetting> hudSetting, const Options& options);

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    void SetPortraitPosition(Ref<PortraitPosition> position) { setPortraitPosition = position; }

    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowBefore() override;
    void ShowAfter() override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<QarnFramework::Combatant> ElementUser() override { return combatant; }
    bool CheckContentDrop(Ref<DragInfo> drag, Vector2 position) override;
    Ref<HUDImageSettings> Images() override { return image; }
    void ShowContentBefore() override;
    void CreateContentObjects(Ref<WorldObject> panel) override;

private:
    void CheckElementUpdates();
    /// Subscribes to or unsubscribes from whatever the elements show.
    void Subscribe(bool add);
    void BeforeTargetChange();
    void AfterTargetChange();
    void InitPortrait();
    void ShowPortrait(PortraitBoxPosition where);

    List<Ref<HUDStatus>> element;
    Ref<QarnFramework::Combatant> combatant;
    bool keepOnClose = false;
    bool doFlash = true;
    bool enableDrop = false;
    Ref<HUDImageSettings> image;
    bool isRegistered = false;
    Ref<TurnBasedBattle> turnOrderSource;
    List<Ref<MultiHUDContent>> content;
    HUDUpdateKinds updates;
    List<bool> elementDisplayed;
    int portraitTypeID = -1;
    Ref<PortraitPosition> setPortraitPosition;
    Ref<IPortrait> portrait;
    Ref<PortraitPosition> portraitPosition;
};

/// The turn-based battle whose event asks combatant HUDs to redo their order; none unless such a battle is set up. Who
/// listens keeps it, since the battle may be over or another one may run when the listener lets go.
Ref<TurnBasedBattle> TurnOrderSource();

}  // namespace QarnFramework
