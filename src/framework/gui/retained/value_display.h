#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Whose values a display shows.
enum class UIContentOrigin : int { Player, Member, FindObject, WorldObject };

/// Which variables the text codes of a display read.
enum class UIVariableOrigin : int { Global, ContentObject, Object };

/// What a slider display shows.
enum class UINumberOrigin : int { StatusValue, AttackAttribute, DefenceAttribute };

/// Fills a text widget that the designer placed with a text of combatant values and text codes, on a timer.
class UpdateUIText : public Component {
    QARN_DECLARE(UpdateUIText);

public:
    Ref<Engine::TextWidget> textComponent;
    float updateTime = 0;
    std::string text;
    UIContentOrigin contentOrigin = UIContentOrigin::Player;
    int memberIndex = 0;
    Ref<FindObjectSetting> findObject;
    Ref<WorldObject> contentObject;
    bool updateObject = false;
    float objectUpdateTime = 0;
    UIVariableOrigin variableOrigin = UIVariableOrigin::Global;
    Ref<ObjectVariablesComponent> objectVariablesComponent;

    void OnFrame() override;
    void UpdateText();
    /// Looks for the content again.
    void UpdateObject();
    /// The template with the value and name codes of the content replaced.
    std::string GetTextUpdate();
    Ref<IContent> GetContent();
    void UpdateVariableHandler(Ref<WorldObject> object);

private:
    Ref<IContent> FoundContent(Ref<WorldObject> found);

    float timeout = 0;
    float objectTimeout = 0;
    Ref<IContent> content;
    Ref<IContentSimple> typeContent;
    Ref<VariableHandler> handler;
    List<Ref<SceneObjectComponent>> soList;
};

/// Drives a slider widget that the designer placed from a status value or an attribute of a combatant, on a timer.
class UpdateUISlider : public Component {
    QARN_DECLARE(UpdateUISlider);

public:
    Ref<Engine::SliderWidget> sliderComponent;
    float updateTime = 0;
    UINumberOrigin valueOrigin = UINumberOrigin::StatusValue;
    int statusValueID = 0;
    int attributeID = 0;
    int subAttributeID = 0;
    UIContentOrigin contentOrigin = UIContentOrigin::Player;
    int memberIndex = 0;
    Ref<FindObjectSetting> findObject;
    Ref<WorldObject> contentObject;
    bool updateObject = false;
    float objectUpdateTime = 0;

    void OnFrame() override;
    void UpdateSlider();
    /// Looks for the combatant again.
    void UpdateObject();
    Ref<Combatant> GetCombatant();

private:
    float timeout = 0;
    float objectTimeout = 0;
    Ref<Combatant> combatant;

    /// Sets the bar from the chosen value; false when the project has no such value.
    bool ShowSliderValue(Ref<CombatantStatus> status);
};

}  // namespace QarnFramework
