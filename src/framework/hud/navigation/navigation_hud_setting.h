#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class HUDNavigationType : int { Separation, North, East, South, West, Interaction, Combatant, NavigationMarker };

/// One label of a compass marker: an image or a text, placed from a point of the marker's area.
class NavigationLabelHUD : public BaseData {
    QARN_DECLARE(NavigationLabelHUD);

public:
    Rect bounds{0, 0, 20, 20};
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    bool useImage = false;
    Ref<BaseImage> image;
    Ref<TextHUD> text = MakeDefault();

    /// Adds the labels for `info`, or for no content, inside `labelBounds`.
    void Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& label, Rect labelBounds, Ref<IContentSimple> info);
    /// The text with the codes of `info`, before the text codes are replaced.
    std::string GetText(Ref<IContentSimple> info);
};

/// Where a navigation bar finds its markers, and how it shows them.
struct NavigationWindow {
    float forward = 0;
    float left = 0;
    float right = 0;
    float halfWidth = 0;
    float degreeWidth = 0;

    /// The x of a marker at `angle`, when the angle, or it one turn away, lies in the window.
    bool CheckPosition(float& x, float angle) const;
};

/// One kind of marker on a navigation bar: the cardinal points, the marks between them, or what lies around.
class HUDNavigation : public BaseData {
    QARN_DECLARE(HUDNavigation);

public:
    HUDNavigationType type = HUDNavigationType::Separation;
    int separations = 1;
    float rangeInteractions = 30;
    Ref<InteractionCheck> interaction;
    Ref<Range> rangeCombatant;
    bool showFaction = false;
    int factionID = 0;
    TargetType combatantType = TargetType::Enemy;
    std::string markerType;
    List<Ref<NavigationLabelHUD>> content;
    bool box = false;
    bool noFlash = false;
    bool forceSize = false;
    bool outsideBounds = false;
    Rect bounds{0, 0, 300, 100};
    bool showBackground = false;
    Ref<DisplayImage> bg;
    bool expandBoundsBG = false;

    /// The label set of every marker of this element that shows no object; made on first need.
    Ref<MultiNavigationHUDContent> HUDContent(Ref<GUIBox> box);
    /// A label set for a content, or for none.
    Ref<MultiNavigationHUDContent> CreateLabel(Ref<GUIBox> box, Ref<IContentSimple> info);
    /// The headings of the cardinal points or of the marks between them, in their order.
    List<float> CardinalPositions(float northOffset) const;
    /// Whether a marker shows objects that the viewer sees around it.
    bool ShowsObjects() const;
    /// The interactions that are shown: present, holding their conditions and in range of the leader.
    List<Ref<BaseInteraction>> ShownInteractions(Ref<Combatant> leader, List<Ref<BaseInteraction>>* unshown);
    /// The combatants that are shown, without the leader.
    List<Ref<Combatant>> ShownCombatants(Ref<Combatant> leader);
    /// The label set that an object keeps for a navigation content.
    Ref<MultiNavigationHUDContent> ObjectLabel(Ref<GUIBox> box, Ref<WorldObject> object,
                                               Ref<NavigationHUDContent> navHUD);

    /// Appends the element's entries to the draw list of the immediate interface.
    void Create(Ref<GUIBox> box, List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>>& list, Ref<Transform> origin,
                float y, const NavigationWindow& window, float northOffset, Ref<NavigationHUDContent> navHUD);
    /// The preview outside of play, around a forward angle of 0.
    void CreateEditor(Ref<GUIBox> box, List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>>& list, float y,
                      const NavigationWindow& window, float northOffset);
    /// The fixed widgets of the cardinal points and the marks.
    void CreateCardinalObjects(Ref<GUIBox> box, Ref<WorldObject> parent, float y, float northOffset,
                               Ref<NavigationHUDContent> navHUD);
    /// Creates, moves, shows and hides the widgets of what lies around.
    void CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent, Ref<Transform> origin,
                       OrderedMap<Ref<BaseInteraction>, Ref<NavHUDElementComponent>>& interactionList,
                       List<Ref<BaseInteraction>>& interactionControlList,
                       OrderedMap<Ref<Combatant>, Ref<NavHUDElementComponent>>& combatantList,
                       List<Ref<Combatant>>& combatantControlList, float y, float forward,
                       List<Ref<NavigationMarker>>& markerList, List<Ref<NavigationMarker>>& markerControlList,
                       Ref<NavigationHUDContent> navHUD);

private:
    Ref<MultiNavigationHUDContent> hudContent;
};

}  // namespace QarnFramework

namespace QarnFramework::UI {

/// The kind of HUD that is a compass bar, with markers at the bearings of what lies around the viewer.
class NavigationHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(NavigationHUDSetting);

public:
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();
    float navDisplayRange = 90;
    float navNorthOffset = 0;
    float navForwardOffset = 0;
    bool navFromPlayer = false;
    float navLineY = 0;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<GameState> gameState;
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDNavigation>> element;

    NavigationHUDSetting();

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Navigation; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
};

}  // namespace QarnFramework::UI
