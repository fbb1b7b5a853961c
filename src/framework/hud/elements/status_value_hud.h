#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/journal/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Which status values a status value part shows.
enum class StatusValueListType : int { No, All, StatusType, StatusValueType, Defined };

/// One status value of a combatant, or a list of them, as text or bar: the current value, or the outcome of a
/// previewed action.
class StatusValueHUD : public PreviewStatusPart {
    QARN_DECLARE(StatusValueHUD);

public:
    bool enableTooltip = false;
    Ref<TextFormatSetting> previewPositiveFormat = TextFormatSetting::Default();
    Ref<TextFormatSetting> previewNegativeFormat = TextFormatSetting::Default();

    StatusValueListType listValues = StatusValueListType::StatusValueType;
    int statusID = 0;
    int listStatusType = 0;
    StatusValueType listType = StatusValueType::Consumable;
    List<int> definedStatusID;
    Vector2 off{0, 30};
    bool keepListPosition = false;  ///< An entry that shows nothing still takes its place.
    bool checkValue = false;
    Ref<ValueCheck> listCheck = MakeDefault();

    bool useBar = false;
    bool limitBarDisplay = false;
    float barLimitMin = 0;
    float barLimitMax = 100;
    ValueSetter limitIn = ValueSetter::Percent;
    bool overrideBar = false;
    Ref<ValueBar> bar;

    bool previewUseNoChangeValueText = true;
    bool previewUseNoChangeChangeText = true;
    bool previewOwnMinMaxCurrentText = false;
    List<std::string> previewMinMaxCurrentText;
    bool previewOwnMinMaxChangeText = false;
    List<std::string> previewMinMaxChangeText;

    Ref<StatusTextHUD> text = MakeDefault();
    bool useCustomFormat = false;
    std::string percentFormat = "0.0";

    void SetData(Ref<DataObject> data) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }

    /// The labels of one value; false when it shows nothing.
    bool CreateStatusValue(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusValue> sv,
                           Ref<BestiaryEntry> bestiary, Rect bounds, Ref<Combatant> combatant);
    std::string GetChangeText(Ref<StatusValue> sv, int min, int max, bool isPreview) const;
    std::string GetCurrentValueText(Ref<StatusValue> sv, int min, int max, bool isPreview) const;

private:
    /// The values that the part can show, in the order of the list.
    List<Ref<StatusValue>> Candidates(Ref<Combatant> combatant) const;
};

}  // namespace QarnFramework
