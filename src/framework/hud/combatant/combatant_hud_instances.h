#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/combatant/combatant_row_hud_instance.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A box that follows one combatant through the scene. The combatant owns and ticks it.
class CombatantSingleHUDInstance : public HUDInstance {
    QARN_DECLARE(CombatantSingleHUDInstance);

public:
    bool inPlayerRange = true;

    CombatantSingleHUDInstance(Ref<HUDSetting> hud, Ref<UI::CombatantHUDSetting> hudSettings);

    Ref<UI::CombatantHUDSetting> HUDSettings() const { return hudSettings; }
    void SetCombatant(Ref<Combatant> combatant);
    /// True in the tick that reopens the box: the owner must set the combatant again.
    bool ResetIndividual() const { return displaying && resetIndividual; }
    bool IsVisible() override;
    void CloseHUD() override;
    bool CheckCursorOver() const;
    bool CursorOverCell() const;
    bool CursorOverHUD() const;

protected:
    /// The box is made when it is first shown, and then shows the combatant that the owner has set.
    Ref<GUIBox> CreateBox() override;

private:
    void BindContent(Ref<GUIBox> shown);

    Ref<UI::CombatantHUDSetting> hudSettings;
    Ref<Combatant> individualCombatant;
    bool resetIndividual = false;
};

/// A row of boxes that follows a changing list of combatants. Each keeps its box when the list is reordered.
class CombatantMultiHUDInstance : public CombatantRowHUDInstance {
    QARN_DECLARE(CombatantMultiHUDInstance);

public:
    CombatantMultiHUDInstance(Ref<HUDSetting> hud, Ref<UI::CombatantHUDSetting> hudSettings);

    void CloseAndUnregister() override;
    void PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer);
    void CombatantsChanged() { combatantsChanged = true; }
    void SetCombatants(const List<Ref<Combatant>>& shown);

protected:
    void UpdateFromTick() override;

private:
    /// The combatants that the settings ask for, before the tick's filters.
    void CollectCombatants();
    void AddOthers(const List<Ref<Combatant>>& registered, Ref<Combatant> leader, bool enemies, bool wanted);
    Ref<UI::CombatantHUDSetting> hudSettings;
    List<Ref<Combatant>> combatants;
    bool combatantsChanged = true;
};

}  // namespace QarnFramework
