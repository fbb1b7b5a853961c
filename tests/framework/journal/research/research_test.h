#pragma once

#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/research/research_handler.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_kinds.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_notifications.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

/// The research of heroes who start with 15 experience points, which research costs. The research types are
/// Science, Physics below it and Optics below that.
class ResearchTest : public AbilitiesTest {
protected:
    static constexpr int kScience = 0;
    static constexpr int kPhysics = 1;
    static constexpr int kOptics = 2;

    Ref<ResearchTypesSettings> researchTypes = Make<ResearchTypesSettings>();
    Ref<ResearchTreesSettings> researchTrees = Make<ResearchTreesSettings>();
    Ref<ItemsSettings> items = Make<ItemsSettings>();
    Ref<QuestsSettings> quests = Make<QuestsSettings>();

    ResearchTest() {
        startValues[kExperience] = 15;
        researchTypes->data = {Type("Science", -1), Type("Physics", kScience), Type("Optics", kPhysics)};
        items->data = {Make<Item>()};
        items->data[0]->SetLanguageName("Lens");
        quests->data = {Make<QuestSetting>("Stargazing")};
    }

    static Ref<ResearchType> Type(const std::string& name, int parent) {
        auto type = Make<ResearchType>();
        type->SetLanguageName(name);
        type->isSubType = parent >= 0;
        type->parentTypeID = std::max(parent, 0);
        return type;
    }

    Ref<ResearchTreeSetting> AddTree(const std::string& name, int typeID, const List<Ref<ResearchItemSetting>>& item) {
        auto tree = Make<ResearchTreeSetting>(name);
        tree->researchTypeID = typeID;
        tree->item = item;
        researchTrees->data.Add(tree);
        return tree;
    }

    /// A thing with texts only, researched in `seconds` of game time (at once for 0) for `cost` experience.
    static Ref<ResearchItemSetting> Topic(const std::string& name, float seconds = 0, int cost = 0) {
        auto item = Make<ResearchItemSetting>();
        auto none = Make<NoneResearchItem>();
        none->languageInfo = {Make<LanguageContent>(name)};
        item->settings = none;
        if (seconds > 0) {
            item->duration = ResearchItemDuration::Time;
            item->durationValue = Make<FloatValue>(seconds);
        }
        if (cost > 0) {
            item->learnCost = {Points(cost)};
        }
        return item;
    }

    static Ref<LearnCost> Points(int amount) {
        auto cost = Make<LearnCost>();
        cost->statusID = kExperience;
        cost->costValue = Make<FloatValue>(static_cast<float>(amount));
        return cost;
    }

    /// Researchable once item `itemID` of tree `treeID` is complete.
    static void Needs(Ref<ResearchItemSetting> item, int treeID, int itemID) {
        auto type = Make<Requirements::ResearchItemRequirementType>();
        type->researchTreeID = treeID;
        type->researchItem = itemID;
        type->researchItemState = ResearchItemState::Complete;
        auto selection = Make<Requirements::StatusRequirementSelection>();
        selection->settings = type;
        selection->type = type->GetClassInfo().FullName();
        auto requirement = Make<StatusRequirement>();
        requirement->status = selection;
        item->learnRequirements->req.Add(requirement);
    }

    void StartResearchProject() {
        SetData(SettingsKind::ResearchTypesSettings, researchTypes);
        SetData(SettingsKind::ResearchTreesSettings, researchTrees);
        SetData(SettingsKind::ItemsSettings, items);
        SetData(SettingsKind::QuestsSettings, quests);
        StartProject();
    }

    /// A hero that holds the project's trees in order.
    static Ref<Combatant> Researcher(std::initializer_list<int> trees) {
        auto hero = Hero();
        for (int tree : trees) {
            hero->Research()->AddTree(tree, /*multiAdd=*/true, /*showNotification=*/false, /*showConsole=*/false);
        }
        return hero;
    }

    static int Experience(Ref<Combatant> hero) { return Value(hero, kExperience); }

    static Ref<ResearchItem> ItemOf(Ref<Combatant> hero, int tree, int item) {
        return hero->Research()->GetAllTrees()[tree]->GetItem(item);
    }
};

}  // namespace QarnFramework
