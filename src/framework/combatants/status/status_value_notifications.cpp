/*
 * Announces changes of a status value in two ways: by flying texts and HUD flashes on the
 * combatant, and by starting game events. ShowFlyingText picks one of four setups by direction and
 * critical state, then shows its text and its flash independently of each other. StartGameEvent
 * passes a change through a row of conditions and starts the event only when none of them refuses.
 * Both take an optional StatusValueChangeSource, which tells who and what caused the change, and
 * both have a fallback for when it is empty.
 */
#include "framework/combatants/status/status_value_notifications.h"

#include "framework/battle/display/flying_text_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/text_format.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantStatusValueChangeEvent, StatusValueChangeEvent) {
    // Only this subclass stores a status value id; the base event does not know which status value
    // it listens to.
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_MEANS(statusID, "The status value of the combatant whose changes start this event.");
}

QARN_CLASS(StatusValueFlyingTextSettings, BaseData) {
    QARN_STORED(useAddFlyingText, addText, addFlashHUD, addHUD, ownCriticalRefresh, useCritAddFlyingText, critAddText,
                critAddFlashHUD, critAddHUD, subIgnoreZero, useSubFlyingText, subText, subFlashHUD, subHUD,
                critSubIgnoreZero, ownCriticalDamage, useCritSubFlyingText, critSubText, critSubFlashHUD, critSubHUD,
                ownBlockFlyingText, useBlockFlyingText, blockTextSettings);
    QARN_MEANS(useAddFlyingText, "Shows `addText` when the value rises.");
    QARN_MEANS(addText, "The flying text of a rise.");
    QARN_MEANS(addFlashHUD, "The combatant's HUD flashes by `addHUD` when the value rises.");
    QARN_MEANS(addHUD, "The flash of a rise, with `addFlashHUD`.");
    QARN_MEANS(ownCriticalRefresh, "A critical rise is shown by the critical rise keys in place of the usual ones.");
    QARN_MEANS(useCritAddFlyingText, "Shows `critAddText` on a critical rise, with `ownCriticalRefresh`.");
    QARN_MEANS(critAddText, "The flying text of a critical rise.");
    QARN_MEANS(critAddFlashHUD, "The HUD flashes by `critAddHUD` on a critical rise.");
    QARN_MEANS(critAddHUD, "The flash of a critical rise.");
    QARN_MEANS(subIgnoreZero, "A fall of 0 shows nothing.");
    QARN_MEANS(useSubFlyingText, "Shows `subText` when the value falls.");
    QARN_MEANS(subText, "The flying text of a fall.");
    QARN_MEANS(subFlashHUD, "The combatant's HUD flashes by `subHUD` when the value falls.");
    QARN_MEANS(subHUD, "The flash of a fall, with `subFlashHUD`.");
    QARN_MEANS(critSubIgnoreZero, "A critical fall of 0 shows nothing.");
    QARN_MEANS(ownCriticalDamage, "A critical fall is shown by the critical fall keys in place of the usual ones.");
    QARN_MEANS(useCritSubFlyingText, "Shows `critSubText` on a critical fall, with `ownCriticalDamage`.");
    QARN_MEANS(critSubText, "The flying text of a critical fall.");
    QARN_MEANS(critSubFlashHUD, "The HUD flashes by `critSubHUD` on a critical fall.");
    QARN_MEANS(critSubHUD, "The flash of a critical fall.");
    QARN_MEANS(ownBlockFlyingText,
               "A blocked change of this value shows `blockTextSettings` in place of the battle texts' block text.");
    QARN_MEANS(useBlockFlyingText, "With `ownBlockFlyingText`, the block text is shown at all; off, nothing shows.");
    QARN_MEANS(blockTextSettings, "The flying text of a blocked change, with `ownBlockFlyingText`.");
}

QARN_CLASS(StatusValueChangeEvent, BaseData) {
    QARN_STORED(gameEvent, fromAbility, fromItem, fromStatusEffect, fromEvent, useChance, chance, useChangeCheck, check,
                needed, requirement);
    QARN_MEANS(gameEvent, "The event run when the value changes, with the one who changed it and the combatant.");
    QARN_MEANS(fromAbility, "Whether changes by abilities count, do not count, or either.");
    QARN_MEANS(fromItem, "Whether changes by items count, do not count, or either.");
    QARN_MEANS(fromStatusEffect, "Whether changes by status effects count, do not count, or either.");
    QARN_MEANS(fromEvent, "Whether changes by events count, do not count, or either.");
    QARN_MEANS(useChance, "The event runs only by `chance`.");
    QARN_MEANS(chance, "The chance of the event, with `useChance`.");
    QARN_MEANS(useChangeCheck, "The event runs only when the amount of the change passes `check`.");
    QARN_MEANS(check, "The check of the change's amount, with `useChangeCheck`.");
    QARN_MEANS(needed, "Whether one of `requirement` must hold or all of them.");
    QARN_MEANS(requirement, "Status conditions the changed combatant must meet.");
}

namespace {

/// One of the four ways a change can be shown: increase or decrease, normal or critical.
struct ChangeTextChoice {
    // Copied from the settings so that the code after the choice needs no further case for
    // direction or critical state.
    bool ignoreZero = false;
    bool use = false;
    Ref<FlyingTextSettings> text;
    bool flash = false;
    Ref<FadeColorSettings> fade;
};

/// The text format of a change, coloured by the attack sub-attribute that dominated it where that has colours.
TextFormat ChangeTextFormat(Ref<FlyingTextSettings> text, Ref<StatusValueChangeSource> source, bool increase) {
    // Starts from the text's own format, so whatever the attribute does not override stays as
    // configured.
    TextFormat format(text->textFormat);
    // A change without a source, or one with no attack attribute, keeps the plain format.
    if (source.IsNull() || source->attackAttribute.IsNull()) {
        return format;
    }
    auto attribute = source->attackAttribute;
    // Rises and falls have separate switches: an attribute with only ownDamageColors set leaves
    // the texts of a rise uncoloured.
    if (increase && attribute->ownRefreshColors) {
        format.colorID = attribute->refreshColorID;
        format.shadowColorID = attribute->refreshShadowColorID;
        format.outlineColorID = attribute->refreshShadowColorID;
    } else if (!increase && attribute->ownDamageColors) {
        format.colorID = attribute->damageColorID;
        format.shadowColorID = attribute->damageShadowColorID;
        format.outlineColorID = attribute->damageShadowColorID;
    }
    return format;
}

// Tells whether a source fits one setting. Ignore accepts everything, Yes needs the cause to be
// present, and the remaining choice needs it to be absent: for a change by an ability, fromAbility
// passes with Ignore or Yes, and for a change by an item with anything but Yes.
bool MatchesCause(Consider consider, bool isCause) {
    return consider == Consider::Ignore || (consider == Consider::Yes) == isCause;
}

}  // namespace

// Flying texts

void StatusValueFlyingTextSettings::ShowFlyingText(Ref<Combatant> combatant, Ref<StatusValueSetting> statusValue,
                                                   int add, bool isCritical, Ref<StatusValueChangeSource> source) {
    // A change of 0 counts as a fall, which is why only the two fall setups have an ignore-zero
    // switch.
    const bool increase = add >= 1;
    ChangeTextChoice choice;
    if (increase) {
        // A critical change uses the critical setup only if the matching own switch is on; without
        // it, it looks like a usual change. The choice is all or nothing, so a critical setup with
        // its text turned off does not fall back to the usual text.
        choice = isCritical && ownCriticalRefresh
                     ? ChangeTextChoice{false, useCritAddFlyingText, critAddText, critAddFlashHUD, critAddHUD}
                     : ChangeTextChoice{false, useAddFlyingText, addText, addFlashHUD, addHUD};
    } else {
        choice =
            isCritical && ownCriticalDamage
                ? ChangeTextChoice{critSubIgnoreZero, useCritSubFlyingText, critSubText, critSubFlashHUD, critSubHUD}
                : ChangeTextChoice{subIgnoreZero, useSubFlyingText, subText, subFlashHUD, subHUD};
    }
    // Leaves before the flash as well, so an ignored 0 shows nothing at all.
    if (add == 0 && choice.ignoreZero) {
        return;
    }
    // Texts receive the amount without its sign: a fall of -12 is shown as 12, and the setup
    // itself has to make clear that it is a loss.
    const int number = increase ? add : -add;
    if (choice.use && !choice.text.IsNull()) {
        // The source may name an object at which the text appears; without a source an empty
        // reference is passed.
        const Ref<WorldObject> position = source.IsNull() ? Ref<WorldObject>() : source->flyingTextTargetObject;
        const TextFormat format = ChangeTextFormat(choice.text, source, increase);
        // A counting text needs the bare number and the format to apply to it, while a plain text
        // gets the finished string.
        if (choice.text->countToValue) {
            choice.text->ShowNumber(number, combatant, position, statusValue, format, statusValue->GetValueFormat());
        } else {
            choice.text->ShowText(statusValue->FormatValue(number), combatant, position, statusValue, format);
        }
    }
    // Outside the text's condition, so the HUD can flash for a change that shows no text.
    if (choice.flash && !choice.fade.IsNull()) {
        combatant->UI()->StartFade(choice.fade, /*blink=*/false);
    }
}

// The result tells the caller who is in charge, not whether a text appeared. False means these
// settings do not care and the general block text may be used; true with useBlockFlyingText off
// means the block stays silent on purpose.
bool StatusValueFlyingTextSettings::ShowBlockFlyingText(Ref<Combatant> combatant,
                                                        Ref<WorldObject> flyingTextTargetObject,
                                                        Ref<IContentSimple> content) {
    if (!ownBlockFlyingText) {
        return false;
    }
    if (useBlockFlyingText && !blockTextSettings.IsNull()) {
        blockTextSettings->ShowText("", combatant, flyingTextTargetObject, content);
    }
    return true;
}

// Change events

void StatusValueChangeEvent::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data in which "check" is a plain int holds the check in separate keys; these are converted
    // into the ValueCheck object after the base class has loaded the rest.
    if (data->Find<int>("check")) {
        check->UpgradeFloatValue(data, "check", "checkValue", "checkValue2");
    }
}

// All four settings must agree with the same source. With fromAbility on Yes and the others on
// Ignore, only changes by abilities pass.
bool StatusValueChangeEvent::CheckSource(Ref<IStatusValueChangeSource> source) {
    return MatchesCause(fromAbility, Is<AbilityShortcut>(source)) && MatchesCause(fromItem, Is<ItemShortcut>(source)) &&
           MatchesCause(fromStatusEffect, Is<StatusEffect>(source)) && MatchesCause(fromEvent, Is<BaseEvent>(source));
}

// Starts the event for one change, where `value` is the amount and oldValue and newValue are the
// status value before and after it. Any condition that fails ends the call without a trace.
void StatusValueChangeEvent::StartGameEvent(int value, int oldValue, int newValue, Ref<StatusValueChangeSource> source,
                                            Ref<Combatant> target) {
    const bool hasSource = !source.IsNull();
    // A change that names no causing combatant is treated as caused by the target, so the checks
    // and the event always get a user.
    Ref<Combatant> user = hasSource && !source->combatant.IsNull() ? source->combatant : target;
    // The chance is rolled before the other conditions, so a random roll is used up even for a
    // change that a later check refuses.
    if (useChance && !Qarn::GameSettings()->CheckRandom(chance->GetValue(user, target))) {
        return;
    }
    // An empty reference stands for a change with no known cause.
    if (!CheckSource(hasSource ? source->source : Ref<IStatusValueChangeSource>())) {
        return;
    }
    if (useChangeCheck && !check->Check(value, user, target)) {
        return;
    }
    // Only the target is tested; the user's state plays no part in the requirements.
    if (!StatusRequirement::Check(target, requirement, needed)) {
        return;
    }
    auto eventAsset = AssetOf(gameEvent);
    if (eventAsset.IsNull()) {
        return;
    }
    // The source's own variables are reused if it has them, so the event sees what was set there.
    // The three values below are written into that same handler and replace earlier ones of the
    // same names; with no handler a fresh one is made for this event.
    Ref<VariableHandler> variables =
        hasSource && !source->localVariables.IsNull() ? source->localVariables : Make<VariableHandler>();
    // Stored as float, and with its sign, unlike the flying text: a loss of 12 arrives in the
    // event as -12 if that is the amount passed in.
    variables->Set("change", static_cast<float>(value));
    variables->Set("oldValue", static_cast<float>(oldValue));
    variables->Set("newValue", static_cast<float>(newValue));
    Qarn::GameEventTicker()->StartEvent(eventAsset, user, target,
                                        hasSource ? source->selectedData : Ref<SelectedDataHandler>(), variables,
                                        /*inPause=*/true, Notify());
}

}  // namespace QarnFramework
