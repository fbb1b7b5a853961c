#include "framework/hud/elements/hud_status.h"

#include "engine/runtime/application.h"
#include "foundation/text.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/hud/core/hud_click_action.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/elements/status_parts.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(HUDStatusPart, BaseData) {}

QARN_CLASS(PreviewStatusPart, HUDStatusPart) {
    QARN_STORED(origin, usePreviewBlink);
}

QARN_CLASS(HUDStatus, HUDElement) {
    QARN_STORED(type, combatantOrigin, originTargetIndex, information, faction, status, effect, atkAttr, defAttr, defID,
                timebar, castTime, invSpace, portrait, shortcut, equipment, delayTime, actionsPerTurn, gridMoveRange,
                actionTime, console, hitChance, criticalChance, researchItem, aiBehaviour, aiRuleset, useRequirements,
                checkGameStates, hasStatusPreview, isPreviewBlink, isMenuUser, isShopUser, requirement, gameState,
                clickAction);
}

namespace {

Ref<TurnBasedBattle> RunningTurnBasedBattle() {
    auto battle = Qarn::Battle();
    return battle->IsTurnBased() && battle->IsBattleRunning() ? As<TurnBasedBattle>(battle->System())
                                                              : Ref<TurnBasedBattle>();
}

bool PreviewAvailable(Ref<Combatant> combatant) {
    return combatant->Status()->PreviewAvailable();
}

bool PreviewBlinkVisible() {
    return Qarn::GUI()->Tooltip()->PreviewBlinkVisible();
}

}  // namespace

// Reading.

const char* HUDStatus::PartKey(HUDStatusType type) {
    switch (type) {
        case HUDStatusType::StatusValue:
            return "status";
        case HUDStatusType::Timebar:
            return "timebar";
        case HUDStatusType::CastTime:
            return "castTime";
        case HUDStatusType::InventorySpace:
            return "invSpace";
        case HUDStatusType::Equipment:
            return "equipment";
        case HUDStatusType::DelayTime:
            return "delayTime";
        case HUDStatusType::ActionsPerTurn:
            return "actionsPerTurn";
        case HUDStatusType::GridMoveRange:
            return "gridMoveRange";
        case HUDStatusType::ActionTime:
            return "actionTime";
        default:
            return nullptr;
    }
}

void HUDStatus::SetData(Ref<DataObject> data) {
    HUDElement::SetData(data);
    // Older bars had bounds of their own inside the element.
    if (const char* key = PartKey(type)) {
        auto part = Part();
        auto partData = data->GetFile(key);
        List<float> barBounds;
        if (part && part->UsesBar() && partData && partData->Get("barBounds", barBounds) && barBounds.Count() >= 4) {
            bounds->position += Vector2(barBounds[0], barBounds[1]);
            bounds->width = barBounds[2];
            bounds->height = barBounds[3];
            bounds->isPercentWidth = false;
            bounds->isPercentHeight = false;
        }
    }
    // Older elements had one click of their own, numbered from 1.
    if (auto oldClick = data->Find<int>("clickType"); oldClick && *oldClick >= 1) {
        auto action = Make<HUDCombatantClickAction>();
        action->SetData(data);
        action->clickType = static_cast<HUDCombatantClickType>(*oldClick - 1);
        clickAction = {action};
    }
}

Ref<HUDStatusPart> HUDStatus::Part() const {
    switch (type) {
        case HUDStatusType::Information:
            return {};
        case HUDStatusType::Faction:
            return As<HUDStatusPart>(faction);
        case HUDStatusType::StatusValue:
            return As<HUDStatusPart>(status);
        case HUDStatusType::StatusEffect:
            return As<HUDStatusPart>(effect);
        case HUDStatusType::AttackAttribute:
            return As<HUDStatusPart>(atkAttr);
        case HUDStatusType::DefenceAttribute:
            return As<HUDStatusPart>(defAttr);
        case HUDStatusType::DefenceAttributeID:
            return As<HUDStatusPart>(defID);
        case HUDStatusType::Timebar:
            return As<HUDStatusPart>(timebar);
        case HUDStatusType::CastTime:
            return As<HUDStatusPart>(castTime);
        case HUDStatusType::InventorySpace:
            return As<HUDStatusPart>(invSpace);
        case HUDStatusType::Portrait:
            return As<HUDStatusPart>(portrait);
        case HUDStatusType::Shortcut:
            return As<HUDStatusPart>(shortcut);
        case HUDStatusType::Equipment:
            return As<HUDStatusPart>(equipment);
        case HUDStatusType::DelayTime:
            return As<HUDStatusPart>(delayTime);
        case HUDStatusType::ActionsPerTurn:
            return As<HUDStatusPart>(actionsPerTurn);
        case HUDStatusType::GridMoveRange:
            return As<HUDStatusPart>(gridMoveRange);
        case HUDStatusType::ActionTime:
            return As<HUDStatusPart>(actionTime);
        case HUDStatusType::Console:
            return As<HUDStatusPart>(console);
        case HUDStatusType::HitChance:
            return As<HUDStatusPart>(hitChance);
        case HUDStatusType::CriticalChance:
            return As<HUDStatusPart>(criticalChance);
        case HUDStatusType::ResearchItem:
            return As<HUDStatusPart>(researchItem);
        case HUDStatusType::AIBehaviour:
            return As<HUDStatusPart>(aiBehaviour);
        case HUDStatusType::AIRuleset:
            return As<HUDStatusPart>(aiRuleset);
    }
    return {};
}

// Whom the element shows, and whether.

void HUDStatus::GetCombatantOrigin(Ref<Combatant>& combatant) const {
    if (!combatant || type == HUDStatusType::Shortcut) {
        return;
    }
    switch (combatantOrigin) {
        case HUDStatusCombatantOrigin::User:
            break;
        case HUDStatusCombatantOrigin::GroupTarget:
            combatant = combatant->Group()->SelectedTargets()->Get(originTargetIndex);
            break;
        case HUDStatusCombatantOrigin::IndividualTarget:
            combatant = combatant->SelectedTargets()->Get(originTargetIndex);
            break;
        case HUDStatusCombatantOrigin::LastTarget: {
            const auto& last = combatant->Battle()->LastTargets();
            combatant = last.IsEmpty() ? Ref<Combatant>() : last[0];
            break;
        }
    }
}

bool HUDStatus::CheckRequirements(Ref<Combatant> shown) const {
    if (!useRequirements) {
        return true;
    }
    if (!Qarn::Menu()->IsUser(shown, isMenuUser, isShopUser)) {
        return false;
    }
    const bool preview = PreviewAvailable(shown);
    if ((hasStatusPreview == Consider::Yes && !preview) || (hasStatusPreview == Consider::No && preview)) {
        return false;
    }
    if (isPreviewBlink != Consider::Ignore && preview && PreviewBlinkVisible() != (isPreviewBlink == Consider::Yes)) {
        return false;
    }
    if (checkGameStates && gameState && !gameState->Check()) {
        return false;
    }
    return !requirement || requirement->Check(shown);
}

bool HUDStatus::CheckRequirementsOrigin(Ref<Combatant> combatant) const {
    if (!useRequirements) {
        return true;
    }
    GetCombatantOrigin(combatant);
    if (!combatant || !Qarn::Menu()->IsUser(combatant, isMenuUser, isShopUser)) {
        return false;
    }
    if (checkGameStates && gameState && !gameState->Check()) {
        return false;
    }
    return !requirement || requirement->Check(combatant);
}

// What the element follows.

bool HUDStatus::HasTurnOrder() const {
    return type == HUDStatusType::Information && information && information->Current().find("%to") != std::string::npos;
}

void HUDStatus::HasPreview(bool& preview, bool& previewBlink) const {
    auto part = Part();
    HUDStatusOrigin origin = HUDStatusOrigin::Current;
    bool blink = false;
    if (part && part->PreviewOrigin(origin, blink) && origin != HUDStatusOrigin::Current) {
        preview = true;
        if (blink) {
            previewBlink = true;
        }
    }
}

void HUDStatus::IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const {
    if (useRequirements && requirement && requirement->condition && requirement->condition->Has()) {
        if (requirement->useObjectVariable) {
            isUpdateObjectVariables = true;
        } else {
            isUpdateGlobalVariables = true;
        }
    }
    Ref<StatusTextHUD> text;
    if (type == HUDStatusType::Information) {
        text = information;
    } else if (auto part = Part()) {
        text = part->VariableText();
    }
    if (text) {
        text->IsVariableUpdate(isUpdateGlobalVariables, isUpdateObjectVariables);
    }
}

void HUDStatus::CheckUpdate(HUDUpdateKinds& kinds, const List<Ref<HUDStatus>>& elements) {
    for (auto element : elements) {
        if (element->HasTurnOrder()) {
            kinds.turnOrder = true;
        }
        element->HasPreview(kinds.preview, kinds.previewBlink);
        if (element->HasCheckTickUpdate()) {
            kinds.checkTick = true;
        }
        if (element->type == HUDStatusType::ResearchItem) {
            kinds.research = true;
        }
        element->IsVariableUpdate(kinds.globalVariables, kinds.objectVariables);
        if (element->type != HUDStatusType::Shortcut && element->combatantOrigin != HUDStatusCombatantOrigin::User) {
            kinds.target = true;
        }
        if (kinds.AllRaised()) {
            return;
        }
    }
}

void HUDStatus::ChangeRegistration(Ref<Combatant> combatant, const Notify& notify, bool add) {
    GetCombatantOrigin(combatant);
    if (!combatant) {
        return;
    }
    auto change = [&](Notify& event) {
        if (add) {
            event += notify;
        } else {
            event -= notify;
        }
    };
    switch (type) {
        case HUDStatusType::Information:
            if (HasTurnOrder()) {
                change(combatant->Battle()->TurnValueChanged());
            }
            return;
        case HUDStatusType::CastTime:
            change(combatant->Actions()->CastingTimeChanged());
            return;
        case HUDStatusType::GridMoveRange:
            change(combatant->Battle()->SimpleGridMoveRangeChanged());
            return;
        case HUDStatusType::Console:
            if (!Qarn::ConsoleSettings()->useCombatantConsoles) {
                return;
            }
            break;
        // Their changes come with the combatant's own, with the previews or with its research.
        case HUDStatusType::Faction:
        case HUDStatusType::Portrait:
        case HUDStatusType::HitChance:
        case HUDStatusType::CriticalChance:
        case HUDStatusType::ResearchItem:
            return;
        default:
            break;
    }
    if (auto part = Part()) {
        if (add) {
            part->RegisterChanges(combatant, notify);
        } else {
            part->UnregisterChanges(combatant, notify);
        }
    }
}

void HUDStatus::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    ChangeRegistration(combatant, notify, /*add=*/true);
}

void HUDStatus::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    ChangeRegistration(combatant, notify, /*add=*/false);
}

void HUDStatus::RegisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant, const Notify& notify) {
    for (auto element : elements) {
        element->RegisterChanges(combatant, notify);
    }
}

bool HUDStatus::ShownChanged(const List<Ref<HUDStatus>>& elements, const List<bool>& shown, Ref<Combatant> combatant) {
    for (int i = 0; i < elements.Count(); i++) {
        if (shown[i] != elements[i]->CheckRequirementsOrigin(combatant)) {
            return true;
        }
    }
    return false;
}

void HUDStatus::UnregisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant,
                                  const Notify& notify) {
    for (auto element : elements) {
        element->UnregisterChanges(combatant, notify);
    }
}

// Labels.

void HUDStatus::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                const HUDSubject& subject) {
    if (subject.kind == HUDSubjectKind::Combatant && subject.bestiaryGiven) {
        if (Engine::Application::IsPlaying()) {
            CreateCombatantLabels(owner, labels, displayBounds, subject.combatant, subject.isBestiary);
        } else {
            CreateCombatantPreviewLabels(owner, labels, displayBounds, subject.combatant, subject.isBestiary);
        }
    } else if (subject.kind == HUDSubjectKind::Shortcut) {
        CreateCombatantLabels(owner, labels, displayBounds, subject.combatant, /*isBestiary=*/false);
    } else {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    }
}

void HUDStatus::CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                             Ref<Combatant> combatant) {
    CreateCombatantLabels(owner, labels, displayBounds, combatant, /*isBestiary=*/false);
}

void HUDStatus::CreateCombatantPreviewLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                             Ref<Combatant> combatant, bool isBestiary) {
    CreateCombatantLabels(owner, labels, displayBounds, combatant, isBestiary);
}

std::string HUDStatus::InformationText(Ref<Combatant> combatant) const {
    std::string text = information->Current();
    if (auto factionSetting = Qarn::Factions()->Get(combatant->Group()->FactionID())) {
        text = factionSetting->ReplaceFactionTexts(text);
    }
    auto turnBased = RunningTurnBasedBattle();
    text = Text::Replace(text, "%top", turnBased ? turnBased->GetTurnOrderInfo(combatant, /*usePreview=*/true) : "");
    text = Text::Replace(text, "%to", turnBased ? turnBased->GetTurnOrderInfo(combatant, /*usePreview=*/false) : "");
    text = ReplaceContentCodes(text, "", combatant);
    text = ReplaceContentCodes(text, "c", As<IContentSimple>(combatant->Class()->Current()));
    text = Text::Replace(text, "%c", combatant->Class()->LevelFormatted());
    text = ReplaceContentCodes(text, "t", combatant->GetTypeContent());
    text = Text::Replace(text, "%t", turnBased ? FormatNumber(combatant->Battle()->Turn(), "0") : "");
    text = Text::Replace(text, "%", combatant->Status()->LevelFormatted());
    return information->ReplaceSpecials(text, combatant);
}

void HUDStatus::CreateCombatantLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                      Ref<Combatant> combatant, bool isBestiary) {
    labels.Clear();
    GetCombatantOrigin(combatant);
    if (!combatant || !CheckRequirements(combatant)) {
        return;
    }
    switch (type) {
        case HUDStatusType::Information:
            if (information) {
                labels = information->LayOut(owner, InformationText(combatant), displayBounds);
            }
            return;
        case HUDStatusType::HitChance:
        case HUDStatusType::CriticalChance: {
            auto part = Part();
            auto preview = combatant->Status()->Preview();
            if (!part || !preview || !preview->isChanceAvailable) {
                return;
            }
            if (type == HUDStatusType::HitChance) {
                part->CreateChanceLabels(owner, labels, displayBounds, preview->useHitChance, preview->hitChance);
            } else {
                part->CreateChanceLabels(owner, labels, displayBounds, preview->hasCritical, preview->criticalChance);
            }
            return;
        }
        case HUDStatusType::Portrait: {
            if (!portrait) {
                return;
            }
            auto shown = combatant->UI()->GetPortrait(portrait->portraitTypeID);
            if (!shown) {
                return;
            }
            if (owner && owner->Content()) {
                owner->Content()->InitializePortrait(shown);
            }
            portrait->CreatePortraitLabels(labels, displayBounds, shown);
            return;
        }
        default:
            break;
    }
    auto part = Part();
    if (part && part->IsShown(combatant)) {
        part->CreateLabels(owner, labels, combatant, isBestiary, displayBounds);
    }
}

// Clicks.

bool HUDStatus::CheckClick(Ref<Combatant> owner, Vector2 /*position*/, float releasedAfter, bool& clickConsumed) {
    Ref<Combatant> shown = owner;
    GetCombatantOrigin(shown);
    if (!shown || !CheckRequirements(shown)) {
        return false;
    }
    bool any = false;
    for (auto action : clickAction) {
        if (action->CheckClick(shown, releasedAfter, clickConsumed)) {
            if (clickConsumed) {
                return true;
            }
            any = true;
        }
    }
    return any;
}

}  // namespace QarnFramework
