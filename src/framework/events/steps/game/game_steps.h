#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/game/fwd.h"

// Steps that start and end the game, and test its difficulty and language.

namespace QarnFramework::Events::Steps {

class ChangeAreaStep : public InstantStep {
    QARN_DECLARE(ChangeAreaStep);

public:
    int areaID = 0;
    bool show = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckDifficultyStep : public ConditionStep {
    QARN_DECLARE(CheckDifficultyStep);

public:
    Ref<DifficultyCheck> difficultyCheck = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckLanguageStep : public ConditionStep {
    QARN_DECLARE(CheckLanguageStep);

public:
    int id = 0;

    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Ends the event, which then returns to the main menu's scene.
class ExitGameStep : public EventEndingStep {
    QARN_DECLARE(ExitGameStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Ends the event, which then ends the game.
class GameOverStep : public EventEndingStep {
    QARN_DECLARE(GameOverStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Starts a new game, unless one runs already.
class NewGameStep : public BaseEventCheckStep {
    QARN_DECLARE(NewGameStep);

public:
    bool loadScene = true;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Game"); }
};

}  // namespace QarnFramework::Events::Steps
