/*
 * Covers two classes: GridCellEvent, which passes its data object to BaseData, and
 * GridCellEventHandler, which is built from a cell and a start type and then queried or started.
 * The handler's HasEvents and Start both return Unbuilt::Result for their tags.
 */
#include "framework/battle/grid/grid_cell_event.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridCellEvent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridCellEvent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The constructor has no initializer list and an empty body, so members get their in-class
// initializers or default initialization. Neither a0 nor a1 is stored.
QarnFramework::GridCellEventHandler::GridCellEventHandler(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                          QarnFramework::GridCellEventStartType a1) {}

auto QarnFramework::GridCellEventHandler::HasEvents()
    -> decltype(std::declval<QarnFramework::GridCellEventHandler&>().HasEvents()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridCellEventHandler&>().HasEvents())>(
        "GridCellEventHandler.HasEvents");
}

// Start does not consult HasEvents, and it leaves the void() callback uninvoked.
auto QarnFramework::GridCellEventHandler::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Callback<void()> a1)
    -> decltype(std::declval<QarnFramework::GridCellEventHandler&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Callback<void()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridCellEventHandler&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Callback<void()>>()))>(
        "GridCellEventHandler.Start");
}
