#pragma once

#include "framework/battle/fwd.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/gui/fwd.h"
#include "framework/values/text/per_language.h"

// Steps that write to, clear and block the game's and the combatants' consoles, switch the blocks of notifications,
// flying texts and self-closing dialogues, and show flying texts over scene objects.

namespace QarnFramework::Events::Steps {

/// A step that works on the game console, or on the consoles of selected combatants when those are in use.
class ConsoleStep : public BaseEventStep {
    QARN_DECLARE(ConsoleStep);

public:
    bool useCombatantConsole = false;
    Ref<EventObjectSetting> usedObject;

    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    /// Whether the step reaches combatant consoles: it asks for them and the game keeps them.
    bool UsesCombatantConsoles() const;
    /// The consoles of the selected combatants, or the game console.
    List<Ref<ConsoleHandler>> Consoles(Ref<BaseEvent> event);
};

class AddConsoleLineStep : public ConsoleStep {
    QARN_DECLARE(AddConsoleLineStep);

public:
    int typeID = 0;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    List<std::string> text = PerLanguage("");

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
};

class ClearConsoleStep : public ConsoleStep {
    QARN_DECLARE(ClearConsoleStep);

public:
    bool all = false;
    int typeID = 0;

    void Execute(Ref<BaseEvent> event) override;
};

class BlockConsoleStep : public ConsoleStep {
    QARN_DECLARE(BlockConsoleStep);

public:
    bool block = false;

    void Execute(Ref<BaseEvent> event) override;
};

/// A condition whose exits are named "Blocked" and "Unblocked", or as a member says.
class BlockedCheckStep : public ConditionStep {
    QARN_DECLARE(BlockedCheckStep);

public:
    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    virtual std::string OnName() { return "Blocked"; }
    virtual std::string OffName() { return "Unblocked"; }
};

class IsConsoleBlockedStep : public BlockedCheckStep {
    QARN_DECLARE(IsConsoleBlockedStep);

public:
    bool useCombatantConsole = false;
    Ref<EventObjectSetting> usedObject;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class BlockNotificationsStep : public InstantStep {
    QARN_DECLARE(BlockNotificationsStep);

public:
    bool block = false;

    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AreNotificationsBlockedStep : public BlockedCheckStep {
    QARN_DECLARE(AreNotificationsBlockedStep);

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class BlockFlyingTextsStep : public InstantStep {
    QARN_DECLARE(BlockFlyingTextsStep);

public:
    bool block = false;

    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AreFlyingTextsBlockedStep : public BlockedCheckStep {
    QARN_DECLARE(AreFlyingTextsBlockedStep);

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class HideAutocloseDialoguesStep : public InstantStep {
    QARN_DECLARE(HideAutocloseDialoguesStep);

public:
    bool hide = false;

    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AreAutocloseDialoguesHiddenStep : public BlockedCheckStep {
    QARN_DECLARE(AreAutocloseDialoguesHiddenStep);

protected:
    bool Holds(Ref<BaseEvent> event) override;
    std::string OnName() override { return "Hidden"; }
    std::string OffName() override { return "Shown"; }
};

/// Shows a text, or a number, over each object in turn.
class ShowFlyingTextStep : public ObjectWalkStep {
    QARN_DECLARE(ShowFlyingTextStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool showNumber = false;
    /// Whether every object shows the number evaluated once, or each its own.
    bool allSame = true;
    std::string valueFormat = "0";
    Ref<EventInteger> value;
    Ref<FlyingTextSettings> textSettings;

    ShowFlyingTextStep();
    EventStepInfo Info() override { return InFamily(*this, "UI/Dialogue"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;

private:
    int Number(Ref<BaseEvent> event) const;

    int sameNumber = 0;
};

}  // namespace QarnFramework::Events::Steps
