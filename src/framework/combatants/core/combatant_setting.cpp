#include "framework/combatants/core/combatant_setting.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/notify.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(CombatantSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(startClassID, Id(QarnDataType::Class));
    QARN_STORED_WITH(startValue, Per(QarnDataType::StatusValue));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED_WITH(defenceAttributeID, Per(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(actionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED_WITH(logTextID, Id(QarnDataType::LogText));
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(battleGroupSizeChange, ownNumberFormat, levelFormat, classLevelFormat, buyPriceValue, model,
                setObjectName, conditionalModel, battleSound, portraitSet, useObjectVariables,
                useObjectVariableDescription, objectVariables, ownConsoleAddDefend, consoleAddDefend, ownConsoleDefend,
                consoleDefend, ownConsoleAddEscape, consoleAddEscape, ownConsoleEscape, consoleEscape,
                ownConsoleAddDeath, consoleAddDeath, ownConsoleDeath, consoleDeath, ownConsoleAddNone, consoleAddNone,
                ownConsoleNone, consoleNone, ownConsoleAddChangeMember);
    QARN_STORED(consoleAddChangeMember, ownConsoleChangeMember, consoleChangeMember, ownConsoleAddJoinBattle,
                consoleAddJoinBattle, ownConsoleJoinBattle, consoleJoinBattle, ownConsoleAddGridMove,
                consoleAddGridMove, ownConsoleGridMove, consoleGridMove, ownConsoleLevelUp, consoleLevelUp,
                ownConsoleLevelUpClass, consoleLevelUpClass, ownConsoleJoinGroup, consoleJoinGroup,
                ownConsoleLeaveGroup, consoleLeaveGroup, blockNotificationsStatusValue, blockNotificationsStatusEffect,
                blockFlyingTextsAttributeImmunity, blockFlyingTextsLevelUp, blockFlyingTextsCastCancel,
                blockFlyingTextsMiss, blockFlyingTextsBlocking, ownPlayerGroupNotifications, playerGroupNotifications,
                textCode, eventSettings);
    QARN_STORED(startLevel, canLevelUp, startClassLevel, canLevelUpClass, notScanable, noBestiaryEntry,
                noStatusDevelopment, randomSVBonusType, svBonusCount, randomSVBonus, useExpReward, expReward,
                normalSVReward, fieldStatusChange, battleStatusChange, bonus, autoEffects, ownLvlUp, lvlUp, baseAttack,
                counterAttack, autoAttack, abilityDevelopment, replaceDefaultActionCombos, itemDrop, lootOrigin,
                lootRandom, ownEquipment, equipment, startEquipment);
    QARN_STORED(stealContent, ownBM, battleMenu, ownCounterChance, counterChance, ownBlockChance, blockChance,
                ownEscapeChance, escapeChance, ownActionTime, actionTime, ownExperienceFactor, experienceFactor,
                ownAutoStartBattles, autoStartBattles, battleAnimation, ownGridMoveRange, gridMoveRange,
                ownGridMoveHeightLimit, gridMoveHeightLimit, useGridCellSize, gridCellSize, noRevive, leaveOnDeath,
                deathKeepModel, removeFromBattle, sympathyChange, learnLog, completeLog, logShowConsole);
    QARN_STORED(deathVarOrigin, variables, aiControlled, aiControlledPlayer, notControllable, aiStartBlocked,
                aiAutoTarget, aiNearestTarget, attackLastTarget, attackGroupTarget, attackIndividualTarget,
                aggressionType, aggressionNotifyGroup, aggressionReactGroup, aggressionNotifyFaction,
                aggressionReactFaction, aggressionNotifyRangeGroup, aggressionNotifyRangeFaction, limitAIRange, aiRange,
                aiTimeout, ownAIDecisionTime, aiDecisionTime, aiBehaviour, aiBehaviourSlot, aiRulesetSlot,
                useClassShortcuts, ownShortcutListCount, shortcutListCount, replaceDefaultShortcuts);
    QARN_STORED(defaultShortcut, replaceDefaultAutoAddSlots, autoAddShortcuts, replaceDefaultAutoArrangeSlots,
                autoArrangeShortcuts, animationSystem, animationCustomName, useBattleAnims, ownAutoAnimation,
                autoAnimation, moveSettings);
    QARN_HOLDS(dummyVariables);
}

CombatantSetting::CombatantSetting() {
    OnDefaults();
}

CombatantSetting::CombatantSetting(const std::string& name) : BaseLanguageData(name) {
    OnDefaults();
}

void CombatantSetting::OnDefaults() {
    defenceAttributeID = List<int>::Filled(Qarn::DefenceAttributes()->Count(), 0);
    money = List<int>::Filled(Qarn::Currencies()->Count(), 0);
}

// What the combatant's parts ask of their definition

int CombatantSetting::TypeID() {
    return typeID;
}

Ref<IContentSimple> CombatantSetting::GetTypeContent() {
    return Qarn::CombatantTypes()->Get(typeID);
}

int CombatantSetting::ItemTypeID() {
    return Qarn::CombatantTypes()->Get(typeID)->itemTypeID;
}

std::string CombatantSetting::GetInfo(Ref<Combatant>) {
    return {};
}

std::string CombatantSetting::GetIconTextCode() {
    return "#combatant.icon" + std::to_string(RealID()) + "#";
}

int CombatantSetting::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                                  Ref<SelectedDataHandler> selectedData) {
    const float price = buyPriceValue->GetValue(user, user, localVariables, selectedData);
    return std::max(0, ToInt(price));
}

Ref<AutoStartBattleSettings> CombatantSetting::AutoStartBattles() {
    return ownAutoStartBattles && autoStartBattles ? autoStartBattles : Qarn::BattleSettings()->autoStartBattles;
}

Ref<IPortrait> CombatantSetting::GetPortrait(int setIndex, int portraitTypeID) {
    if (!portraitSet.HasIndex(setIndex)) {
        return {};
    }
    const auto portrait = CombatantModelViewPortrait::GetPortrait(portraitTypeID, portraitSet[setIndex]->portrait);
    if (portrait && portrait->CanSetModel()) {
        portrait->SetModel(model->model->Get());
    }
    return portrait;
}

std::string CombatantSetting::FormatLevel(int value) {
    return FormatNumber(value,
                        ownNumberFormat ? levelFormat : Qarn::TextDisplaySettings()->numberFormatting->baseLevelFormat);
}

std::string CombatantSetting::FormatClassLevel(int value) {
    return FormatNumber(
        value, ownNumberFormat ? classLevelFormat : Qarn::TextDisplaySettings()->numberFormatting->classLevelFormat);
}

Ref<VariableHandler> CombatantSetting::DummyVariables() {
    if (dummyVariables.IsNull()) {
        dummyVariables = Make<VariableHandler>();
        if (useObjectVariables && objectVariables) {
            objectVariables->initialVariables->SetVariables(dummyVariables);
        }
    }
    return dummyVariables;
}

std::string CombatantSetting::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    ReplaceCodes(text, "%n", GetName());
    ReplaceCodes(text, "%sn", GetShortName());
    ReplaceCodes(text, "%i", GetIconTextCode());
    const Ref<Class> startClass = Qarn::Classes()->Get(startClassID);
    if (startClass) {
        ReplaceCodes(text, "%cn", startClass->GetName());
        ReplaceCodes(text, "%csn", startClass->GetShortName());
        ReplaceCodes(text, "%cd", startClass->GetDescription());
        ReplaceCodes(text, "%ci", startClass->GetIconTextCode());
    }
    if (text.find("%bonus") != std::string::npos) {
        auto preview = Make<StatusPreviewInformation>(Ref<Combatant>());
        bonus->GetBonus(preview);
        autoEffects->GetBonus(preview);
        text = preview->GetBonusTexts(text);
    }
    if (useObjectVariableDescription) {
        TextHelper::ReplaceVariables(text, DummyVariables());
    }
    return text;
}

void CombatantSetting::ReplaceCodes(std::string& text, std::string_view code, const std::string& replacement) {
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
}

// Death

void CombatantSetting::DoDeathChanges(Ref<Combatant> combatant) {
    if (learnLog) {
        const Ref<LogHandler> logs = Qarn::Game()->Logs();
        if (completeLog) {
            logs->Learn(logID, logShowConsole);
        } else {
            logs->LearnText(logTextID, logShowConsole);
        }
    }
    switch (deathVarOrigin) {
        case LootVariableOrigin::Global:
            variables->SetVariables(Qarn::Game()->Variables());
            break;
        case LootVariableOrigin::Combatant:
            variables->SetVariables(combatant->Variables());
            break;
        case LootVariableOrigin::Spawner:
            if (const auto store = SpawnerVariables(combatant)) {
                variables->SetVariables(store);
            }
            break;
    }
}

Ref<VariableHandler> CombatantSetting::SpawnerVariables(Ref<Combatant> combatant) {
    const Ref<SpawnOrigin> origin = combatant->Group()->SpawnOrigin();
    const Ref<CombatantSpawner> spawner = origin ? origin->Spawner() : Ref<CombatantSpawner>();
    return spawner ? ObjectVariablesComponent::GetInChildren(spawner->Object()) : Ref<VariableHandler>();
}

// Models and creation

Ref<WorldObject> CombatantSetting::GetModel(Ref<Combatant> combatant, int& modelIndex) {
    if (!combatant->Object()->BlockConditionalModels()) {
        for (int i = 0; i < conditionalModel.Count(); ++i) {
            if (conditionalModel[i]->Check(combatant)) {
                modelIndex = i;
                return conditionalModel[i]->model->model->Get();
            }
        }
    }
    modelIndex = -1;
    return model->model->Get();
}

void CombatantSetting::ModelRegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto entry : conditionalModel) {
        entry->RegisterStatusChanges(combatant, listener);
    }
}

void CombatantSetting::ModelUnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto entry : conditionalModel) {
        entry->UnregisterStatusChanges(combatant, listener);
    }
}

void CombatantSetting::GetRandomStatusValueBonus(List<int>& values) {
    switch (randomSVBonusType) {
        case AddRandomBonus::All:
            for (auto entry : randomSVBonus) {
                entry->GetBonus(values);
            }
            break;
        case AddRandomBonus::Random:
            AddRandomBonuses(values);
            break;
        case AddRandomBonus::First: {
            int applied = 0;
            for (auto entry : randomSVBonus) {
                if (applied >= svBonusCount) {
                    break;
                }
                if (entry->GetBonus(values)) {
                    ++applied;
                }
            }
            break;
        }
    }
}

void CombatantSetting::AddRandomBonuses(List<int>& values) {
    if (randomSVBonus.IsEmpty()) {
        return;
    }
    if (svBonusCount == 1) {
        randomSVBonus[EngineWrapper::Range(0, randomSVBonus.Count())]->GetBonus(values);
        return;
    }
    // Each entry is drawn at most once.
    List<Ref<RandomStatusValueBonus>> left = randomSVBonus;
    for (int draw = 0; draw < svBonusCount && !left.IsEmpty(); ++draw) {
        left.TakeAt(EngineWrapper::Range(0, left.Count()))->GetBonus(values);
    }
}

}  // namespace QarnFramework
