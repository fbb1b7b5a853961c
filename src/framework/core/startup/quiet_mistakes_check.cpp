#include "framework/core/startup/quiet_mistakes_check.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "foundation/spelling.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/steps/grid_steps.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/event_roles_check.h"
#include "framework/core/startup/numbers_out_of_range.h"
#include "framework/core/startup/scene_text.h"
#include "framework/core/startup/section_names_check.h"
#include "framework/core/startup/silent_settings.h"
#include "framework/core/startup/text_codes_check.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/event_step.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/scenes/area_component.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/trade/item_collector.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registry.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"

namespace QarnFramework {

/// How many numbers a value of several is written with, what they are, and whether it is a colour.
struct NumbersShape {
    int count = 0;
    std::string_view takes;
    bool colour = false;
};

namespace {

bool HasInIt(std::string_view text, std::string_view part) {
    return Text::ToLower(std::string(text)).find(part) != std::string::npos;
}

/// A record of the project's data, which the walk goes into; scene objects, assets and the like it leaves.
bool IsRecord(const TypeInfo& type) {
    const ClassInfo* target = type.TargetClass();
    return target && target->IsA<BaseData>();
}

const FieldInfo* FieldNamed(Managed& record, std::string_view name) {
    for (const FieldInfo& field : record.GetClassInfo().Fields()) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

std::string EnumNameOf(Managed& record, const FieldInfo& field) {
    return field.type->enumName ? field.type->enumName(field.In<int>(record)) : "";
}

/// Whether the record reads the game's own variables rather than an event's, an object's or a combatant's: a record
/// without an origin reads them, and one whose origin says Global, held in it (as `origin` or `variableOrigin`) or in
/// the record it holds as `variableOrigin`.
bool ReadsGameVariables(Managed& record) {
    for (const std::string_view name : {"origin", "variableOrigin"}) {
        if (const FieldInfo* field = FieldNamed(record, name); field && field->type->Is<VariableOrigin>()) {
            return field->In<VariableOrigin>(record) == VariableOrigin::Global;
        }
    }
    if (const FieldInfo* field = FieldNamed(record, "variableOrigin");
        field && field->type->kind == TypeKind::Reference && IsRecord(*field->type)) {
        Managed* origin = field->In<RefBase>(record).Owner();
        return !origin || ReadsGameVariables(*origin);
    }
    return true;
}

/// The field of a value whose source is a game variable that holds the variable's name; none for a value of any
/// other source. Values of every kind say so alike: a `type` of the name GameVariable, and the name in one of these.
const FieldInfo* VariableNameOf(Managed& record) {
    const FieldInfo* type = FieldNamed(record, "type");
    if (!type || type->type->kind != TypeKind::Enum || EnumNameOf(record, *type) != "GameVariable") {
        return nullptr;
    }
    for (const std::string_view name : {"name", "key", "variableKey", "value"}) {
        if (const FieldInfo* field = FieldNamed(record, name); field && field->type->kind == TypeKind::String) {
            return field;
        }
    }
    return nullptr;
}

/// The key of a check of a variable, when it is written out rather than read from somewhere.
Ref<StringValue> CheckedKey(Managed& record) {
    Ref<StringValue> key;
    if (auto* check = dynamic_cast<CheckGameVariable*>(&record);
        check && check->conditionType == GameVariableCheckType::Variable) {
        key = check->key;
    } else if (auto* simple = dynamic_cast<SimpleCheckGameVariable*>(&record)) {
        key = simple->key;
    }
    return key && key->type == StringValueType::Value ? key : Ref<StringValue>();
}

/// "[2]" for an item of a list, nothing for a field that is none.
std::string ItemText(int index) {
    return index < 0 ? "" : "[" + ToString(index) + "]";
}

/// The path of a record in its file as a finding names it: "data[2].step[0].gridMove".
std::string PathText(const List<DataPathStep>& path) {
    std::string text;
    for (const DataPathStep& step : path) {
        text += (text.empty() ? "" : ".") + step.key + ItemText(step.index);
    }
    return text;
}

/// Where within a step the exit that leads to `next` is kept: the path to it below the step, and its key.
std::optional<std::string> ExitKeyIn(Managed& record, int next, List<DataPathStep>& path, int depth) {
    for (const FieldInfo& field : record.GetClassInfo().Fields()) {
        if (field.type->kind == TypeKind::Int && HasInIt(field.name, "next") && field.In<int>(record) == next) {
            return std::string(field.name);
        }
    }
    if (depth >= Engine::DepthInForce(Engine::Depth::Data)) {
        return std::nullopt;
    }
    for (const FieldInfo& field : record.GetClassInfo().Fields()) {
        const TypeInfo& type = *field.type;
        if (type.kind == TypeKind::Reference && IsRecord(type)) {
            if (Managed* held = field.In<RefBase>(record).Owner()) {
                path.Add({std::string(field.name), -1});
                if (auto key = ExitKeyIn(*held, next, path, depth + 1)) {
                    return key;
                }
                path.TakeLast();
            }
        } else if (type.kind == TypeKind::List && type.element->kind == TypeKind::Reference &&
                   IsRecord(*type.element)) {
            void* list = field.AddressIn(record);
            for (int index = 0; index < type.container.count(list); ++index) {
                if (Managed* held = static_cast<RefBase*>(type.container.at(list, index))->Owner()) {
                    path.Add({std::string(field.name), index});
                    if (auto key = ExitKeyIn(*held, next, path, depth + 1)) {
                        return key;
                    }
                    path.TakeLast();
                }
            }
        }
    }
    return std::nullopt;
}

/// "Choice 1" for a choice without a text of its own, whose name would end in ": ".
std::string ExitName(BaseNode& step, int exit) {
    std::string name = step.GetNextName(exit);
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) {
        name.pop_back();
    }
    return name;
}

/// The shape of the field's type; none for a type of another kind.
std::optional<NumbersShape> NumbersOf(const TypeInfo& type) {
    if (type.kind != TypeKind::Other || !type.id) {
        return std::nullopt;
    }
    static const std::pair<const std::type_info*, NumbersShape> shapes[] = {
        {&typeid(Vector2), {2, "a vector of 2 takes 2 (x and y)"}},
        {&typeid(Vector3), {3, "a vector of 3 takes 3 (x, y and z)"}},
        {&typeid(Vector4), {4, "a vector of 4 takes 4"}},
        {&typeid(Rect), {4, "a rectangle takes 4 (x, y, width and height)"}},
        {&typeid(Color), {4, "a colour takes 4 (red, green, blue and opacity, each from 0 to 1)", true}},
    };
    for (const auto& [id, shape] : shapes) {
        if (*type.id == *id) {
            return shape;
        }
    }
    return std::nullopt;
}

/// A colour's form in a scene or a model: "#rrggbb", or "#rrggbbaa" where it is not opaque.
std::string HexForm(const Color& bytes) {
    const auto hex = [](float part) {
        static constexpr char kDigits[] = "0123456789abcdef";
        const int value = ToInt(part);
        return std::string{kDigits[value / 16], kDigits[value % 16]};
    };
    const bool opaque = bytes.a == 1 || bytes.a == 255;
    return "\"#" + hex(bytes.r) + hex(bytes.g) + hex(bytes.b) + (opaque ? "" : hex(bytes.a)) + "\"";
}

/// A colour's form in a data file: its four parts from 0 to 1, as "0.961 0.929 0.851 1".
std::string DataForm(const Color& bytes) {
    const auto part = [](float byte) { return ToString(std::round(byte / 255 * 1000) / 1000); };
    return part(bytes.r) + " " + part(bytes.g) + " " + part(bytes.b) + " " + (bytes.a == 1 ? "1" : part(bytes.a));
}

/// The brightest part, in times white, that a light's or a glow's colour is taken to have: a colour of whole numbers
/// with a part past it is one written from 0 to 255, where a byte of 16 or less would be all but black.
constexpr float kBrightestGlow = 16;

/// What a colour written from 0 to 255 reads as, and what to write, in the form that `form` gives: its opacity is
/// never past 1, and its other parts may be, as a light's or a glow's are, as [3, 3, 3], but not as bright as a
/// byte's whole numbers make them.
std::optional<std::string> ColourSlipOf(const Color& colour, std::string (*form)(const Color& bytes)) {
    const auto byte = [](float part) { return part >= 0 && part <= 255 && part == std::floor(part); };
    const bool inBytes = std::max({colour.r, colour.g, colour.b}) > kBrightestGlow && byte(colour.r) &&
                         byte(colour.g) && byte(colour.b) && (colour.a == 1 || byte(colour.a));
    if (inBytes) {
        return "the colour is written from 0 to 255, where its parts are written from 0 to 1, so it reads as parts "
               "far above 1, brighter than white; write " +
               form(colour) + " if that is what is meant";
    }
    if (colour.a > 1) {
        return "the colour's opacity is " + ToString(colour.a) +
               ", past 1: a colour's parts are written from 0 to 1, and one written from 0 to 255 reads as parts far "
               "above 1";
    }
    return std::nullopt;
}

/// The object of a data file's tree that holds the record at the path; null where the tree has none.
Ref<DataObject> DataAt(Ref<DataObject> data, const List<DataPathStep>& path) {
    for (const DataPathStep& step : path) {
        if (!data) {
            break;
        }
        data = step.index < 0 ? data->GetFile(step.key) : data->GetFileArray(step.key).GetOr(step.index);
    }
    return data;
}

/// The steps of a graph as the nodes that they are, an empty place as none.
template <class Step>
List<BaseNode*> StepsOf(const List<Ref<Step>>& steps) {
    List<BaseNode*> nodes;
    for (const Ref<Step>& step : steps) {
        nodes.Add(step.Get());
    }
    return nodes;
}

/// "step I (NAME) " for what stands in step I of the event, or nothing where the path is not in a step.
std::string StepNamed(BaseEvent& event, const List<DataPathStep>& path) {
    if (path.IsEmpty() || path[0].key != "step") {
        return {};
    }
    const auto& step = event.step.GetOr(path[0].index);
    return step ? "step " + ToString(path[0].index) + " (" + step->Info().name + ") " : std::string();
}

/// The rows and columns of a grid: those of its cell lists where it is given by them, else what it was made with.
std::pair<int, int> ExtentOf(const BattleGridComponent& grid) {
    if (grid.cellRow.IsEmpty()) {
        return {grid.rows, grid.columns};
    }
    int columns = 0;
    for (const auto& row : grid.cellRow) {
        columns = std::max(columns, row ? row->cell.Count() : 0);
    }
    return {grid.cellRow.Count(), columns};
}

/// A camera tagged as the main one in other letters or with spaces, which the tag is not read as.
std::optional<std::string> MainCameraTagSlip(const Engine::WorldObject& object) {
    const auto plain = [](std::string_view tag) {
        std::string letters = Text::ToLower(tag);
        std::erase_if(letters, [](char character) { return character == ' ' || character == '_' || character == '-'; });
        return letters;
    };
    const std::string& tag = object.Tag();
    if (tag == Engine::Camera::kMainTag || plain(tag) != plain(Engine::Camera::kMainTag)) {
        return std::nullopt;
    }
    return "the tag \"" + tag + "\" is read as written, and the main camera is one tagged \"" +
           std::string(Engine::Camera::kMainTag) +
           "\": by it the levels of detail are chosen and, where no AudioListener is, sounds are heard";
}

/// A spawner with more entries than its quantity list has values: the entries past it get a quantity of 0, and no
/// start of the spawner spawns them.
std::optional<std::string> EntriesWithoutQuantity(CombatantSpawner& spawner) {
    const int entries = spawner.combatant.Count();
    const int given = spawner.quantity.Count();
    if (given >= entries) {
        return std::nullopt;
    }
    const std::string first = ToString(given) + " (\"" + spawner.combatant[given]->GetInfoText() + "\")";
    const bool one = given + 1 == entries;
    const std::string past =
        one ? "entry " + first + " gets" : "entries " + first + " to " + ToString(entries - 1) + " get";
    return "the combatant spawner \"" + spawner.Object()->Name() + "\" has " + ToString(entries) + " entries and " +
           ToString(given) + (given == 1 ? " value" : " values") + " in its quantity list, so " + past +
           " a quantity of 0, and no start of the spawner spawns " + (one ? "it" : "them") +
           "; write a quantity for each entry";
}

/// The arena's entries of the player's own faction where none of them can be the enemy that a battle needs: the one
/// entry chosen is the only group to fight, or, with allGroups, every entry is of that faction. Where combatants near
/// the arena join its battles, an enemy may come from them, and nothing is told.
List<int> EntriesOfThePlayersFaction(const Ref<BattleComponent>& arena, const SceneText& text) {
    // An arena that writes no entries is most likely one that the combatants who start its battles fill.
    if (!text.Holds(arena, ".combatant")) {
        return {};
    }
    const auto join = arena->useDefaultAutoJoin ? Qarn::BattleSettings()->autoJoin : arena->autoJoin;
    if (join && join->autoJoin) {
        return {};
    }
    const int own = Qarn::GameSettings()->playerGroup->factionID;
    List<int> entries;
    for (int index = 0; index < arena->combatant.Count(); ++index) {
        if (arena->combatant[index]->factionID == own) {
            entries.Add(index);
        }
    }
    return !arena->allGroups || entries.Count() == arena->combatant.Count() ? entries : List<int>{};
}

std::string OwnFactionEntry(BattleComponent& arena, int index) {
    const int faction = arena.combatant[index]->factionID;
    const std::string entry = "entry " + ToString(index) + " (\"" + arena.combatant[index]->GetInfoText() +
                              "\") is of the player's own faction " + ToString(faction) + " \"" +
                              Qarn::Factions()->GetName(faction) + "\"";
    const std::string name = "the battle \"" + arena.Object()->Name() + "\"";
    return arena.allGroups
               ? name + " fights all of its entries, and its " + entry +
                     ", as all of them are: it finds no enemy and does not begin; give an entry an enemy faction"
               : name + " fights one of its entries, and its " + entry +
                     ": where that one is chosen, it finds no enemy and does not begin; give the entry an enemy "
                     "faction";
}

}  // namespace

QuietMistakesCheck::QuietMistakesCheck() = default;
QuietMistakesCheck::~QuietMistakesCheck() = default;

void QuietMistakesCheck::Scene(int sceneIndex) {
    const SceneText text(Engine::Scenes::PathOf(sceneIndex));
    for (const auto& cell : Engine::Scenes::FindComponents<BattleGridCellComponent>()) {
        auto grid = cell->parentGrid;
        if (!grid) {
            if (const auto parent = cell->GetTransform()->Parent()) {
                grid = parent->Object()->GetComponent<BattleGridComponent>();
            }
        }
        if (!grid) {
            continue;
        }
        const auto [rows, columns] = ExtentOf(*grid);
        const bool rowOutside = cell->row < 0 || cell->row >= rows;
        if (rowOutside || cell->column < 0 || cell->column >= columns) {
            found.Add("[warning] " + text.Where(cell, rowOutside ? ".row" : ".column") + ": the grid cell \"" +
                      cell->Object()->Name() + "\" stands at row " + ToString(cell->row) + ", column " +
                      ToString(cell->column) + ", outside its grid \"" + grid->Object()->Name() + "\" of " +
                      ToString(rows) + " rows and " + ToString(columns) +
                      " columns: it has no neighbours there, and nobody reaches it");
        }
    }
    for (const auto& camera : Engine::Scenes::FindComponents<Engine::Camera>()) {
        if (const auto slip = MainCameraTagSlip(*camera->Object())) {
            found.Add("[warning] " + text.Where(camera->Object(), "tag") + ": " + *slip);
        }
    }
    for (const auto& collector : Engine::Scenes::FindComponents<ItemCollector>()) {
        if (collector->collectionType == CollectionType::Single && !collector->useLoot && collector->item.Count() > 1) {
            found.Add("[warning] " + text.Where(collector, ".item[1]") + ": the item collector \"" +
                      collector->Object()->Name() + "\" is of the Single kind, which gives only the first of its " +
                      ToString(collector->item.Count()) +
                      " items; a collector of the Box kind offers them all, and one of the Random kind one of them");
        }
    }
    for (const auto& area : Engine::Scenes::FindComponents<AreaComponent>()) {
        if (const auto why = area->WhyNeverEntered()) {
            found.Add("[warning] " + text.Where(area, "") + ": the area \"" + area->Object()->Name() +
                      "\" can never be entered, since " + *why + "; give its object a collider that is a trigger");
        }
    }
    // A start type left as its class has it may be one that only others start, as a battle that its combatants begin.
    for (const auto& interaction : Engine::Scenes::FindComponents<BaseInteraction>()) {
        const auto why = text.Holds(interaction, ".startType") ? interaction->WhyNeverTouched() : std::nullopt;
        if (why) {
            found.Add("[warning] " + text.Where(interaction, ".startType") + ": the interaction \"" +
                      interaction->Object()->Name() + "\" (" + interaction->GetClassInfo().SimpleName() +
                      ") can never start by " + EnumName(interaction->startType) + ", since " + *why +
                      "; give its object a collider");
        }
    }
    for (const auto& spawner : Engine::Scenes::FindComponents<CombatantSpawner>()) {
        if (const auto slip = EntriesWithoutQuantity(*spawner)) {
            found.Add("[warning] " + text.Where(spawner, ".combatant[" + ToString(spawner->quantity.Count()) + "]") +
                      ": " + *slip);
        }
    }
    for (const auto& arena : Engine::Scenes::FindComponents<BattleComponent>()) {
        for (const int index : EntriesOfThePlayersFaction(arena, text)) {
            // An entry that leaves its faction out is of the first, and is told where it begins.
            const std::string entry = ".combatant[" + ToString(index) + "]";
            const std::string key = text.Holds(arena, entry + ".factionID") ? entry + ".factionID" : entry;
            // An arena that starts by itself fights its entries alone; only one that others start may be given more.
            auto& told = arena->startType == EventStartType::None ? ownFactionEntries : found;
            told.Add("[warning] " + text.Where(arena, key) + ": " + OwnFactionEntry(*arena, index));
            // With allGroups every entry is of that faction; the first stands for them all.
            if (arena->allGroups) {
                break;
            }
        }
    }
    for (const auto& component : Engine::Scenes::FindComponents<Engine::Component>()) {
        const Where where{.scene = &text, .component = component};
        List<DataPathStep> path;
        Walk(*component, where, path, 0);
        CheckIndices(*component, where);
    }
}

void QuietMistakesCheck::Model(const Ref<Engine::WorldObject>& model, const std::string& file) {
    for (const auto& component : model->GetComponentsInChildren<Engine::Component>(/*includeInactive=*/true)) {
        const Where where{.component = component, .what = file + ", \"" + component->Object()->Name() + "\""};
        List<DataPathStep> path;
        Walk(*component, where, path, 0);
        CheckIndices(*component, where);
    }
}

void QuietMistakesCheck::Event(const Ref<QarnEventAsset>& asset, BaseEvent& event) {
    const auto file = asset->GetData();
    const Where where{.file = file, .what = "the event " + event.Describe(), .event = &event};
    // Where the text is damaged, steps are missing that the designer wrote, and that is told already.
    const bool whole = !(file && file->IsReadOutOfStep());
    if (whole) {
        NoteEndsPastTheSteps(event, StepsOf(event.step), where, {}, "event",
                             [&](int index) { return event.step[index]->Info().name; });
    }
    for (const auto& step : event.step) {
        if (const auto start = As<Events::Steps::StartBattleStep>(step); start && !start->join.IsEmpty()) {
            battleStartsJoin = true;
        }
    }
    List<DataPathStep> path;
    Walk(event, where, path, 0);
    if (whole) {
        CheckIndices(event, where);
    }
    NoteMisnamedSections(where);
}

void QuietMistakesCheck::NoteEndsPastTheSteps(BaseNode& graph, const List<BaseNode*>& steps, const Where& where,
                                              const List<DataPathStep>& at, const std::string& kind,
                                              const std::function<std::string(int)>& nameOf) {
    const int count = steps.Count();
    const std::string counted = ToString(count) + (count == 1 ? " step" : " steps") + " (they count from 0)";
    for (int index = 0; index < count; ++index) {
        BaseNode* step = steps[index];
        if (!step) {
            continue;
        }
        for (int exit = 0; exit < step->GetNextCount(); ++exit) {
            const int next = step->GetNext(exit);
            // -1 is the end that a step without an exit of its own keeps; any other number below 0 ends there too.
            if (next >= -1 && next < count) {
                continue;
            }
            List<DataPathStep> path = at;
            path.Add({"step", index});
            const std::string key = ExitKeyIn(*step, next, path, 0).value_or("");
            if (key.empty()) {
                path = at;
                path.Add({"step", index});
            }
            const std::string beyond =
                next < 0 ? ", which is no step, so the " + kind + " ends there; an exit that ends the " + kind +
                               " is written -1, or left out"
                         : ", past the " + kind + "'s " + counted + ", so the " + kind + " ends there";
            Note(where, path, key,
                 "step " + ToString(index) + " (" + nameOf(index) + ") goes on by its exit \"" + ExitName(*step, exit) +
                     "\" to step " + ToString(next) + beyond);
        }
    }
    if (const int start = graph.GetNext(0); count > 0 && start >= count) {
        Note(where, at, "startIndex",
             "the " + kind + " starts at step " + ToString(start) + ", past its " + counted +
                 ", so it ends as it starts");
    }
}

void QuietMistakesCheck::Project() {
    const auto data = Qarn::Data();
    const auto project = data ? data->ProjectAsset() : nullptr;
    if (!data || !project) {
        return;
    }
    for (const Ref<CoreSettings>& settings : data->All()) {
        // Settings that the project has no file for are named by their kind.
        const auto file = project->GetData(settings->FILENAME());
        const bool written = file && !file->Origin().empty();
        const Where where{.file = written ? file : nullptr, .what = written ? "" : settings->FILENAME()};
        List<DataPathStep> path;
        Walk(*settings, where, path, 0);
        NoteMisnamedSections(where);
        // A file read out of step holds entries that the reader made, not the designer's names.
        auto* registry = dynamic_cast<BaseRegistry*>(settings.Get());
        if (registry && !(written && file->IsReadOutOfStep())) {
            NoteNamesGivenTwice(*registry, where);
        }
    }
}

void QuietMistakesCheck::NoteNamesGivenTwice(BaseRegistry& registry, const Where& where) {
    std::unordered_map<std::string, int> firstOf;
    for (int index = 0; index < registry.Count(); ++index) {
        const std::string name = registry.GetName(index);
        if (name.empty()) {
            continue;
        }
        const auto [first, isNew] = firstOf.try_emplace(name, index);
        if (!isNew) {
            const std::string firstPlace = FilePlaceOf(where, {{"data", first->second}}, "");
            Note(where, {{"data", index}}, "",
                 "the name \"" + name + "\" is data[" + ToString(first->second) + "]'s too" +
                     (firstPlace.empty() ? "" : ", at " + firstPlace) +
                     ": the two are told apart by their places in the list alone, and show alike wherever a menu or "
                     "a text names them");
        }
    }
}

List<std::string> QuietMistakesCheck::Findings() const {
    List<std::string> findings = found;
    if (!battleStartsJoin) {
        findings.AddRange(ownFactionEntries);
    }
    // A model placed in a scene holds what its file holds, which that file's finding tells with its line.
    std::unordered_set<std::string> inModels;
    for (const Read& read : reads) {
        if (read.inModel) {
            inModels.insert(read.inComponent);
        }
    }
    for (const auto& [code, place] : misspelt) {
        if (!ownCodes.contains(code.written)) {
            findings.Add("[warning] " + place + ": \"#" + code.written +
                         "\" is no text code, so the text shows it as written; did you mean #" + code.meant + "?");
        }
    }
    const TextsIn ownCodesIn(ownCodeTexts);
    for (const auto& [slip, place] : slips) {
        if (ownCodesIn.FirstAfter(slip.written, -1) < 0) {
            findings.Add("[warning] " + place + ": " + slip.says);
        }
    }
    // A name read at many places is matched against the keys once, and the names as many as the comparisons allow.
    std::unordered_map<std::string, std::optional<std::string>> nearestOf;
    const auto allowed = Engine::Limits().spellingComparisons;
    const auto perName = static_cast<std::size_t>(keys.Count());
    std::size_t comparisons = 0;
    std::size_t unmatched = 0;
    for (const Read& read : reads) {
        if (mentioned.contains(read.name) || (!read.inModel && inModels.contains(read.inComponent))) {
            continue;
        }
        auto [known, isNew] = nearestOf.try_emplace(read.name);
        if (isNew && comparisons + perName <= allowed) {
            comparisons += perName;
            known->second = NearestSpelling(read.name, keys);
        } else if (isNew) {
            ++unmatched;
        }
        const std::optional<std::string>& nearest = known->second;
        findings.Add("[warning] " + read.place + " reads the game variable \"" + read.name +
                     "\", which nothing in the game sets, so it reads as nothing" +
                     (nearest ? "; did you mean \"" + *nearest + "\"?" : ""));
    }
    if (unmatched > 0) {
        findings.Add("[warning] " + ToString(static_cast<std::int64_t>(unmatched)) +
                     " more names of game variables that nothing sets are not matched against the " +
                     ToString(static_cast<std::int64_t>(perName)) + " keys that are set (spellingComparisons is " +
                     ToString(static_cast<std::int64_t>(allowed)) + ")");
    }
    return findings;
}

void QuietMistakesCheck::Walk(Managed& record, const Where& where, List<DataPathStep>& path, int depth,
                              bool checksGameVariables) {
    // A data file holds records as deep as the setting dataDepth, and the walk reaches the deepest; the texts check
    // tells of records made deeper in memory.
    if (depth > Engine::DepthInForce(Engine::Depth::Data)) {
        return;
    }
    // A record that says whose variables it reads, as an event step or a choice does, says it for the checks of its
    // conditions too: a check of the event's own variables, which a status value's change sets as "change" and the
    // like, is no read of the game's.
    checksGameVariables = checksGameVariables && ReadsGameVariables(record);
    Look(record, where, path, checksGameVariables);
    const FieldInfo* readName = VariableNameOf(record);
    const bool namesAKey =
        dynamic_cast<StringValue*>(&record) != nullptr && !path.IsEmpty() && HasInIt(path.Last().key, "key");
    for (const FieldInfo& field : record.GetClassInfo().Fields()) {
        const TypeInfo& type = *field.type;
        const bool keyField = namesAKey || HasInIt(field.name, "key") || field.FindMark(FieldMark::Kind::Variable);
        if (type.kind == TypeKind::String) {
            const std::string& text = field.In<std::string>(record);
            if (&field != readName && !readKeys.contains(&record)) {
                Mention(text, keyField);
            }
            if (field.name == "textCode") {
                ownCodes.insert(TextCodeWordOf(text));
                if (!text.empty()) {
                    ownCodeTexts.Add(text);
                }
            } else if (!keyField) {
                NoteMisspeltCodes(text, where, path, std::string(field.name));
            }
        } else if (type.kind == TypeKind::Enum) {
            NoteUnnamedNumber(record, field, where, path);
        } else if (const auto numbers = NumbersOf(type)) {
            if (where.file) {
                NoteNumbersOtherThanTaken(*numbers, std::string(field.name), where, path);
            } else if (numbers->colour && where.component) {
                NoteColourOfBytes(field.In<Color>(record), std::string(field.name), where, path);
            }
        } else if (type.kind == TypeKind::Reference && IsRecord(type)) {
            if (Managed* held = field.In<RefBase>(record).Owner()) {
                path.Add({std::string(field.name), -1});
                Walk(*held, where, path, depth + 1, checksGameVariables);
                path.TakeLast();
            }
        } else if (type.kind == TypeKind::List) {
            void* list = field.AddressIn(record);
            const TypeInfo& element = *type.element;
            for (int index = 0; index < type.container.count(list); ++index) {
                void* item = type.container.at(list, index);
                if (element.kind == TypeKind::String) {
                    Mention(*static_cast<std::string*>(item), keyField);
                    if (!keyField) {
                        NoteMisspeltCodes(*static_cast<std::string*>(item), where, path, std::string(field.name),
                                          index);
                    }
                } else if (element.kind == TypeKind::Reference && IsRecord(element)) {
                    if (Managed* held = static_cast<RefBase*>(item)->Owner()) {
                        path.Add({std::string(field.name), index});
                        Walk(*held, where, path, depth + 1, checksGameVariables);
                        path.TakeLast();
                    }
                }
            }
        }
    }
}

void QuietMistakesCheck::Look(Managed& record, const Where& where, const List<DataPathStep>& path,
                              bool checksGameVariables) {
    if (const FieldInfo* name = VariableNameOf(record); name && ReadsGameVariables(record)) {
        const std::string& read = name->In<std::string>(record);
        if (!read.empty()) {
            AddRead(read, where, path, std::string(name->name));
        }
    }
    if (const auto key = CheckedKey(record); key && !key->value.empty()) {
        readKeys.insert(key.Get());
        if (checksGameVariables) {
            List<DataPathStep> keyPath = path;
            keyPath.Add({"key", -1});
            AddRead(key->value, where, keyPath, "value");
        }
    }
    // A text read out of step holds what the reader made of it, not what the designer left out; its damage is told.
    const bool whole = !(where.file && where.file->IsReadOutOfStep());
    const bool designed = Qarn::Initialized() && whole;
    List<SilentSetting> silents = designed ? SilentSettingsOf(record) : List<SilentSetting>();
    // A game of the engine alone has cameras and lights too.
    silents.AddRange(whole ? NumbersOutOfRangeOf(record) : List<SilentSetting>());
    for (const SilentSetting& silent : silents) {
        List<DataPathStep> at = path;
        at.AddRange(silent.below);
        Note(where, at, silent.key, silent.says);
    }
    if (designed) {
        if (auto* ai = dynamic_cast<BattleAI*>(&record)) {
            NoteEndsPastTheSteps(*ai, StepsOf(ai->step), where, path, "battle AI",
                                 [&](int index) { return ai->step[index]->GetClassInfo().SimpleName(); });
        } else if (auto* formula = dynamic_cast<Formula*>(&record)) {
            NoteEndsPastTheSteps(*formula, StepsOf(formula->step), where, path, "formula",
                                 [&](int index) { return formula->step[index]->GetClassInfo().SimpleName(); });
        }
    }
    // A damaged text may have lost the actors that its steps name.
    if (const auto missing = designed && where.event ? MissingRoleOf(record, *where.event, path) : std::nullopt) {
        Note(where, path, missing->key, StepNamed(*where.event, path) + missing->says);
    }
    // A door's scene is told with its spawn point, by the check of the scenes' links.
    if (auto* target = dynamic_cast<SceneTarget*>(&record);
        designed && target && !target->isVar && !Is<SceneChanger>(where.component)) {
        if (const auto slip = SceneNameSlip(target->sceneName, "the scene target")) {
            Note(where, path, "sceneName", *slip);
        }
    }
    if (auto* step = dynamic_cast<AI::Steps::GridMoveStep*>(&record)) {
        const auto& move = step->gridMove;
        const auto& cells = move ? move->targetCells : nullptr;
        if (move && move->moveType == AIGridMove::MoveTowardTarget && cells &&
            cells->type == AIGridMoveRangeType::Distance && cells->maxDistance <= 0) {
            List<DataPathStep> cellsPath = path;
            cellsPath.Add({"gridMove", -1});
            cellsPath.Add({"targetCells", -1});
            Note(where, cellsPath, "maxDistance",
                 "the grid move toward its target looks for the cells from " + ToString(cells->minDistance) + " to " +
                     ToString(cells->maxDistance) +
                     " around the target, less the target's own, which are none, so the combatant never moves; "
                     "give targetCells a maxDistance of 1 or more");
        }
    }
}

void QuietMistakesCheck::NoteUnnamedNumber(Managed& record, const FieldInfo& field, const Where& where,
                                           const List<DataPathStep>& path) {
    const int number = field.In<int>(record);
    if (NamesNothing(*field.type, number)) {
        Note(where, path, std::string(field.name), EnumMistake(*field.type, ToString(number)));
    }
}

void QuietMistakesCheck::NoteNumbersOtherThanTaken(const NumbersShape& numbers, const std::string& key,
                                                   const Where& where, const List<DataPathStep>& path) {
    // A text read out of step holds what the reader made of it.
    if (!where.file || where.file->IsReadOutOfStep() || !where.file->IsRead()) {
        return;
    }
    List<float> written;
    const Ref<DataObject> data = DataAt(where.file->ToDataObject(), path);
    if (!data || !data->Get(key, written) || written.IsEmpty()) {
        return;
    }
    if (numbers.colour && written.Count() == 4) {
        if (const auto says = ColourSlipOf(Color(written[0], written[1], written[2], written[3]), DataForm)) {
            Note(where, path, key, *says);
            return;
        }
    }
    if (written.Count() == numbers.count) {
        return;
    }
    Note(where, path, key,
         "the value is written with " + ToString(written.Count()) + (written.Count() == 1 ? " number" : " numbers") +
             ", where " + std::string(numbers.takes) +
             (written.Count() < numbers.count ? ": with fewer, every number of it reads as 0"
                                              : ": the numbers past them are not read"));
}

void QuietMistakesCheck::NoteColourOfBytes(const Color& colour, const std::string& key, const Where& where,
                                           const List<DataPathStep>& path) {
    const auto says = ColourSlipOf(colour, HexForm);
    // A scene names a model's component that it does not change where the model's file is told of.
    const std::string field = "." + PathText(path) + (path.IsEmpty() ? "" : ".") + key;
    if (says && !(where.scene && !where.scene->Holds(where.component, field))) {
        Note(where, path, key, *says);
    }
}

void QuietMistakesCheck::CheckIndices(Managed& record, const Where& where) {
    // Without its project the game's registries are not the designer's, and every index would seem out of range.
    if (!Qarn::Initialized()) {
        return;
    }
    // A list of indices is found by its key; the index is named by its place in it.
    DataHelper::CheckReferencesIn(record, [&](const List<DataPathStep>& path, const std::string& says) {
        const DataPathStep& last = path.Last();
        found.Add("[warning] " + PlaceOf(where, path.Slice(0, path.Count() - 1), last.key) + ItemText(last.index) +
                  " " + says);
    });
}

namespace {

/// Sub-entries are had by the research trees and the attributes alone.
int SubEntryCount(QarnDataType kind, int of) {
    switch (kind) {
        case QarnDataType::ResearchTree:
            return Qarn::ResearchTrees()->ItemCount(of);
        case QarnDataType::AttackAttributes:
            return Qarn::AttackAttributes()->AttributeCount(of);
        case QarnDataType::DefenceAttributes:
            return Qarn::DefenceAttributes()->AttributeCount(of);
        default:
            return 0;
    }
}

/// The name of one entry or sub-entry, without making those of the others.
std::string EntryName(QarnDataType kind, int of, int index) {
    switch (of < 0 ? QarnDataType::None : kind) {
        case QarnDataType::None:
            return Qarn::RegistryOf(kind)->GetName(index);
        case QarnDataType::ResearchTree:
            return Qarn::ResearchTrees()->GetName(of, index);
        case QarnDataType::AttackAttributes:
            return Qarn::AttackAttributes()->GetName(of, index);
        case QarnDataType::DefenceAttributes:
            return Qarn::DefenceAttributes()->GetName(of, index);
        default:
            return {};
    }
}

const CodeEntries& ProjectEntries() {
    static const auto count = [](QarnDataType kind, int of) -> std::optional<int> {
        if (!Qarn::RegistryOf(kind)) {
            return std::nullopt;
        }
        return of < 0 ? Qarn::Count(kind) : SubEntryCount(kind, of);
    };
    static const auto counted = [](int n, QarnDataType kind) { return DataHelper::CountedEntries(n, kind); };
    static const auto name = [](QarnDataType kind, int of, int index) { return EntryName(kind, of, index); };
    static const CodeEntries entries{count, name, counted};
    return entries;
}

}  // namespace

void QuietMistakesCheck::NoteMisspeltCodes(const std::string& text, const Where& where, const List<DataPathStep>& path,
                                           const std::string& key, int index) {
    if (text.find('#') == std::string::npos) {
        return;
    }
    // A list of texts is found in the file by its key; the text is named by its place in it.
    const auto place = [&] { return PlaceOf(where, path, key) + ItemText(index); };
    for (const MisspeltTextCode& code : MisspeltTextCodesIn(text)) {
        misspelt.Add({code, place()});
    }
    for (const TextCodeSlip& slip : TextCodeSlipsIn(text)) {
        slips.Add({slip, place()});
    }
    // Without its project the game's registries are not the designer's.
    if (!Qarn::Initialized()) {
        return;
    }
    for (const TextCodeSlip& slip : IndicesPastEntriesIn(text, ProjectEntries())) {
        slips.Add({slip, place()});
    }
}

void QuietMistakesCheck::Mention(const std::string& text, bool namesAKey) {
    if (text.empty()) {
        return;
    }
    mentioned.insert(text);
    if (namesAKey && keysMet.insert(text).second) {
        keys.Add(text);
    }
}

void QuietMistakesCheck::AddRead(const std::string& name, const Where& where, const List<DataPathStep>& path,
                                 const std::string& key) {
    Read read{.name = name, .place = PlaceOf(where, path, key), .inModel = where.component && !where.scene};
    const std::string field = "." + PathText(path) + (path.IsEmpty() ? "" : ".") + key;
    if (read.inModel || (where.scene && where.component && !where.scene->Holds(where.component, field))) {
        read.inComponent = where.component->GetClassInfo().SimpleName() + field + "|" + name;
    }
    reads.Add(std::move(read));
}

void QuietMistakesCheck::Note(const Where& where, const List<DataPathStep>& path, const std::string& key,
                              const std::string& says) {
    found.Add("[warning] " + PlaceOf(where, path, key) + ": " + says);
}

std::string QuietMistakesCheck::PlaceOf(const Where& where, const List<DataPathStep>& path, const std::string& key) {
    const std::string named = PathText(path) + (key.empty() ? "" : (path.IsEmpty() ? "" : ".") + key);
    if (where.scene) {
        return where.scene->Where(where.component, named.empty() ? "" : "." + named);
    }
    if (!where.file) {
        return where.what + ": " + named;
    }
    return FilePlaceOf(where, path, key) + ": " + (where.what.empty() ? "" : where.what + ", ") + named;
}

std::string QuietMistakesCheck::FilePlaceOf(const Where& where, const List<DataPathStep>& path,
                                            const std::string& key) {
    if (!where.file) {
        return {};
    }
    LocatedText& text = TextOf(where.file);
    return text.places->Of(text.locator->Find(path, key));
}

QuietMistakesCheck::LocatedText& QuietMistakesCheck::TextOf(const Ref<QarnDataFile>& file) {
    auto [entry, isNew] = located.try_emplace(file.Get());
    LocatedText& text = entry->second;
    if (isNew) {
        text.file = file;
        text.text = file->PlainText();
        text.locator.emplace(text.text);
        text.places.emplace(*file);
    }
    return text;
}

void QuietMistakesCheck::NoteMisnamedSections(const Where& where) {
    if (!where.file || !where.file->IsRead()) {
        return;
    }
    LocatedText& text = TextOf(where.file);
    for (const MisnamedSection& section : MisnamedSectionsIn(text.text)) {
        found.Add("[warning] " + text.places->Of(section.at) + ": " + section.says);
    }
}

}  // namespace QarnFramework
