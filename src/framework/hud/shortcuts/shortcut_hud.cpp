/*
 * Shows the slots of a combatant's or group's shortcut list as cells and handles what the pointer
 * does with them. CreateLabels places the cells as a grid, on a circle or one by one; GetLabel
 * fills each from GetSlotContent and notes on it which list and slot it came from. GetDrag wraps a
 * cell's shortcut, and that wrapper carries its list, slot and user into the later click and drop
 * calls. Those change the lists through the wrapper or directly. Drops compare the drag's origin
 * with this HUD to tell its own drags from others.
 */
#include "framework/hud/shortcuts/shortcut_hud.h"

#include "engine/gui/display_content.h"
#include "engine/storage/input_limits.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/hud/shortcuts/shortcut_label.h"
#include "framework/hud/shortcuts/shortcut_slot_layout.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/items/slots/shortcut_slot_origin.h"

namespace QarnFramework {

QARN_CLASS(ShortcutHUD, HUDStatusPart) {
    QARN_STORED(isGroupShortcut, listIndex, startIndex, hideEmptySlots, keepPosition, enableTooltip, enableDrag,
                noOuterAssign, innerAssign, removeOnWorldDrop, removeClip, channel, removeVolume, clickUseType,
                clickCount, useGroupTarget, useIndividualTarget, useAutoTarget, autoTargetOnly, useClickUse, assignSlot,
                assignSlotSwap, cellMode, rows, columns, columnFill, spacing, setCellSize, circleRadius, circleDegree,
                circleFirstOffset, circleInverse, circleSlotAnchor, circlePosition, circleSlotCount, cellPosition,
                cellSize, ownSlotLayouts, slotLayout);
    QARN_MEANS(isGroupShortcut,
               "The slots shown are those of the combatant's group's shortcut list, shared by its "
               "members; off, the combatant's own list.");
    QARN_MEANS(listIndex, "Which of the shortcut lists is shown.");
    QARN_MEANS(startIndex, "The slot of the list that the first cell shows; the next cells show the slots after it.");
    QARN_MEANS(hideEmptySlots, "A slot without a shortcut gets no cell.");
    QARN_MEANS(keepPosition,
               "With `hideEmptySlots`, a hidden slot still takes its place, leaving a gap; off, the next "
               "cells move up.");
    QARN_MEANS(enableTooltip, "Hovering over a slot shows its shortcut's tooltip.");
    QARN_MEANS(enableDrag,
               "The slots' shortcuts can be dragged to other slots, onto combatants (which uses them on "
               "them) or into the scene.");
    QARN_MEANS(noOuterAssign,
               "Only shortcuts dragged from this HUD can be dropped on its slots, not those from menus "
               "or other HUDs.");
    QARN_MEANS(innerAssign,
               "What a drop on a slot does: nothing, places the shortcut and keeps it where it came from, "
               "moves it, or swaps it with the slot's.");
    QARN_MEANS(removeOnWorldDrop,
               "A shortcut dragged from this HUD into the scene leaves its slot, and the list "
               "arranges itself anew.");
    QARN_MEANS(removeClip, "With `removeOnWorldDrop`, the sound played when a shortcut is taken out.");
    QARN_MEANS(channel, "The sound channel `removeClip` plays on.");
    QARN_MEANS(removeVolume, "The volume `removeClip` plays at.");
    QARN_MEANS(clickUseType,
               "What clicking a slot `clickCount` times does: nothing, uses its shortcut, or puts it into "
               "`assignSlot`.");
    QARN_MEANS(clickCount, "How many clicks in a row `clickUseType` needs.");
    QARN_MEANS(useGroupTarget,
               "A click use goes at once to the group's chosen target for that shortcut, when there is "
               "one.");
    QARN_MEANS(useIndividualTarget,
               "Without `useGroupTarget`, a click use goes at once to the combatant's own chosen "
               "target for that shortcut, when there is one.");
    QARN_MEANS(useAutoTarget,
               "A click use without a chosen target takes the shortcut's automatic target, while the "
               "user can choose an action.");
    QARN_MEANS(autoTargetOnly,
               "With `useAutoTarget`, only abilities and items that have automatic targets set up use "
               "them; off, every shortcut tries.");
    QARN_MEANS(useClickUse,
               "A click use without a target opens the shortcut's target selection, while the user can "
               "choose an action; off, such a click does nothing.");
    QARN_MEANS(assignSlot, "With `clickUseType` Assign, the shortcut slot a clicked shortcut is put into.");
    QARN_MEANS(assignSlotSwap, "With `clickUseType` Assign, what `assignSlot` held goes into the clicked slot.");
    QARN_MEANS(cellMode,
               "How the cells are placed: as a grid of `rows` and `columns`, on a circle, or each at its own "
               "`cellPosition`.");
    QARN_MEANS(rows, "In a grid, how many rows of cells there are.");
    QARN_MEANS(columns, "In a grid, how many columns of cells there are; the grid shows `rows` times this many slots.");
    QARN_MEANS(columnFill, "In a grid, whether the slots fill along a row first, or down a column first.");
    QARN_MEANS(spacing, "In a grid, the space between cells, across and down.");
    QARN_MEANS(setCellSize, "In a grid, every cell is `cellSize` large; off, the cells share the element's area.");
    QARN_MEANS(circleRadius, "On a circle, its radius.");
    QARN_MEANS(circleDegree,
               "On a circle, how much of it in degrees the cells spread over; 360 or more spaces them "
               "evenly all round.");
    QARN_MEANS(circleFirstOffset,
               "On a circle, the angle in degrees of the first cell, counted clockwise from the "
               "top.");
    QARN_MEANS(circleInverse, "On a circle, the cells follow each other anticlockwise; off, clockwise.");
    QARN_MEANS(circleSlotAnchor, "On a circle, which point of each cell stands on the circle.");
    QARN_MEANS(circlePosition, "On a circle, its middle within the element.");
    QARN_MEANS(circleSlotCount, "On a circle, how many cells it has.");
    QARN_MEANS(cellPosition, "With placed cells, each cell's place, anchor, and optionally its own size and slot.");
    QARN_MEANS(cellSize,
               "The size of a cell on a circle, of a placed cell without its own, and with `setCellSize` in "
               "a grid.");
    QARN_MEANS(ownSlotLayouts, "The slots look as `slotLayout` says; off, as the shortcut settings' default slots.");
    QARN_MEANS(slotLayout, "With `ownSlotLayouts`, how empty and assigned slots look.");
}

namespace {

/// A cell of `size` whose `anchor` point lies at `point`.
Rect CellAt(Vector2 point, Vector2 size, AnchorPoint anchor) {
    Rect cell(point.x, point.y, size.x, size.y);
    // The cell begins with its top left corner on the point; the negated size lets the anchor pull
    // it back, left and up, instead of pushing it further on.
    GUIHelper::GetRectAnchor(cell, -size.x, -size.y, anchor);
    return cell;
}

// A missing combatant or group gives an empty reference, which the callers treat as having no
// list, so they needn't check for a group themselves.
Ref<GroupShortcutList> GroupListOf(Ref<Combatant> combatant, int index) {
    return combatant && combatant->HasGroup() ? combatant->Group()->Shortcuts()->GetList(index)
                                              : Ref<GroupShortcutList>();
}

Ref<CombatantShortcutList> CombatantListOf(Ref<Combatant> combatant, int index) {
    return combatant ? combatant->Shortcuts()->GetList(index) : Ref<CombatantShortcutList>();
}

// A click that comes from no box falls back on the menu settings' sounds.
Ref<MenuAudioClips> ShortcutClickAudio(Ref<GUIBox> boxOrigin) {
    return boxOrigin ? boxOrigin->Audio() : Qarn::MenuSettings()->audio;
}

}  // namespace

// Reading.

void ShortcutHUD::SetData(Ref<DataObject> data) {
    // The current fields are read first, so that the older ones below can overrule them.
    HUDStatusPart::SetData(data);
    // Older projects switched these with flags of their own, and kept the slots' looks flat in the HUD.
    bool noInnerAssign = false;
    data->Get("noInnerAssign", noInnerAssign);
    // Just a set flag changes anything; otherwise innerAssign keeps the value read above.
    if (noInnerAssign) {
        innerAssign = ShortcutInnerAssignType::None;
    }
    // The old empty slot's data is the sign of a flat layout. It is moved into a fresh slotLayout,
    // and ownSlotLayouts is switched on, as Layout() would otherwise go on using the default
    // slots.
    if (auto emptySlot = data->GetFile("emptySlot")) {
        ownSlotLayouts = true;
        slotLayout = Make<ShortcutSlotLayout>();
        slotLayout->empty->SetData(emptySlot);
        if (auto assignedSlot = data->GetFile("assignedSlot")) {
            slotLayout->assigned->SetData(assignedSlot);
        }
        List<float> color;
        data->Get("inactiveColor", color);
        // The old data had one inactive colour for both looks, so both get it. Fewer than four
        // components are no full colour and leave the layouts' own colours in place.
        if (color.Count() >= 4) {
            const Color inactive(color[0], color[1], color[2], color[3]);
            slotLayout->empty->inactiveColor = inactive;
            slotLayout->assigned->inactiveColor = inactive;
        }
    }
    bool doubleClick = false;
    bool click = false;
    data->Get("enableDoubleClick", doubleClick);
    data->Get("enableClick", click);
    // Either old flag turns on using by click. clickCount isn't touched here, so the number of
    // clicks stays as it was read.
    if (doubleClick || click) {
        clickUseType = ShortcutHUDClickUseType::Use;
    }
    if (removeOnWorldDrop) {
        auto upgraded = Make<AssetSource<AudioClip>>();
        upgraded->Upgrade(data, "removeClip");
        // The upgraded source replaces removeClip just when a clip was found, so that data without
        // the old clip doesn't wipe out one already read.
        if (upgraded->Get()) {
            removeClip = upgraded;
        }
    }
}

Ref<ShortcutSlotLayout> ShortcutHUD::Layout() const {
    // Switching ownSlotLayouts on without a slotLayout still gives the default slots.
    return ownSlotLayouts && slotLayout ? slotLayout : Qarn::ShortcutSettings()->defaultSlotLayouts;
}

// Changes.

void ShortcutHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    // The combatant must not be null. The handler goes to two places, the combatant's shortcut
    // changes and whatever the layout itself depends on.
    combatant->UI()->ShortcutsChanged() += notify;
    Layout()->RegisterChanges(combatant, notify);
}

void ShortcutHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->UI()->ShortcutsChanged() -= notify;
    // Layout() is asked anew here, so ownSlotLayouts and slotLayout must still be what they were
    // when the handler was registered, or it is taken off a different layout.
    Layout()->UnregisterChanges(combatant, notify);
}

// The cells.

Vector2 ShortcutHUD::GetCellSize(float width, float height) const {
    // Outside a grid there is no area to share out, so cellSize holds there whatever setCellSize
    // says.
    if (cellMode != ChoiceButtonMode::List || setCellSize) {
        return cellSize;
    }
    // Counts below 1 are raised to 1, which keeps the divisions below from dividing by zero.
    const int columnCount = std::max(columns, 1);
    const int rowCount = std::max(rows, 1);
    // The gaps between cells come off first, and the rest is shared evenly. A width of 320 with 3
    // columns and a spacing of 10 gives (320 - 20) / 3 = 100 for each cell.
    return Vector2((width - spacing.x * static_cast<float>(columnCount - 1)) / static_cast<float>(columnCount),
                   (height - spacing.y * static_cast<float>(rowCount - 1)) / static_cast<float>(rowCount));
}

void ShortcutHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                               bool /*isBestiary*/, Rect bounds) {
    CreateLabels(box, labels, combatant, bounds);
}

// The labels are started afresh in each mode. Just the grid uses bounds; the other two modes place
// their cells from the settings alone.
void ShortcutHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    switch (cellMode) {
        case ChoiceButtonMode::List:
            CreateListCells(box, labels, combatant, bounds);
            break;
        case ChoiceButtonMode::Circle:
            CreateCircleCells(box, labels, combatant);
            break;
        case ChoiceButtonMode::Position:
            CreatePositionCells(box, labels, combatant);
            break;
    }
}

void ShortcutHUD::CreateListCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                  Rect bounds) {
    const Vector2 cell = GetCellSize(bounds.width, bounds.height);
    int column = 0;
    int row = 0;
    // The product is taken in 64 bits, so large row and column counts can't overflow before
    // SlotsShown cuts them down.
    const int slots = SlotsShown(std::int64_t{rows} * columns);
    for (int number = 0; number < slots; number++) {
        const Rect area(static_cast<float>(column) * (cell.x + spacing.x),
                        static_cast<float>(row) * (cell.y + spacing.y), cell.x, cell.y);
        auto created = GetLabel(box, combatant, area, startIndex + number);
        if (created) {
            labels.Add(created);
        }
        // Skipping the step leaves column and row where they are, so the next slot takes this
        // place. The slot number still goes up, so a grid with hidden slots can end with free
        // places and doesn't reach further into the list to fill them.
        if (!created && !keepPosition) {
            continue;
        }
        // Vertical here means that the rows grow downwards: with 2 rows and 3 columns, slots 0 to
        // 2 fill the top row and slot 3 starts the second. Otherwise slots 0 and 1 fill the first
        // column and slot 2 starts the next one.
        if (columnFill == ColumnFill::Vertical) {
            if (++column >= columns) {
                column = 0;
                row++;
            }
        } else if (++row >= rows) {
            row = 0;
            column++;
        }
    }
}

void ShortcutHUD::CreateCircleCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant) {
    const int slots = SlotsShown(circleSlotCount);
    if (slots < 1) {
        return;
    }
    // On less than a full circle the first and last cells stand at the two ends of the arc, so
    // there is one step fewer than slots: 4 slots over 180 degrees are 60 apart. On a full circle
    // the last step leads back to the first cell, so 4 slots are 90 apart.
    const float arc = std::min(circleDegree, 360.0f);
    // A single slot sits at the start, whatever the arc.
    const int steps = circleDegree < 360 ? slots - 1 : slots;
    const float step = steps > 0 ? arc / static_cast<float>(steps) : 0.0f;
    int placed = 0;
    for (int number = 0; number < slots; number++) {
        const float turn = static_cast<float>(placed) * step;
        // Sine gives x and cosine gives y, with y growing downwards, so 180 degrees is the top of
        // the circle. Taking the turn away goes clockwise: with no first offset, a turn of 90
        // gives an angle of 90, the point to the right of the middle.
        const float angle = (180 - circleFirstOffset + (circleInverse ? turn : -turn)) * Math::kDegreesToRadians;
        const Vector2 point(circlePosition.x + std::sin(angle) * circleRadius,
                            circlePosition.y + std::cos(angle) * circleRadius);
        auto created = GetLabel(box, combatant, CellAt(point, cellSize, circleSlotAnchor), startIndex + number);
        if (created) {
            labels.Add(created);
        }
        // The angle follows the places taken, not the slot number. Without keepPosition, cells
        // after a hidden slot close up, but the step still counts the hidden ones, so the arc
        // isn't filled to its end.
        if (created || keepPosition) {
            placed++;
        }
    }
}

// Cuts a wanted number of slots to the engine's limit, and a negative one to none, so the cell
// loops have a bounded length that fits an int.
int ShortcutHUD::SlotsShown(std::int64_t wanted) {
    const int most = Engine::Limits().hudShortcutSlots;
    // The size is checked first, so the flag is set just when slots are really left out. After
    // that this HUD stays quiet, although its cells may be created again and again.
    if (wanted > most && !std::exchange(warnedOfSlots, true)) {
        LogWarning("A shortcut HUD of " + ToString(wanted) + " slots shows the first " + ToString(most) +
                   ", the most that one shows (hudShortcutSlots).");
    }
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, most));
}

void ShortcutHUD::CreatePositionCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant) {
    for (int number = 0; number < cellPosition.Count(); number++) {
        const auto& entry = *cellPosition[number];
        // The number goes on counting past entries with a slot of their own. With a startIndex of
        // 4 the third entry shows slot 6, even if the first two name their slots themselves.
        const int index = entry.setSlotIndex ? entry.slotIndex : startIndex + number;
        const Vector2 size = entry.setSize ? entry.size : cellSize;
        // A hidden slot needs no special care here, as each entry has its own place and the others
        // don't depend on it.
        if (auto created = GetLabel(box, combatant, CellAt(entry.position, size, entry.anchor), index)) {
            labels.Add(created);
        }
    }
}

// A slot.

ShortcutHUD::SlotContent ShortcutHUD::GetSlotContent(Ref<Combatant> combatant, int index) {
    auto settings = Qarn::ShortcutSettings();
    // Both settings are needed: an unavailable shortcut has to be kept in its slot before it can
    // be shown there.
    const bool showUnavailable = settings->keepUnavailableShortcuts && settings->showUnavailableShortcuts;
    if (isGroupShortcut) {
        if (auto list = GroupListOf(combatant, listIndex)) {
            const bool available = list->HasShortcut(index);
            // In a group list the user of a shortcut is the slot's owner, who can be another
            // member than the combatant this HUD shows.
            if (auto slot = list->GetCurrentShortcut(index); slot && (available || showUnavailable)) {
                return {slot->Shortcut(), slot->Owner(), available};
            }
        }
    } else if (auto list = CombatantListOf(combatant, listIndex)) {
        if (list->HasShortcut(index)) {
            return {list->Get(index), combatant, true};
        }
        // Reached when the list has no shortcut ready at this index; what is stored there is then
        // shown, but marked as unavailable.
        if (auto stored = list->GetCurrentShortcut(index); stored && showUnavailable) {
            return {stored, combatant, false};
        }
    }
    // An empty slot still names the combatant and counts as available, so GetLabel can make a cell
    // that shortcuts can be dropped on.
    return {{}, combatant, true};
}

Ref<IContentSimple> ShortcutHUD::GetShortcut(Ref<Combatant> combatant, int index) {
    const auto content = GetSlotContent(combatant, index);
    if (!content.shortcut) {
        return {};
    }
    // The preview is made for the content's user, so a group shortcut is previewed for its owner.
    return Make<PreviewSelection>(content.user, std::nullopt, As<IPreviewable>(content.shortcut), enableTooltip);
}

Ref<ShortcutLabel> ShortcutHUD::GetLabel(Ref<GUIBox> box, Ref<Combatant> combatant, Rect bounds, int index) {
    const auto content = GetSlotContent(combatant, index);
    // An empty reference tells the callers that the slot is hidden; they decide whether its place
    // is kept.
    if (!content.shortcut && hideEmptySlots) {
        return {};
    }
    auto preview = GetShortcut(combatant, index);
    auto created = Layout()->Create(this, box, content.user, content.shortcut, bounds, index, preview);
    // The origin is set for empty cells as well, since a drop on one needs to know its list and
    // slot. The list is looked up with the shown combatant, not with the shortcut's owner.
    if (isGroupShortcut) {
        created->Origin()->Set(index, GroupListOf(combatant, listIndex), content.available);
    } else {
        created->Origin()->Set(index, CombatantListOf(combatant, listIndex), content.available);
    }
    return created;
}

// Drags and clicks.

bool ShortcutHUD::UsesAutoTarget(Ref<IShortcut> shortcut) const {
    // Here every shortcut may try; whether a target is found shows later, when the click is made.
    if (!autoTargetOnly) {
        return true;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        // Without an active level, or below without an item definition, there are no target
        // settings to read, so the answer is no.
        auto active = ability->GetActiveLevel();
        return active && active->targetSettings->autoTarget->useAutoTarget;
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        auto definition = item->Setting();
        return definition && definition->targetSettings->autoTarget->useAutoTarget;
    }
    // Shortcuts that are neither abilities nor items have no automatic target setup to ask for.
    return false;
}

// Builds what the pointer picks up from a cell. An empty slot gives nothing, so it can be neither
// clicked nor dragged.
Ref<DragInfo> ShortcutHUD::GetDrag(Ref<GUIBox> box, Ref<Combatant> owner, Ref<IShortcut> shortcut, int index,
                                   bool isAvailable) {
    if (!shortcut) {
        return {};
    }
    auto choice = Make<ChoiceContent>(shortcut->GetContent());
    choice->isDragable = enableDrag;
    choice->isTooltip = enableTooltip;
    bool clickUse = false;
    bool autoTarget = false;
    // Assigning always counts as a click use, while using depends on useClickUse and on whether an
    // automatic target may be taken.
    if (clickUseType == ShortcutHUDClickUseType::Assign) {
        choice->clickCount = clickCount;
        clickUse = true;
    } else if (clickUseType == ShortcutHUDClickUseType::Use) {
        choice->clickCount = clickCount;
        clickUse = useClickUse;
        autoTarget = useAutoTarget && UsesAutoTarget(shortcut);
    }
    // The wrapper is needed as soon as the cell can be clicked or dragged. Without it the choice
    // has just its content, perhaps for a tooltip, and a click never gets to CheckShortcutClick.
    if (clickUse || autoTarget || enableDrag || choice->clickCount > 0 || useGroupTarget || useIndividualTarget) {
        if (auto wrapper = shortcut->GetDrag(owner)) {
            wrapper->SetIsGroupShortcut(isGroupShortcut);
            wrapper->SetClickAutoTarget(autoTarget);
            // List and slot are noted so that a later drop can find the place the shortcut came
            // from, to clear it or to put another one there.
            wrapper->SetShortcutListIndex(listIndex);
            wrapper->SetShortcutSlot(index);
            wrapper->ClickCheck() += QARN_BIND(this, CheckShortcutClick);
            wrapper->SetIsAvailable(isAvailable);
            choice->SetData(wrapper);
        }
    }
    // This HUD is given as the origin, which is what DropCell and DroppedToWorld compare to
    // recognise its own drags.
    auto drag = Make<DragInfo>(Ref<IDragOrigin>(this), choice, box, -1);
    drag->noChoiceLayout = true;
    return drag;
}

// Tries a chosen target first, then the automatic target, then the target selection. False means
// that the click was not handled; true means that it was, even when nothing was used and the fail
// sound played.
bool ShortcutHUD::ClickUse(Ref<ShortcutHUDWrapper> wrapper, Ref<GUIBox> boxOrigin) {
    auto user = wrapper->User();
    auto shortcut = wrapper->Shortcut();
    Ref<Combatant> target;
    // The two target settings don't back each other up: with useGroupTarget on, a missing group or
    // group target leaves no target, and the user's own target isn't looked at.
    if (useGroupTarget) {
        target =
            user->HasGroup() ? user->Group()->SelectedTargets()->GetShortcutTarget(user, shortcut) : Ref<Combatant>();
    } else if (useIndividualTarget) {
        target = user->SelectedTargets()->GetShortcutTarget(user, shortcut);
    }
    auto audio = ShortcutClickAudio(boxOrigin);
    bool result = false;
    // A chosen target is used straight away, without asking whether the user can choose an action;
    // a refusal shows up as a false result from UseOn.
    if (target) {
        result = wrapper->UseOn(target, /*animate=*/true);
    } else {
        auto actions = user->Actions();
        const bool choosing = actions->CanChoose() || actions->IsChoosing();
        // AutoUse stands last because it acts: it must not run unless the other conditions hold.
        // When it finds nothing to do, the click goes on to the target selection below.
        if (wrapper->ClickAutoTarget() && choosing && wrapper->AutoUse()) {
            audio->PlayAccept();
            return true;
        }
        if (!useClickUse) {
            return false;
        }
        // The click was meant as a use, so it is answered with the fail sound and counts as
        // handled.
        if (!choosing) {
            audio->PlayFail();
            return true;
        }
        result = wrapper->ClickUse(boxOrigin);
    }
    if (result) {
        audio->PlayAccept();
    } else {
        audio->PlayFail();
    }
    return true;
}

bool ShortcutHUD::CheckShortcutClick(Ref<ShortcutHUDWrapper> wrapper, Ref<GUIBox> boxOrigin) {
    // A wrapper without a user or shortcut can't be acted on; the checks here let ClickUse read
    // both without testing them again.
    if (!wrapper || !wrapper->User() || !wrapper->Shortcut()) {
        return false;
    }
    switch (clickUseType) {
        case ShortcutHUDClickUseType::Assign: {
            if (!assignSlot) {
                return false;
            }
            ShortcutClickAudio(boxOrigin)->PlayAccept();
            auto user = wrapper->User();
            // The former shortcut is read and put into the clicked slot before assignSlot is
            // overwritten, or it would be lost. Its owner, when there is one, becomes the user of
            // the clicked slot; otherwise that is the clicking user.
            if (assignSlotSwap) {
                Ref<Combatant> owner;
                auto former = assignSlot->GetShortcut(user, owner);
                wrapper->SetShortcutSlot(owner ? owner : user, former);
            }
            assignSlot->SetShortcut(user, wrapper->Shortcut());
            return true;
        }
        case ShortcutHUDClickUseType::Use:
            return ClickUse(wrapper, boxOrigin);
        case ShortcutHUDClickUseType::None:
            return false;
    }
    return false;
}

// Drops.

void ShortcutHUD::ClearOrigin(Ref<ShortcutHUDWrapper> wrapper) {
    // A negative slot means that the shortcut came from no slot, for example from a menu, so there
    // is nothing to clear.
    if (wrapper->ShortcutSlot() >= 0) {
        wrapper->SetShortcutSlot(wrapper->User(), Ref<IShortcut>());
    }
}

// Puts what the target slot held into the slot the dragged shortcut left. It runs after the target
// was overwritten, so the former content has to be handed in.
void ShortcutHUD::SwapIntoOrigin(Ref<ShortcutHUDWrapper> wrapper, Ref<GroupShortcutSlot> formerGroupSlot,
                                 Ref<IShortcut> formerShortcut, Ref<Combatant> formerOwner) {
    auto user = wrapper->User();
    if (wrapper->ShortcutSlot() < 0) {
        return;
    }
    if (isGroupShortcut) {
        if (wrapper->IsGroupShortcut()) {
            if (auto origin = GroupListOf(user, wrapper->ShortcutListIndex())) {
                // Between group slots the whole slot goes back, which keeps its owner. A slot that
                // was empty empties the origin.
                origin->Set(wrapper->ShortcutSlot(), formerGroupSlot);
            }
        } else if (formerGroupSlot && formerOwner == user) {
            wrapper->SetShortcutSlot(user, formerShortcut);
        }
        return;
    }
    // In a group list the former shortcut becomes the user's slot; in a combatant list it may be none.
    wrapper->SetShortcutSlot(user, formerShortcut);
}

// Puts a dragged shortcut into a slot of the shown list. The checks come first, so a refused drop
// changes neither list; then the target is written, and last the origin, as innerAssign says.
void ShortcutHUD::DropCell(Ref<Combatant> owner, Ref<DragInfo> drag, int index) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!owner || !drag || !drag->IsShortcut(wrapper)) {
        return;
    }
    if (noOuterAssign && drag->Origin() != Ref<IDragOrigin>(this)) {
        return;
    }
    auto user = wrapper->User();
    // In a group list a member may drop shortcuts on a HUD that shows another member, provided
    // both are in the same group. In a combatant's own list the user has to be that combatant.
    const bool sameGroup =
        isGroupShortcut && user && user->HasGroup() && owner->HasGroup() && user->Group() == owner->Group();
    if (!user || (user != owner && !sameGroup)) {
        return;
    }
    auto shortcut = wrapper->Shortcut();
    if (!shortcut || (wrapper->ShortcutListIndex() == listIndex && wrapper->ShortcutSlot() == index)) {
        return;
    }
    // At most one of the two lists is set, so below a missing group list means the combatant's
    // list.
    auto groupList = isGroupShortcut ? GroupListOf(owner, listIndex) : Ref<GroupShortcutList>();
    auto combatantList = isGroupShortcut ? Ref<CombatantShortcutList>() : CombatantListOf(owner, listIndex);
    if (!groupList && !combatantList) {
        return;
    }
    if (innerAssign == ShortcutInnerAssignType::None) {
        return;
    }
    Ref<GroupShortcutSlot> formerGroupSlot;
    Ref<IShortcut> formerShortcut;
    Ref<Combatant> formerOwner;
    // The former content is read before the slot is written, as a swap needs it afterwards.
    if (groupList) {
        formerGroupSlot = groupList->Get(index);
        formerShortcut = formerGroupSlot ? formerGroupSlot->Shortcut() : Ref<IShortcut>();
        formerOwner = formerGroupSlot ? formerGroupSlot->Owner() : Ref<Combatant>();
        // The new slot belongs to the user who dragged the shortcut, not to the combatant whose
        // HUD it was dropped on.
        groupList->Set(index, Make<GroupShortcutSlot>(user, shortcut));
    } else {
        formerShortcut = combatantList->Get(index);
        combatantList->Set(index, shortcut);
    }
    // Any other assign type leaves the origin as it is, so the shortcut then stands in both slots.
    if (innerAssign == ShortcutInnerAssignType::Remove) {
        ClearOrigin(wrapper);
    } else if (innerAssign == ShortcutInnerAssignType::Swap) {
        SwapIntoOrigin(wrapper, formerGroupSlot, formerShortcut, formerOwner);
    }
}

bool ShortcutHUD::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!combatant || !drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    // The wrapper uses the shortcut on the combatant, and its result is passed on; no slot is
    // changed here.
    return wrapper->UseOn(combatant, /*animate=*/true);
}

bool ShortcutHUD::DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    // Shortcuts from menus or other HUDs are refused, as just this HUD's own slots may be emptied
    // by its setting.
    if (!removeOnWorldDrop || !drag || !drag->IsShortcut(wrapper) || !wrapper->User() ||
        drag->Origin() != Ref<IDragOrigin>(this)) {
        return false;
    }
    // The sound is optional: without a clip or an audio handler the shortcut is still taken out
    // below.
    if (auto clip = AssetOf(removeClip); clip && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, removeVolume);
    }
    auto user = wrapper->User();
    // The wrapper says which kind of list the shortcut came from, and its own list index is used
    // to find it.
    if (wrapper->IsGroupShortcut()) {
        if (auto list = GroupListOf(user, wrapper->ShortcutListIndex())) {
            list->Set(wrapper->ShortcutSlot(), Ref<GroupShortcutSlot>());
            // The slot is emptied first, so that arranging can close the gap. The group is sure to
            // exist here, as GroupListOf found a list through it.
            user->Group()->Shortcuts()->AutoArrange();
        }
    } else if (auto list = CombatantListOf(user, wrapper->ShortcutListIndex())) {
        list->Set(wrapper->ShortcutSlot(), Ref<IShortcut>());
        user->Shortcuts()->AutoArrange();
    }
    return true;
}

}  // namespace QarnFramework
