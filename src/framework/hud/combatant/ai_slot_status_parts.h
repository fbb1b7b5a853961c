#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The AI slots of a combatant: one of them or all.
class AISlotStatusPart : public BaseData {
    QARN_DECLARE(AISlotStatusPart);

public:
    bool enableTooltip = false;
    bool list = true;
    Vector2 off{0, 30};
    bool setSize = false;
    Vector2 size{100, 20};
    int slotIndex = 0;
    bool hideEmptySlots = false;
    List<std::string> emptySlot = PerLanguage("Empty");
    int slotIndexDisplay = 0;
    Ref<StatusTextHUD> text = MakeDefault();

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);

protected:
    /// The slots of the kind that the part shows.
    virtual List<Ref<AISlot>> Slots(Ref<Combatant> combatant) = 0;

private:
    bool ShowSlot(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                  const List<Ref<AISlot>>& slots, int index, Rect bounds);
};

class AIBehaviourHUD : public AISlotStatusPart {
    QARN_DECLARE(AIBehaviourHUD);

protected:
    List<Ref<AISlot>> Slots(Ref<Combatant> combatant) override;
};

class AIRulesetHUD : public AISlotStatusPart {
    QARN_DECLARE(AIRulesetHUD);

protected:
    List<Ref<AISlot>> Slots(Ref<Combatant> combatant) override;
};

}  // namespace QarnFramework
