/*
 * Describes the box for one combatant's text: GetDialogueContent supplies the title, portrait and
 * HUD that the settings ask for, while the caller creates the box itself from guiBoxID and puts
 * the text in.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The box in which something is told about one combatant.
class CombatantBoxSettings : public BaseData {
    QARN_DECLARE(CombatantBoxSettings);

public:
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    bool showPortrait = false;
    int portraitType = 0;
    bool useHUD = false;
    int hudID = 0;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;

    void GetDialogueContent(Ref<Combatant> combatant, std::string& titleText, Ref<IPortrait>& portrait,
                            Ref<CombatantHUDWrapper>& hud) const;
};

}  // namespace QarnFramework
