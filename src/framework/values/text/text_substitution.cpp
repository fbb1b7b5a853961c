/*
 * Turns the codes in a text into names, numbers and other game values, editing one string in
 * place. ReplaceSpecialsIn is the pipeline: time and dates, variables, preview codes, menu, battle
 * and group values, then data entries, research, attributes, factions and statistics, and near the
 * end the project's own codes. Steps such as ReplaceCurrentArea search for their header first, so
 * that no game state is read for a text that doesn't need it. Each step sees the output of the
 * steps before it, so an inserted text can bring in codes for a later step but not for an earlier
 * one, and moving a step can change results.
 */
#include "engine/scene/clock.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/values/text/code_replacer.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

namespace {

using Codes = TextCode;

Ref<NumberFormatSettings> Numbers() {
    return Qarn::TextDisplaySettings()->numberFormatting;
}

std::string InLanguage(const List<std::string>& texts) {
    return texts.GetOr(CurrentLanguage());
}

// Null when no game exists. GroupInventory passes that null on, and the count helpers then write a
// count of 0.
Ref<Group> ActiveGroup() {
    auto game = Qarn::Game();
    return game ? game->ActiveGroup() : Ref<Group>();
}

Ref<Inventory> GroupInventory() {
    auto group = ActiveGroup();
    return group ? group->Inventory() : Ref<Inventory>();
}

// The result is a new string. Handed straight to a replacer it lives until that call ends, but a
// string_view kept from it would dangle.
std::string Concat(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

/// Codes without arguments: every occurrence, once.
void ReplacePlain(std::string& text, std::string_view code, FunctionRef<std::string()> value) {
    // value runs only when the code is present, so callers can put lookups in it that make sense
    // only then, such as the turn of the current battle. It shouldn't read text, which is being
    // moved from in the same call.
    if (Text::Contains(text, code)) {
        text = Text::Replace(std::move(text), code, value());
    }
}

// The date and the clock

void ReplaceDates(std::string& text) {
    // Codes::Date has to be contained in both the UTC and the local code, or this test would skip
    // them.
    if (!Text::Contains(text, Codes::Date)) {
        return;
    }
    const auto dateIn = [&](std::string_view code, bool universal) {
        CodeReplacer::ReplaceArguments(text, code, 1, [&](const List<std::string>& pattern) {
            // Without a pattern there is nothing to format with, so the empty optional leaves the
            // code as typed.
            if (pattern[0].empty()) {
                return std::optional<std::string>();
            }
            const double now = Engine::Clock::Seconds(universal);
            return std::optional<std::string>(FormatDate(CalendarTime::FromSeconds(now), pattern[0]));
        });
    };
    dateIn(Codes::DateUTC, /*universal=*/true);
    dateIn(Codes::DateLocal, /*universal=*/false);
}

// Menus, battles and the player's group

void ReplaceSorting(std::string& text) {
    if (!Text::Contains(text, Codes::CurrentSorting)) {
        return;
    }
    // The menu is asked for only once the interface exists. Without a menu or a current sort
    // option both sorting codes become empty text.
    auto menu = Qarn::GUI() ? Qarn::Menu() : Ref<MenuHandler>();
    auto option = menu ? menu->GetCurrentSortOption() : Ref<SortOption>();
    ReplacePlain(text, Codes::CurrentSortingName, [&] { return option ? InLanguage(option->name) : std::string(); });
    ReplacePlain(text, Codes::CurrentSortingDescription,
                 [&] { return option ? InLanguage(option->description) : std::string(); });
}

void ReplaceBattle(std::string& text) {
    if (Text::Contains(text, Codes::Battle)) {
        ReplacePlain(text, Codes::BattleTurn, [] { return Numbers()->FormatInt(Qarn::Battle()->Turn()); });
    }
}

void ReplacePlayerGroup(std::string& text) {
    if (!Text::Contains(text, Codes::PlayerGroup)) {
        return;
    }
    auto group = ActiveGroup();
    // Writes one size of the group through the number format. Without an active group it formats
    // 0, so the codes below never stay in the text.
    const auto size = [&](FunctionRef<int(Group&)> count) { return Numbers()->FormatInt(group ? count(*group) : 0); };
    ReplacePlain(text, Codes::PlayerGroupSize, [&] { return size([](Group& g) { return g.Size(); }); });
    ReplacePlain(text, Codes::PlayerGroupBattleSize, [&] { return size([](Group& g) { return g.BattleSize(); }); });
    ReplacePlain(text, Codes::PlayerGroupMaxBattleSize,
                 [&] { return size([](Group& g) { return g.MaxBattleSize(); }); });
    ReplacePlain(text, Codes::PlayerGroupReserveSize,
                 [&] { return size([](Group& g) { return g.BattleReserveSize(); }); });
    // This limit comes from the battle and not from the group, so it doesn't fall back to 0 when
    // there is no active group.
    ReplacePlain(text, Codes::PlayerGroupMaxReserveSize,
                 [] { return Numbers()->FormatInt(Qarn::Battle()->PlayerMaxBattleReserveSize()); });
}

// Data entries

Ref<BaseLanguageSettings> LanguageRegistryOf(QarnDataType type) {
    // The cast gives null for a registry that isn't a BaseLanguageSettings. ReplaceTexts tests for
    // that and then changes nothing.
    return As<BaseLanguageSettings>(Qarn::RegistryOf(type));
}

// For kinds whose entries have only their own name, short name and description. The registry is
// looked up only after the header was found, and the value left in replace isn't used here.
void ReplacePlainKind(std::string& text, std::string_view header, QarnDataType type) {
    int replace = TextHelper::kNoCode;
    if (Text::Contains(text, header)) {
        TextHelper::ReplaceTexts(text, replace, header, LanguageRegistryOf(type));
    }
}

// Like ReplacePlainKind, but for kinds whose entries also have a type, so the name, short name and
// description of that type can be written too.
void ReplaceTypedKind(std::string& text, std::string_view header, QarnDataType type) {
    int replace = TextHelper::kNoCode;
    if (Text::Contains(text, header)) {
        TextHelper::ReplaceTextsType(text, replace, header, LanguageRegistryOf(type));
    }
}

/// The counts of one kind of goods in the player's inventory, each in the entry's own quantity format.
void ReplaceGoodsCounts(std::string& text, std::string_view header, FunctionRef<int(Inventory&, int)> count,
                        FunctionRef<std::string(int id, int count)> format) {
    if (!Text::Contains(text, header)) {
        return;
    }
    // The full code is the header followed by the inventory part, and the index in it selects the
    // entry. Without an inventory, id 3 ends up as format(3, 0), so zero is still written in the
    // entry's own format.
    CodeReplacer::ReplaceIndex(text, Concat(header, Codes::InInventory), [&](int id) {
        auto inventory = GroupInventory();
        return format(id, inventory ? count(*inventory, id) : 0);
    });
}

void ReplaceEquippedCounts(std::string& text, std::string_view header, FunctionRef<int(Inventory&, int)> count,
                           FunctionRef<std::string(int id, int count)> format) {
    if (!Text::Contains(text, header)) {
        return;
    }
    // Works as ReplaceGoodsCounts does, with the equipped part after the header. The caller passes
    // a count callback that returns equipped pieces instead of owned ones.
    CodeReplacer::ReplaceIndex(text, Concat(header, Codes::IsEquipped), [&](int id) {
        auto inventory = GroupInventory();
        return format(id, inventory ? count(*inventory, id) : 0);
    });
}

void ReplaceCurrentArea(std::string& text) {
    if (!Text::Contains(text, Codes::Area)) {
        return;
    }
    auto areas = LanguageRegistryOf(QarnDataType::Area);
    // These codes carry no index. The area is the one the game reports now, looked up once for all
    // of them.
    const int area = Qarn::Game()->AreaID();
    auto type = areas->GetTypeContentInformation(area);
    const auto typeText = [&](FunctionRef<std::string(IContentSimple&)> part) {
        // An area without a type gives empty text here, whereas the indexed type codes in
        // ReplaceTextsType stay as typed in that case.
        return type ? part(*type) : std::string();
    };
    ReplacePlain(text, Codes::AreaCurrent_TypeDescription,
                 [&] { return typeText([](IContentSimple& c) { return c.GetDescription(); }); });
    ReplacePlain(text, Codes::AreaCurrent_TypeName,
                 [&] { return typeText([](IContentSimple& c) { return c.GetName(); }); });
    ReplacePlain(text, Codes::AreaCurrent_TypeShortName,
                 [&] { return typeText([](IContentSimple& c) { return c.GetShortName(); }); });
    ReplacePlain(text, Codes::AreaCurrentDescription, [&] { return areas->GetDescription(area); });
    ReplacePlain(text, Codes::AreaCurrentShortName, [&] { return areas->GetShortName(area); });
    ReplacePlain(text, Codes::AreaCurrentName, [&] { return areas->GetName(area); });
}

void ReplaceCurrencies(std::string& text) {
    ReplaceTypedKind(text, Codes::Currency, QarnDataType::Currency);
    ReplaceGoodsCounts(
        text, Codes::Currency, [](Inventory& inventory, int id) { return inventory.GetMoney(id); },
        [](int id, int count) { return Qarn::Currencies()->Get(id)->FormatQuantity(count); });
    // Searches again because the two steps above may have used up every currency code in the text.
    if (Text::Contains(text, Codes::Currency)) {
        CodeReplacer::ReplaceIndex(text, Codes::CurrencyExchangeRate,
                                   [](int id) { return Numbers()->FormatFloat(Qarn::Game()->GetExchangeRate(id)); });
    }
}

void ReplaceItemsAndEquipment(std::string& text) {
    ReplaceTypedKind(text, Codes::Item, QarnDataType::Item);
    ReplaceGoodsCounts(
        text, Codes::Item, [](Inventory& inventory, int id) { return inventory.Items()->GetCount(id); },
        [](int id, int count) { return Qarn::Items()->Get(id)->FormatQuantity(count); });
    ReplaceTypedKind(text, Codes::CraftingRecipe, QarnDataType::CraftingRecipe);

    // Shared by the owned and the equipped count, so that both are written in the quantity format
    // of the same weapon.
    const auto weaponFormat = [](int id, int count) { return Qarn::Weapons()->Get(id)->FormatQuantity(count); };
    ReplaceTypedKind(text, Codes::Weapon, QarnDataType::Weapon);
    ReplaceGoodsCounts(
        text, Codes::Weapon, [](Inventory& inventory, int id) { return inventory.Weapons()->GetCount(id); },
        weaponFormat);
    ReplaceEquippedCounts(
        text, Codes::Weapon, [](Inventory& inventory, int id) { return inventory.GetEquippedWeaponCount(id); },
        weaponFormat);

    const auto armorFormat = [](int id, int count) { return Qarn::Armors()->Get(id)->FormatQuantity(count); };
    ReplaceTypedKind(text, Codes::Armor, QarnDataType::Armor);
    ReplaceGoodsCounts(
        text, Codes::Armor, [](Inventory& inventory, int id) { return inventory.Armors()->GetCount(id); }, armorFormat);
    ReplaceEquippedCounts(
        text, Codes::Armor, [](Inventory& inventory, int id) { return inventory.GetEquippedArmorCount(id); },
        armorFormat);
}

void ReplaceLogTexts(std::string& text) {
    if (Text::Contains(text, Codes::LogText)) {
        // A log text is stored per language, and InLanguage picks the one for the current
        // language.
        CodeReplacer::ReplaceIndex(text, Codes::LogText,
                                   [](int id) { return InLanguage(Qarn::LogTexts()->Get(id)->text); });
    }
}

void ReplaceQuests(std::string& text) {
    ReplaceTypedKind(text, Codes::Quest, QarnDataType::Quest);
    // The quest text isn't among the parts ReplaceTypedKind handles, so it gets a step of its own
    // if a quest code is still left.
    if (Text::Contains(text, Codes::Quest)) {
        CodeReplacer::ReplaceIndex(text, Codes::QuestText, [](int id) { return Qarn::Quests()->GetText(id); });
    }
}

void ReplaceAIGoods(std::string& text) {
    const auto behaviourFormat = [](int id, int count) { return Qarn::AIBehaviours()->Get(id)->FormatQuantity(count); };
    ReplaceTypedKind(text, Codes::AIBehaviour, QarnDataType::AIBehaviour);
    ReplaceGoodsCounts(
        text, Codes::AIBehaviour, [](Inventory& inventory, int id) { return inventory.AIBehaviours()->GetCount(id); },
        behaviourFormat);
    ReplaceEquippedCounts(
        text, Codes::AIBehaviour,
        [](Inventory& inventory, int id) { return inventory.AIBehaviours()->GetEquippedCount(id); }, behaviourFormat);

    const auto rulesetFormat = [](int id, int count) { return Qarn::AIRulesets()->Get(id)->FormatQuantity(count); };
    ReplaceTypedKind(text, Codes::AIRuleset, QarnDataType::AIRuleset);
    ReplaceGoodsCounts(
        text, Codes::AIRuleset, [](Inventory& inventory, int id) { return inventory.AIRulesets()->GetCount(id); },
        rulesetFormat);
    ReplaceEquippedCounts(
        text, Codes::AIRuleset,
        [](Inventory& inventory, int id) { return inventory.AIRulesets()->GetEquippedCount(id); }, rulesetFormat);
}

// Runs the kinds one after another over the same string, and the order decides which inserted
// codes are resolved. An item name that contains an ability code still gets it replaced, because
// abilities come after items. An item code inside an ability's description comes too late for the
// item step and is not handled again in this method.
void ReplaceDataCodes(std::string& text) {
    ReplaceTypedKind(text, Codes::Area, QarnDataType::Area);
    ReplaceCurrentArea(text);
    ReplaceTypedKind(text, Codes::AreaType, QarnDataType::AreaType);
    ReplaceTypedKind(text, Codes::Teleport, QarnDataType::Teleport);
    ReplaceCurrencies(text);
    ReplaceItemsAndEquipment(text);
    ReplaceTypedKind(text, Codes::Ability, QarnDataType::Ability);
    ReplaceTypedKind(text, Codes::Log, QarnDataType::Log);
    ReplacePlainKind(text, Codes::ItemType, QarnDataType::ItemType);
    ReplacePlainKind(text, Codes::CraftingType, QarnDataType::CraftingType);
    ReplacePlainKind(text, Codes::AbilityType, QarnDataType::AbilityType);
    ReplacePlainKind(text, Codes::AbilityTree, QarnDataType::AbilityTree);
    ReplacePlainKind(text, Codes::EquipmentPart, QarnDataType::EquipmentPart);
    ReplacePlainKind(text, Codes::LogType, QarnDataType::LogType);
    ReplaceLogTexts(text);
    ReplaceTypedKind(text, Codes::SceneObject, QarnDataType::SceneObject);
    ReplacePlainKind(text, Codes::SceneObjectType, QarnDataType::SceneObjectType);
    ReplaceQuests(text);
    ReplacePlainKind(text, Codes::QuestType, QarnDataType::QuestType);
    ReplacePlainKind(text, Codes::QuestTask, QarnDataType::QuestTask);
    ReplacePlainKind(text, Codes::StatusType, QarnDataType::StatusType);
    ReplaceTypedKind(text, Codes::StatusValue, QarnDataType::StatusValue);
    ReplacePlainKind(text, Codes::StatusEffectType, QarnDataType::StatusEffectType);
    ReplaceTypedKind(text, Codes::StatusEffect, QarnDataType::StatusEffect);
    ReplacePlainKind(text, Codes::Class, QarnDataType::Class);
    ReplacePlainKind(text, Codes::CombatantType, QarnDataType::CombatantType);
    ReplaceTypedKind(text, Codes::Combatant, QarnDataType::Combatant);
    ReplacePlainKind(text, Codes::AIType, QarnDataType::AIType);
    ReplaceAIGoods(text);
    ReplacePlainKind(text, Codes::BattleGridCell, QarnDataType::BattleGridCellType);
    ReplacePlainKind(text, Codes::ResearchType, QarnDataType::ResearchType);
}

// Research, attributes and factions

void ReplaceResearchItems(std::string& text) {
    if (!Text::Contains(text, Codes::ResearchItem)) {
        return;
    }
    auto trees = Qarn::ResearchTrees();
    // Item codes take two indices, first the tree and then the item within it.
    CodeReplacer::ReplaceIndex2(text, Codes::ResearchItemName, [&](int t, int i) { return trees->GetName(t, i); });
    CodeReplacer::ReplaceIndex2(text, Codes::ResearchItemShortName,
                                [&](int t, int i) { return trees->GetShortName(t, i); });
    CodeReplacer::ReplaceIndex2(text, Codes::ResearchItemDescription,
                                [&](int t, int i) { return trees->GetDescription(t, i); });
    CodeReplacer::ReplaceIndex2(text, Codes::ResearchItemQuantity, [&](int t, int i) {
        const auto& items = trees->Get(t)->item;
        // An item index outside the tree's list gives empty text instead of reading past its end.
        return items.HasIndex(i) ? items[i]->GetItemQuantityText() : std::string();
    });
}

void ReplaceResearchTrees(std::string& text) {
    if (!Text::Contains(text, Codes::ResearchTree)) {
        return;
    }
    auto trees = Qarn::ResearchTrees();
    CodeReplacer::ReplaceIndex(text, Codes::ResearchTreeName, [&](int t) { return trees->GetName(t); });
    CodeReplacer::ReplaceIndex(text, Codes::ResearchTreeShortName, [&](int t) { return trees->GetShortName(t); });
    CodeReplacer::ReplaceIndex(text, Codes::ResearchTreeDescription, [&](int t) { return trees->GetDescription(t); });
    const auto typeText = [&](std::string_view code, FunctionRef<std::string(IContentSimple&)> part) {
        // Asks for one index, the tree, so the callback's second parameter is unused. A tree
        // without a type returns nullopt, which leaves the code in the text as typed.
        CodeReplacer::ReplaceIndices(text, code, 1, [&](int t, int) -> std::optional<std::string> {
            auto type = trees->GetTypeContentInformation(t);
            return type ? std::optional<std::string>(part(*type)) : std::nullopt;
        });
    };
    typeText(Codes::ResearchTree_TypeDescription, [](IContentSimple& c) { return c.GetDescription(); });
    typeText(Codes::ResearchTree_TypeShortName, [](IContentSimple& c) { return c.GetShortName(); });
    typeText(Codes::ResearchTree_TypeName, [](IContentSimple& c) { return c.GetName(); });
}

/// Sub-attribute codes take two indices, the attribute's own one.
void ReplaceAttributes(std::string& text, std::string_view header, Ref<BaseAttributesSettings> attributes) {
    if (!Text::Contains(text, header)) {
        return;
    }
    // The "sub" parts are spelled out here and not taken from TextCode, so renaming one of these
    // codes means changing this method. The two indices are the attribute and its sub-attribute: 2
    // and 1 ask for GetName(2, 1).
    CodeReplacer::ReplaceIndex2(text, Concat(header, "subname"),
                                [&](int a, int s) { return attributes->GetName(a, s); });
    CodeReplacer::ReplaceIndex2(text, Concat(header, "subshortname"),
                                [&](int a, int s) { return attributes->GetShortName(a, s); });
    CodeReplacer::ReplaceIndex(text, Concat(header, Codes::Name), [&](int a) { return attributes->GetName(a); });
    CodeReplacer::ReplaceIndex(text, Concat(header, Codes::ShortName),
                               [&](int a) { return attributes->GetShortName(a); });
    CodeReplacer::ReplaceIndex2(text, Concat(header, "subdesc"),
                                [&](int a, int s) { return attributes->GetDescription(a, s); });
    CodeReplacer::ReplaceIndex(text, Concat(header, Codes::Description),
                               [&](int a) { return attributes->GetDescription(a); });
}

void ReplaceFactions(std::string& text) {
    ReplacePlainKind(text, Codes::Faction, QarnDataType::Faction);
    if (!Text::Contains(text, Codes::Faction)) {
        return;
    }
    auto factions = Qarn::Game()->Faction();
    // Without a faction handler each sympathy counts as 0 and is still written through the number
    // format.
    const auto sympathy = [&](int f, int o) { return factions ? factions->GetSympathy(f, o) : 0.0f; };
    CodeReplacer::ReplaceIndex2(text, Codes::FactionSympathy,
                                [&](int f, int o) { return Numbers()->FormatSympathy(sympathy(f, o)); });
    CodeReplacer::ReplaceIndex2(text, Codes::FactionISympathy, [&](int f, int o) {
        // Goes through ToInt and back to float, so the whole-number variant keeps the same
        // sympathy format as the code above.
        return Numbers()->FormatSympathy(static_cast<float>(ToInt(sympathy(f, o))));
    });
    auto benefits = LanguageRegistryOf(QarnDataType::FactionBenefit);
    const auto benefitText = [&](std::string_view code, FunctionRef<std::string(int benefit)> part) {
        CodeReplacer::ReplaceIndex2(text, code, [&](int f, int o) {
            // A negative benefit means that there is none to show. Without a faction handler the
            // value is -1, so the code becomes empty text and part is never called with an invalid
            // index.
            const int benefit = factions ? factions->GetCurrentBenefit(f, o) : -1;
            return benefit < 0 ? std::string() : part(benefit);
        });
    };
    benefitText(Codes::Faction_BenefitDescription, [&](int b) { return benefits->GetDescription(b); });
    benefitText(Codes::Faction_BenefitName, [&](int b) { return benefits->GetName(b); });
    benefitText(Codes::Faction_BenefitShortName, [&](int b) { return benefits->GetShortName(b); });
}

// Continues on the string ReplaceDataCodes has finished with. Attack and defence attributes share
// one method and differ only in header and registry.
void ReplaceJournalAndMisc(std::string& text) {
    ReplaceResearchItems(text);
    ReplaceResearchTrees(text);
    ReplaceAttributes(text, Codes::AttackAttribute, Qarn::AttackAttributes());
    ReplaceAttributes(text, Codes::DefenceAttribute, Qarn::DefenceAttributes());
    ReplacePlainKind(text, Codes::Shop, QarnDataType::Shop);
    ReplaceFactions(text);
    ReplacePlainKind(text, Codes::FactionBenefit, QarnDataType::FactionBenefit);
    ReplacePlainKind(text, Codes::ConsoleType, QarnDataType::ConsoleType);
    ReplacePlainKind(text, Codes::Difficulty, QarnDataType::Difficulty);
    ReplacePlainKind(text, Codes::Language, QarnDataType::Language);
}

// The parts of data codes

/// One part of an entry's texts, or nothing to leave the code as typed.
using PartText = FunctionRef<std::optional<std::string>(int index)>;

// Joins header and part to the full code and replaces its occurrences with what value returns for
// their index. The caller's replace is passed on by address, so a single variable runs through the
// parts of one kind.
void ReplacePart(std::string& text, int& replace, std::string_view header, std::string_view part, PartText value) {
    CodeReplacer::ReplaceIndices(
        text, Concat(header, part), 1, [&](int index, int) { return value(index); }, &replace);
}

}  // namespace

// Uses the variables of the running game, so a game has to exist. The overload below takes the
// variables from the caller instead.
std::string TextHelper::ReplaceSpecials(const std::string& text) {
    return ReplaceSpecials(text, Qarn::Game()->Variables());
}

std::string TextHelper::ReplaceSpecials(const std::string& text, Ref<VariableHandler> variables) {
    // Works on a copy, so the caller's text stays unchanged. ReplaceSpecialsIn skips this copy and
    // edits the string it is given.
    std::string result = text;
    ReplaceSpecialsIn(result, variables);
    return result;
}

void TextHelper::ReplaceSpecialsIn(std::string& text) {
    ReplaceSpecialsIn(text, Qarn::Game()->Variables());
}

void TextHelper::ReplaceSpecialsIn(std::string& text, Ref<VariableHandler> variables) {
    // A text without codes gets only the project's own, and what they put in stays as it is.
    if (!Text::Contains(text, "#")) {
        // The project's own codes need not contain a "#", so they have to run on this short path
        // as well.
        Qarn::TextCodes()->ReplaceCustomTextCodes(text);
        return;
    }
    ReplacePlain(text, Codes::GameTime, [] { return Qarn::Game()->GetTimeString(); });
    ReplaceDates(text);
    // Comes early so that the value of a string variable may itself hold codes. If it contains an
    // item code, ReplaceDataCodes further down replaces that too.
    ReplaceVariables(text, variables);
    ReplacePreviewCodes(text);
    ReplaceSorting(text);
    ReplaceBattle(text);
    ReplacePlayerGroup(text);
    ReplaceDataCodes(text);
    ReplaceJournalAndMisc(text);
    // The statistic is asked only when the text has this prefix, which saves the call for other
    // texts.
    if (Text::Contains(text, "#*")) {
        Qarn::Statistic()->GetStatisticText(text);
    }
    // Comes after the built-in codes, so a built-in code that a custom one inserts stays in the
    // text, apart from the percent code below.
    Qarn::TextCodes()->ReplaceCustomTextCodes(text);
    // Being last, it also replaces a percent code that came from a variable, a data entry or a
    // custom code.
    ReplacePlain(text, Codes::Percent, [] { return std::string("%"); });
}

void TextHelper::ReplaceVariables(std::string& text, Ref<VariableHandler> variables) {
    if (!Text::Contains(text, Codes::Variable)) {
        return;
    }
    // A null handler is replaced by a new, empty one, so the codes resolve to what an empty store
    // returns for an unknown key and no lambda below needs a null test.
    auto store = variables ? variables : Make<VariableHandler>();
    const auto byKey = [&](std::string_view code, FunctionRef<std::string(const std::string& key)> value) {
        CodeReplacer::ReplaceArguments(text, code, 1, [&](const List<std::string>& key) {
            // A code with an empty key names no variable and is left as typed.
            return key[0].empty() ? std::nullopt : std::optional<std::string>(value(key[0]));
        });
    };
    // String variables go first, so a string that contains one of the other variable codes has it
    // replaced by the steps below.
    byKey(Codes::VariableString, [&](const std::string& key) { return store->GetString(key); });
    byKey(Codes::VariableBool, [&](const std::string& key) { return ToString(store->GetBool(key)); });
    byKey(Codes::VariableFloat,
          [&](const std::string& key) { return Numbers()->FormatVariable(store->GetFloat(key)); });
    // Cuts the value to an integer with ToInt and uses the integer format, while the code above
    // uses the format meant for variables.
    byKey(Codes::VariableIFloat,
          [&](const std::string& key) { return Numbers()->FormatInt(ToInt(store->GetFloat(key))); });
    // Takes the key and then a number pattern, so the text itself decides how the value is
    // written. Only the key is tested, and an empty pattern goes to FormatNumber as it is.
    CodeReplacer::ReplaceArguments(text, Codes::VariableCFloat, 2, [&](const List<std::string>& arguments) {
        return arguments[0].empty()
                   ? std::nullopt
                   : std::optional<std::string>(FormatNumber(store->GetFloat(arguments[0]), arguments[1]));
    });
    byKey(Codes::VariableVector3, [&](const std::string& key) {
        // The vector is read once, and its three parts use the fixed pattern "0.0" instead of the
        // project's number formatting.
        const Vector3 v = store->GetVector3(key);
        return "(" + FormatNumber(v.x, "0.0") + ", " + FormatNumber(v.y, "0.0") + ", " + FormatNumber(v.z, "0.0") + ")";
    });
}

// Returns false when the header is absent or the registry is null, and the text is then unchanged.
// True means only that the parts were tried, not that a code was replaced.
bool TextHelper::ReplaceTexts(std::string& text, int& replace, std::string_view header,
                              Ref<BaseLanguageSettings> registry) {
    if (!Text::Contains(text, header) || !registry) {
        return false;
    }
    // The callback always returns a value, so a code with this part is never left as typed on
    // account of its index.
    ReplacePart(text, replace, header, Codes::Name, [&](int i) { return std::optional(registry->GetName(i)); });
    ReplacePart(text, replace, header, Codes::ShortName,
                [&](int i) { return std::optional(registry->GetShortName(i)); });
    ReplacePart(text, replace, header, Codes::Description,
                [&](int i) { return std::optional(registry->GetDescription(i)); });
    return true;
}

bool TextHelper::ReplaceTextsType(std::string& text, int& replace, std::string_view header,
                                  Ref<BaseLanguageSettings> registry) {
    // Stopping here matters for more than speed: a true result also guarantees that registry is
    // not null for the lambdas below.
    if (!ReplaceTexts(text, replace, header, registry)) {
        return false;
    }
    // The longer part words first, so that "type" never eats "typedesc" or "shorttype".
    const auto typePart = [&](std::string_view part, FunctionRef<std::string(IContentSimple&)> value) {
        ReplacePart(text, replace, header, part, [&](int i) -> std::optional<std::string> {
            auto type = registry->GetTypeContentInformation(i);
            // An entry without a type keeps its code in the text, which differs from putting in an
            // empty string.
            return type ? std::optional<std::string>(value(*type)) : std::nullopt;
        });
    };
    typePart(Codes::TypeShortName, [](IContentSimple& type) { return type.GetShortName(); });
    typePart(Codes::TypeDescription, [](IContentSimple& type) { return type.GetDescription(); });
    typePart(Codes::TypeName, [](IContentSimple& type) { return type.GetName(); });
    return true;
}

}  // namespace QarnFramework
