/*
 * Decides which tooltip and which preview are in force when several sources offer one, and tells
 * listeners when that may have changed. Setters store their source through ChangeTooltip() or
 * ChangePreview(); the latter compares the winning preview before and after, and a new winner goes
 * at once to combatants and previewChanged. The general changed event is only marked and goes out
 * from Tick(), which also runs the display time of forced tooltips and the blinking. Tooltips and
 * previews can feed each other, depending on the settings, so the order of the checks in
 * TooltipContent() and Preview() matters.
 */
#include "framework/gui/boxes/tooltip_handler.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/shortcut_slot_origin.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(TooltipHandler, Managed) {
    QARN_HOLDS(tooltipContent, forcedTooltipContent, currentPreview, forcedPreview, selectionPreview, highlightedSlot,
               changed, previewBlink, previewChanged);
}

namespace {

Ref<PreviewSettings> Previews() {
    return Qarn::MenuSettings()->preview;
}

bool PreviewTooltips() {
    return Qarn::MenuSettings()->tooltip->previewTooltip;
}

// Two preview selections are compared by what they stand for, since separate objects can describe
// the same preview. Other content has to be the same object.
bool SameContent(const Ref<IContentSimple>& a, const Ref<IContentSimple>& b) {
    auto previewA = As<PreviewSelection>(a);
    auto previewB = As<PreviewSelection>(b);
    if (previewA && previewB) {
        return PreviewSelection::Equals(previewA, previewB);
    }
    return a == b;
}

/// Whether the selection preview is hidden because the pointer is over an interface box.
bool SelectionHiddenByInterface() {
    return Previews()->uiHidesSelectionPreviews && Qarn::GUI()->IsCursorOver();
}

/// The shortcut that a tooltip stands for in a battle's target highlight.
Ref<IShortcut> HighlightedShortcut(const Ref<IContentSimple>& content) {
    // Only ability and item shortcuts from a tooltip's preview count, with an ability link
    // replaced by the shortcut it leads to. Anything else gives an empty result.
    auto preview = As<PreviewSelection>(content);
    if (!preview || !preview->IsTooltip()) {
        return {};
    }
    auto previewed = preview->Content();
    if (auto link = As<AbilityLinkShortcut>(previewed)) {
        return link->Shortcut();
    }
    if (Is<AbilityShortcut>(previewed) || Is<ItemShortcut>(previewed)) {
        return As<IShortcut>(previewed);
    }
    return {};
}

/// Whether combatants outside the player group recompute their previews for this one.
bool OthersPreview(const Ref<PreviewSelection>& preview, const PreviewSettings& settings) {
    // An empty preview is passed on whatever the settings say, so that combatants hear of the end
    // of a preview as well. With othersPreviewItems off, an item preview stays within the group,
    // but its removal is still announced to the others.
    if (!preview) {
        return true;
    }
    auto previewed = preview->Content();
    return (Is<AbilityShortcut>(previewed) && settings.othersPreviewAbilities) ||
           (Is<ItemShortcut>(previewed) && settings.othersPreviewItems) ||
           ((Is<EquipShortcut>(previewed) || Is<EquipPartWrapperShortcut>(previewed)) &&
            settings.othersPreviewEquipment);
}

}  // namespace

// Tooltips.

Ref<IContentSimple> TooltipHandler::TooltipContent() const {
    // Any block count of 1 or more hides every source. After that, pointed-at content comes before
    // forced content, and previews are asked last. The selection preview is never used as a
    // tooltip.
    if (blockTooltips >= 1) {
        return {};
    }
    if (tooltipContent) {
        return tooltipContent;
    }
    if (forcedTooltipContent) {
        return forcedTooltipContent;
    }
    if (PreviewTooltips()) {
        if (forcedPreview) {
            return As<IContentSimple>(forcedPreview->Content());
        }
        if (currentPreview) {
            return As<IContentSimple>(currentPreview->Content());
        }
    }
    return {};
}

void TooltipHandler::SetTooltipContent(Ref<IContentSimple> value) {
    // Equal content returns early, so the stored object stays and a scene object under the cursor
    // gets no repeated exit and enter calls.
    if (SameContent(tooltipContent, value)) {
        return;
    }
    ChangeTooltip([&] {
        // The old object is told before the field changes, so TooltipContent() can still return it
        // during CursorExit().
        if (auto old = As<SceneObjectComponent>(tooltipContent)) {
            old->CursorExit();
        }
        tooltipContent = value;
        if (auto entered = As<SceneObjectComponent>(tooltipContent)) {
            entered->CursorEnter();
        }
    });
    HighlightInBattle(value);
}

void TooltipHandler::HighlightInBattle(const Ref<IContentSimple>& content) {
    auto battle = Qarn::Battle();
    if (!battle || !battle->Grid()) {
        return;
    }
    auto selecting = battle->SelectingCombatant();
    auto menu = selecting ? selecting->Battle()->BattleMenu() : Ref<ActiveBattleMenu>();
    if (menu) {
        // An empty shortcut is passed on too, so the highlight also hears when the tooltip no
        // longer stands for an ability or item.
        menu->TargetHighlight()->TooltipAction(HighlightedShortcut(content));
    }
}

void TooltipHandler::ForceTooltip(Ref<IContentSimple> tooltip, float displayTime, bool closeSame) {
    // Forcing the same object again with closeSame set works as a toggle and closes it. This
    // compares identity, not equal previews.
    if (closeSame && tooltip && tooltip == forcedTooltipContent) {
        tooltip = {};
        displayTime = -1;
    }
    ChangeTooltip([&] {
        forcedTooltipContent = tooltip;
        // Only a time above 0 counts down in Tick(). With 0 or less the tooltip stays until it is
        // replaced or removed.
        tooltipResetTime = displayTime;
    });
}

void TooltipHandler::RemoveForceTooltip(Ref<IContentSimple> tooltip) {
    // A caller can remove only the tooltip it forced itself; if another has taken its place, that
    // one stays.
    if (tooltip == forcedTooltipContent) {
        ClearForcedTooltip();
    }
}

void TooltipHandler::ClearForcedTooltip() {
    ChangeTooltip([&] {
        forcedTooltipContent = {};
        tooltipResetTime = -1;
    });
}

// Runs the change exactly once and before returning, so callers can capture their locals by
// reference.
void TooltipHandler::ChangeTooltip(FunctionRef<void()> change) {
    // A tooltip can change the winner only when previews take a pointed-at or forced preview as theirs.
    if (Previews()->tooltipPreview) {
        ChangePreview(change);
    } else {
        change();
    }
    markChanged = true;
}

void TooltipHandler::SetBlockTooltips(int value) {
    // The value replaces the old count instead of adding to it, and a negative one becomes 0.
    blockTooltips = std::max(0, value);
    markChanged = true;
}

// Previews.

Ref<PreviewSelection> TooltipHandler::Preview() const {
    // A forced preview beats everything. With overruleSelectionPreviews on, the order is then
    // tooltip, current, selection; with it off, it is selection, tooltip, current. If a selection
    // and a current preview are both set and no tooltip offers one, the setting therefore decides
    // between them.
    if (forcedPreview) {
        return forcedPreview;
    }
    auto settings = Previews();
    auto tooltipPreview = [&] {
        // Tooltip content that is not a PreviewSelection gives an empty result here, and the
        // search goes on to the next source.
        return settings->tooltipPreview ? As<PreviewSelection>(TooltipContent()) : Ref<PreviewSelection>();
    };
    if (settings->overruleSelectionPreviews) {
        if (auto fromTooltip = tooltipPreview()) {
            return fromTooltip;
        }
        if (currentPreview) {
            return currentPreview;
        }
        return SelectionHiddenByInterface() ? Ref<PreviewSelection>() : selectionPreview;
    }
    if (selectionPreview && !SelectionHiddenByInterface()) {
        return selectionPreview;
    }
    if (auto fromTooltip = tooltipPreview()) {
        return fromTooltip;
    }
    return currentPreview;
}

void TooltipHandler::SetPreview(Ref<PreviewSelection> value) {
    if (currentPreview != value) {
        ChangePreview([&] { currentPreview = value; });
    }
}

void TooltipHandler::SetForcedPreview(Ref<PreviewSelection> value) {
    if (forcedPreview != value) {
        ChangePreview([&] { forcedPreview = value; });
    }
}

void TooltipHandler::SetSelectionPreview(Ref<PreviewSelection> value) {
    if (selectionPreview != value) {
        ChangePreview([&] { selectionPreview = value; });
    }
}

// Compares the winner, not the changed field: setting a current preview while a forced one is
// active stores it but notifies nobody. When the forced one goes, the stored one can win and is
// announced then.
void TooltipHandler::ChangePreview(FunctionRef<void()> change) {
    const auto before = Preview();
    change();
    const auto after = Preview();
    if (before != after) {
        FireSelectedShortcut(after);
        markChanged = true;
    }
}

// One box may own several of the three previews, so each is checked. Each removal can bring up a
// new winner, and listeners may be called more than once.
void TooltipHandler::RemoveBoxPreview(Ref<GUIBox> box) {
    if (forcedPreview && forcedPreview->BoxOrigin() == box) {
        SetForcedPreview({});
    }
    if (selectionPreview && selectionPreview->BoxOrigin() == box) {
        SetSelectionPreview({});
    }
    if (currentPreview && currentPreview->BoxOrigin() == box) {
        SetPreview({});
    }
}

void TooltipHandler::CursorOverChanged() {
    if (Previews()->uiHidesSelectionPreviews && selectionPreview) {
        // No earlier winner is known here to compare with, so listeners are told even if the
        // winner is the same, for instance while a forced preview is active.
        FireSelectedShortcut(Preview());
        markChanged = true;
    }
}

void TooltipHandler::FireSelectedShortcut(Ref<PreviewSelection> preview) {
    auto settings = Previews();
    // The blink starts over with each announced preview, and its listeners run before the
    // combatants are told.
    previewBlinkTime = 0;
    previewBlinkVisible = settings->blinkStartWithPreview;
    previewBlink();

    auto group = Qarn::Game()->ActiveGroup();
    if (group) {
        for (const auto& member : group->GetGroup()) {
            member->Status()->SelectedShortcutChanged(preview);
        }
        if (!settings->onlyPlayerGroup && OthersPreview(preview, *settings)) {
            const auto others =
                Qarn::Game()->Combatants()->Get(group->Leader(), /*addPlayerGroup=*/false, Range::Infinity(),
                                                settings->isEnemy, settings->isDead, settings->inBattle, {});
            for (const auto& other : others) {
                other->Status()->SelectedShortcutChanged(preview);
            }
        }
    }
    // Fires even without an active group, and at once, unlike changed.
    previewChanged();
}

void TooltipHandler::SetPreviewBlinkVisible(bool value) {
    // Restarting the clock gives the new state a full blinkTime before Tick() turns it over.
    previewBlinkTime = 0;
    previewBlinkVisible = value;
    previewBlink();
}

// Ticks.

void TooltipHandler::Tick() {
    const float t = Qarn::Core()->GUITimeDelta();
    if (tooltipResetTime > 0) {
        tooltipResetTime -= t;
        // A display time used up to the very end counts as over.
        if (tooltipResetTime <= 0) {
            ClearForcedTooltip();
        }
    }
    auto settings = Previews();
    if (settings->blinkPreview && Preview()) {
        previewBlinkTime += t;
        if (previewBlinkTime >= settings->blinkTime) {
            // Time past the limit is dropped, and there is at most one switch per tick. With a
            // blinkTime of 0.5 and ticks of 0.2, the switch comes at 0.6 and counting restarts
            // from 0.
            previewBlinkTime = 0;
            previewBlinkVisible = !previewBlinkVisible;
            previewBlink();
        }
    }
    if (markChanged) {
        // Several changes since the last tick lead to one call. The mark is cleared first, so a
        // change made by a listener is kept for the next tick.
        markChanged = false;
        changed();
    }
}

}  // namespace QarnFramework
