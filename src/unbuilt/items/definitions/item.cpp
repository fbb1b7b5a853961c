#include "framework/items/definitions/item.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Item::Use(Foundation::Ref<QarnFramework::ItemShortcut> a0,
                              Foundation::Ref<QarnFramework::Combatant> a1,
                              Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2,
                              Foundation::Ref<Engine::WorldObject> a3, bool a4, bool a5, bool a6, float a7, float a8,
                              Foundation::Ref<QarnFramework::VariableHandler> a9,
                              Foundation::Ref<QarnFramework::SelectedDataHandler> a10,
                              Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> a11,
                              Foundation::Ref<QarnFramework::ItemAction> a12)
    -> decltype(std::declval<QarnFramework::Item&>().Use(
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Item&>().Use(
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemAction>>()))>("Item.Use");
}
