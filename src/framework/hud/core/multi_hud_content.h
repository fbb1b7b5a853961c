#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// One element, laid out for one subject.
class MultiHUDContent : public Managed {
    QARN_DECLARE(MultiHUDContent);

public:
    Ref<HUDElement> setting;
    List<Ref<BaseLabel>> label;  ///< Empty when the element has nothing to show.
    Rect bounds;                 ///< In the coordinates of the content area.

    explicit MultiHUDContent(Ref<HUDElement> setting) : setting(setting) {}

    bool HasLabels() const { return !label.IsEmpty(); }

    /// Asks the element for its labels and places them; the element decides what the subject means to it.
    void Lay(Ref<GUIBox> box, const HUDSubject& subject, Rect contentBounds, Rect previousBounds);
    void Update(Ref<GUIBox> box, Rect contentBounds, Rect previousBounds);
    void UpdateCombatant(Ref<GUIBox> box, Ref<Combatant> combatant, Rect contentBounds, Rect previousBounds);
    void UpdateCombatant(Ref<GUIBox> box, Ref<Combatant> combatant, bool isBestiary, Rect contentBounds,
                         Rect previousBounds);
    void UpdateInteraction(Ref<GUIBox> box, Ref<BaseInteraction> interaction, Rect contentBounds, Rect previousBounds);
    void UpdateShortcut(Ref<GUIBox> box, Ref<IShortcut> shortcut, Ref<Combatant> combatant, Rect contentBounds,
                        Rect previousBounds);
    void UpdateResearchItem(Ref<GUIBox> box, Ref<ResearchItem> item, Ref<Combatant> combatant, Rect contentBounds,
                            Rect previousBounds);
    void UpdateTooltip(Ref<GUIBox> box, Ref<IContentSimple> content, Ref<Combatant> combatant, Rect contentBounds,
                       Rect previousBounds);
    void UpdateObject(Ref<GUIBox> box, Ref<WorldObject> object, Ref<IContent> content, Rect contentBounds,
                      Rect previousBounds);
    /// Places the same labels again, once the height of the whole content is known.
    virtual void RecalculateSize(Rect contentBounds, Rect previousBounds);

    /// Lays out every content with `layOut` (which gets the content, the area and the previous element's bounds),
    /// then places them all again in the area cut to the height that they use, so that percent heights and elements
    /// placed after the last one see the final height. Only contents with labels, or all with `keepEmpty`, take part
    /// and become the previous element of the next. Returns the used height.
    static float LayOut(const List<Ref<MultiHUDContent>>& contents, Rect area, bool keepEmpty,
                        FunctionRef<void(MultiHUDContent& content, Rect area, Rect previous)> layOut);
    /// `LayOut` of new contents for the elements and one subject; the result holds those that show something, and
    /// `bounds` grows to their right and bottom edges where asked.
    static List<Ref<MultiHUDContent>> LayOut(Ref<GUIBox> box, const List<Ref<HUDElement>>& elements,
                                             const HUDSubject& subject, Rect& bounds, bool adjustWidth,
                                             bool adjustHeight);

    /// Offers a click to the contents from the topmost down, until one that shows something there takes it.
    static void PassClick(const List<Ref<MultiHUDContent>>& contents, Ref<Combatant> user, Vector2 position,
                          float releasedAfter, bool& clickConsumed);

    void Show();
    void CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent);
    Ref<IContentSimple> GetTooltip(Vector2 position);
    virtual Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Ref<Combatant> combatant, Vector2 position);
    bool CheckDrop(Ref<Combatant> combatant, Ref<DragInfo> drag, Vector2 position);

protected:
    /// Sizes the element to its labels and background, applies its anchor, and moves the labels where they are drawn.
    virtual void UpdateSize();
    /// Whether the labels stand in content coordinates rather than the element's own.
    bool LabelsInContent() const;
    /// Makes labels that stand in content coordinates element-relative again.
    void MoveLabelsBack();
    /// The position made element-relative where the labels are.
    bool ToLabelPosition(Vector2& position) const;
};

}  // namespace QarnFramework
