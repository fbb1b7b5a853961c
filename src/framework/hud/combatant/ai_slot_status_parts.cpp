/*
 * Builds the text labels that show a combatant's AI slots in the HUD. A derived part supplies the
 * slots of its kind through Slots, and the shared base does the rest: CreateLabels decides which
 * slots to show and where, and ShowSlot turns one slot into a label by filling in the text codes.
 * Both kinds of part listen to the same change event of the combatant's AI. The label list is made
 * anew on each CreateLabels call.
 */
#include "framework/hud/combatant/ai_slot_status_parts.h"

#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(AISlotStatusPart, HUDStatusPart) {
    QARN_STORED_WITH(emptySlot, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, list, off, setSize, size, slotIndex, hideEmptySlots, slotIndexDisplay, text);
    QARN_MEANS(emptySlot,
               "The name shown for a slot that holds nothing, in each language, in place of `%n` and `%sn`.");
    QARN_MEANS(enableTooltip, "Pointing at a slot shows the tooltip of what it holds.");
    QARN_MEANS(list, "Every slot is listed, each `off` from the one before; off, only the slot `slotIndex`.");
    QARN_MEANS(off, "How far each listed slot stands from the one before; a hidden slot leaves no gap.");
    QARN_MEANS(setSize, "Each listed slot takes `size` instead of the element's own size.");
    QARN_MEANS(size, "The size of each listed slot, with `setSize`.");
    QARN_MEANS(slotIndex, "The slot shown, without `list`, counting from 0.");
    QARN_MEANS(hideEmptySlots, "A slot that holds nothing is not shown.");
    QARN_MEANS(slotIndexDisplay, "Added to the slot's place (counting from 0) to give the number `%` shows.");
    QARN_MEANS(text,
               "Each slot's text: the name codes of what it holds (`%n`, `%sn`, `%d`, `%i`), with a t (`%tn` and the "
               "like) of its type, and `%` the slot's number.");
}

QARN_CLASS(AIBehaviourHUD, AISlotStatusPart) {}

QARN_CLASS(AIRulesetHUD, AISlotStatusPart) {}

// Gathers the slots in a list of the base slot type, so that CreateLabels and ShowSlot need not
// know which kind they draw.
List<Ref<AISlot>> AIBehaviourHUD::Slots(Ref<Combatant> combatant) {
    List<Ref<AISlot>> slots;
    for (auto slot : combatant->AI()->AIBehaviourSlot()) {
        slots.Add(slot);
    }
    return slots;
}

List<Ref<AISlot>> AIRulesetHUD::Slots(Ref<Combatant> combatant) {
    List<Ref<AISlot>> slots;
    for (auto slot : combatant->AI()->AIRulesetSlot()) {
        slots.Add(slot);
    }
    return slots;
}

void AISlotStatusPart::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->AI()->SimpleChanged() += notify;
}

// Has to get the same combatant and handler as RegisterChanges, or the earlier subscription stays
// in place.
void AISlotStatusPart::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->AI()->SimpleChanged() -= notify;
}

void AISlotStatusPart::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                    bool /*isBestiary*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    const List<Ref<AISlot>> slots = Slots(combatant);
    if (!list) {
        ShowSlot(box, labels, combatant, slots, slotIndex, bounds);
        return;
    }
    // Counts the slots shown so far, while `i` is the slot's own index. If slot 1 of three is
    // empty and hidden, slot 2 gets list place 1 but still passes index 2, so its number is 2 plus
    // `slotIndexDisplay`.
    int n = 0;
    for (int i = 0; i < slots.Count(); i++) {
        if (ShowSlot(box, labels, combatant, slots, i, StatusPartEntry::ListRect(n, off, setSize, size, bounds))) {
            n++;
        }
    }
}

bool AISlotStatusPart::ShowSlot(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                const List<Ref<AISlot>>& slots, int index, Rect bounds) {
    // An index without a slot shows nothing, whatever `hideEmptySlots` says.
    auto slot = slots.GetOr(index);
    if (!slot || (hideEmptySlots && !slot->Equipped())) {
        return false;
    }
    std::string shown = StatusPartEntry::InLanguage(text->text);
    auto content = slot->Content();
    if (content) {
        StatusPartEntry::ReplaceContent(shown, "t", content->GetTypeContent());
        StatusPartEntry::ReplaceContent(shown, "", content);
    } else {
        // The codes of an empty slot must all go here. A `%d` left in the text would lose its
        // percent sign to the number below and show as the number followed by a d.
        const std::string empty = StatusPartEntry::InLanguage(emptySlot);
        StatusPartEntry::ReplaceContent(shown, "t", Ref<IContentSimple>());
        shown = Text::Replace(shown, {{"%n", empty}, {"%sn", empty}, {"%d", ""}, {"%i", ""}});
    }
    // The bare `%` comes last because every other code starts with it. With index 0 and
    // `slotIndexDisplay` 1, "%: %n" becomes "1: " and the name; replaced first, it would turn `%n`
    // into "1n".
    shown =
        Text::Replace(shown, "%", Qarn::TextDisplaySettings()->numberFormatting->FormatInt(index + slotIndexDisplay));
    auto entry = StatusPartEntry::LayOut(box, text, text->textFormat, shown, bounds,
                                         StatusPartEntry::TextVariables(text, combatant));
    StatusPartEntry::Add(labels, entry, enableTooltip, content);
    return true;
}

}  // namespace QarnFramework
