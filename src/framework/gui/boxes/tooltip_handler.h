#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Decides which tooltip and which status preview are current, and tells those who show them.
class TooltipHandler : public Managed {
    QARN_DECLARE(TooltipHandler);

public:
    void Tick();
    void MarkChanged() { markChanged = true; }

    /// The tooltip that wins; the setter takes what is under the pointer.
    Ref<IContentSimple> TooltipContent() const;
    void SetTooltipContent(Ref<IContentSimple> value);
    void ForceTooltip(Ref<IContentSimple> tooltip, float displayTime, bool closeSame);
    void RemoveForceTooltip(Ref<IContentSimple> tooltip);
    int BlockTooltips() const { return blockTooltips; }
    void SetBlockTooltips(int value);
    Ref<ShortcutSlotOrigin> HighlightedSlot() const { return highlightedSlot; }

    /// The preview that wins; the setter takes the one of a menu's selected entry.
    Ref<PreviewSelection> Preview() const;
    void SetPreview(Ref<PreviewSelection> value);
    Ref<PreviewSelection> ForcedPreview() const { return forcedPreview; }
    void SetForcedPreview(Ref<PreviewSelection> value);
    Ref<PreviewSelection> SelectionPreview() const { return selectionPreview; }
    void SetSelectionPreview(Ref<PreviewSelection> value);
    void RemoveBoxPreview(Ref<GUIBox> box);
    void CursorOverChanged();
    void FireSelectedShortcut(Ref<PreviewSelection> preview);

    bool PreviewBlinkVisible() const { return previewBlinkVisible; }
    void SetPreviewBlinkVisible(bool value);
    void FirePreviewBlink() { previewBlink(); }

    Notify& Changed() { return changed; }
    Notify& PreviewBlink() { return previewBlink; }
    Notify& PreviewChanged() { return previewChanged; }

private:
    /// Runs a change of the tooltips, which may change the winning preview, and marks it.
    void ChangeTooltip(FunctionRef<void()> change);
    /// Runs a change, and tells everybody when it changed the winning preview.
    void ChangePreview(FunctionRef<void()> change);
    void ClearForcedTooltip();
    /// In a grid battle, the cells that the tooltip's shortcut would reach light up.
    static void HighlightInBattle(const Ref<IContentSimple>& content);

    int blockTooltips = 0;
    Ref<IContentSimple> tooltipContent;
    Ref<IContentSimple> forcedTooltipContent;
    float tooltipResetTime = -1;
    bool markChanged = false;
    Ref<PreviewSelection> currentPreview;
    Ref<PreviewSelection> forcedPreview;
    Ref<PreviewSelection> selectionPreview;
    float previewBlinkTime = 0;
    bool previewBlinkVisible = true;
    Ref<ShortcutSlotOrigin> highlightedSlot = MakeDefault();
    Notify changed;
    Notify previewBlink;
    Notify previewChanged;
};

}  // namespace QarnFramework
