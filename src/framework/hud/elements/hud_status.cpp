/*
 * Builds the labels of one aspect of a combatant, reports which changes can make them stale, and
 * passes clicks on to actions. Drawing, clicking and registering start alike: the given combatant
 * is first exchanged for the one to be shown, which may be none. Drawing and clicking then test
 * the requirements. After that, `type` decides the way: information text, chances and portraits
 * are handled here for labels, and the other kinds go through the part that `Part` returns. An
 * owner of several elements uses the static methods to learn the needed kinds of update, to
 * register and unregister, and to notice that an element's requirements now answer differently.
 */
#include "framework/hud/elements/hud_status.h"

#include "engine/runtime/application.h"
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
    QARN_MEANS(origin,
               "Which value is shown: the current one, or the one a preview would give; the hiding kinds show nothing "
               "without a preview, or when the preview changes nothing, or when it changes something.");
    QARN_MEANS(usePreviewBlink, "While a blinking preview is in its hidden phase, the current value shows.");
}

QARN_CLASS(HUDStatus, HUDElement) {
    QARN_STORED(type, combatantOrigin, originTargetIndex, information, faction, status, effect, atkAttr, defAttr, defID,
                timebar, castTime, invSpace, portrait, shortcut, equipment, delayTime, actionsPerTurn, gridMoveRange,
                actionTime, console, hitChance, criticalChance, researchItem, aiBehaviour, aiRuleset, useRequirements,
                checkGameStates, hasStatusPreview, isPreviewBlink, isMenuUser, isShopUser, requirement, gameState,
                clickAction);
    QARN_MEANS(type,
               "What the element shows of the combatant: text, a status value, effects, attributes, a portrait, "
               "shortcuts, equipment, a time bar and more; the record of that kind holds its settings.");
    QARN_MEANS(
        combatantOrigin,
        "Whose status is shown: the combatant's own, or a target selected by its group or by it, or its last target.");
    QARN_MEANS(originTargetIndex,
               "Which of the selected targets is shown, counted from 0, with a selected target as `combatantOrigin`.");
    QARN_MEANS(information, "How the element shows text with status codes, when `type` is information.");
    QARN_MEANS(faction, "How the element shows the combatant's faction, when `type` is faction.");
    QARN_MEANS(status, "How the element shows a status value, as text or a bar, when `type` is status value.");
    QARN_MEANS(effect, "How the element shows the status effects, when `type` is status effect.");
    QARN_MEANS(atkAttr, "How the element shows an attack attribute, when `type` is attack attribute.");
    QARN_MEANS(defAttr, "How the element shows a defence attribute, when `type` is defence attribute.");
    QARN_MEANS(defID, "How the element shows the defence attributes of a kind, when `type` is defence attribute ID.");
    QARN_MEANS(timebar, "How the element shows the battle time bar, when `type` is time bar.");
    QARN_MEANS(castTime, "How the element shows an action's cast time, when `type` is cast time.");
    QARN_MEANS(invSpace, "How the element shows the inventory space, when `type` is inventory space.");
    QARN_MEANS(portrait, "How the element shows the combatant's portrait, when `type` is portrait.");
    QARN_MEANS(shortcut, "How the element shows shortcut slots, when `type` is shortcut.");
    QARN_MEANS(equipment, "How the element shows what an equipment part wears, when `type` is equipment.");
    QARN_MEANS(delayTime, "How the element shows the delay before the next turn, when `type` is delay time.");
    QARN_MEANS(actionsPerTurn, "How the element shows the actions of a turn, when `type` is actions per turn.");
    QARN_MEANS(gridMoveRange,
               "How the element shows the move range on the battle grid, when `type` is grid move range.");
    QARN_MEANS(actionTime, "How the element shows the action time, when `type` is action time.");
    QARN_MEANS(console, "How the element shows the combatant's console lines, when `type` is console.");
    QARN_MEANS(hitChance, "How the element shows the chance to hit, when `type` is hit chance.");
    QARN_MEANS(criticalChance, "How the element shows the chance of a critical hit, when `type` is critical chance.");
    QARN_MEANS(researchItem, "How the element shows a research item, when `type` is research item.");
    QARN_MEANS(aiBehaviour, "How the element shows AI behaviour slots, when `type` is AI behaviour.");
    QARN_MEANS(aiRuleset, "How the element shows AI ruleset slots, when `type` is AI ruleset.");
    QARN_MEANS(useRequirements, "The element shows only while the conditions below hold.");
    QARN_MEANS(checkGameStates, "With `useRequirements`, the game must be in the states of `gameState`.");
    QARN_MEANS(hasStatusPreview,
               "With `useRequirements`, the element shows only while a preview is shown on the combatant, only while "
               "none is, or either way.");
    QARN_MEANS(isPreviewBlink,
               "With `useRequirements`, during a blinking preview the element shows only in its shown phase, only in "
               "its hidden phase, or in both.");
    QARN_MEANS(isMenuUser,
               "With `useRequirements`, the element shows only for the menu's user, only for others, or for anyone.");
    QARN_MEANS(isShopUser,
               "With `useRequirements`, the element shows only for the shop's user, only for others, or for anyone.");
    QARN_MEANS(requirement, "With `useRequirements`, conditions on the combatant shown.");
    QARN_MEANS(gameState, "The game states that `checkGameStates` asks for.");
    QARN_MEANS(clickAction, "What clicking the element does, such as opening a menu or using a shortcut.");
}

namespace {

// Gives the turn-based system only while such a battle runs, and an empty reference otherwise, so
// a caller needs just one test before asking for turns or their order.
Ref<TurnBasedBattle> RunningTurnBasedBattle() {
    auto battle = Qarn::Battle();
    return battle->IsTurnBased() && battle->IsBattleRunning() ? As<TurnBasedBattle>(battle->System())
                                                              : Ref<TurnBasedBattle>();
}

bool PreviewAvailable(Ref<Combatant> combatant) {
    return combatant->Status()->PreviewAvailable();
}

// The blink phase is held by the tooltip handler and is not tied to a combatant, so elements that
// ask for it at the same moment get the same phase.
bool PreviewBlinkVisible() {
    return Qarn::GUI()->Tooltip()->PreviewBlinkVisible();
}

}  // namespace

// Reading.

const char* HUDStatus::PartKey(HUDStatusType type) {
    // Names only kinds whose old data could hold bounds for a bar. A null result tells `SetData`
    // that there is nothing to carry over, so a kind that never had such bounds belongs under the
    // default.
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
    // The base must read first: the steps below use `type`, the parts and `bounds` as loaded, and
    // then adjust them.
    HUDElement::SetData(data);
    // Older bars had bounds of their own inside the element.
    if (const char* key = PartKey(type)) {
        auto part = Part();
        auto partData = data->GetFile(key);
        List<float> barBounds;
        // The part must draw a bar now, and the list must hold x, y, width and height. With fewer
        // than four numbers the element keeps the bounds it has.
        if (part && part->UsesBar() && partData && partData->Get("barBounds", barBounds) && barBounds.Count() >= 4) {
            // The old position was relative to the element, so it is added, while the size
            // replaces the element's own. An element at (10, 20) with bar bounds 5, 3, 100, 12
            // ends at (15, 23), 100 wide and 12 high.
            bounds->position += Vector2(barBounds[0], barBounds[1]);
            bounds->width = barBounds[2];
            bounds->height = barBounds[3];
            // The old sizes are plain lengths. With a percent flag left on, a width of 100 would
            // be taken as a share instead.
            bounds->isPercentWidth = false;
            bounds->isPercentHeight = false;
        }
    }
    // Older elements had one click of their own, numbered from 1.
    if (auto oldClick = data->Find<int>("clickType"); oldClick && *oldClick >= 1) {
        auto action = Make<HUDCombatantClickAction>();
        // The action reads its other settings from the element's own data, where the old click
        // kept them. The type is set afterwards, so that the converted number is the one that
        // stays.
        action->SetData(data);
        // The old numbers are one higher than the enum's: a stored 1 becomes the kind with value
        // 0, and a stored 3 the kind with value 2.
        action->clickType = static_cast<HUDCombatantClickType>(*oldClick - 1);
        // The converted click replaces the whole list instead of joining it.
        clickAction = {action};
    }
}

Ref<HUDStatusPart> HUDStatus::Part() const {
    // A new kind needs a case here, or its element draws nothing and registers for nothing through
    // a part. The switch has no default, so a compiler that warns of unhandled enumerators can
    // point out a forgotten one.
    switch (type) {
        case HUDStatusType::Information:
            // The settings of information text are a `StatusTextHUD`, which is not used as a part.
            // Code that needs them reads `information` directly, as `IsVariableUpdate` and
            // `CreateCombatantLabels` do.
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
    // Reached only with a number outside the enum. Callers get an empty reference, which they must
    // test for anyway, since the setting of a known kind can be unset too.
    return {};
}

// Whom the element shows, and whether.

void HUDStatus::GetCombatantOrigin(Ref<Combatant>& combatant) const {
    // Shortcuts belong to the combatant itself, so `combatantOrigin` has no effect on them.
    // `CheckUpdate` makes the same exception when it decides whether targets must be followed; the
    // two must stay in step.
    if (!combatant || type == HUDStatusType::Shortcut) {
        return;
    }
    switch (combatantOrigin) {
        case HUDStatusCombatantOrigin::User:
            break;
        case HUDStatusCombatantOrigin::GroupTarget:
            // The reference is overwritten, so the caller loses the combatant it passed in unless
            // it keeps a copy. It must test the result again, since a valid combatant may have no
            // such target.
            combatant = combatant->Group()->SelectedTargets()->Get(originTargetIndex);
            break;
        case HUDStatusCombatantOrigin::IndividualTarget:
            combatant = combatant->SelectedTargets()->Get(originTargetIndex);
            break;
        case HUDStatusCombatantOrigin::LastTarget: {
            const auto& last = combatant->Battle()->LastTargets();
            // The first entry is the one shown. The test for an empty list comes first because
            // there is no entry 0 to read before the combatant has had a target.
            combatant = last.IsEmpty() ? Ref<Combatant>() : last[0];
            break;
        }
    }
}

bool HUDStatus::CheckRequirements(Ref<Combatant> shown) const {
    // Without the switch, conditions that are still set are ignored altogether. `shown` must
    // already be the combatant to be shown and not null, because the origin is not looked up here.
    if (!useRequirements) {
        return true;
    }
    if (!Qarn::Menu()->IsUser(shown, isMenuUser, isShopUser)) {
        return false;
    }
    const bool preview = PreviewAvailable(shown);
    // With `Ignore`, neither half applies. With `Yes`, a missing preview hides the element; with
    // `No`, an existing one does.
    if ((hasStatusPreview == Consider::Yes && !preview) || (hasStatusPreview == Consider::No && preview)) {
        return false;
    }
    // The phase counts only while there is a preview; without one, this condition passes. With
    // `Yes` and the phase hidden, false differs from true and the element is hidden; with `No`,
    // the same phase lets it show. To hide it without a preview as well, `hasStatusPreview` must
    // be `Yes`.
    if (isPreviewBlink != Consider::Ignore && preview && PreviewBlinkVisible() != (isPreviewBlink == Consider::Yes)) {
        return false;
    }
    if (checkGameStates && gameState && !gameState->Check()) {
        return false;
    }
    // No requirement counts as one that is met.
    return !requirement || requirement->Check(shown);
}

// Takes the combatant the element belongs to and finds the shown one itself, on its own copy of
// the reference. The preview and blink conditions are no part of this answer, so it can be true
// while `CheckRequirements` is false.
bool HUDStatus::CheckRequirementsOrigin(Ref<Combatant> combatant) const {
    if (!useRequirements) {
        return true;
    }
    GetCombatantOrigin(combatant);
    // With requirements in use, having nobody to show counts as not met. Without them, the answer
    // above is true even then.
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
    // The search also finds "%top", which begins with the same letters, so one test covers both
    // turn order codes that `InformationText` replaces.
    return type == HUDStatusType::Information && information && information->Current().find("%to") != std::string::npos;
}

void HUDStatus::HasPreview(bool& preview, bool& previewBlink) const {
    auto part = Part();
    HUDStatusOrigin origin = HUDStatusOrigin::Current;
    bool blink = false;
    // A part showing the current value needs no preview updates, even if its blink setting is on.
    // The flags are only ever raised, so one pair can gather the answers of many elements.
    if (part && part->PreviewOrigin(origin, blink) && origin != HUDStatusOrigin::Current) {
        preview = true;
        if (blink) {
            previewBlink = true;
        }
    }
}

void HUDStatus::IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const {
    // A requirement without a variable condition depends on no variable, and one that is switched
    // off by `useRequirements` must not cause updates.
    if (useRequirements && requirement && requirement->condition && requirement->condition->Has()) {
        if (requirement->useObjectVariable) {
            isUpdateObjectVariables = true;
        } else {
            isUpdateGlobalVariables = true;
        }
    }
    // The text is asked as well as the requirement, since either can need updates of its own: an
    // element may follow object variables for its condition and global ones for its text.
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

// Only raises flags, so the caller should pass a fresh `HUDUpdateKinds`; a kind raised earlier
// stays raised even if no element needs it now.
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
        // An element that shows a target must be refreshed when the target changes, even if
        // nothing about its owner does.
        if (element->type != HUDStatusType::Shortcut && element->combatantOrigin != HUDStatusCombatantOrigin::User) {
            kinds.target = true;
        }
        // Further elements could add nothing. `preview` is not among the kinds tested, but
        // `HasPreview` raises `previewBlink` only together with it, so it is not missed.
        if (kinds.AllRaised()) {
            return;
        }
    }
}

void HUDStatus::ChangeRegistration(Ref<Combatant> combatant, const Notify& notify, bool add) {
    // The shown combatant is looked up at each call, when adding and when removing. Unregister
    // while the origin still leads to the combatant that was registered, so before a target is
    // exchanged; otherwise the removal is addressed to another one.
    GetCombatantOrigin(combatant);
    if (!combatant) {
        return;
    }
    // Adding and removing share one path, so that both pick the same event for a kind. A new event
    // added to the switch is thereby covered in both directions.
    auto change = [&](Notify& event) {
        if (add) {
            event += notify;
        } else {
            event -= notify;
        }
    };
    switch (type) {
        case HUDStatusType::Information:
            // Only a text with a turn order code needs this event. The text is tested again on
            // removal, so it must still contain the code then.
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
            // Without consoles per combatant there is no own console to follow. With them, the
            // part registers itself below.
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
    // Kinds that left the switch by `break` know their own events. The part receives the combatant
    // that is shown, not the one the element belongs to.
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

// `shown` must hold one entry for each element, in the same order, as entries are matched by
// index. The first difference settles the answer.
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
        // Outside play, as in an editor, the preview method is taken. Both branches honour
        // `isBestiary`.
        if (Engine::Application::IsPlaying()) {
            CreateCombatantLabels(owner, labels, displayBounds, subject.combatant, subject.isBestiary);
        } else {
            CreateCombatantPreviewLabels(owner, labels, displayBounds, subject.combatant, subject.isBestiary);
        }
    } else if (subject.kind == HUDSubjectKind::Shortcut) {
        // A shortcut subject brings its combatant along and is never limited by a bestiary entry.
        CreateCombatantLabels(owner, labels, displayBounds, subject.combatant, /*isBestiary=*/false);
    } else {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    }
}

void HUDStatus::CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                             Ref<Combatant> combatant) {
    CreateCombatantLabels(owner, labels, displayBounds, combatant, /*isBestiary=*/false);
}

// Passes straight on, so a preview goes through the same origin and requirements as the running
// game and can be empty for the same reasons.
void HUDStatus::CreateCombatantPreviewLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                             Ref<Combatant> combatant, bool isBestiary) {
    CreateCombatantLabels(owner, labels, displayBounds, combatant, isBestiary);
}

// Codes are replaced from the longest to the shortest, because the short ones are beginnings of
// the longer ones. `information` must be set; the caller tests it.
std::string HUDStatus::InformationText(Ref<Combatant> combatant) const {
    std::string text = information->Current();
    // The faction is that of the combatant's group. If no setting is found for it, the text goes
    // on unchanged.
    if (auto factionSetting = Qarn::Factions()->Get(combatant->Group()->FactionID())) {
        text = factionSetting->ReplaceFactionTexts(text);
    }
    auto turnBased = RunningTurnBasedBattle();
    // "%top" must go before "%to": the other way round, "%top" would become the turn order
    // followed by a stray "p". Outside a running turn-based battle both codes vanish from the
    // text.
    text = Text::Replace(text, "%top", turnBased ? turnBased->GetTurnOrderInfo(combatant, /*usePreview=*/true) : "");
    text = Text::Replace(text, "%to", turnBased ? turnBased->GetTurnOrderInfo(combatant, /*usePreview=*/false) : "");
    text = ReplaceContentCodes(text, "", combatant);
    text = ReplaceContentCodes(text, "c", As<IContentSimple>(combatant->Class()->Current()));
    // The bare "%c" comes after the longer codes of the class, whose beginning it would otherwise
    // replace. The same holds for "%t" after the codes of the type.
    text = Text::Replace(text, "%c", combatant->Class()->LevelFormatted());
    text = ReplaceContentCodes(text, "t", combatant->GetTypeContent());
    text = Text::Replace(text, "%t", turnBased ? FormatNumber(combatant->Battle()->Turn(), "0") : "");
    // The lone percent sign stands for the level and must come after the codes above, since each
    // of them begins with it. At level 5 and turn 3, "Lv % %t" first becomes "Lv % 3" and then "Lv
    // 5 3"; with the level first it would be "Lv 5 5t".
    text = Text::Replace(text, "%", combatant->Status()->LevelFormatted());
    return information->ReplaceSpecials(text, combatant);
}

void HUDStatus::CreateCombatantLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                      Ref<Combatant> combatant, bool isBestiary) {
    // Cleared before any test, so that each early return below leaves an empty list and no labels
    // of an earlier state.
    labels.Clear();
    // The parameter is a copy of the reference, so the caller's combatant stays as it was. From
    // here on `combatant` is the one shown.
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
            // A chance exists only for a previewed action, so without a preview, or with one that
            // has no chances, nothing is drawn.
            if (!part || !preview || !preview->isChanceAvailable) {
                return;
            }
            if (type == HUDStatusType::HitChance) {
                // The flag travels with the number, so that the part can tell an action without a
                // hit chance from one whose chance is 0.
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
            // The portrait comes from the combatant and the element's settings only choose its
            // type. A combatant without one of that type gets no labels.
            auto shown = combatant->UI()->GetPortrait(portrait->portraitTypeID);
            if (!shown) {
                return;
            }
            // The box and its content are optional. Without them the portrait is not initialized
            // through the content, but its labels are still made.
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
    // The part's own condition is asked after the element's requirements, and both must agree.
    // `IsShown` can therefore rely on a combatant that is not null.
    if (part && part->IsShown(combatant)) {
        part->CreateLabels(owner, labels, combatant, isBestiary, displayBounds);
    }
}

// Clicks.

bool HUDStatus::CheckClick(Ref<Combatant> owner, Vector2 /*position*/, float releasedAfter, bool& clickConsumed) {
    // A click follows the same origin and requirements as drawing, so an element hidden by them
    // does not react.
    Ref<Combatant> shown = owner;
    GetCombatantOrigin(shown);
    if (!shown || !CheckRequirements(shown)) {
        return false;
    }
    // Actions run in list order, and several may answer one click as long as none consumes it.
    // With two that succeed without consuming, both run and the result is true; if the first
    // consumes it, the second is never asked.
    bool any = false;
    for (auto action : clickAction) {
        // The action receives the combatant shown, so on an element showing a target the click
        // concerns that target and not the element's owner.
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
