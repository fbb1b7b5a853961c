#pragma once

#include "engine/gui/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/gui/text/base_label.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// One slot of a shortcut HUD: its parts, drawn in the colour and over the background of the slot's state (active,
/// highlighted, useable or not), and the slot's drags, drops and tooltip, which it hands to its HUD.
class ShortcutLabel : public BaseLabel {
    QARN_DECLARE(ShortcutLabel);

public:
    ShortcutLabel(Ref<ShortcutHUD> settings, Ref<ShortcutSlotDisplay> displaySettings, Ref<Combatant> user,
                  Ref<IShortcut> shortcut, const List<Ref<BaseLabel>>& labels, Rect bounds,
                  Ref<IContentSimple> tooltip);

    void Update(Ref<ShortcutHUD> newSettings, Ref<ShortcutSlotDisplay> newDisplaySettings, Ref<Combatant> newUser,
                Ref<IShortcut> newShortcut, const List<Ref<BaseLabel>>& labels, Rect slotBounds,
                Ref<IContentSimple> newTooltip);

    Ref<ShortcutSlotOrigin> Origin() const { return origin; }
    Ref<IShortcut> Shortcut() const { return shortcut; }
    Ref<Combatant> User() const { return user; }
    Ref<ShortcutSlotDisplay> Display() const { return displaySettings; }
    const List<Ref<BaseLabel>>& Labels() const { return label; }
    /// Worked out again once the shortcut settings' check time has passed.
    bool Useable();
    /// The tooltip handler's highlighted slot.
    bool Highlighted() const;
    /// The user's active shortcut.
    bool Active() const;
    /// Shows the background of the slot's state and gives its parts the state's colour; `color` is the colour that
    /// the box gave its other parts.
    void NewUIUpdateColor(Color color);

    int Length() override { return 0; }
    void Show() override;
    void Show(int /*length*/) override { Show(); }
    void ShowAt(Vector2 position) override;
    void ChangeX(float add) override;
    void ChangeY(float add) override;
    void SetSize(float width, float height) override;
    void SetHeight(float height) override;
    Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Vector2 position) override;
    bool CheckDrop(Ref<Combatant> combatant, Ref<DragInfo> drag, Vector2 position) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) override;
    void NewUITyping(int /*length*/, bool /*show*/) override {}

private:
    /// The slot's states, in the order that they decide its look.
    enum class State { ActiveHighlighted, Active, UseableHighlighted, Useable, InactiveHighlighted, Inactive };

    State CurrentState();
    /// The colour of a state; none for the plain useable state, which keeps the colour it is given.
    std::optional<Color> StateColor(State state) const;
    /// The index in `Backgrounds()` of the background that a state shows: the first that exists of those it names.
    int StateBackground(State state) const;
    /// The six backgrounds: plain, inactive, highlighted, inactive highlighted, active, active highlighted.
    List<Ref<ImageLabel>> Backgrounds() const;
    void Draw(Vector2 offset, bool at);
    void ForEachLabel(FunctionRef<void(BaseLabel& each)> change);

    Ref<ShortcutHUD> settings;
    Ref<ShortcutSlotDisplay> displaySettings;
    Ref<Combatant> user;
    Ref<IShortcut> shortcut;
    Ref<ShortcutSlotOrigin> origin;
    Ref<IContentSimple> tooltip;
    bool isUseable = false;
    float useableTimestamp = 0;
    float useableTimeout = 0;
    Ref<ImageLabel> bgLabel;
    Ref<ImageLabel> inactiveBGLabel;
    Ref<ImageLabel> highlightedBGLabel;
    Ref<ImageLabel> inactiveHighlightedBGLabel;
    Ref<ImageLabel> activeBGLabel;
    Ref<ImageLabel> activeHighlightedBGLabel;
    List<Ref<BaseLabel>> label;
    /// The backgrounds' renderers on the retained interface, in the order of `Backgrounds()`.
    List<Ref<WidgetRenderer>> bgRenderer;
    List<Ref<WidgetRenderer>> canvasRenderer;
};

}  // namespace QarnFramework
