#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/core/records/markers.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// What an element is laid out for.
enum class HUDSubjectKind : int { None, Combatant, Interaction, Shortcut, ResearchItem, Tooltip, Object };

/// The subject of one layout of an element: a combatant, or a shortcut, research item or tooltip with the combatant
/// that uses it, an interaction, a scene object, or nothing.
struct HUDSubject {
    HUDSubjectKind kind = HUDSubjectKind::None;
    Ref<QarnFramework::Combatant> combatant;
    /// For a combatant: whether the caller chose between the combatant and its bestiary entry.
    bool bestiaryGiven = false;
    bool isBestiary = false;
    Ref<BaseInteraction> interaction;
    Ref<IShortcut> shortcut;
    Ref<QarnFramework::ResearchItem> researchItem;
    Ref<IContentSimple> tooltip;
    Ref<WorldObject> object;
    Ref<IContent> content;

    static HUDSubject Nothing() { return {}; }
    static HUDSubject Of(Ref<QarnFramework::Combatant> combatant);
    static HUDSubject Of(Ref<QarnFramework::Combatant> combatant, bool isBestiary);
    static HUDSubject Of(Ref<BaseInteraction> interaction);
    static HUDSubject Of(Ref<IShortcut> shortcut, Ref<QarnFramework::Combatant> user);
    static HUDSubject Of(Ref<QarnFramework::ResearchItem> item, Ref<QarnFramework::Combatant> user);
    static HUDSubject OfTooltip(Ref<IContentSimple> tooltip, Ref<QarnFramework::Combatant> user);
    static HUDSubject Of(Ref<WorldObject> object, Ref<IContent> content);

    QARN_TRACED(combatant, interaction, shortcut, researchItem, tooltip, object, content);
};

/// Where an element sits in its box.
class HUDElementBounds : public BaseData {
    QARN_DECLARE(HUDElementBounds);

public:
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool useLastElement = false;
    float width = 100;
    bool isPercentWidth = true;
    bool adjustWidth = true;
    float height = 100;
    bool isPercentHeight = false;
    bool adjustHeight = true;

    Rect GetBounds(Rect contentArea, Rect previous) const;
    /// `GetBounds` with the element's own anchor applied.
    Rect GetBoundsFinal(Rect contentArea, Rect previous) const;
    void SetBounds(Rect finalBounds, Rect contentArea, Rect previous);
};

/// One configured piece of a HUD, which turns a subject into labels.
class HUDElement : public CoreHUDElement {
    QARN_DECLARE(HUDElement);

public:
    bool box = false;
    bool noFlash = false;
    bool outsideBounds = false;
    Ref<HUDElementBounds> bounds = MakeDefault();
    bool showBackground = false;
    Ref<DisplayImage> bg;
    bool expandBoundsBG = false;

    void SetData(Ref<DataObject> data) override;
    /// The labels for a subject. Each kind of element overrides it for the subject that it knows; any other subject
    /// gets the run-time labels, or those of the preview outside of play, with the combatant that it carries.
    virtual void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                 const HUDSubject& subject);
    virtual void CreateLabels(Ref<GUIBox> /*owner*/, List<Ref<BaseLabel>>& labels, Rect /*displayBounds*/,
                              Ref<Combatant> /*combatant*/) {
        labels.Clear();
    }
    /// The labels for a preview outside of play.
    virtual void CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                    Ref<Combatant> combatant) {
        CreateLabels(owner, labels, displayBounds, combatant);
    }
    virtual bool CheckClick(Ref<Combatant> /*owner*/, Vector2 /*position*/, float /*releasedAfter*/,
                            bool& /*clickConsumed*/) {
        return false;
    }
};

}  // namespace QarnFramework
