/*
 * Declares the settings that decide how a change of a status value is announced and which game
 * events it starts. The flying text settings hold four parallel groups, for rises and falls in a
 * usual and a critical form, plus a separate one for blocked changes. The event record combines
 * filters on cause, chance, amount and target, and its subclass adds the status value it belongs
 * to.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The flying texts and flashes that announce changes of a status value.
class StatusValueFlyingTextSettings : public BaseData {
    QARN_DECLARE(StatusValueFlyingTextSettings);

public:
    bool useAddFlyingText = false;
    // Text and flash references are empty by default and are tested before use, so turning a
    // switch on without filling its reference shows nothing.
    Ref<FlyingTextSettings> addText;
    bool addFlashHUD = false;
    Ref<FadeColorSettings> addHUD;

    // While this is off, the critical rise fields below are not read; ownCriticalDamage does the
    // same for falls.
    bool ownCriticalRefresh = false;
    bool useCritAddFlyingText = false;
    Ref<FlyingTextSettings> critAddText;
    bool critAddFlashHUD = false;
    Ref<FadeColorSettings> critAddHUD;

    bool subIgnoreZero = false;
    bool useSubFlyingText = false;
    Ref<FlyingTextSettings> subText;
    bool subFlashHUD = false;
    Ref<FadeColorSettings> subHUD;

    // Takes the place of subIgnoreZero for critical falls, and so has an effect only with
    // ownCriticalDamage.
    bool critSubIgnoreZero = false;
    bool ownCriticalDamage = false;
    bool useCritSubFlyingText = false;
    Ref<FlyingTextSettings> critSubText;
    bool critSubFlashHUD = false;
    Ref<FadeColorSettings> critSubHUD;

    bool ownBlockFlyingText = false;
    // On by default but read only with ownBlockFlyingText, so by itself it changes nothing.
    bool useBlockFlyingText = true;
    Ref<FlyingTextSettings> blockTextSettings;

    void ShowFlyingText(Ref<Combatant> combatant, Ref<StatusValueSetting> statusValue, int add, bool isCritical,
                        Ref<StatusValueChangeSource> source);
    /// Whether these settings decide the block text, even if they show none.
    bool ShowBlockFlyingText(Ref<Combatant> combatant, Ref<WorldObject> flyingTextTargetObject,
                             Ref<IContentSimple> content);
};

/// A game event that a change of a status value starts.
class StatusValueChangeEvent : public BaseData {
    QARN_DECLARE(StatusValueChangeEvent);

public:
    Ref<AssetSource<QarnGameEvent>> gameEvent = MakeDefault();
    // The four cause filters default to Ignore, so a new event reacts to changes of any origin.
    Consider fromAbility = Consider::Ignore;
    Consider fromItem = Consider::Ignore;
    Consider fromStatusEffect = Consider::Ignore;
    Consider fromEvent = Consider::Ignore;
    bool useChance = false;
    Ref<FloatValue> chance;
    bool useChangeCheck = false;
    // Filled by default because both SetData and StartGameEvent use it without testing for an
    // empty reference.
    Ref<ValueCheck> check = MakeDefault();
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> requirement;

    void SetData(Ref<DataObject> data) override;
    // The source may be empty; the target then also acts as the user.
    void StartGameEvent(int value, int oldValue, int newValue, Ref<StatusValueChangeSource> source,
                        Ref<Combatant> target);
    // Tests the cause filters alone, without chance, amount or requirements.
    bool CheckSource(Ref<IStatusValueChangeSource> source);
};

/// A change event of a kind of combatant.
class CombatantStatusValueChangeEvent : public StatusValueChangeEvent {
    QARN_DECLARE(CombatantStatusValueChangeEvent);

public:
    // Not read by the inherited methods; the caller has to match it to the status value that
    // changed before starting the event.
    int statusID = 0;
};

}  // namespace QarnFramework
