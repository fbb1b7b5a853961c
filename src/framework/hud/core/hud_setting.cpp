/*
 * Keeps a HUD's `type` and its kind record `settings` in step, switches the HUD on and off, and
 * explains in the play trace why it has not shown yet. `SetData` and `EditorAutoSetup` both
 * replace a kind record that does not fit the type. `TraceShowing` asks `Hidden` for a reason,
 * which checks the HUD's own state before passing the question to the kind, and kinds can build
 * their answer from `HiddenBy` and `BattleHidden`. An empty reason means that there is nothing to
 * report.
 */
#include "framework/hud/core/hud_setting.h"

#include "framework/battle/core/battle.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(HUDSetting, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, type, noDisplay, clickToForeground, toggleKey, settings);
    QARN_MEANS(name, "Names the HUD in the project's lists; the player never sees it.");
    QARN_MEANS(guiBoxID, "The GUI box the HUD is drawn in.");
    QARN_MEANS(type,
               "The kind of HUD: information, combatant, turn order, tooltip, quest, console, navigation and the rest; "
               "`settings` holds that kind's keys.");
    QARN_MEANS(noDisplay, "The HUD is never shown by itself; menus and other HUDs can still use its elements.");
    QARN_MEANS(clickToForeground, "Clicking the HUD's box brings it before the other boxes of its layer.");
    QARN_MEANS(toggleKey, "The key that shows and hides the HUD, and whether it starts shown.");
    QARN_MEANS(settings, "The keys of the kind of HUD that `type` names.");
}

QARN_CLASS(HUDToggle, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(type);
    // `hud` is the result of looking up `hudID`, so it is held here but is not among the stored
    // fields.
    QARN_HOLDS(hud);
    QARN_MEANS(hudID, "The HUD that is shown or hidden.");
    QARN_MEANS(type, "Whether the HUD's shown state is toggled, switched on, or switched off.");
}

QARN_CLASS(BaseHUDSetting, BaseTypeData) {}

namespace {

/// The class of the kind record of each kind of HUD.
const char* KindClassName(HUDType type) {
    // A new `HUDType` needs a case here; without one its name is null and `CreateKind` makes no
    // record.
    switch (type) {
        case HUDType::Information:
            return "InformationHUDSetting";
        case HUDType::Interaction:
            return "InteractionHUDSetting";
        case HUDType::Combatant:
            return "CombatantHUDSetting";
        case HUDType::Control:
            return "ControlHUDSetting";
        case HUDType::Navigation:
            return "NavigationHUDSetting";
        case HUDType::Tooltip:
            return "TooltipHUDSetting";
        case HUDType::Console:
            return "ConsoleHUDSetting";
        case HUDType::TurnOrder:
            return "TurnOrderHUDSetting";
        case HUDType::Quest:
            return "QuestHUDSetting";
        case HUDType::LatestTurn:
            return "LatestTurnHUDSetting";
        case HUDType::Timebar:
            return "TimebarHUDSetting";
        case HUDType::Object:
            return "ObjectHUDSetting";
    }
    return nullptr;
}

/// A new kind record of the type's class, or none for a type without one.
Ref<BaseHUDSetting> CreateKind(HUDType type) {
    const char* name = KindClassName(type);
    // The class is found by its text, such as "QarnFramework.UI.QuestHUDSetting" for `Quest`, so
    // renaming a kind class also means changing its name above, which the compiler will not point
    // out.
    return name ? ReflectionTypeHandler::CreateInstance<BaseHUDSetting>(std::string("QarnFramework.UI.") + name)
                : Ref<BaseHUDSetting>();
}

}  // namespace

HUDSetting::HUDSetting(std::string name) : name(std::move(name)), settings(CreateKind(HUDType::Information)) {}

void HUDSetting::SetData(Ref<DataObject> data) {
    // Has to come first, as the choices below depend on the `type` and `settings` that it reads.
    BaseIndexData::SetData(data);
    // Older projects kept the kind's fields and the toggle key's fields in the HUD's own entry.
    if (const auto stored = data->GetFile("settings"); !stored) {
        // Makes `settings` fit the type that was just read, so that the flat entry is then read by
        // the right kind of record.
        EditorAutoSetup("type");
        if (settings) {
            settings->SetData(data);
        }
    } else if (!settings || !settings->IsHUDType(type)) {
        // A kind record written by hand without its class is the kind that the type names.
        if (auto kind = CreateKind(type)) {
            kind->SetData(stored);
            // Replaced only when a record could be made; for a type without a class the earlier
            // `settings` stays.
            settings = kind;
        }
    }
    // The key `useKey` in the HUD's own entry marks the older form, so its presence counts and not
    // its value.
    if (data->Contains<bool>("useKey")) {
        toggleKey->SetData(data);
    }
}

void HUDSetting::EditorAutoSetup(const std::string& fieldName) {
    BaseIndexData::EditorAutoSetup(fieldName);
    // The test does not look at `fieldName`, so a change to another field leaves a fitting record
    // and its values alone.
    if (settings && settings->IsHUDType(type)) {
        return;
    }
    auto kind = CreateKind(type);
    if (!kind) {
        return;
    }
    // Keys that both kinds know carry over.
    if (settings) {
        // Must run before `settings` is replaced below, as the old record is the source of the
        // values.
        kind->SetData(settings->GetData());
    }
    settings = kind;
}

void HUDSetting::SetInitialToggleState() {
    toggleState = toggleKey->toggleStartState;
}

void HUDSetting::CheckToggleKey() {
    toggleKey->GetToggleState(toggleState);
}

void HUDSetting::TraceShowing(HUDInstance& instance, bool shows) {
    if (shows) {
        // Ends the tracing for good: once the HUD has shown, later hiding is not reported.
        shownOnce = true;
        return;
    }
    if (shownOnce) {
        return;
    }
    const std::string why = Hidden(instance);
    // Each reason is written once. If the calls find the reasons A, A, B and A before the HUD
    // first shows, the trace gets two lines, A and B.
    if (why.empty() || toldHidden.Contains(why)) {
        return;
    }
    toldHidden.Add(why);
    PlayTrace::Write("hud \"" + name + "\": has not shown yet, since " + why);
}

std::string HUDSetting::Hidden(HUDInstance& instance) {
    // The owner's veto and what an instance asks besides its kind (something in reach, the cursor over it) pass by
    // themselves, and are no reason of the HUD's.
    if (!instance.visible) {
        return {};
    }
    if (!toggleState) {
        // The start state tells the two cases apart: a HUD that started on must have been switched
        // off since, while one that started off may still be waiting for its key.
        return toggleKey->toggleStartState
                   ? "it is toggled off, by its toggle key or a HUD toggle"
                   : "it is toggled off, as its toggleKey's toggleStartState is off, and neither its key nor a HUD "
                     "toggle has switched it on";
    }
    if (blocked) {
        return "it is blocked by a BlockHUDStep, and no step has unblocked it";
    }
    // Asked last, so a reason of the kind is given only when the toggle and the block do not
    // already hide the HUD.
    return settings ? settings->Hidden(&instance) : std::string();
}

std::string BaseHUDSetting::HiddenBy(GameState* state, VariableCondition& variables) {
    // The game states are where the HUD is meant to show, which the game comes to or not as it is played.
    if (state && !state->Check()) {
        // A failing state gives no reason, and the variables are not looked at either.
        // `BattleHidden` passes a null `state` to skip this test.
        return {};
    }
    if (auto failure = variables.Failure(Qarn::Game()->Variables()); !failure.empty()) {
        return "its variableCondition fails: " + failure;
    }
    return {};
}

std::string BaseHUDSetting::BattleHidden(std::optional<BattleSystemType> system, VariableCondition& variables) {
    auto battle = Qarn::Battle();
    if (!battle->IsBattleRunning()) {
        return {};
    }
    // Without a `system`, a battle of any type will do and only the variables can give a reason.
    if (system && !battle->IsType(*system)) {
        return "it shows only in a battle of the system " + EnumName(*system) +
               ", and the battle that runs is of the system " + EnumName(battle->Type());
    }
    return HiddenBy(nullptr, variables);
}

Ref<HUDInstance> BaseHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    // This instance makes its box when it first opens, so creating it costs no box for a HUD that
    // never shows.
    return Make<HUDInstance>(hud);
}

void HUDToggle::Use() {
    if (!hud) {
        // Looked up only while `hud` is unset; later uses go to the same HUD without asking the
        // registry again.
        hud = Qarn::HUDs()->Get(hudID);
    }
    switch (type) {
        case ToggleType::Toggle:
            hud->SetToggle(!hud->Toggle());
            break;
        case ToggleType::On:
            hud->SetToggle(true);
            break;
        case ToggleType::Off:
            hud->SetToggle(false);
            break;
    }
}

}  // namespace QarnFramework
