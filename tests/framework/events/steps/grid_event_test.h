/*
 * Gives grid step tests a battle grid and short ways to tie steps to found objects: a test stores
 * objects under a key in the event, and Found or StoreAs makes the setting that reads or writes
 * that key.
 */
#pragma once

#include "framework/battle/grid/grid_path_test.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/event_step.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {

/// A three by four grid that the battle uses, with the first hero on 0,0, and the selections that grid steps read.
class GridEventTest : public GridPathTest {
protected:
    using Objects = List<Ref<WorldObject>>;

    void SetUp() override {
        GridPathTest::SetUp();
        Field(3, 4);
        Stand(heroes[0], 0, 0);
    }

    // Make(row, column, type) changes a cell in these fixtures, so objects are created through
    // this name and the qualified Foundation::Make.
    template <class T, class... Args>
    static Ref<T> New(Args&&... args) {
        return Foundation::Make<T>(std::forward<Args>(args)...);
    }

    /// The found objects under the key.
    static Ref<EventObjectSetting> Found(const std::string& key) {
        auto selection = New<EventObjectSetting>();
        selection->type = EventObjectType::FoundObjects;
        selection->objectKey = New<EventString>(key);
        return selection;
    }

    // The change type stays at its default; a test that needs the list replaced sets it itself.
    static Ref<FoundObjectSetting> StoreAs(const std::string& key) {
        auto store = New<FoundObjectSetting>();
        store->objectKey = New<EventString>(key);
        return store;
    }

    // Keeps the order of the cells, which matters because results are compared as lists. Each cell
    // is dereferenced, so it must exist on the grid.
    static Objects ObjectsOf(const List<Cell>& cells) {
        Objects objects;
        for (auto cell : cells) {
            objects.Add(cell->Object());
        }
        return objects;
    }

    static Objects ObjectsOf(const List<Ref<Combatant>>& combatants) {
        Objects objects;
        for (auto combatant : combatants) {
            objects.Add(combatant->WorldObject());
        }
        return objects;
    }
};

}  // namespace QarnFramework
