#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// One piece of a shortcut slot: a text, the shortcut's icon or its reuse time.
class ShortcutSlotLabel : public BaseData {
    QARN_DECLARE(ShortcutSlotLabel);

public:
    enum class Type : int { Text, Icon, Bar };

    Type type = Type::Text;
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool setSize = false;
    Vector2 size{50, 50};
    ImageScaleMode scaleMode = ImageScaleMode::StretchToFill;
    bool alphaBlend = true;
    float imageAspect = 0;
    bool useShortcutVariables = false;
    Ref<TextHUD> text = MakeDefault();
    Rect barBounds{0, 0, 100, 10};
    Ref<ValueBar> bar;
    bool useRequirements = false;
    Ref<ShortcutRequirement> requirement;

    void SetData(Ref<DataObject> data) override;
    /// Whether the part is shown for the slot's shortcut.
    bool CheckRequirements(Ref<IShortcut> shortcut);
    /// Adds the part's labels for a slot at `bounds`.
    void Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<IShortcut> shortcut,
                Rect bounds, int index);
    /// The text with the slot's own codes replaced.
    std::string GetText(Ref<Combatant> combatant, Ref<IShortcut> shortcut, std::string text, int index);
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);

private:
    /// Whether the part follows the reuse times of the combatant's shortcuts.
    bool FollowsReuseTime();
    /// Moves labels made at the slot's corner to the part's place in the slot.
    void Place(List<Ref<BaseLabel>>& added, Rect bounds, Vector2 partSize) const;
    void CreateText(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<IShortcut> shortcut,
                    Rect bounds, int index);
    void CreateIcon(List<Ref<BaseLabel>>& labels, Ref<IShortcut> shortcut, Rect bounds);
    void CreateBar(List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<IShortcut> shortcut, Rect bounds);
};

/// The look of a shortcut slot in each of its states.
class ShortcutSlotDisplay : public BaseData {
    QARN_DECLARE(ShortcutSlotDisplay);

public:
    bool useImage = false;
    Ref<BaseImage> image;
    Color inactiveColor{1, 1, 1, 0.5f};
    bool useInactiveImage = false;
    Ref<BaseImage> inactiveImage;
    Color activeColor = Color::White();
    bool useActiveImage = false;
    Ref<BaseImage> activeImage;
    Color highlightedColor = Color::White();
    bool useHighlightedImage = false;
    Ref<BaseImage> highlightedImage;
    Color inactiveHighlightedColor = Color::White();
    bool useInactiveHighlightedImage = false;
    Ref<BaseImage> inactiveHighlightedImage;
    Color activeHighlightedColor = Color::White();
    bool useActiveHighlightedImage = false;
    Ref<BaseImage> activeHighlightedImage;
    List<Ref<ShortcutSlotLabel>> content;

    /// The label of a slot at `bounds`, with the parts that its shortcut shows.
    Ref<ShortcutLabel> Create(Ref<ShortcutHUD> settings, Ref<GUIBox> box, Ref<Combatant> combatant,
                              Ref<IShortcut> shortcut, Rect bounds, int index, Ref<IContentSimple> tooltip);
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);
};

/// Picks a slot's display by the kind of shortcut in it.
class ShortcutSlotLayout : public BaseData {
    QARN_DECLARE(ShortcutSlotLayout);

public:
    Ref<ShortcutSlotDisplay> empty = MakeDefault();
    Ref<ShortcutSlotDisplay> assigned = MakeDefault();
    bool useAbility = false;
    Ref<ShortcutSlotDisplay> ability;
    bool useItem = false;
    Ref<ShortcutSlotDisplay> item;
    bool useEquipment = false;
    Ref<ShortcutSlotDisplay> equipment;
    bool useCurrency = false;
    Ref<ShortcutSlotDisplay> currency;

    Ref<ShortcutLabel> Create(Ref<ShortcutHUD> settings, Ref<GUIBox> box, Ref<Combatant> combatant,
                              Ref<IShortcut> shortcut, Rect bounds, int index, Ref<IContentSimple> tooltip);
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);

private:
    /// The display for the kind of shortcut in a slot.
    Ref<ShortcutSlotDisplay> DisplayFor(Ref<IShortcut> shortcut);
    /// The displays that a slot may use, in the order that they follow changes.
    List<Ref<ShortcutSlotDisplay>> UsedDisplays();
};

}  // namespace QarnFramework
