/*
 * Decides whether a HUD serves as the tooltip for the content the GUI's tooltip handler currently
 * holds, and supplies its title and content. IsVisible fetches that content and hands it to
 * CheckTooltip, which opens up previews, shop wrappers and ability links before comparing the
 * class of what is inside with the setting's switches. Scene objects take a further step through
 * CheckSceneObject, because their own opt-out and their type count too. Loading goes through
 * SetData, which also accepts elements saved under an older key. The checks change no state of the
 * setting, so they can be repeated freely.
 */
#include "framework/hud/tooltip/tooltip_hud_setting.h"

#include "framework/battle/ai/ai_type.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/messages/console_type.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/tooltip_hud_content.h"
#include "framework/hud/tooltip/hud_tooltip.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"

namespace QarnFramework::UI {

QARN_CLASS(TooltipHUDSetting, SingleBoxHUDSetting) {
    // Declared apart from the other fields because its numbers are IDs of scene object types, and
    // the declaration ties them to that data type.
    QARN_STORED_WITH(tooltipSceneObjectTypeID, Id(QarnDataType::SceneObjectType));
    QARN_STORED(tooltipItem, tooltipWeapon, tooltipArmor, tooltipEquipmentParts, tooltipMoney, tooltipCraftingRecipe,
                tooltipAIBehaviour, tooltipAIRuleset, tooltipStatusValue, tooltipStatusValueUpgrade,
                tooltipAttackAttribute, tooltipDefenceAttribute, tooltipStatusEffects, tooltipCombatant, tooltipFaction,
                tooltipFactionBenefit, tooltipResearchItem, tooltipAbility, tooltipDefend, tooltipEscape,
                tooltipNoneEnd, tooltipGridMove, tooltipGridOrientation, tooltipGridExamine, tooltipAbilityType);
    QARN_STORED(tooltipAbilityTree, tooltipAIType, tooltipAreaType, tooltipCombatantType, tooltipConsoleType,
                tooltipCraftingType, tooltipItemType, tooltipLogType, tooltipLog, tooltipQuestType, tooltipResearchType,
                tooltipResearchTree, tooltipSceneObject, tooltipArea, tooltipQuest, tooltipQuestTask,
                tooltipAllSceneObjectTypes, element);
    // The switches are independent of one another, so a single HUD can serve several kinds at
    // once. A new kind needs its field in the header, an entry in the stored lists, a text here
    // and a row in the table of CheckTooltip; without the row the switch would have no effect.
    QARN_MEANS(tooltipItem, "The HUD shows as the tooltip of items.");
    QARN_MEANS(tooltipWeapon, "The HUD shows as the tooltip of weapons.");
    QARN_MEANS(tooltipArmor, "The HUD shows as the tooltip of armour.");
    QARN_MEANS(tooltipEquipmentParts, "The HUD shows as the tooltip of equipment parts.");
    QARN_MEANS(tooltipMoney, "The HUD shows as the tooltip of money.");
    QARN_MEANS(tooltipCraftingRecipe, "The HUD shows as the tooltip of crafting recipes.");
    QARN_MEANS(tooltipAIBehaviour, "The HUD shows as the tooltip of AI behaviours.");
    QARN_MEANS(tooltipAIRuleset, "The HUD shows as the tooltip of AI rulesets.");
    QARN_MEANS(tooltipStatusValue, "The HUD shows as the tooltip of status values.");
    QARN_MEANS(tooltipStatusValueUpgrade, "The HUD shows as the tooltip of status value upgrades.");
    QARN_MEANS(tooltipAttackAttribute, "The HUD shows as the tooltip of attack attributes and their sub-attributes.");
    QARN_MEANS(tooltipDefenceAttribute, "The HUD shows as the tooltip of defence attributes and their sub-attributes.");
    QARN_MEANS(tooltipStatusEffects, "The HUD shows as the tooltip of status effects.");
    QARN_MEANS(tooltipCombatant, "The HUD shows as the tooltip of combatants, also those on offer.");
    QARN_MEANS(tooltipFaction, "The HUD shows as the tooltip of factions.");
    QARN_MEANS(tooltipFactionBenefit, "The HUD shows as the tooltip of faction benefits.");
    QARN_MEANS(tooltipResearchItem, "The HUD shows as the tooltip of research items.");
    QARN_MEANS(tooltipAbility, "The HUD shows as the tooltip of abilities, also those on offer and in ability trees.");
    QARN_MEANS(tooltipDefend, "The HUD shows as the tooltip of the defend command.");
    QARN_MEANS(tooltipEscape, "The HUD shows as the tooltip of the escape command.");
    QARN_MEANS(tooltipNoneEnd, "The HUD shows as the tooltip of the do-nothing and end-turn command.");
    QARN_MEANS(tooltipGridMove, "The HUD shows as the tooltip of the battle grid move command.");
    QARN_MEANS(tooltipGridOrientation, "The HUD shows as the tooltip of the battle grid orientation command.");
    QARN_MEANS(tooltipGridExamine, "The HUD shows as the tooltip of the battle grid examine command.");
    QARN_MEANS(tooltipAbilityType, "The HUD shows as the tooltip of ability types.");
    QARN_MEANS(tooltipAbilityTree, "The HUD shows as the tooltip of ability trees.");
    QARN_MEANS(tooltipAIType, "The HUD shows as the tooltip of AI types.");
    QARN_MEANS(tooltipAreaType, "The HUD shows as the tooltip of area types.");
    QARN_MEANS(tooltipCombatantType, "The HUD shows as the tooltip of combatant types.");
    QARN_MEANS(tooltipConsoleType, "The HUD shows as the tooltip of console types.");
    QARN_MEANS(tooltipCraftingType, "The HUD shows as the tooltip of crafting types.");
    QARN_MEANS(tooltipItemType, "The HUD shows as the tooltip of item types.");
    QARN_MEANS(tooltipLogType, "The HUD shows as the tooltip of log types.");
    QARN_MEANS(tooltipLog, "The HUD shows as the tooltip of logs and their entries.");
    QARN_MEANS(tooltipQuestType, "The HUD shows as the tooltip of quest types.");
    QARN_MEANS(tooltipResearchType, "The HUD shows as the tooltip of research types.");
    QARN_MEANS(tooltipResearchTree, "The HUD shows as the tooltip of research trees.");
    QARN_MEANS(tooltipSceneObject,
               "The HUD shows as the tooltip of scene objects, of the types `tooltipAllSceneObjectTypes` allows.");
    QARN_MEANS(tooltipArea, "The HUD shows as the tooltip of areas.");
    QARN_MEANS(tooltipQuest, "The HUD shows as the tooltip of quests.");
    QARN_MEANS(tooltipQuestTask, "The HUD shows as the tooltip of quest tasks.");
    QARN_MEANS(
        tooltipAllSceneObjectTypes,
        "With `tooltipSceneObject`, scene objects of every type count; off, only those of `tooltipSceneObjectTypeID`.");
    QARN_MEANS(tooltipSceneObjectTypeID, "The scene object types that count, without `tooltipAllSceneObjectTypes`.");
    QARN_MEANS(element,
               "What the tooltip shows of what it describes: texts, status, bonuses, level points and the rest.");
}

// The base load runs first and the old key is looked at afterwards, so an array found under the
// old key has the last word over the elements. The data has to be present, since it is read
// directly here.
void TooltipHUDSetting::SetData(Ref<DataObject> data) {
    SingleBoxHUDSetting::SetData(data);
    // Older projects called the elements differently.
    if (data->ContainsArray<DataObject>("tooltipElement")) {
        List<Ref<DataObject>> entries;
        data->Get("tooltipElement", entries);
        // Starts from a new list, so that elements loaded under the current name, or by an earlier
        // call, do not stay in front of the converted ones.
        element = List<Ref<HUDTooltip>>();
        for (auto entry : entries) {
            // Each old entry is read by the element class itself, and the order of the array is
            // kept.
            auto added = Make<HUDTooltip>();
            added->SetData(entry);
            element.Add(added);
        }
    }
}

// Gives an empty title when titles are switched off. Otherwise the title is picked for the
// language and the codes in it are then filled in from the content, so the codes of a translated
// title are the ones replaced.
std::string TooltipHUDSetting::GetTitle(Ref<IContentSimple> content) {
    if (!useTitle) {
        return {};
    }
    // A local string, so the replacement below changes only this text and the stored title keeps
    // its codes for the next content.
    std::string text = StatusPartEntry::InLanguage(title);
    StatusPartEntry::ReplaceContent(text, "", content);
    return text;
}

// The tooltip content is only asked for once the base conditions hold. When the handler has no
// content, CheckTooltip gets null and answers no, which hides the HUD.
bool TooltipHUDSetting::IsVisible(Ref<HUDInstance> instance) {
    return SingleBoxHUDSetting::IsVisible(instance) && CheckTooltip(Qarn::GUI()->Tooltip()->TooltipContent());
}

// Makes a new content object on each call and gives it both the HUD it belongs to and this
// setting, the latter passed as its base type.
Ref<GUIBoxContent> TooltipHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<TooltipHUDContent>(hud, Ref<BaseHUDSetting>(this));
}

// Opens the layers in a fixed order, each at most once: preview, then shop wrapper, then ability
// link. A preview of a shop wrapper around an ability link therefore ends at the link's own
// shortcut, while a shop wrapper inside an ability link would stay closed. Null content, at the
// start or inside a layer, is refused.
bool TooltipHUDSetting::CheckTooltip(Ref<IContentSimple> content) {
    if (!content) {
        return false;
    }
    // A preview that is not marked as a tooltip is refused here, whatever it holds and whichever
    // switches are on.
    if (auto preview = As<PreviewSelection>(content)) {
        if (!preview->IsTooltip()) {
            return false;
        }
        // What a preview holds need not be tooltip content; the cast then gives null and the HUD
        // does not show.
        content = As<IContentSimple>(preview->Content());
        if (!content) {
            return false;
        }
    }
    // The tests below go by class, so they have to see the offered shortcut and not the wrapper
    // around it. Otherwise a weapon on offer would not be recognised as a weapon.
    if (auto wrapper = As<ShopWrapperShortcut>(content)) {
        content = wrapper->Shortcut();
        if (!content) {
            return false;
        }
    }
    // Comes after the shop wrapper, so that a link offered through a shop is opened as well.
    if (auto link = As<AbilityLinkShortcut>(content)) {
        content = link->Shortcut();
        if (!content) {
            return false;
        }
    }
    // Null for content that is not equipment; the two rows that use it test it before asking for
    // the type.
    auto equipment = As<EquipShortcut>(content);
    // Each row pairs a switch with whether the content is of its kind. The whole table is worked
    // out before the loop starts, so every test runs even for switches that are off and has to
    // cope with content of any class, CheckSceneObject included.
    const std::pair<bool, bool> kinds[] = {
        {tooltipItem, Is<ItemShortcut>(content)},
        {tooltipWeapon, equipment && equipment->IsType(EquipSet::Weapon)},
        {tooltipArmor, equipment && equipment->IsType(EquipSet::Armor)},
        {tooltipEquipmentParts, Is<EquipmentPart>(content)},
        {tooltipMoney, Is<MoneyShortcut>(content)},
        {tooltipCraftingRecipe, Is<CraftingRecipeShortcut>(content)},
        {tooltipAIBehaviour, Is<AIBehaviourShortcut>(content)},
        {tooltipAIRuleset, Is<AIRulesetShortcut>(content)},
        {tooltipStatusValue, Is<StatusValueSetting>(content)},
        {tooltipStatusValueUpgrade, Is<StatusValueLeafShortcut>(content)},
        {tooltipAttackAttribute, Is<AttackAttributeSetting>(content) || Is<AttackSubAttribute>(content)},
        {tooltipDefenceAttribute, Is<DefenceAttributeSetting>(content) || Is<DefenceSubAttribute>(content)},
        {tooltipStatusEffects, Is<StatusEffect>(content)},
        {tooltipCombatant, Is<Combatant>(content) || Is<CombatantShortcut>(content)},
        {tooltipFaction, Is<FactionSetting>(content)},
        {tooltipFactionBenefit, Is<FactionBenefit>(content)},
        {tooltipResearchItem, Is<ResearchItem>(content)},
        {tooltipAbility,
         Is<AbilityShortcut>(content) || Is<ShopAbilityShortcut>(content) || Is<AbilityLeafShortcut>(content)},
        {tooltipDefend, Is<DefendShortcut>(content)},
        {tooltipEscape, Is<EscapeShortcut>(content)},
        {tooltipNoneEnd, Is<NoneShortcut>(content)},
        {tooltipGridMove, Is<GridMoveShortcut>(content)},
        {tooltipGridOrientation, Is<GridOrientationShortcut>(content)},
        {tooltipGridExamine, Is<GridExamineShortcut>(content)},
        {tooltipAbilityType, Is<AbilityType>(content)},
        {tooltipAbilityTree, Is<AbilityTree>(content)},
        {tooltipAIType, Is<AIType>(content)},
        {tooltipAreaType, Is<AreaType>(content)},
        {tooltipCombatantType, Is<CombatantType>(content)},
        {tooltipConsoleType, Is<ConsoleType>(content)},
        {tooltipCraftingType, Is<CraftingType>(content)},
        {tooltipItemType, Is<ItemType>(content)},
        {tooltipLogType, Is<LogType>(content)},
        {tooltipLog, Is<Log>(content) || Is<LogEntry>(content)},
        {tooltipQuestType, Is<QuestType>(content)},
        {tooltipResearchType, Is<ResearchType>(content)},
        {tooltipResearchTree, Is<ResearchTree>(content)},
        {tooltipSceneObject, CheckSceneObject(content)},
        {tooltipArea, Is<Area>(content)},
        {tooltipQuest, Is<Quest>(content) || Is<QuestShortcut>(content)},
        {tooltipQuestTask, Is<QuestTask>(content)},
    };
    // A row counts only if both halves are true. Money with tooltipMoney on gives true and true
    // and ends the loop; an item with tooltipItem off gives false and true, and the search goes
    // on.
    for (auto [wanted, matches] : kinds) {
        if (wanted && matches) {
            return true;
        }
    }
    // Also reached by content of a class that has no row, even if all switches are on.
    return false;
}

// Handles both forms a scene object comes in, the setting itself and the component, and reads the
// opt-out and the type from whichever it is. The opt-out is tested first, so it wins over both
// type settings.
bool TooltipHUDSetting::CheckSceneObject(Ref<IContentSimple> content) {
    // The 0 is never compared: both branches that reach the last line set the ID, and other
    // content returns before it.
    int typeID = 0;
    if (auto setting = As<SceneObject>(content)) {
        if (setting->noTooltip) {
            return false;
        }
        typeID = setting->TypeID();
    } else if (auto component = As<SceneObjectComponent>(content)) {
        if (component->NoTooltip()) {
            return false;
        }
        typeID = component->TypeID();
    } else {
        // Content that is no scene object ends here, which lets CheckTooltip call this method for
        // everything.
        return false;
    }
    // With tooltipAllSceneObjectTypes off and the IDs 2 and 5 listed, an object of type 5 is
    // accepted and one of type 3 is not. With it on, the list is not consulted.
    return tooltipAllSceneObjectTypes || tooltipSceneObjectTypeID.Contains(typeID);
}

}  // namespace QarnFramework::UI
