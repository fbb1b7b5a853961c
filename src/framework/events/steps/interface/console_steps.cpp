/*
 * Writes to, clears and blocks consoles, switches GUI blocks on and off, tests those blocks, and
 * shows flying texts over objects. The console steps get their targets from ConsoleStep::Consoles,
 * work through the list and then report StepFinished themselves. The GUI steps come in pairs, one
 * whose Apply changes a block in the GUI handler and one whose Holds reads it back.
 * ShowFlyingTextStep supplies the objects, and its PrepareWalk must run before Handle, which may
 * use the number kept there.
 */
#include "framework/events/steps/interface/console_steps.h"

#include "framework/battle/display/flying_text_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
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
    QARN_MEANS(useCombatantConsole,
               "Works on the own consoles of the combatants of `usedObject`, where the game gives combatants consoles; "
               "off, on the game's console.");
    QARN_MEANS(usedObject, "With `useCombatantConsole`, the combatants whose consoles are used.");
}

QARN_CLASS(AddConsoleLineStep, ConsoleStep) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::ConsoleType));
    QARN_STORED(variableOrigin, text);
    QARN_MEANS(typeID, "The console type the line is filed under.");
    QARN_MEANS(variableOrigin, "Whose variables the text's variable codes are read from.");
    QARN_MEANS(text, "The line added, in each language, its actor and variable codes replaced first.");
}

QARN_CLASS(ClearConsoleStep, ConsoleStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(typeID, Id(QarnDataType::ConsoleType));
    QARN_MEANS(all, "Clears every line of the console; off, only those of the type `typeID`.");
    QARN_MEANS(typeID, "Without `all`, the console type whose lines are cleared.");
}

QARN_CLASS(BlockConsoleStep, ConsoleStep) {
    QARN_STORED(block);
    QARN_MEANS(block, "Adds a block to the consoles; off, lifts one. They take lines again once no block is left.");
}

// Stores nothing of its own; it gives the checks below shared exit names, and each of them adds
// its own Holds.
QARN_CLASS(BlockedCheckStep, ConditionStep) {}

QARN_CLASS(IsConsoleBlockedStep, BlockedCheckStep) {
    QARN_STORED(useCombatantConsole, usedObject);
    QARN_MEANS(useCombatantConsole,
               "Tests the consoles of the combatants of `usedObject`, one blocked is enough; off, the game's console.");
    QARN_MEANS(usedObject, "With `useCombatantConsole`, the combatants whose consoles are tested.");
}

QARN_CLASS(BlockNotificationsStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block, "Adds a block to notifications, which are then not shown; off, lifts one.");
}

QARN_CLASS(AreNotificationsBlockedStep, BlockedCheckStep) {}

QARN_CLASS(BlockFlyingTextsStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block, "Adds a block to flying texts, which are then not shown; off, lifts one.");
}

QARN_CLASS(AreFlyingTextsBlockedStep, BlockedCheckStep) {}

QARN_CLASS(HideAutocloseDialoguesStep, InstantStep) {
    QARN_STORED(hide);
    QARN_MEANS(hide, "Adds a hide to dialogues that close by themselves, which then open hidden; off, lifts one.");
}

QARN_CLASS(AreAutocloseDialoguesHiddenStep, BlockedCheckStep) {}

QARN_CLASS(ShowFlyingTextStep, ObjectWalkStep) {
    QARN_STORED(usedObject, showNumber, allSame, valueFormat, value, textSettings);
    QARN_MEANS(usedObject, "The objects a flying text rises from, one each.");
    QARN_MEANS(showNumber, "Shows the number `value`, written as `valueFormat` says; off, the text of `textSettings`.");
    QARN_MEANS(allSame, "With `showNumber`, `value` is worked out once for all the objects; off, once for each.");
    QARN_MEANS(valueFormat, "With `showNumber`, how the number is written.");
    QARN_MEANS(value, "With `showNumber`, the number shown, as a whole number.");
    QARN_MEANS(textSettings, "The flying text's text, look, place and movement.");
}

namespace {

/// The consoles of the combatants that a selection holds, each present one.
List<Ref<ConsoleHandler>> CombatantConsoles(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<ConsoleHandler>> consoles;
    // Combatants that are null or have no console are skipped, so callers can use each entry
    // without a test. Repeats are not filtered: a combatant selected twice would have its console
    // handled twice.
    for (auto combatant : SelectedCombatants(event, selection)) {
        if (combatant) {
            if (auto console = combatant->Console()) {
                consoles.Add(console);
            }
        }
    }
    return consoles;
}

// Asking for combatant consoles is not enough, as the game's settings must have them switched on
// too. It is a free function because IsConsoleBlockedStep needs the same rule but does not derive
// from ConsoleStep.
bool CombatantConsolesInUse(bool asked) {
    return asked && Qarn::ConsoleSettings()->useCombatantConsoles;
}

}  // namespace

// Consoles

bool ConsoleStep::UsesCombatantConsoles() const {
    return CombatantConsolesInUse(useCombatantConsole);
}

// The game console comes back as a list of one, so callers loop the same way in both cases. It is
// also the fallback when combatant consoles are asked for but not in use. A selection without
// consoles gives an empty list, and the step then finishes without doing anything.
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
    // The line is built once, before the loop, so every console gets the same text. Actor codes go
    // first and their result is fed to the second call, so variable codes that they bring in are
    // replaced as well. A language without an entry yields an empty text.
    std::string line = TextHelper::ReplaceActorSpecials(text.GetOr(CurrentLanguage(), std::string()), event, -1);
    line = TextHelper::ReplaceSpecials(line, variableOrigin->GetFirst(event));
    for (auto console : Consoles(event)) {
        // A console that is not enabled is passed over, while the others still get the line.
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
    // Stands outside the condition so that the event goes on even when nothing was cleared.
    event->StepFinished(next);
}

// Unlike clearing, this does reach the game console when combatant consoles are asked for but not
// in use. The selection is made anew on each run, so a step that lifts a block has to select the
// same combatants as the one that added it.
void BlockConsoleStep::Execute(Ref<BaseEvent> event) {
    for (auto console : Consoles(event)) {
        console->SetBlocked(block);
    }
    event->StepFinished(next);
}

// Blocks and their questions

std::string BlockedCheckStep::GetNextName(int index) {
    // Takes the names from virtual methods, so a derived check can reword its exits without
    // repeating the switch; the dialogue check answers "Hidden" and "Shown".
    switch (index) {
        case 0:
            return OnName();
        case 1:
            return OffName();
        default:
            return {};
    }
}

// Follows the same fallback as ConsoleStep::Consoles, so with equal settings it tests the consoles
// that BlockConsoleStep blocks. If no selected combatant has a console, the result is false.
bool IsConsoleBlockedStep::Holds(Ref<BaseEvent> event) {
    if (CombatantConsolesInUse(useCombatantConsole)) {
        return CombatantConsoles(event, usedObject).Any([](auto console) { return console->Blocked(); });
    }
    return Qarn::Game()->Console()->Blocked();
}

// Passes the plain flag, not a change of 1 or -1 as the control blocks do; the same holds for the
// flying text and dialogue steps below.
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

// `value` has no default and may be null, in which case the number is 0.
int ShowFlyingTextStep::Number(Ref<BaseEvent> event) const {
    return value ? value->GetValue(event) : 0;
}

// Works the shared number out ahead of the objects, so that Handle does not evaluate `value` again
// for each. If `value` would give 7 and then 9, two objects both show 7 with `allSame` on, and 7
// and 9 with it off. In the cases that do not use it, the field is reset to 0.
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
