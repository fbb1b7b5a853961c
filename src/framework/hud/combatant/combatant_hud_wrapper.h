#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/hud/elements/hud_status.h"

namespace QarnFramework {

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
    Ref<TurnBasedBattle> turnOrderSource;

    /// The subscriptions that follow whoever the elements show, moved with each change of target.
    void BeforeTargetChange(Notify notify);
    void AfterTargetChange(Notify notify);
    Notify beforeTargetChange;
    Notify afterTargetChange;
    List<bool> elementDisplayed;
    bool laidOutOnce = false;  ///< The elements have been laid out, although none may show anything.
};

}  // namespace QarnFramework
