#pragma once

#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_wrapper.h"

namespace QarnFramework {

/// The changes that status elements must follow, beyond those of their own parts.
struct HUDUpdateKinds {
    bool turnOrder = false;
    bool preview = false;
    bool previewBlink = false;
    bool checkTick = false;
    bool research = false;
    bool globalVariables = false;
    bool objectVariables = false;
    bool target = false;
};

/// Status elements of one combatant.
class CombatantHUDWrapper : public HUDWrapper {
    QARN_DECLARE(CombatantHUDWrapper);

public:
    CombatantHUDWrapper(Ref<QarnFramework::Combatant> combatant, const List<Ref<HUDStatus>>& elements,
                        bool isBestiary = false);

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    Ref<QarnFramework::Combatant> User() override { return combatant; }
    Ref<HUDWrapper> GetCopy() override;
    void CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position) override;
    bool RegisterDisplayUpdate(Notify notify) override;
    bool UnregisterDisplayUpdate(Notify notify) override;
    bool CheckTickUpdate() override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;

private:
    Ref<QarnFramework::Combatant> combatant;
    bool isBestiary;
    HUDUpdateKinds updates;
    Notify beforeTargetChange;
    Notify afterTargetChange;
    List<bool> elementDisplayed;
};

}  // namespace QarnFramework
