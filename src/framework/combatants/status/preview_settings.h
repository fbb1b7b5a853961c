/*
 * Holds two plain data records and no logic: one gathers the switches and texts for showing
 * expected changes in advance, the other the text templates for writing out status value changes.
 * Every field but the texts that start empty has its default here, so a new record works before
 * anything is loaded into it.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// When previews are shown, on whom, and what they include.
class PreviewSettings : public BaseData {
    QARN_DECLARE(PreviewSettings);

public:
    bool tooltipPreview = false;
    bool showPreviewTooltip = false;
    bool dragPreview = false;
    bool actionSelectionPreview = false;
    bool targetSelectionPreview = false;
    bool overruleSelectionPreviews = false;
    bool uiHidesSelectionPreviews = false;

    bool onlyPlayerGroup = true;
    // The three-way tests ask for yes, ask for no, or drop the test with `Ignore`. As set here
    // only the dead are ruled out, while side and battle state don't matter.
    Consider isEnemy = Consider::Ignore;
    Consider isDead = Consider::No;
    Consider inBattle = Consider::Ignore;
    bool othersPreviewAbilities = true;
    bool othersPreviewItems = true;
    bool othersPreviewEquipment = true;

    bool abilityUseCosts = true;
    bool abilityActionCost = false;
    bool abilityUserChanges = true;
    bool abilityTargetChanges = true;
    bool abilityCriticalChanges = false;
    bool itemUseCosts = true;
    bool itemActionCost = false;
    bool itemUserChanges = true;
    bool itemTargetChanges = true;
    bool defendActionCost = false;
    bool escapeActionCost = false;
    bool noneActionCost = false;
    bool gridMoveActionCost = false;
    bool gridMoveMoveCost = false;
    bool changeMemberActionCost = false;

    bool blinkPreview = false;
    float blinkTime = 1.0f;
    bool blinkStartWithPreview = true;
    bool blinkTargetCursorOverReset = false;

    // `%min` and `%max` are placeholders for the two ends, so 3 and 7 read as "3 ~ 7".
    List<std::string> minMaxRangeText = PerLanguage("%min ~ %max");
    // Each no-change text is paired with a switch of its own, which starts off while its text
    // starts empty.
    bool svUseNoChangeValueText = false;
    List<std::string> svNoChangeValueText;
    bool svUseNoChangeChangeText = false;
    List<std::string> svNoChangeChangeText;
    bool atkAttrUseNoChangeValueText = false;
    List<std::string> atkAttrNoChangeValueText;
    bool atkAttrUseNoChangeChangeText = false;
    List<std::string> atkAttrNoChangeChangeText;
    bool defAttrUseNoChangeValueText = false;
    List<std::string> defAttrNoChangeValueText;
    bool defAttrUseNoChangeChangeText = false;
    List<std::string> defAttrNoChangeChangeText;
};

/// Writes out a list of status value changes.
class StatusValueChangeDisplay : public BaseData {
    QARN_DECLARE(StatusValueChangeDisplay);

public:
    bool showNoChange = false;
    List<std::string> infoText = PerLanguage();
    bool lineSeparation = true;
    std::string separation = ", ";
    bool showNoValueChange = false;
    bool negativeChangeAbsolute = false;
    // The template has no minus sign because the number brings its own while
    // `negativeChangeAbsolute` is off; -5 fills `%v` as "-5". With absolute numbers the text must
    // supply the sign.
    List<std::string> negativeChange = PerLanguage("%n %v");
    bool negativeChangeRangeAbsolute = false;
    List<std::string> negativeChangeRange = PerLanguage("%n %vmin ~ %vmax");
    // A positive number carries no sign, so the plus has to stand in the template: 5 becomes "+5".
    List<std::string> positiveChange = PerLanguage("%n +%v");
    List<std::string> positiveChangeRange = PerLanguage("%n +%vmin ~ +%vmax");
    List<std::string> noChange = PerLanguage("%n 0");

    /// With `isBestiary` the combatant's own figures stay hidden.
    std::string GetValueText(Ref<Combatant> combatant, Ref<StatusValueChangeInformation> information, bool isBestiary);
};

}  // namespace QarnFramework
