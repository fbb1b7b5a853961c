/*
 * Holds the templates and nested displays that word an action's effect on one combatant. GetTitle
 * and GetText both take the combatant, the status change information and a shortcut, while the
 * private ChanceTexts takes a text and returns it reworked from the same information.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/hud/core/text_hud.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Words what an action would do to one combatant.
class TargetInformationDisplay : public BaseData {
    QARN_DECLARE(TargetInformationDisplay);

public:
    bool useTitle = false;
    // Starts empty, unlike `text`, which has a default template.
    List<std::string> title;
    List<std::string> text = PerLanguage("%n\n%sv");
    Ref<ChanceDisplay> hitChanceDisplay = Make<ChanceDisplay>("Hit Chance: %1");
    Ref<ChanceDisplay> criticalChanceDisplay = Make<ChanceDisplay>("Critical Chance: %1");
    // Normal and critical changes have separate displays, so changing one leaves the wording of
    // the other as it is.
    Ref<StatusValueChangeDisplay> svChangeDisplay = MakeDefault();
    Ref<StatusValueChangeDisplay> svCritChangeDisplay = MakeDefault();
    Ref<StatusEffectChangeDisplay> aseChangeDisplay = MakeDefault();
    Ref<StatusEffectChangeDisplay> rseChangeDisplay = MakeDefault();
    Ref<StatusEffectChangeDisplay> aseCritChangeDisplay = MakeDefault();
    Ref<StatusEffectChangeDisplay> rseCritChangeDisplay = MakeDefault();

    std::string GetTitle(Ref<Combatant> combatant, Ref<StatusChangeInformation> info, Ref<IShortcut> shortcut) const;
    std::string GetText(Ref<Combatant> combatant, Ref<StatusChangeInformation> info, Ref<IShortcut> shortcut,
                        bool isBestiary) const;

private:
    std::string ChanceTexts(std::string text, Ref<StatusChangeInformation> info) const;
};

}  // namespace QarnFramework
