/*
 * Declares the HUD part that shows a combatant's AI slots, with its settings and their defaults.
 * The base class holds all the settings and the drawing, and a derived class adds only the source
 * of its slots by overriding Slots. A new kind of slot therefore needs one override and no drawing
 * code.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The AI slots of a combatant: one of them or all.
class AISlotStatusPart : public HUDStatusPart {
    QARN_DECLARE(AISlotStatusPart);

public:
    bool enableTooltip = false;
    bool list = true;
    // With `setSize` on, the defaults put entries 20 high at steps of 30, which leaves 10 between
    // them.
    Vector2 off{0, 30};
    bool setSize = false;
    Vector2 size{100, 20};
    int slotIndex = 0;
    bool hideEmptySlots = false;
    List<std::string> emptySlot = PerLanguage("Empty");
    int slotIndexDisplay = 0;
    Ref<StatusTextHUD> text = MakeDefault();

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return text; }

protected:
    AISlotStatusPart() = default;

    /// The slots of the kind that the part shows.
    virtual List<Ref<AISlot>> Slots(Ref<Combatant> combatant) = 0;

private:
    // Returns whether a label was added, which CreateLabels uses to close the gaps of hidden
    // slots.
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
