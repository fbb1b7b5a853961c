/*
 * Works out the title, portrait and HUD for a box about one combatant. GetDialogueContent returns
 * all three through its reference parameters, and each part has its own switch in the stored
 * settings. A part that is switched off comes back empty, whatever the caller passed in, and a
 * null combatant is accepted for all of them.
 */
#include "framework/battle/end/combatant_box_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantBoxSettings, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, showPortrait, useHUD, hudPlacement);
    QARN_MEANS(guiBoxID, "The box a member's text is shown in.");
    QARN_MEANS(useTitle, "The box shows `title`.");
    QARN_MEANS(title,
               "The box's title in each language; %cn, %cd, %ci, %lvl and %clvl give the member's name, description, "
               "icon, level and class level.");
    QARN_MEANS(showPortrait, "The box shows the member's portrait of `portraitType`.");
    QARN_MEANS(portraitType, "The portrait type shown, with `showPortrait`.");
    QARN_MEANS(useHUD, "The box shows the combatant HUD `hudID` for the member.");
    QARN_MEANS(hudID, "The combatant HUD shown, with `useHUD`.");
    QARN_MEANS(hudPlacement, "Where in the box the HUD is placed.");
}

void CombatantBoxSettings::GetDialogueContent(Ref<Combatant> combatant, std::string& titleText,
                                              Ref<IPortrait>& portrait, Ref<CombatantHUDWrapper>& hud) const {
    // Cleared even when no title is used, so that a text from an earlier call does not remain.
    titleText.clear();
    if (useTitle) {
        // Without a combatant each code is replaced by an empty text: "%cn!" becomes "!", so no
        // raw code is shown.
        titleText = Text::Replace(title.GetOr(Qarn::Game()->Language()),
                                  {{"%cn", combatant ? combatant->GetName() : std::string()},
                                   {"%cd", combatant ? combatant->GetDescription() : std::string()},
                                   {"%ci", combatant ? combatant->GetIconTextCode() : std::string()},
                                   {"%lvl", combatant ? combatant->Status()->LevelFormatted() : std::string()},
                                   {"%clvl", combatant ? combatant->Class()->LevelFormatted() : std::string()}});
    }
    portrait = showPortrait && combatant ? combatant->UI()->GetPortrait(portraitType) : Ref<IPortrait>();
    // Emptied first, since the steps below may end without making a HUD.
    hud = {};
    if (useHUD && combatant) {
        auto setting = Qarn::HUDs()->Get(hudID);
        // The HUD must be of the combatant type and its settings must be of the matching class.
        // Otherwise `hud` stays empty and the box goes without one.
        if (auto combatantHUD = setting->type == HUDType::Combatant ? As<UI::CombatantHUDSetting>(setting->settings)
                                                                    : Ref<UI::CombatantHUDSetting>()) {
            hud = Make<CombatantHUDWrapper>(combatant, combatantHUD->element);
            // Set separately, because the wrapper is made from only the combatant and the HUD's
            // element.
            hud->placement = hudPlacement;
        }
    }
}

}  // namespace QarnFramework
