/*
 * Holds the settings and the running state of the dialogue after a lost game. The public fields
 * say what happens and how it looks; the private ones link the open box to the answer given.
 * Through its interfaces the class receives the box's answers and the end of the scene change.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/records/base_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The scene and the dialogue that follow a lost game.
class GameOverChoice : public BaseData,
                       public virtual IChoice,
                       public virtual IChoiceSimple,
                       public virtual IEventStarter {
    QARN_DECLARE(GameOverChoice);

public:
    std::string scene;
    SceneLoadMode loadSceneMode{};
    bool loadAsync = false;
    bool fieldAuto = false;
    bool autoGroupDead = true;
    bool useFadeOut = true;
    // The last two values are those of `fadeIn` in reverse, so one fade ends where the other
    // begins.
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);
    float waitTime = 1;

    bool showChoice = false;
    bool loadMainMenuScene = true;
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage("");
    bool showRetry = true;
    Ref<VariableSetter> variableSetter = MakeDefault();
    Ref<ContentButton> retryButton = Make<ContentButton>("Retry");
    bool showLoad = true;
    Ref<ContentButton> loadButton = Make<ContentButton>("Load");
    bool showExit = true;
    Ref<ContentButton> exitButton = Make<ContentButton>("Exit");

    void SetData(Ref<DataObject> data) override;
    /// Starts the game over.
    void LoadScene();
    void Show() override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

    void EventEnded() override;

private:
    // These codes are not positions in the box, since choices can be left out; `choiceActions`
    // translates.
    enum class Action : int { None = -1, Retry, Load, Exit };

    Ref<GUIBox> box;
    // Differs from `None` only between an answer and the box's closing.
    Action current = Action::None;
    List<Action> choiceActions;
};

}  // namespace QarnFramework
