#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A HUD that shows a row of combatants, one box each. A combatant keeps its box while the row changes around it.
class CombatantRowHUDInstance : public HUDInstance {
    QARN_DECLARE(CombatantRowHUDInstance);

public:
    /// The boxes in the order that they are shown.
    List<Ref<GUIBox>> BoxList() const { return boxList; }
    void OpenHUD() override;
    void CloseHUD() override;
    void CloseAndUnregister() override;

protected:
    CombatantRowHUDInstance() = default;

    void UpdateHUDObjects() override;
    /// Puts the boxes of `shown` into the row in that order, with a new box for a combatant that has none, and
    /// releases what is left over. Without a layout of its own the row places its boxes by `rowLayout`.
    void ArrangeRow(const List<Ref<Combatant>>& shown, Ref<BaseHUDSetting> hudSettings,
                    Ref<HUDLayoutSettings> rowLayout);
    /// Closes the box at `index`, stops it listening and takes it out of the row.
    void ReleaseBox(int index);
    /// The content of a box of the row, or none.
    static Ref<CombatantHUDContent> ContentOf(Ref<GUIBox> box);

    List<Ref<GUIBox>> boxList;

private:
    /// Puts the box of `combatant`, the first from `at` on, or a new one when it has none there, at `at` in the row.
    Ref<GUIBox> PlaceBoxOf(Ref<Combatant> combatant, int at);
};

}  // namespace QarnFramework
