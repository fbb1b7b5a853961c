#pragma once

#include "framework/core/enums.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/hud/elements/hud_status.h"

namespace QarnFramework {

/// The faction of a combatant, or the benefit that its faction's sympathy gives now.
class FactionTextHUD : public HUDStatusPart {
    QARN_DECLARE(FactionTextHUD);

public:
    bool enableTooltip = false;
    bool factBen = false;  ///< The current faction benefit instead of the faction.
    Ref<StatusTextHUD> text = MakeDefault();

    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
};

/// How far the action that a combatant casts has come.
class CastTimeHUD : public HUDStatusPart {
    QARN_DECLARE(CastTimeHUD);

public:
    bool reverseValue = false;  ///< Counts down from the full cast time.
    bool useBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<StatusTextHUD> text = MakeDefault();
    std::string timeFormat = "0.0";
    std::string percentFormat = "0.0";

    bool IsShown(Ref<Combatant> combatant) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }
};

/// A portrait of the combatant.
class PortraitHUD : public HUDStatusPart {
    QARN_DECLARE(PortraitHUD);

public:
    int portraitTypeID = 0;
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    PortraitScaleType scaleType = PortraitScaleType::None;
    bool setSize = false;
    Vector2 imageSize{100, 100};

    void SetData(Ref<DataObject> data) override;
    void CreatePortraitLabels(List<Ref<BaseLabel>>& labels, Rect bounds, Ref<IPortrait> shown);
};

/// How far a combatant can still move on the battle grid.
class GridMoveRangeHUD : public PreviewStatusPart {
    QARN_DECLARE(GridMoveRangeHUD);

public:
    Ref<TextFormatSetting> previewPositiveFormat = TextFormatSetting::Default();
    Ref<TextFormatSetting> previewNegativeFormat = TextFormatSetting::Default();
    bool useBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<StatusTextHUD> text = MakeDefault();
    std::string format = "0";
    std::string percentFormat = "0.0";

    bool IsShown(Ref<Combatant> combatant) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }
};

}  // namespace QarnFramework
