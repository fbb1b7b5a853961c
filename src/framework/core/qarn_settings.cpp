/*
 * Expands the list in QARN_SETTINGS_KINDS three times: into a table of class infos, a table of
 * data types and the bodies of the typed Qarn accessors. Both tables are indexed by the numeric
 * value of a SettingsKind, so an entry's place in the list must equal the value of its kind. The
 * accessors use neither table; they ask the project's cache for the kind directly.
 */
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/combatants/abilities/ability_developments_settings.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/group/formations_settings.h"
#include "framework/core/plugins.h"
#include "framework/core/project/data_cache.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_connection_settings.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/layouts/gui_layouts_settings.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/editor_settings.h"
#include "framework/settings/faction_sympathy_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/value_templates.h"

// The settings classes by kind, and their accessors. This is the one file that sees every settings class.

namespace QarnFramework {

const ClassInfo& SettingsClassOf(SettingsKind kind) {
    // Filled on the first call and kept for the rest of the program. The list must supply
    // kSettingsKindCount entries: more would not compile, while fewer would leave null pointers at
    // the end, which the return below would dereference.
    static const std::array<const ClassInfo*, kSettingsKindCount> classes{
#define QARN_KIND_INFO(Class, Accessor, Type) &QarnFramework::Class::classInfo,
        QARN_SETTINGS_KINDS(QARN_KIND_INFO)
#undef QARN_KIND_INFO
    };
    // The kind's value is the position, so a kind of value 2 gives the third class in the list. A
    // value past the end makes `at` throw std::out_of_range.
    return *classes.at(static_cast<std::size_t>(kind));
}

QarnDataType DataTypeOf(SettingsKind kind) {
    // Built at compile time from the same list, so one kind finds its class and its data type at
    // the same position. Missing entries would read as the data type of value zero here, not as
    // null.
    static constexpr std::array<QarnDataType, kSettingsKindCount> types{
#define QARN_KIND_TYPE(Class, Accessor, Type) QarnDataType::Type,
        QARN_SETTINGS_KINDS(QARN_KIND_TYPE)
#undef QARN_KIND_TYPE
    };
    return types.at(static_cast<std::size_t>(kind));
}

// The enumerator is spelt from the macro's Class argument, so a kind must be named exactly like
// its settings class. The cache is looked up on each call, so a call made after another project is
// loaded gets that project's settings.
#define QARN_KIND_ACCESSOR(Class, Accessor, Type)                       \
    Ref<QarnFramework::Class> Qarn::Accessor() {                        \
        return Cache()->Get<QarnFramework::Class>(SettingsKind::Class); \
    }
// The header declares the accessors from this same list, so a new entry gains its declaration and
// its body together; its class must be defined by one of the includes above.
QARN_SETTINGS_KINDS(QARN_KIND_ACCESSOR)
#undef QARN_KIND_ACCESSOR

}  // namespace QarnFramework
