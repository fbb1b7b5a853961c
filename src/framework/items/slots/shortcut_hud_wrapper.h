#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/fwd.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Answers whether the click was handled.
using CheckShortcutClick = Callback<bool(Ref<ShortcutHUDWrapper> wrapper, Ref<GUIBox> boxOrigin)>;

/// A shortcut and its user, as the interface drags, clicks and shows them.
class ShortcutHUDWrapper : public HUDWrapper {
    QARN_DECLARE(ShortcutHUDWrapper);

public:
    ShortcutHUDWrapper(Ref<IShortcut> shortcut, Ref<Combatant> user) : shortcut(shortcut), user(user) {}

    Ref<IShortcut> Shortcut() const { return shortcut; }
    Ref<Combatant> User() override { return user; }
    CheckShortcutClick& ClickCheck() { return clickCheck; }
    bool ClickAutoTarget() const { return clickAutoTarget; }
    void SetClickAutoTarget(bool value) { clickAutoTarget = value; }
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }

    // The slot that it came from, if any
    bool IsGroupShortcut() const { return isGroupShortcut; }
    void SetIsGroupShortcut(bool value) { isGroupShortcut = value; }
    int ShortcutListIndex() const { return shortcutListIndex; }
    void SetShortcutListIndex(int value) { shortcutListIndex = value; }
    int ShortcutSlot() const { return shortcutSlot; }
    void SetShortcutSlot(int value) { shortcutSlot = value; }
    /// Puts another shortcut into that slot.
    void SetShortcutSlot(Ref<Combatant> combatant, Ref<IShortcut> newShortcut);

    bool UseOn(Ref<Combatant> target, bool animate);
    bool AutoUse();
    /// Uses it on the user, or starts the target selection.
    bool ClickUse(Ref<GUIBox> boxOrigin);
    Ref<BaseAction> GetAction();

    Ref<HUDWrapper> GetCopy() override;
    void CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) override;

private:
    Ref<IShortcut> shortcut;
    Ref<Combatant> user;
    CheckShortcutClick clickCheck;
    bool clickAutoTarget = false;
    bool isAvailable = true;
    bool isGroupShortcut = false;
    int shortcutListIndex = -1;
    int shortcutSlot = -1;
};

}  // namespace QarnFramework
