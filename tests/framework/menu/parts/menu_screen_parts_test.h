#pragma once

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A screen that the M key opens for Ann, the leader, and three GUI boxes for the parts' boxes.
class KeyedMenuPartsTest : public MenuPartsTest {
protected:
    /// After the project's own settings.
    void StartScreen() {
        StartParts();
        Qarn::InputKeys()->data.Add(Make<InputKey>("Menu", KeyCode::M, KeyCode::None, InputHandling::Down));
        Screen()->useKey = true;
        Screen()->keyID = Qarn::InputKeys()->data.Count() - 1;
        for (int box : {1, 2}) {
            Qarn::GUIBoxes()->data.Add(Make<GUIBoxSetting>());
            Qarn::GUIBoxes()->Get(box)->boxBounds = Rect(100.0f + 600 * box, 100, 500, 600);
        }
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        Qarn::Game()->ActiveGroup()->SetLeader(ann, /*moveOldBack=*/false);
        TestLog::TakeWarnings();
    }

    static Ref<MenuScreen> Screen() { return Qarn::MenuScreens()->Get(0); }

    /// Opens the screen with `part` by its key.
    void OpenByKey(Ref<BaseMenuPart> part) {
        Screen()->part = {part};
        PlayInput("0 press M\n+0.3s move 0 0");
        Settle();
        ASSERT_EQ(Screen()->Status(), MenuStatus::Opened);
    }

    /// The boxes that exist, by name; a star marks the focus.
    static std::string Boxes(const List<std::pair<Ref<GUIBox>, std::string>>& boxes) {
        std::string shown;
        for (const auto& [box, name] : boxes) {
            if (box) {
                shown += (shown.empty() ? "" : " ") + name + (box->Focused() ? "*" : "");
            }
        }
        return shown;
    }

    /// The text that a box shows besides its choices.
    static std::string Message(Ref<GUIBox> box) {
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Message() : std::string();
    }

    Ref<Combatant> ann;
};

/// Ann's recipes: brews, with tonics below them, and smithing. Mixing makes an ether of two potions, a tonic a potion
/// of an ether, and a hammer an ether of five potions.
class CraftingPartsTest : public KeyedMenuPartsTest {
protected:
    static constexpr int kBrews = 0;
    static constexpr int kTonics = 1;  ///< Below brews.
    static constexpr int kSmithing = 2;
    static constexpr int kMix = 0;
    static constexpr int kTonic = 1;
    static constexpr int kHammer = 2;

    void SetUp() override {
        auto types = Make<CraftingTypesSettings>();
        types->data = {TypeOf("Brews", -1), TypeOf("Tonics", kBrews), TypeOf("Smithing", -1)};
        SetData(SettingsKind::CraftingTypesSettings, types);
        auto recipes = Make<CraftingRecipesSettings>();
        recipes->data = {RecipeOf("Mix", kBrews, kPotion, 2, kEther), RecipeOf("Tonic", kTonics, kEther, 1, kPotion),
                         RecipeOf("Hammer", kSmithing, kPotion, 5, kEther)};
        SetData(SettingsKind::CraftingRecipesSettings, recipes);
        StartScreen();
    }

    static Ref<CraftingType> TypeOf(const std::string& name, int parent) {
        auto type = Make<CraftingType>();
        type->SetLanguageName(name);
        type->isSubType = parent >= 0;
        type->parentTypeID = std::max(parent, 0);
        return type;
    }

    static Ref<ItemGain> GainOf(int item, int quantity) {
        auto gain = Make<ItemGain>();
        gain->id = item;
        gain->quantityValue = Make<FloatValue>(static_cast<float>(quantity));
        return gain;
    }

    static Ref<CraftingRecipe> RecipeOf(const std::string& name, int type, int needs, int quantity, int makes) {
        auto recipe = Make<CraftingRecipe>();
        recipe->SetLanguageName(name);
        recipe->typeID = type;
        recipe->ingredient = {GainOf(needs, quantity)};
        recipe->outcome = {GainOf(makes, 1)};
        return recipe;
    }

    static void Learn(Ref<Combatant> combatant, int recipe) {
        Give(combatant, Make<CraftingRecipeShortcut>(recipe, 1));
    }
};

/// Two AI types, fighting and support; the brave behaviour fights, the careful one supports, and a ruleset of each
/// kind. Ann has two empty slots of each kind and two copies of each behaviour and ruleset, which count.
class AIPartsTest : public KeyedMenuPartsTest {
protected:
    static constexpr int kFighting = 0;
    static constexpr int kSupport = 1;
    static constexpr int kBrave = 0;
    static constexpr int kCareful = 1;

    void SetUp() override {
        auto types = Make<AITypesSettings>();
        types->data = {Named<AIType>("Fighting"), Named<AIType>("Support")};
        SetData(SettingsKind::AITypesSettings, types);
        auto behaviours = Make<AIBehavioursSettings>();
        behaviours->data = {Definition<AIBehaviour>("Brave", kFighting), Definition<AIBehaviour>("Careful", kSupport)};
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        auto rulesets = Make<AIRulesetsSettings>();
        rulesets->data = {Definition<AIRuleset>("Strict", kFighting), Definition<AIRuleset>("Loose", kSupport)};
        SetData(SettingsKind::AIRulesetsSettings, rulesets);
        StartScreen();
        ann->AI()->AddAIBehaviourSlots({EmptySlot<AIBehaviourSlotSetting>(), EmptySlot<AIBehaviourSlotSetting>()});
        ann->AI()->AddAIRulesetSlots({EmptySlot<AIRulesetSlotSetting>(), EmptySlot<AIRulesetSlotSetting>()});
        for (int id : {kBrave, kCareful}) {
            Give(ann, Make<AIBehaviourShortcut>(id, 2));
            Give(ann, Make<AIRulesetShortcut>(id, 2));
        }
    }

    template <class T>
    static Ref<T> EmptySlot() {
        auto slot = Make<T>();
        slot->unequip = true;
        return slot;
    }

    template <class T>
    static Ref<T> Named(const std::string& name) {
        auto named = Make<T>();
        named->SetLanguageName(name);
        return named;
    }

    template <class T>
    static Ref<T> Definition(const std::string& name, int type) {
        auto definition = Named<T>(name);
        definition->typeID = type;
        definition->useQuantity = true;
        definition->singleEquip = false;
        return definition;
    }

    /// The behaviour in each of Ann's slots, -1 for an empty one.
    List<int> Equipped() {
        return ann->AI()->AIBehaviourSlot().Map(
            [](const auto& slot) { return slot->Equipped() ? slot->Content()->ID() : -1; });
    }

    int Owned(int id) { return ann->Inventory()->AIBehaviours()->GetCount(id); }

    static List<std::string> Titles(Ref<GUIBox> box) {
        List<std::string> titles;
        for (auto choice : *As<DialogueContent>(box->Content())->Choice()) {
            titles.Add(choice->Title() ? choice->Title()->text : std::string());
        }
        return titles;
    }
};

}  // namespace QarnFramework
