#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// One page of information about a combatant in a box: its status elements, limited to what the bestiary knows of it
/// unless told otherwise, with a portrait and OK and Cancel buttons where asked. The accept and cancel keys go to the
/// box's controller, and changes of the combatant lay the page out again, at most once in its minimum time.
class BestiaryHUDContent : public HUDContent {
    QARN_DECLARE(BestiaryHUDContent);

public:
    /// `portraitType` -1 shows no portrait.
    BestiaryHUDContent(Ref<QarnFramework::Combatant> combatant, const std::string& name, int portraitType,
                       Ref<IChoice> choice, const List<Ref<HUDStatus>>& element, float minUpdateTimeout,
                       bool showOkCancel);

    /// Shows another page, or the same one again.
    void Update(Ref<QarnFramework::Combatant> combatant, const std::string& name, int portraitType, Ref<IChoice> choice,
                const List<Ref<HUDStatus>>& element, float minUpdateTimeout);

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    bool UseBestiaryInfo() const { return useBestiaryInfo; }
    void SetUseBestiaryInfo(bool value) { useBestiaryInfo = value; }
    void SetPortraitPosition(Ref<PortraitPosition> position) { setPortraitPosition = position; }
    /// Kept for the settings that give one; the page lays itself out on changes, not by time.
    void SetAutoUpdate(float interval) {
        updateInterval = interval;
        autoUpdate = interval > 0;
    }

    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowBefore() override;
    void ShowAfter() override;
    void OkPressed(bool fireOnClick) override;
    void CancelPressed(bool fireOnClick) override;
    Ref<DragInfo> GetDragOnPosition(Vector2 /*position*/) override { return {}; }
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<QarnFramework::Combatant> ElementUser() override { return combatant; }
    void ShowContentBefore() override;
    void CreateContentObjects(Ref<WorldObject> panel) override;

private:
    /// What was subscribed to, so that it is let go of as it was taken.
    struct Subscription {
        Ref<QarnFramework::Combatant> combatant;
        List<Ref<HUDStatus>> element;
        HUDUpdateKinds updates;
        Ref<TurnBasedBattle> turnOrderSource;

        QARN_TRACED(combatant, element, turnOrderSource);
    };

    void Assign(const std::string& name, int shownPortraitType, Ref<IChoice> choice,
                const List<Ref<HUDStatus>>& shownElement, float timeout);
    void CheckElementUpdates();
    void Subscribe();
    void Unsubscribe();
    void BeforeTargetChange();
    void AfterTargetChange();
    void ResetInputAxes();
    void UpdatePortrait();
    void ShowPortrait(PortraitBoxPosition where);

    Ref<QarnFramework::Combatant> combatant;
    bool useBestiaryInfo = true;
    List<Ref<HUDStatus>> element;
    bool showOkCancelButtons = false;
    bool isRegistered = false;
    Subscription subscribed;
    List<Ref<MultiHUDContent>> content;
    bool autoUpdate = false;
    float updateInterval = 0;
    float updateTime = 0;
    HUDUpdateKinds updates;
    List<bool> elementDisplayed;
    int portraitType = -1;
    Ref<IPortrait> setPortrait;
    Ref<PortraitPosition> setPortraitPosition;
    Ref<IPortrait> portrait;
    Ref<PortraitPosition> portraitPosition;
};

}  // namespace QarnFramework
