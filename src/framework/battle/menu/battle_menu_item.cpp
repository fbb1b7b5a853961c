/*
 * Keeps each entry of a battle menu paired with a settings object that fits its type, and leaves
 * building the menu to that object. MenuItemKindOf makes the object for a type, and
 * EditorAutoSetup calls it when type and settings no longer agree. SetData relies on the same step
 * to read data that has no `settings` block. AddToMenu checks the entry's requirements and then
 * calls the settings, which must hold an object by then.
 */
#include "framework/battle/menu/battle_menu_item.h"

#include "framework/battle/menu/battle_menu_kinds.h"
#include "framework/core/data/data_object.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleMenuItem, BaseTypeData) {
    QARN_STORED(customSkin);
    QARN_MEANS(customSkin, "A skin of its own for the entry's buttons.");
}

QARN_CLASS(BattleMenuItem, BaseData) {
    QARN_STORED(type, settings, useRequirements, requirements);
    QARN_MEANS(type,
               "What the entry offers: attacks, abilities, the class ability, items, defending, escaping, ending the "
               "turn, auto battle, equipment, commands, member changes, grid commands, AI slots, a shortcut slot, a "
               "switch of menu user or another battle menu; `settings` follows it.");
    QARN_MEANS(settings, "The entry's own settings, by `type`.");
    QARN_MEANS(useRequirements, "The entry is shown only while the combatant meets `requirements`.");
    QARN_MEANS(requirements, "What the combatant must meet, with `useRequirements`.");
}

namespace {

/// The settings of a kind, read from `data`; none for a kind that does not exist.
Ref<BaseBattleMenuItem> MenuItemKindOf(BMItemType type, Ref<DataObject> data) {
    // Stays null for a value that no case covers, such as a number in the data outside BMItemType.
    // The switch has no default, so a compiler that warns about unhandled values can point at a
    // new type without a case.
    Ref<BaseBattleMenuItem> created;
    switch (type) {
        case BMItemType::Attack:
            created = Make<UI::AttackBattleMenuItem>();
            break;
        case BMItemType::Ability:
            created = Make<UI::AbilityBattleMenuItem>();
            break;
        case BMItemType::ClassAbility:
            created = Make<UI::ClassAbilityBattleMenuItem>();
            break;
        case BMItemType::Item:
            created = Make<UI::ItemBattleMenuItem>();
            break;
        case BMItemType::Defend:
            created = Make<UI::DefendBattleMenuItem>();
            break;
        case BMItemType::Escape:
            created = Make<UI::EscapeBattleMenuItem>();
            break;
        case BMItemType::End:
            created = Make<UI::EndBattleMenuItem>();
            break;
        case BMItemType::Auto:
            created = Make<UI::AutoBattleMenuItem>();
            break;
        case BMItemType::Equipment:
            created = Make<UI::EquipmentBattleMenuItem>();
            break;
        case BMItemType::Command:
            created = Make<UI::CommandBattleMenuItem>();
            break;
        case BMItemType::ChangeMember:
            created = Make<UI::ChangeMemberBattleMenuItem>();
            break;
        case BMItemType::GridMove:
            created = Make<UI::GridMoveBattleMenuItem>();
            break;
        case BMItemType::GridOrientation:
            created = Make<UI::GridOrientationBattleMenuItem>();
            break;
        case BMItemType::GridExamine:
            created = Make<UI::GridExamineBattleMenuItem>();
            break;
        case BMItemType::AIBehaviour:
            created = Make<UI::AIBehaviourBattleMenuItem>();
            break;
        case BMItemType::AIRuleset:
            created = Make<UI::AIRulesetBattleMenuItem>();
            break;
        case BMItemType::ShortcutSlot:
            created = Make<UI::ShortcutSlotBattleMenuItem>();
            break;
        case BMItemType::SwitchMenuUser:
            created = Make<UI::SwitchMenuUserBattleMenuItem>();
            break;
        case BMItemType::BattleMenu:
            created = Make<UI::BattleMenuBattleMenuItem>();
            break;
    }
    if (!created) {
        return {};
    }
    // Without data the new object keeps its default values.
    if (data) {
        created->SetData(data);
    }
    return created;
}

/// Where older data kept a kind's fields; empty where they stood beside the type.
std::string_view MenuItemOlderKey(BMItemType type) {
    // A kind that falls to the default, such as Defend or GridMove, gets an empty key, and SetData
    // then reads its fields from the entry's own data.
    switch (type) {
        case BMItemType::Attack:
            return "attack";
        case BMItemType::Ability:
            return "ability";
        case BMItemType::ClassAbility:
            return "classAbility";
        case BMItemType::Item:
            return "item";
        case BMItemType::Auto:
            return "auto";
        case BMItemType::Equipment:
            return "equipment";
        case BMItemType::Command:
            return "command";
        case BMItemType::AIBehaviour:
            return "aiBehaviour";
        case BMItemType::AIRuleset:
            return "aiRuleset";
        default:
            return {};
    }
}

}  // namespace

// Fits the initial `type`, so a new entry can be used before any data is read.
BattleMenuItem::BattleMenuItem() : settings(Make<UI::AttackBattleMenuItem>()) {}

void BattleMenuItem::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The base call has read `type` and `settings` by now, so data in this form needs no further
    // step.
    if (data->GetFile("settings")) {
        return;
    }
    // `settings` may still be the attack object, so it must be matched to the type just read
    // before older fields go into it. For the type Item this makes an ItemBattleMenuItem, which
    // then reads the block "item", or `data` itself if that block is absent.
    EditorAutoSetup("settings");
    const auto key = MenuItemOlderKey(type);
    auto older = key.empty() ? Ref<DataObject>() : data->GetFile(key);
    settings->SetData(older ? older : data);
}

void BattleMenuItem::EditorAutoSetup(const std::string&) {
    // Settings that already fit are kept as they are, so calling this again changes nothing.
    if (settings && settings->IsMenuItemType(type)) {
        return;
    }
    // The old kind's values pass to the new one through a data object, so fields that both store,
    // such as `button` and `customSkin`, outlast a change of type. For an unknown type nothing is
    // made and the present settings stay.
    auto current = settings ? settings->GetData() : Make<DataObject>();
    if (auto created = MenuItemKindOf(type, current)) {
        settings = created;
    }
}

void BattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu) {
    // With `useRequirements` on but no `requirements` object, the entry is still shown.
    if (useRequirements && requirements && !requirements->Check(owner)) {
        return;
    }
    settings->AddToMenu(list, owner, menu, this);
}

}  // namespace QarnFramework
