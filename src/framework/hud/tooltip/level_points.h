#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Shows of a shortcut its level points, its durability or a text about it.
class HUDLevelPoints : public HUDElement {
    QARN_DECLARE(HUDLevelPoints);

public:
    HUDShortcutValueType type = HUDShortcutValueType::LevelPoints;
    Ref<TextHUD> informationText = MakeDefault();
    bool useBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<TextHUD> text = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    /// A shortcut gets its level points, durability or text; any other subject gets nothing.
    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    void CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, Ref<IShortcut> shortcut,
                     Ref<Combatant> combatant);

private:
    void CreateValue(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, float value, float minimum,
                     float maximum, std::function<std::string(int)> format);
};

/// The level points of a tooltip content as a bar.
class LevelPointsTooltipHUD : public BaseData {
    QARN_DECLARE(LevelPointsTooltipHUD);

public:
    Ref<ValueBar> bar = MakeDefault();

    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                      Ref<Combatant> combatant, Rect bounds);
    void CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);
};

}  // namespace QarnFramework
