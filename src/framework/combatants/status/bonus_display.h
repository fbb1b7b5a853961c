#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The texts of a list of signed bonuses.
class BaseBonusListDisplay : public BaseData {
    QARN_DECLARE(BaseBonusListDisplay);

public:
    List<std::string> infoText = PerLanguage();
    bool lineSeparation = true;
    std::string separation = " ";
    bool showNoValueChange = false;
    List<std::string> negativeChange = PerLanguage("%n %v");
    List<std::string> positiveChange = PerLanguage("%n +%v");
    List<std::string> noChange = PerLanguage("%n 0");
};

/// Lists the flat, or the percent, bonuses on status values.
class StatusValueBonusDisplay : public BaseBonusListDisplay {
    QARN_DECLARE(StatusValueBonusDisplay);

public:
    std::string GetValueText(Ref<StatusPreviewInformation> info);
    std::string GetPercentText(Ref<StatusPreviewInformation> info);
};

/// Lists the bonuses on sub-attributes under a header for each attribute.
class AttributeBonusDisplay : public BaseBonusListDisplay {
    QARN_DECLARE(AttributeBonusDisplay);

public:
    int lineBreaks = 2;
    std::string attributeHeader = "%n";

    std::string GetAttackText(Ref<StatusPreviewInformation> info);
    std::string GetDefenceText(Ref<StatusPreviewInformation> info);

private:
    /// A zero bonus reads as a formatted 0 for attack attributes and as nothing for defence attributes.
    std::string AttributeText(const List<Ref<BaseAttributeSetting>>& settings,
                              const List<Ref<AttributeChange>>& bonuses, bool zeroShown);
};

/// Lists the status effects that something grants or wards off.
class StatusEffectBonusDisplay : public BaseData {
    QARN_DECLARE(StatusEffectBonusDisplay);

public:
    List<std::string> infoText = PerLanguage();
    bool lineSeparation = true;
    std::string separation = " ";
    List<std::string> statusEffectText = PerLanguage("%n");

    std::string GetText(const List<int>& effectIDs);
};

/// Writes out a whole sheet of bonuses.
class BonusDisplay : public BaseData {
    QARN_DECLARE(BonusDisplay);

public:
    List<std::string> text = PerLanguage("%sv\n%svp\n%atkattr\n%defattr");
    Ref<StatusValueBonusDisplay> svBonusDisplay = MakeDefault();
    Ref<StatusValueBonusDisplay> svBonusPercentDisplay = MakeDefault();
    Ref<AttributeBonusDisplay> atkAtrBonusDisplay = MakeDefault();
    Ref<AttributeBonusDisplay> defAtrBonusDisplay = MakeDefault();
    Ref<StatusEffectBonusDisplay> effectAutoAddDisplay = MakeDefault();
    Ref<StatusEffectBonusDisplay> effectAutoRemoveDisplay = MakeDefault();

    std::string GetText(Ref<StatusPreviewInformation> info);
};

}  // namespace QarnFramework
