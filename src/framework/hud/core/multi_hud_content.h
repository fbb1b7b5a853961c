#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// One element, laid out for one subject.
class MultiHUDContent : public Managed {
    QARN_DECLARE(MultiHUDContent);

public:
    Ref<HUDElement> setting;
    List<Ref<BaseLabel>> label;  ///< Empty when the element has nothing to show.
    Rect bounds;

    explicit MultiHUDContent(Ref<HUDElement> setting) : setting(setting) {}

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
    void RecalculateSize(Rect contentBounds, Rect previousBounds);

    void Show();
    void CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent);
    Ref<IContentSimple> GetTooltip(Vector2 position);
    Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Ref<Combatant> combatant, Vector2 position);
    bool CheckDrop(Ref<Combatant> combatant, Ref<DragInfo> drag, Vector2 position);
};

}  // namespace QarnFramework
