#pragma once

#include "framework/core/enums.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/hud/elements/hud_status.h"

namespace QarnFramework {

/// One text or duration bar drawn in each cell of a status effect part.
class StatusEffectLabel : public BaseData {
    QARN_DECLARE(StatusEffectLabel);

public:
    enum class Type : int { Text, Bar };

    Type type = Type::Text;
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    std::string noTimeText;  ///< Stands for the times of an effect that does not end by itself.
    Ref<TextHUD> text = MakeDefault();
    Rect barBounds{0, 0, 100, 10};
    Ref<ValueBar> bar = MakeDefault();

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusEffect> effect, Ref<Combatant> combatant,
                Rect cell, bool enableTooltip);
    std::string GetText(Ref<StatusEffect> effect, Ref<Combatant> combatant, std::string shown) const;

private:
    /// Whether the entry shows a time that runs.
    bool ShowsTime() const;
};

/// The status effects on a combatant: the current one of its cycle, or a grid with one effect in each cell.
class StatusEffectHUD : public HUDStatusPart {
    QARN_DECLARE(StatusEffectHUD);

public:
    bool enableTooltip = false;
    bool one = false;
    bool combineStacked = false;
    bool noTimeCycle = false;
    bool limitDisplay = false;
    List<int> limitEffectType;
    int rows = 1;
    int columns = 5;
    ColumnFill columnFill = ColumnFill::Vertical;
    Vector2 spacing{5, 5};
    bool setCellSize = false;
    Vector2 cellSize{100, 20};
    List<Ref<StatusEffectLabel>> content;

    void SetData(Ref<DataObject> data) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateEffect(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusEffect> effect, Ref<Combatant> combatant,
                      Rect bounds);
};

}  // namespace QarnFramework
