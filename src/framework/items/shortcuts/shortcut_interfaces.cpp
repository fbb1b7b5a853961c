/*
 * Holds the shared behaviour of the casting and level-up interfaces, built on what the
 * implementing classes supply. The casting queries and the cast sound pass their settings through
 * one filter first, so settings that are missing or switched off give zero, false or silence. The
 * console texts do not use that filter and depend only on whether there is a text to print.
 */
#include "framework/items/shortcuts/shortcut_interfaces.h"

#include "framework/battle/core/battle_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

// Casting: everything follows from the cast time settings, and nothing counts unless they use a cast time.

namespace {

// Merges missing and switched-off settings into one empty result, so callers need a single null
// test.
Ref<CastTimeSettings> InUse(Ref<CastTimeSettings> settings) {
    return settings && settings->useCastTime ? settings : Ref<CastTimeSettings>();
}

}  // namespace

float ICastTime::GetCastTime(Ref<Combatant> user) {
    auto settings = InUse(CastTimeSettings());
    if (!settings || !settings->castTimeValue) {
        return 0;
    }
    // The user fills both combatant arguments, and the selected data lets the formula see this
    // shortcut as "action".
    return settings->castTimeValue->GetValue(user, user, {}, GetSelectedData());
}

void ICastTime::PlayCastAudio(Ref<Combatant> user) {
    auto settings = InUse(CastTimeSettings());
    if (settings && settings->castPlaySound && settings->castAudioSettings) {
        settings->castAudioSettings->Play(user);
    }
}

bool ICastTime::CanCancelCasting() {
    auto settings = InUse(CastTimeSettings());
    return settings && settings->cancelable;
}

bool ICastTime::CanCastMove() {
    auto settings = InUse(CastTimeSettings());
    return settings && settings->castMove;
}

void ICastTime::ShowCastingConsoleText(
    Ref<Combatant> user, const List<Ref<Combatant>>& target,
    const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChangesTarget) {
    // The text comes from a virtual method, so a class can override it to bring its own line. An
    // empty result prints nothing.
    if (auto text = CastingText()) {
        text->Print(user, target, statusChangesTarget, Ref<IContentSimple>(this));
    }
}

void ICastTime::ShowCancelCastingConsoleText(
    Ref<Combatant> user, const List<Ref<Combatant>>& target,
    const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChangesTarget) {
    if (auto text = CancelCastingText()) {
        text->Print(user, target, statusChangesTarget, Ref<IContentSimple>(this));
    }
}

Ref<ConsoleTextActionPreview> ICastTime::CastingText() {
    return Qarn::ConsoleSettings()->actionCast;
}

Ref<ConsoleTextActionPreview> ICastTime::CancelCastingText() {
    return Qarn::ConsoleSettings()->actionCastCancel;
}

// The level check runs before the points are taken, and the deduction itself has its level check
// turned off, so paying does not start another one. With 30 missing, -30 is added to the status
// value. The combatant must have a status value for `experienceID`, as it is used without a null
// test.
void ILevelUpSpend::PayLevelUp(Ref<Combatant> combatant, int experienceID, int missing) {
    auto experience = combatant->Status()->Get(experienceID);
    CheckLevelUp(combatant, missing);
    experience->AddValueAccess(-missing, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                               /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
}

std::string ILevelUpCostText::LevelUpCost(LevelUpType type, int experienceID, int missing) {
    std::string text;
    // Uses are no status value, so -1 replaces the ID: type Uses with ID 4 and 10 missing is
    // passed on as -1 and 10.
    const int statusID = type == LevelUpType::Uses ? -1 : experienceID;
    Qarn::TextDisplaySettings()->useCostDisplay->AddStatusValue(text, statusID, missing, /*isAdd=*/false);
    return text;
}

}  // namespace QarnFramework
