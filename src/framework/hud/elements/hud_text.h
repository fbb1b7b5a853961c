#pragma once

#include "framework/core/enums.h"
#include "framework/hud/core/hud_element.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A fixed text, which may depend on global variables and react to clicks.
class HUDText : public HUDElement {
    QARN_DECLARE(HUDText);

public:
    List<std::string> text = PerLanguage("");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = MakeDefault();
    bool useRequirements = false;
    Ref<VariableCondition> variableCondition;
    List<Ref<HUDClickAction>> clickAction;

    void SetData(Ref<DataObject> data) override;
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                      Ref<Combatant> combatant) override;
    bool CheckClick(Ref<Combatant> owner, Vector2 position, float releasedAfter, bool& clickConsumed) override;
    /// Raises `tooltip` when the text has a code that follows what is under the cursor.
    void CheckTextCodeUpdates(bool& tooltip) const;
};

}  // namespace QarnFramework
