/*
 * Works out which markers a compass bar shows and at what bearing, from stored settings. A marker
 * setting gets its bearings either from the north offset, for cardinal points and separation
 * lines, or from objects around the group leader. Two paths use them: Create and CreateEditor turn
 * a bearing into an x position through NavigationWindow and append to a list, while
 * CreateCardinalObjects and CreateObjects store the bearing in degrees on widgets that outlive the
 * call. Labels that depend on no object are kept in hudContent on the marker setting; labels for
 * an interaction or combatant are kept on its world object, one set for each bar. CreateObjects is
 * made to be repeated, with the caller's maps carrying the widgets from one pass to the next.
 */
#include "framework/hud/navigation/navigation_hud_setting.h"

#include "engine/runtime/application.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/navigation/nav_hud_element_component.h"
#include "framework/hud/navigation/navigation_hud.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(NavigationLabelHUD, BaseData) {
    QARN_STORED(bounds, anchor, relativeTo, useImage, image, text);
    QARN_MEANS(bounds, "The label's position and size, from the point `relativeTo` of the marker's area.");
    QARN_MEANS(anchor, "Which point of the label lands on the point `relativeTo`.");
    QARN_MEANS(relativeTo, "The point of the marker's area the label is placed from.");
    QARN_MEANS(useImage, "The label shows `image` instead of `text`.");
    QARN_MEANS(image, "The label's image, with `useImage`.");
    QARN_MEANS(text, "The label's text; codes take what the marker stands for, such as its name.");
}

// The value of type decides which other fields count: separations is read for separation lines
// alone, rangeInteractions and interaction for interactions, markerType for navigation markers.
// The labels in content and the marker's bounds serve every type.
QARN_CLASS(HUDNavigation, BaseData) {
    QARN_STORED(type, separations, rangeInteractions, interaction, rangeCombatant, showFaction);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(combatantType, markerType, content, box, noFlash, forceSize, outsideBounds, bounds, showBackground, bg,
                expandBoundsBG);
    // HUDContent fills this at run time from the stored fields, so it stands apart from the stored
    // list.
    QARN_HOLDS(hudContent);
    QARN_MEANS(type,
               "What the marker stands for: separation lines between the cardinal points, north, east, south or west, "
               "interactions, combatants, or navigation markers of the scene.");
    QARN_MEANS(separations, "With separations, how many lines stand between two cardinal points.");
    QARN_MEANS(rangeInteractions, "With interactions, how far from the player an interaction may be to show.");
    QARN_MEANS(interaction, "With interactions, the kinds of interaction that show.");
    QARN_MEANS(rangeCombatant,
               "With combatants, how far from the player a combatant may be to show; none, any distance.");
    QARN_MEANS(showFaction,
               "With combatants, the members of the faction `factionID` show, instead of those of `combatantType`.");
    QARN_MEANS(factionID, "The faction whose members show, with `showFaction`.");
    QARN_MEANS(combatantType, "With combatants, whose show: the player's group, allies, enemies or all.");
    QARN_MEANS(markerType,
               "With navigation markers, the type of marker that shows; only markers of exactly this type show.");
    QARN_MEANS(content, "The labels, images and texts, that make up the marker.");
    QARN_MEANS(box, "A plain box is drawn behind the marker.");
    QARN_MEANS(noFlash, "The marker does not flash when its box flashes.");
    QARN_MEANS(forceSize, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(outsideBounds,
               "What the marker shows is placed from the marker's own position, and may reach outside it.");
    QARN_MEANS(bounds, "The marker's position on the compass line and its size.");
    QARN_MEANS(showBackground, "The image `bg` is drawn behind the marker.");
    QARN_MEANS(bg, "The image behind the marker, with `showBackground`.");
    QARN_MEANS(expandBoundsBG, "The marker grows to cover `bg` as well.");
}

// Labels.

std::string NavigationLabelHUD::GetText(Ref<IContentSimple> info) {
    const std::string shown = text->Current();
    // Text without a percent sign is returned as it is, so plain labels such as a cardinal letter
    // skip the replacement and never touch info.
    if (shown.find('%') == std::string::npos) {
        return shown;
    }
    return ReplaceContentCodes(shown, "", info);
}

// Appends to label and leaves earlier entries alone, so several label settings can fill one list.
// The labels come out relative to the top left of labelBounds, because its position is subtracted
// from the reference point.
void NavigationLabelHUD::Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& label, Rect labelBounds,
                                Ref<IContentSimple> info) {
    // The label's anchor lands on the reference point of the marker's area.
    const Vector2 reference = GUIHelper::GetRectAnchor(labelBounds, relativeTo) - labelBounds.Position();
    // With an area of 100 by 20, a label of 40 by 10 and both points at the centre, the reference
    // is (50, 10), the anchor (20, 5) and the offset (30, 5).
    const Vector2 offset = reference - GUIHelper::GetVector2Anchor(bounds.Size(), anchor);
    if (useImage) {
        // With useImage on, a missing image adds no label at all; the text is not used in its
        // place.
        if (auto shown = image ? image->Create(bounds) : Ref<ImageLabel>()) {
            shown->ChangeX(offset.x);
            shown->ChangeY(offset.y);
            label.Add(shown);
        }
        return;
    }
    // Codes are replaced before the layout, so the text is measured with the real name in it. One
    // text may come out as several labels, and the same offset for each keeps their arrangement.
    for (auto each : text->LayOut(box, TextHelper::ReplaceSpecials(GetText(info)), bounds)) {
        each->ChangeX(offset.x);
        each->ChangeY(offset.y);
        label.Add(each);
    }
}

// The window.

bool NavigationWindow::CheckPosition(float& x, float angle) const {
    // Both ends belong to the window, so a marker exactly on an edge still shows.
    const auto inWindow = [this](float a) { return left <= a && a <= right; };
    float shown = angle;
    if (!inWindow(shown)) {
        // The window's ends may lie below 0 or above 360, so the bearing is also tried one turn
        // back and one turn on. With forward 350 and ends 305 and 395, bearing 10 fails, -350
        // fails and 370 fits. Bearings further than one turn off are not found.
        shown = angle - 360;
        if (!inWindow(shown)) {
            shown = angle + 360;
            if (!inWindow(shown)) {
                return false;
            }
        }
    }
    // Forward lands on the middle of the bar. At 4 units a degree and a half width of 180, a
    // bearing 20 degrees right of forward gives 20 * 4 + 180 = 260. On failure x keeps its former
    // value.
    x = (shown - forward) * degreeWidth + halfWidth;
    return true;
}

// Markers.

Ref<MultiNavigationHUDContent> HUDNavigation::HUDContent(Ref<GUIBox> owner) {
    // Built on first use and then shared by every place where this marker stands. While it is set,
    // later calls return it whatever box they pass, and changes to content or bounds do not reach
    // it.
    if (!hudContent) {
        hudContent = CreateLabel(owner, {});
    }
    return hudContent;
}

// Makes a new set on each call and keeps none; HUDContent and ObjectLabel do the keeping. An empty
// info is normal for markers that stand for no object.
Ref<MultiNavigationHUDContent> HUDNavigation::CreateLabel(Ref<GUIBox> owner, Ref<IContentSimple> info) {
    List<Ref<BaseLabel>> label;
    for (auto each : content) {
        // The area starts at (0, 0) so that labels are placed within the marker; the marker's own
        // position travels separately, in the bounds given to the label set.
        each->Create(owner, label, Rect(0, 0, bounds.width, bounds.height), info);
    }
    return Make<MultiNavigationHUDContent>(owner, this, label, bounds);
}

// The angles are not brought into one turn: West with an offset of 100 gives 370. CheckPosition
// and OneTurn deal with that in the callers.
List<float> HUDNavigation::CardinalPositions(float northOffset) const {
    switch (type) {
        case HUDNavigationType::North:
            return {northOffset};
        case HUDNavigationType::East:
            return {northOffset + 90};
        case HUDNavigationType::South:
            return {northOffset + 180};
        case HUDNavigationType::West:
            return {northOffset + 270};
        case HUDNavigationType::Separation: {
            List<float> marks;
            // Dividing by one more than the number of lines keeps them off the cardinal points.
            // Two lines give a step of 30, so the marks are 30, 120, 210 and 300, then 60, 150,
            // 240 and 330. With no lines the loop does not run and the list stays empty.
            const float step = 90.0f / static_cast<float>(separations + 1);
            for (int i = 1; i <= separations; i++) {
                const float along = static_cast<float>(i) * step;
                for (float cardinal : {0.0f, 90.0f, 180.0f, 270.0f}) {
                    marks.Add(northOffset + cardinal + along);
                }
            }
            return marks;
        }
        case HUDNavigationType::Interaction:
        case HUDNavigationType::Combatant:
        case HUDNavigationType::NavigationMarker:
            break;
    }
    // Types that follow objects have no fixed bearing, so they give an empty list.
    return {};
}

// Splits the types between the fixed and the object paths. The default branches in Create and
// CreateObjects mean navigation markers only because this test has sorted out the rest, so a new
// type has to be placed here as well as in those switches.
bool HUDNavigation::ShowsObjects() const {
    return type == HUDNavigationType::Interaction || type == HUDNavigationType::Combatant ||
           type == HUDNavigationType::NavigationMarker;
}

// Sorts the interactions into shown and, when the caller passes a list, unshown. Without an
// interaction setting both stay empty.
List<Ref<BaseInteraction>> HUDNavigation::ShownInteractions(Ref<Combatant> leader,
                                                            List<Ref<BaseInteraction>>* unshown) {
    List<Ref<BaseInteraction>> shown;
    if (!interaction) {
        return shown;
    }
    const Vector3 from = leader->WorldObject()->GetTransform()->Position();
    for (auto each : interaction->GetAll()) {
        if (!each) {
            // An empty entry goes into neither list.
            continue;
        }
        const float distance = (each->Object()->GetTransform()->Position() - from).Length();
        // The distance is a straight line in three dimensions, so a difference in height counts
        // too. An interaction exactly at the range still shows.
        if (each->CheckConditions() && distance <= rangeInteractions) {
            shown.Add(each);
        } else if (unshown) {
            unshown->Add(each);
        }
    }
    return shown;
}

List<Ref<Combatant>> HUDNavigation::ShownCombatants(Ref<Combatant> leader) {
    List<Ref<Combatant>> found;
    auto handler = Qarn::Game()->Combatants();
    // The faction choice takes precedence; combatantType is not read while showFaction is on.
    if (showFaction) {
        found = handler->GetFactionMembers(leader, factionID, /*addPlayerGroup=*/true, rangeCombatant, Consider::No,
                                           Consider::Ignore, {});
    } else {
        switch (combatantType) {
            case TargetType::Self:
                for (auto member : Qarn::Game()->ActiveGroup()->GetGroup()) {
                    // Members without a world object are left out because the callers read each
                    // combatant's transform. The range test is skipped when no range is set.
                    if (member->WorldObject() && (!rangeCombatant || rangeCombatant->InRange(leader, member))) {
                        found.Add(member);
                    }
                }
                break;
            case TargetType::Ally:
                // Allies and enemies use the same query and differ in the first Consider value: No
                // here, Yes for enemies. The query for everyone passes Ignore there and adds the
                // player's group.
                found = handler->Get(leader, /*addPlayerGroup=*/false, rangeCombatant, Consider::No, Consider::No,
                                     Consider::Ignore, {});
                break;
            case TargetType::Enemy:
                found = handler->Get(leader, /*addPlayerGroup=*/false, rangeCombatant, Consider::Yes, Consider::No,
                                     Consider::Ignore, {});
                break;
            case TargetType::All:
                found = handler->Get(leader, /*addPlayerGroup=*/true, rangeCombatant, Consider::Ignore, Consider::No,
                                     Consider::Ignore, {});
                break;
        }
    }
    // The group loop above collects the leader along with the other members. Taking the leader out
    // here, after the branches meet, covers every choice, so the player gets no marker for
    // themselves.
    found.Remove(leader);
    return found;
}

Ref<MultiNavigationHUDContent> HUDNavigation::ObjectLabel(Ref<GUIBox> owner, Ref<WorldObject> object,
                                                          Ref<NavigationHUDContent> navHUD) {
    // The labels live on the object because their text may name it, which the shared hudContent
    // cannot do. The bar is the key, so two bars showing one object each get their own set.
    auto cache = object->GetOrAddComponent<NavHUDComponent>();
    if (!cache->HasHUDContent(navHUD)) {
        // Text codes are filled in at this moment; later calls return the same labels without
        // reading the object's content again.
        cache->SetHUDContent(navHUD, CreateLabel(owner, ComponentHelper::GetContent(object)));
    }
    return cache->GetHUDContent(navHUD);
}

// The immediate interface.

void HUDNavigation::Create(Ref<GUIBox> owner, List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>>& list,
                           Ref<Transform> origin, float y, const NavigationWindow& window, float northOffset,
                           Ref<NavigationHUDContent> navHUD) {
    float x = 0;
    // The labels argument is evaluated before the window test, so an object outside the bar's
    // range still gets its label set made and kept.
    const auto place = [&](float angle, Ref<MultiNavigationHUDContent> labels) {
        if (window.CheckPosition(x, angle)) {
            list.Add({Vector2(x, y), labels});
        }
    };
    // Fixed marks need no viewer, so they are handled before the origin test and still appear when
    // there is none.
    if (!ShowsObjects()) {
        for (float position : CardinalPositions(northOffset)) {
            place(position, HUDContent(owner));
        }
        return;
    }
    if (type == HUDNavigationType::NavigationMarker) {
        // The marker loop below reads the field hudContent directly, so it has to be filled first.
        HUDContent(owner);
    }
    // Bearings to objects are measured from the viewer; without one there is nothing to add.
    if (!origin) {
        return;
    }
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    switch (type) {
        case HUDNavigationType::Interaction:
            for (auto each : ShownInteractions(leader, nullptr)) {
                place(navHUD->AngleOf(each->Object()->GetTransform()->Position(), origin),
                      ObjectLabel(owner, each->Object(), navHUD));
            }
            break;
        case HUDNavigationType::Combatant:
            for (auto each : ShownCombatants(leader)) {
                place(navHUD->AngleOf(each->WorldObject()->GetTransform()->Position(), origin),
                      ObjectLabel(owner, each->WorldObject(), navHUD));
            }
            break;
        default:
            for (auto marker : Qarn::Game()->Scene()->GetNavigationMarkers(markerType)) {
                // One marker may hold several points. Each gets its own entry at its own bearing,
                // all with the same labels.
                for (int i = 0; i < marker->Count(); i++) {
                    place(navHUD->AngleOf(marker->Item(i), origin), hudContent);
                }
            }
            break;
    }
}

void HUDNavigation::CreateEditor(Ref<GUIBox> owner, List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>>& list,
                                 float y, const NavigationWindow& window, float northOffset) {
    float x = 0;
    const auto place = [&](float angle, Ref<MultiNavigationHUDContent> labels) {
        if (window.CheckPosition(x, angle)) {
            list.Add({Vector2(x, y), labels});
        }
    };
    switch (type) {
        case HUDNavigationType::Interaction: {
            // Without any scene object the label set is still made, with an empty content for its
            // codes.
            auto standIn = Qarn::SceneObjects()->Count() > 0 ? Qarn::SceneObjects()->Get(0) : Ref<SceneObject>();
            place(20, CreateLabel(owner, standIn));
            break;
        }
        case HUDNavigationType::Combatant: {
            // Creates the first combatant anew on each call, with notification and console output
            // switched off, just to supply content for the label.
            auto standIn = Qarn::Combatants()->Count() > 0
                               ? Qarn::Combatants()->Create(0, Ref<Group>(), /*showNotification=*/false,
                                                            /*showConsole=*/false)
                               : Ref<Combatant>();
            place(-20, CreateLabel(owner, standIn));
            break;
        }
        case HUDNavigationType::NavigationMarker:
            // The fixed bearings still pass the window test: with ends at -45 and 45, -60 is tried
            // as -60, -420 and 300, and the marker does not show.
            place(-60, CreateLabel(owner, {}));
            break;
        default:
            for (float position : CardinalPositions(northOffset)) {
                place(position, CreateLabel(owner, {}));
            }
            break;
    }
}

// The retained interface.

namespace {

/// A heading brought into 0 to 360 by one step.
float OneTurn(float degree) {
    // -30 becomes 330 and 370 becomes 10, while 0 and 360 both stay as they are. An angle more
    // than a turn outside the range remains outside: 800 gives 440.
    if (degree < 0) {
        return degree + 360;
    }
    if (degree > 360) {
        return degree - 360;
    }
    return degree;
}

}  // namespace

void HUDNavigation::CreateCardinalObjects(Ref<GUIBox> owner, Ref<WorldObject> parent, float y, float northOffset,
                                          Ref<NavigationHUDContent> navHUD) {
    // Object types are left to CreateObjects, so a caller can run both methods over every marker
    // setting without doubling widgets.
    if (ShowsObjects()) {
        return;
    }
    auto labels = HUDContent(owner);
    // Each call adds new widgets and looks for no earlier ones, so repeating it under the same
    // parent would stack copies. No window test happens here; the widget gets its bearing, not an
    // x position.
    for (float position : CardinalPositions(northOffset)) {
        labels->CreateObjects(Vector2(OneTurn(position), y), parent, navHUD);
    }
}

// Brings the widgets in line with what is around now: known objects get a new bearing, new ones a
// widget. Whatever is met is removed from its control list, so what remains there afterwards is
// what this pass did not meet.
void HUDNavigation::CreateObjects(Ref<GUIBox> owner, Ref<WorldObject> parent, Ref<Transform> origin,
                                  OrderedMap<Ref<BaseInteraction>, Ref<NavHUDElementComponent>>& interactionList,
                                  List<Ref<BaseInteraction>>& interactionControlList,
                                  OrderedMap<Ref<Combatant>, Ref<NavHUDElementComponent>>& combatantList,
                                  List<Ref<Combatant>>& combatantControlList, float y, float /*forward*/,
                                  List<Ref<NavigationMarker>>& markerList,
                                  List<Ref<NavigationMarker>>& markerControlList, Ref<NavigationHUDContent> navHUD) {
    if (!origin || !ShowsObjects()) {
        return;
    }
    // Visibility is set again each time because an earlier pass may have hidden the widget. The
    // line height y is used only on creation, so a later change does not move existing widgets
    // through here.
    const auto seen = [](Ref<NavHUDElementComponent> widget, float degree) {
        widget->degreePosition = degree;
        widget->SetIsVisible(true);
    };
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    switch (type) {
        case HUDNavigationType::Interaction: {
            List<Ref<BaseInteraction>> unshown;
            for (auto each : ShownInteractions(leader, &unshown)) {
                const float degree = OneTurn(navHUD->AngleOf(each->Object()->GetTransform()->Position(), origin));
                // Find tells three cases apart: an entry with a widget is updated, no entry gets a
                // new widget, and an entry whose widget is empty is neither updated nor replaced
                // and stays in the control list.
                if (auto* widget = interactionList.Find(each); widget && *widget) {
                    seen(*widget, degree);
                    interactionControlList.Remove(each);
                } else if (!widget) {
                    interactionList.Set(
                        each,
                        ObjectLabel(owner, each->Object(), navHUD)->CreateObjects(Vector2(degree, y), parent, navHUD));
                }
            }
            // Out of range or failing its conditions, an interaction keeps its widget, hidden.
            for (auto each : unshown) {
                if (auto* widget = interactionList.Find(each)) {
                    if (*widget) {
                        (*widget)->SetIsVisible(false);
                    }
                    // Removing it from the control list marks the interaction as still accounted
                    // for, even if its widget is empty.
                    interactionControlList.Remove(each);
                }
            }
            break;
        }
        case HUDNavigationType::Combatant:
            // Unlike interactions, combatants that no longer qualify are not reported, so their
            // widgets are left untouched and they stay in the control list.
            for (auto each : ShownCombatants(leader)) {
                const float degree = OneTurn(navHUD->AngleOf(each->WorldObject()->GetTransform()->Position(), origin));
                if (auto* widget = combatantList.Find(each); widget && *widget) {
                    seen(*widget, degree);
                    combatantControlList.Remove(each);
                } else if (!widget) {
                    combatantList.Set(each, ObjectLabel(owner, each->WorldObject(), navHUD)
                                                ->CreateObjects(Vector2(degree, y), parent, navHUD));
                }
            }
            break;
        default: {
            auto labels = HUDContent(owner);
            for (auto marker : Qarn::Game()->Scene()->GetNavigationMarkers(markerType)) {
                marker->CheckHUDList();
                // A marker enters markerList once, however many passes find it.
                if (markerList.Contains(marker)) {
                    markerControlList.Remove(marker);
                } else {
                    markerList.Add(marker);
                }
                // A reference to the marker's own list, so widgets added below are there on the
                // next pass. Widget i stands for point i.
                auto& widgets = marker->HUDList();
                for (int i = 0; i < marker->Count(); i++) {
                    const float degree = OneTurn(navHUD->AngleOf(marker->Item(i), origin));
                    if (i < widgets.Count()) {
                        // An empty slot is passed over, not removed, which keeps the later widgets
                        // matched to their points.
                        if (widgets[i]) {
                            seen(widgets[i], degree);
                        }
                    } else {
                        // Appending keeps the indices in step: with three points and one widget,
                        // point 0 is updated and points 1 and 2 add widgets 1 and 2.
                        widgets.Add(labels->CreateObjects(Vector2(degree, y), parent, navHUD));
                    }
                }
            }
            break;
        }
    }
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

QARN_CLASS(NavigationHUDSetting, BaseHUDSetting) {
    QARN_STORED(useLayout, layout, navDisplayRange, navNorthOffset, navForwardOffset, navFromPlayer, navLineY,
                horizontalPlane, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(gameState, variableCondition, image, element);
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(navDisplayRange, "How many degrees of the view the compass bar spans.");
    QARN_MEANS(navNorthOffset, "The angle in degrees by which north is turned away from the scene's forward axis.");
    QARN_MEANS(navForwardOffset, "The angle in degrees added to the direction the compass faces.");
    QARN_MEANS(navFromPlayer, "The compass faces where the player faces; off, where the camera faces.");
    QARN_MEANS(navLineY, "How far down the box the compass line runs, where the markers stand.");
    QARN_MEANS(horizontalPlane,
               "Which plane of the world counts as the ground for directions: the game's own, the XZ plane of 3D "
               "scenes, or the XY plane of 2D scenes.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(gameState, "The HUD shows only while a game runs and is in these states.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before the markers.");
    QARN_MEANS(element, "The markers of the compass.");
}

// Gives the setting a game state from the start, since IsVisible and Hidden use it without testing
// for an empty one.
NavigationHUDSetting::NavigationHUDSetting() : gameState(Make<GameState>(Consider::No)) {}

void NavigationHUDSetting::SetData(Ref<DataObject> data) {
    // The base class reads first, so that the older forms handled below can override what it
    // filled in.
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat and named the markers differently.
    if (data->Contains<bool>("showBackground")) {
        // A showBackground flag directly in this data marks the flat form, so the image settings
        // read from the same object instead of a nested one.
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("navigationElement")) {
        List<Ref<DataObject>> entries;
        data->Get("navigationElement", entries);
        // Starting from an empty list makes the older entries replace the loaded ones, and keeps a
        // second load from doubling them. Their order is kept.
        element = List<Ref<HUDNavigation>>();
        for (auto entry : entries) {
            auto added = Make<HUDNavigation>();
            added->SetData(entry);
            element.Add(added);
        }
    }
}

std::string NavigationHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool NavigationHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    // Running is tested first, so game states and variables are not checked while no game runs.
    return Qarn::Game()->Running() && gameState->Check() && variableCondition->CheckVariables();
}

std::string NavigationHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Uses the same game state and variable conditions as IsVisible; keep the two in step, or the
    // reason given will not match why the HUD is hidden.
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> NavigationHUDSetting::GetLayout() {
    // With useLayout on but no layout chosen, the result is empty, the same as with useLayout off.
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> NavigationHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    // Passes this very setting, not a copy, so contents made from it share its marker entries and
    // the label sets kept in their hudContent.
    return Make<NavigationHUDContent>(hud, Ref<NavigationHUDSetting>(this));
}

}  // namespace QarnFramework::UI
