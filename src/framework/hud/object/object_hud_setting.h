/*
 * Holds the settings of an object HUD: ObjectHUDSetting describes the box and the conditions for
 * showing it, and its `element` list holds one HUDObject for each text. ObjectHUDContent lays out
 * those elements for one object, and each HUDObject tests its own requirements, so single texts
 * can drop out while the box stays. Several options act only under a switch such as `curOver`,
 * `useRangeLimit` or `useRequirements`.
 */
#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/game/state/game_running_state.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A text about a scene object, its content and the content's type.
class HUDObject : public HUDElement {
    QARN_DECLARE(HUDObject);

public:
    List<std::string> text = PerLanguage("");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = MakeDefault();
    bool useRequirements = false;
    Consider hasSceneObject = Consider::Ignore;
    // May be null, which counts as met; `hasSceneObject` is still tested then.
    Ref<ObjectRequirement> requirements;
    List<Ref<HUDClickAction>> clickAction;

    using HUDElement::CreateLabels;
    using HUDElement::CreateLabelsEditor;

    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    // Empties `labels` when the requirements fail; `content` may be null for an object without
    // one.
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, Ref<WorldObject> object,
                      Ref<IContent> content);
    /// The preview outside of play, for the project's first scene object.
    void CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds);
    std::string GetText(Ref<IContent> content);
    // Tests `content` before `object`, so a mismatch with `hasSceneObject` fails without asking
    // the requirements.
    bool CheckRequirements(Ref<WorldObject> object, Ref<IContent> content);
    bool CheckClick(Ref<Combatant> owner, Vector2 position, float releasedAfter, bool& clickConsumed) override;

private:
    void LayOut(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, const std::string& shown);
};

}  // namespace QarnFramework

namespace QarnFramework::UI {

/// The kind of HUD that a scene object shows of itself, near the player or under the cursor.
class ObjectHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(ObjectHUDSetting);

public:
    // Copied into the content when that is made, as is `hideEmptyHUD`.
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    // The switch for the three cursor options below, which have no effect without it.
    // `cursorOverHUD` matters only in the plain mode, since the reverse mode returns before
    // reading it.
    bool curOver = false;
    bool cursorOverReverse = false;
    bool cursorOverUIBlocks = false;
    bool cursorOverHUD = false;
    std::string childName;
    Vector2 offset;
    // The switch for the three range members below. If it is on while `rangeLimit` is null, any
    // non-null object passes.
    bool useRangeLimit = false;
    bool invertRange = false;
    bool rangeToCamera = false;
    Ref<Range> rangeLimit;
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDObject>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Object; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    // Each ObjectHUDSelection makes an instance of its own, so two objects that show this HUD have
    // two boxes.
    bool IsIndividual() override { return true; }
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }
    /// Whether the object is within the range, or outside of it when inverted.
    bool CheckPlayerRangeStatus(Ref<WorldObject> object);
};

}  // namespace QarnFramework::UI
