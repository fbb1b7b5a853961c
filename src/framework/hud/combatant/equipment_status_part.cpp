/*
 * Shows what a combatant wears, either in one chosen equipment part or in a list of parts, as text
 * or as a bar. `CreateLabels` picks the parts and their rectangles, and `ShowPart` then finds the
 * worn piece, chooses the tooltip and builds the labels of one part. Text comes from a template
 * whose codes are replaced by the values of the part and the piece, and a bar is drawn from
 * durability or level points. In a bestiary view, details of the piece appear only once the entry
 * allows it. The display is renewed through the change event of the combatant's equipment.
 */
#include "framework/hud/combatant/equipment_status_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(EquipmentHUD, HUDStatusPart) {
    QARN_STORED_WITH(part, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(emptyPart, Per(QarnDataType::Language));
    QARN_STORED_WITH(unavailablePart, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, usePartTooltip, onlyAvailable, onlyContributing, list, off, setSize, size, useBar,
                barType, bar, useUnavailablePart, useEquipVariables, text);
    QARN_MEANS(enableTooltip, "Pointing at a part shows the tooltip of what it wears, or of the part itself.");
    QARN_MEANS(usePartTooltip, "The tooltip is the equipment part's, not the worn piece's.");
    QARN_MEANS(onlyAvailable, "Only parts the combatant can use now are shown.");
    QARN_MEANS(onlyContributing,
               "Shows only the parts whose equipment counts for the wearer, only those whose does not, or both.");
    QARN_MEANS(list, "Every part is listed, each `off` from the one before; off, only the part `part`.");
    QARN_MEANS(off, "How far each listed part stands from the one before.");
    QARN_MEANS(setSize, "Each listed part takes `size` instead of the element's own size.");
    QARN_MEANS(size, "The size of each listed part, with `setSize`.");
    QARN_MEANS(part, "The equipment part shown, without `list`.");
    QARN_MEANS(useBar, "The worn piece's level points or durability are drawn as a bar instead of text.");
    QARN_MEANS(barType, "Whether the bar shows level points or durability, with `useBar`.");
    QARN_MEANS(bar, "The bar's images and colours, with `useBar`.");
    QARN_MEANS(emptyPart, "What an empty part shows as the piece's name, in each language.");
    QARN_MEANS(useUnavailablePart, "Without `onlyAvailable`, a part the combatant cannot use shows `unavailablePart`.");
    QARN_MEANS(unavailablePart, "What an unusable part shows as the piece's name, in each language.");
    QARN_MEANS(useEquipVariables,
               "Variable codes in the text take the worn piece's own variables instead of the game's.");
    QARN_MEANS(text,
               "The part's text: \"%n\" the piece's name, \"%l\" its level points, \"%ed\" and \"%md\" its durability "
               "and most durability, \"%pn\" the part's name.");
}

namespace {

// Gives no slot when the combatant has none under this index, so callers have to test the result,
// as all of them here do.
Ref<EquipPartSlot> SlotOf(Ref<Combatant> combatant, int partIndex) {
    auto& parts = combatant->Equipment()->Parts();
    return parts.GetOr(partIndex);
}

// No entry means that this is not limited by a bestiary, so everything counts as known. Otherwise
// the entry must be complete or have its equipment learned.
bool KnowsEquipment(Ref<BestiaryEntry> bestiary) {
    return !bestiary || bestiary->IsComplete() || bestiary->status->equipment;
}

// `decimals` is an index into the patterns, so only 0, 1 and 2 are valid; 1 picks "0.0".
std::string FormatDurability(float value, int decimals) {
    static const char* const kPatterns[] = {"0", "0.0", "0.00"};
    return FormatNumber(value, kPatterns[decimals]);
}

}  // namespace

void EquipmentHUD::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The part may also be stored as a plain number under `id`. This is read after the base data,
    // so it wins over a value read there.
    if (data->Contains<int>("id")) {
        data->Get("id", part);
    }
}

// `UnregisterChanges` has to be given the same combatant and callback, or the subscription stays
// behind.
void EquipmentHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Equipment()->SimpleChanged() += notify;
}

void EquipmentHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Equipment()->SimpleChanged() -= notify;
}

bool EquipmentHUD::Accepts(Ref<Combatant> combatant, int partIndex) const {
    auto slot = SlotOf(combatant, partIndex);
    return slot && slot->CheckContributing(onlyContributing);
}

void EquipmentHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                bool isBestiary, Rect bounds) {
    // Begins with an empty list, so labels of an earlier layout do not pile up.
    labels = List<Ref<BaseLabel>>();
    auto bestiary = isBestiary ? combatant->Bestiary() : Ref<BestiaryEntry>();
    if (!list) {
        auto slot = SlotOf(combatant, part);
        if (slot && slot->CheckContributing(onlyContributing) && (!onlyAvailable || slot->Available())) {
            ShowPart(box, labels, combatant, bestiary, part, bounds);
        }
    } else if (onlyAvailable) {
        // These parts have already been filtered by contribution, so each is shown and `i` serves
        // as its place in the list too.
        const List<int> parts = combatant->Equipment()->GetAvailableParts(onlyContributing);
        for (int i = 0; i < parts.Count(); i++) {
            ShowPart(box, labels, combatant, bestiary, parts[i],
                     StatusPartEntry::ListRect(i, off, setSize, size, bounds));
        }
    } else {
        const int count = Qarn::EquipmentParts()->Count();
        // Counts the accepted parts, so that skipped ones leave no gap. If only parts 1 and 3 are
        // accepted, they take places 0 and 1.
        int n = 0;
        for (int i = 0; i < count; i++) {
            if (Accepts(combatant, i)) {
                ShowPart(box, labels, combatant, bestiary, i, StatusPartEntry::ListRect(n, off, setSize, size, bounds));
                n++;
            }
        }
    }
}

// Builds the labels of one part in `bounds`. The slot may be missing or empty: text is still shown
// then, with a name that stands in for the piece, while a bar is left out.
void EquipmentHUD::ShowPart(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                            Ref<BestiaryEntry> bestiary, int partIndex, Rect bounds) {
    auto slot = SlotOf(combatant, partIndex);
    auto equipment = slot ? slot->Equipment() : Ref<EquipShortcut>();
    Ref<IContentSimple> tooltip;
    // An empty part has no piece to describe, so it falls back to the part's tooltip even without
    // `usePartTooltip`.
    if (usePartTooltip || !equipment) {
        tooltip = Qarn::EquipmentParts()->Get(partIndex);
    } else {
        tooltip = equipment;
    }

    List<Ref<BaseLabel>> entry;
    if (useBar) {
        CreateBar(entry, equipment, bestiary, bounds);
        // Nothing to draw means no labels and no tooltip for this part. In a list its place stays
        // empty, as the caller has already counted it.
        if (entry.IsEmpty()) {
            return;
        }
    } else {
        Ref<VariableHandler> variables;
        // The combatant's variables come first, so `useEquipVariables` has an effect only when the
        // text does not ask for object variables.
        if (text->useObjectVariables) {
            variables = combatant->Variables();
        } else if (useEquipVariables) {
            // A piece without variables, or no piece at all, gets a new, empty set. The game's
            // variables are not used as a substitute, so a value of the same name there does not
            // show up as the piece's.
            variables = equipment && equipment->HasVariables() ? equipment->Variables() : Make<VariableHandler>();
        } else {
            variables = Qarn::Game()->Variables();
        }
        entry = StatusPartEntry::LayOut(box, text, text->textFormat,
                                        EntryText(combatant, bestiary, partIndex, equipment), bounds, variables);
    }
    StatusPartEntry::Add(labels, entry, enableTooltip, tooltip);
}

// Leaves `labels` untouched when the piece is unknown, missing or lacks the value chosen by
// `barType`. `ShowPart` recognises this by the empty list.
void EquipmentHUD::CreateBar(List<Ref<BaseLabel>>& labels, Ref<EquipShortcut> equipment, Ref<BestiaryEntry> bestiary,
                             Rect bounds) const {
    if (!KnowsEquipment(bestiary) || !equipment || !bar) {
        return;
    }
    if (barType == HUDShortcutValueType::Durability) {
        if (equipment->UseDurability()) {
            const float durability = equipment->Durability();
            bar->Create(labels, bounds, durability, durability, 0, equipment->MaxDurability());
        }
    } else if (barType == HUDShortcutValueType::LevelPoints && equipment->CanLevelUp()) {
        // The range begins at the minimum of the current level points, not at 0 as for durability.
        // With 130 points between 100 and 200, the bar is given 130 in a range from 100 to 200.
        const auto points = static_cast<float>(equipment->LevelPoints());
        bar->Create(labels, bounds, points, points, static_cast<float>(equipment->MinLevelPoints()),
                    static_cast<float>(equipment->MaxLevelPoints()));
    }
}

// Fills the codes of the text in two ways: from the worn piece when it is known and present, or
// else with a name in its place and the value codes removed. No code of the piece's values is left
// standing in either case.
std::string EquipmentHUD::EntryText(Ref<Combatant> combatant, Ref<BestiaryEntry> bestiary, int partIndex,
                                    Ref<EquipShortcut> equipment) const {
    std::string shown = StatusPartEntry::InLanguage(text->text);
    // The part's own codes, marked by "p", are filled in before the branch, so they work for empty
    // and unknown parts as well.
    StatusPartEntry::ReplaceContent(shown, "p", Qarn::EquipmentParts()->Get(partIndex));
    const bool learned = KnowsEquipment(bestiary);
    if (learned && equipment) {
        StatusPartEntry::ReplaceContent(shown, "", equipment);
        const bool levels = equipment->CanLevelUp();
        const bool durable = equipment->UseDurability();
        const int points = equipment->LevelPoints();
        // The limits are asked for only when the piece can level up; otherwise 0 stands in and is
        // not shown, as the level codes become empty.
        const int minimum = levels ? equipment->MinLevelPoints() : 0;
        const int maximum = levels ? equipment->MaxLevelPoints() : 0;
        // Longer codes stand before the ones they begin with. If "%ml" were replaced first, "%ml2"
        // would turn into the maximum followed by a stray 2. With 130 points between 100 and 200,
        // "%ml2" is 100, "%ml" 200, "%rl2" 30, "%rl" 70 and "%l" 130, each as the piece formats
        // it.
        return Text::Replace(shown, {{"%ml2", levels ? equipment->FormatLevelPoints(minimum) : ""},
                                     {"%ml", levels ? equipment->FormatLevelPoints(maximum) : ""},
                                     {"%rl2", levels ? equipment->FormatLevelPoints(points - minimum) : ""},
                                     {"%rl", levels ? equipment->FormatLevelPoints(maximum - points) : ""},
                                     {"%l", levels ? equipment->FormatLevelPoints(points) : ""},
                                     {"%md2", durable ? FormatDurability(equipment->MaxDurability(), 2) : ""},
                                     {"%md1", durable ? FormatDurability(equipment->MaxDurability(), 1) : ""},
                                     {"%md", durable ? FormatDurability(equipment->MaxDurability(), 0) : ""},
                                     {"%ed2", durable ? FormatDurability(equipment->Durability(), 2) : ""},
                                     {"%ed1", durable ? FormatDurability(equipment->Durability(), 1) : ""},
                                     {"%ed", durable ? FormatDurability(equipment->Durability(), 0) : ""}});
    }
    std::string name;
    // Tested first, so that an unknown part does not give away whether it is empty or cannot be
    // used.
    if (!learned) {
        name = StatusPartEntry::InLanguage(Qarn::GameSettings()->bestiary->equipment->unknownText);
    } else {
        auto slot = SlotOf(combatant, partIndex);
        // A missing slot does not count as unavailable and shows the text for an empty part. With
        // `onlyAvailable` the unusable parts have been left out before this point.
        const bool unavailable = useUnavailablePart && !onlyAvailable && slot && !slot->Available();
        name = StatusPartEntry::InLanguage(unavailable ? unavailablePart : emptyPart);
    }
    // The piece's content codes have not been replaced on this path, so its name, description and
    // icon codes are handled here along with the values. A text "%n %ed/%md" with the name "None"
    // becomes "None /", as characters between the codes stay.
    return Text::Replace(shown, {{"%ml2", ""},
                                 {"%ml", ""},
                                 {"%rl2", ""},
                                 {"%rl", ""},
                                 {"%l", ""},
                                 {"%md2", ""},
                                 {"%md1", ""},
                                 {"%md", ""},
                                 {"%ed2", ""},
                                 {"%ed1", ""},
                                 {"%ed", ""},
                                 {"%n", name},
                                 {"%sn", name},
                                 {"%d", ""},
                                 {"%i", ""}});
}

}  // namespace QarnFramework
