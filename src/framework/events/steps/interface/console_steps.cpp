#include "framework/events/steps/interface/console_steps.h"

#include "framework/battle/display/flying_text_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ConsoleStep, BaseEventStep) {
    QARN_STORED(useCombatantConsole, usedObject);
}

QARN_CLASS(AddConsoleLineStep, ConsoleStep) {
    QARN_STORED(typeID, variableOrigin, text);
}

QARN_CLASS(ClearConsoleStep, ConsoleStep) {
    QARN_STORED(all, typeID);
}

QARN_CLASS(BlockConsoleStep, ConsoleStep) {
    QARN_STORED(block);
}

QARN_CLASS(BlockedCheckStep, ConditionStep) {}

QARN_CLASS(IsConsoleBlockedStep, BlockedCheckStep) {
    QARN_STORED(useCombatantConsole, usedObject);
}

QARN_CLASS(BlockNotificationsStep, InstantStep) {
    QARN_STORED(block);
}

QARN_CLASS(AreNotificationsBlockedStep, BlockedCheckStep) {}

QARN_CLASS(BlockFlyingTextsStep, InstantStep) {
    QARN_STORED(block);
}

QARN_CLASS(AreFlyingTextsBlockedStep, BlockedCheckStep) {}

QARN_CLASS(HideAutocloseDialoguesStep, InstantStep) {
    QARN_STORED(hide);
}

QARN_CLASS(AreAutocloseDialoguesHiddenStep, BlockedCheckStep) {}

QARN_CLASS(ShowFlyingTextStep, ObjectWalkStep) {
    QARN_STORED(usedObject, showNumber, allSame, valueFormat, value, textSettings);
}

namespace {

/// The consoles of the combatants that a selection holds, each present one.
List<Ref<ConsoleHandler>> CombatantConsoles(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<ConsoleHandler>> consoles;
    for (auto combatant : SelectedCombatants(event, selection)) {
        if (combatant) {
            if (auto console = combatant->Console()) {
                consoles.Add(console);
            }
        }
    }
    return consoles;
}

bool CombatantConsolesInUse(bool asked) {
    return asked && Qarn::ConsoleSettings()->useCombatantConsoles;
}

}  // namespace

// Consoles

bool ConsoleStep::UsesCombatantConsoles() const {
    return CombatantConsolesInUse(useCombatantConsole);
}

List<Ref<ConsoleHandler>> ConsoleStep::Consoles(Ref<BaseEvent> event) {
    if (UsesCombatantConsoles()) {
        return CombatantConsoles(event, usedObject);
    }
    return {Qarn::Game()->Console()};
}

void AddConsoleLineStep::SetData(Ref<DataObject> data) {
    ConsoleStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AddConsoleLineStep::Execute(Ref<BaseEvent> event) {
    std::string line = TextHelper::ReplaceActorSpecials(text.GetOr(CurrentLanguage(), std::string()), event, -1);
    line = TextHelper::ReplaceSpecials(line, variableOrigin->GetFirst(event));
    for (auto console : Consoles(event)) {
        if (console->Enabled()) {
            console->AddLine(line, typeID);
        }
    }
    event->StepFinished(next);
}

void ClearConsoleStep::Execute(Ref<BaseEvent> event) {
    // Combatant consoles that the game does not keep have nothing to clear, and the game console is left alone.
    if (!useCombatantConsole || UsesCombatantConsoles()) {
        for (auto console : Consoles(event)) {
            all ? console->Clear() : console->Clear(typeID);
        }
    }
    event->StepFinished(next);
}

void BlockConsoleStep::Execute(Ref<BaseEvent> event) {
    for (auto console : Consoles(event)) {
        console->SetBlocked(block);
    }
    event->StepFinished(next);
}

// Blocks and their questions

std::string BlockedCheckStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return OnName();
        case 1:
            return OffName();
        default:
            return {};
    }
}

bool IsConsoleBlockedStep::Holds(Ref<BaseEvent> event) {
    if (CombatantConsolesInUse(useCombatantConsole)) {
        return CombatantConsoles(event, usedObject).Any([](auto console) { return console->Blocked(); });
    }
    return Qarn::Game()->Console()->Blocked();
}

void BlockNotificationsStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::GUI()->SetBlockNotifications(block);
}

bool AreNotificationsBlockedStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::GUI()->BlockNotifications();
}

void BlockFlyingTextsStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::GUI()->SetBlockFlyingTexts(block);
}

bool AreFlyingTextsBlockedStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::GUI()->BlockFlyingTexts();
}

void HideAutocloseDialoguesStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::GUI()->SetHideAutocloseDialogues(hide);
}

bool AreAutocloseDialoguesHiddenStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::GUI()->HideAutocloseDialogues();
}

// Flying texts

ShowFlyingTextStep::ShowFlyingTextStep() : textSettings(Make<FlyingTextSettings>("")) {}

List<Ref<WorldObject>> ShowFlyingTextStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, usedObject);
}

int ShowFlyingTextStep::Number(Ref<BaseEvent> event) const {
    return value ? value->GetValue(event) : 0;
}

void ShowFlyingTextStep::PrepareWalk(Ref<BaseEvent> event) {
    sameNumber = showNumber && allSame ? Number(event) : 0;
}

void ShowFlyingTextStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (showNumber) {
        textSettings->ShowNumber(allSame ? sameNumber : Number(event), object, valueFormat);
    } else {
        textSettings->ShowText("", object, nullptr);
    }
}

}  // namespace QarnFramework::Events::Steps
