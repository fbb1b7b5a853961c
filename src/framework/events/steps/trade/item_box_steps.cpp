/*
 * Runs the event steps that change, count, test, write and read item boxes. The contents live in
 * the scene handler under a box ID, so steps share them through that ID and hold only their own
 * settings. Adding and removing first gather a list of shortcuts, from selected data or from the
 * configured gains, and pass it on with an ID that may stand for every box. Storing turns the
 * shortcuts into XML text; loading parses such text and swaps the list in once it has been read.
 */
#include "framework/events/steps/trade/item_box_steps.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_values.h"
#include "framework/game/saves/file_save_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collector.h"
#include "framework/items/trade/trade_enums.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddToItemBoxStep, InstantStep) {
    QARN_STORED(all, name, useAddType, useSelectedData, selectedData, item);
    QARN_MEANS(all, "Adds to every kept item box, not only the box `name`.");
    QARN_MEANS(name, "Without `all`, the ID of the item box added to.");
    QARN_MEANS(
        useAddType,
        "Things stack with what the box holds as their own add type says; off, each is added as an entry of its own.");
    QARN_MEANS(useSelectedData, "Adds the things held in `selectedData`, in place of `item`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose things are added.");
    QARN_MEANS(item, "Without `useSelectedData`, what is added, each entry with its quantity and chance.");
}

QARN_CLASS(RemoveFromItemBoxStep, InstantStep) {
    QARN_STORED(all, name, useSelectedData, selectedData, item);
    QARN_MEANS(all, "Removes from every kept item box, not only the box `name`.");
    QARN_MEANS(name, "Without `all`, the ID of the item box removed from.");
    QARN_MEANS(useSelectedData, "Removes the things held in `selectedData`, in place of `item`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose things are removed.");
    QARN_MEANS(item, "Without `useSelectedData`, what is removed, each entry with its quantity and chance.");
}

QARN_CLASS(RemoveItemBoxDataStep, InstantStep) {
    QARN_STORED(all, name, empty);
    QARN_MEANS(all, "Works on every kept item box, not only the box `name`.");
    QARN_MEANS(name, "Without `all`, the ID of the item box.");
    QARN_MEANS(empty, "Keeps the box but empties it; off, forgets it, so that it starts afresh.");
}

QARN_CLASS(ChangeItemBoxIDStep, InstantStep) {
    QARN_STORED(boxID, onObject);
    QARN_MEANS(boxID, "The new box ID of the item collectors; boxes with the same ID share their contents.");
    QARN_MEANS(onObject, "The objects whose item collectors (of the box kind) get the new ID.");
}

QARN_CLASS(ChangeItemBoxLimitStep, InstantStep) {
    QARN_STORED(boxID, op, value, rounding);
    QARN_MEANS(boxID, "The ID of the kept item box whose space limit changes; with none kept nothing changes.");
    QARN_MEANS(op, "How `value` goes into the limit: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the limit.");
    QARN_MEANS(rounding, "How the new limit is rounded.");
}

QARN_CLASS(CheckItemBoxLimitStep, ConditionStep) {
    QARN_STORED(boxID, check);
    QARN_MEANS(boxID, "The ID of the kept item box whose space limit is tested; with none kept the test fails.");
    QARN_MEANS(check, "How the space limit is compared, and with what.");
}

QARN_CLASS(CheckItemBoxStep, ConditionStep) {
    QARN_STORED(name, check);
    QARN_MEANS(name, "The ID of the item box whose contents are counted.");
    QARN_MEANS(check, "How the number of things in the box is compared, and with what.");
}

QARN_CLASS(StoreItemBoxStep, InstantStep) {
    QARN_STORED(boxID, fileName, fileSettings);
    QARN_MEANS(boxID, "The ID of the item box whose contents are written; a box not kept writes an empty one.");
    QARN_MEANS(fileName, "The name the contents are written under.");
    QARN_MEANS(fileSettings, "Where the contents are written: a file, the preferences, or by custom methods.");
}

QARN_CLASS(LoadItemBoxStep, InstantStep) {
    QARN_STORED(boxID, fileName, fileSettings);
    QARN_MEANS(boxID, "The ID of the item box whose contents are replaced by those read.");
    QARN_MEANS(fileName, "The name the contents are read from; nothing there changes nothing.");
    QARN_MEANS(fileSettings, "Where the contents are read from: a file, the preferences, or by custom methods.");
}

namespace {

Ref<SceneHandler> Boxes() {
    return Qarn::Game()->Scene();
}

/// The box's ID; the empty ID stands for every stored box.
std::string BoxID(Ref<BaseEvent> event, bool all, Ref<EventString> name) {
    return all ? std::string() : name->GetValue(event);
}

/// The shortcuts of the selected data, or a new one for each gain whose chance holds.
List<Ref<IShortcut>> BoxShortcuts(Ref<BaseEvent> event, bool useSelectedData, Ref<EventSelectedData> selectedData,
                                  const List<Ref<EventItemGain>>& gains) {
    // Selected data is passed on as it stands: the chances and quantities of the gains play no
    // part on this path.
    if (useSelectedData) {
        return SelectedShortcuts(event, selectedData);
    }
    List<Ref<IShortcut>> shortcuts;
    for (auto gain : gains) {
        // The chance is tested on each run and for each gain by itself. With three gains of which
        // the second fails its chance, the list gets two shortcuts; a gain that yields no shortcut
        // is left out in the same way.
        if (gain->CheckChance(event)) {
            if (auto shortcut = gain->CreateShortcut(event)) {
                shortcuts.Add(shortcut);
            }
        }
    }
    return shortcuts;
}

}  // namespace

// Contents

void AddToItemBoxStep::SetData(Ref<DataObject> data) {
    // The base has to read the fields first, since the test below depends on the loaded
    // `useSelectedData`.
    InstantStep::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void AddToItemBoxStep::Apply(Ref<BaseEvent> event) {
    const auto shortcuts = BoxShortcuts(event, useSelectedData, selectedData, item);
    // An empty list, as when each chance failed, leaves the boxes alone.
    if (!shortcuts.IsEmpty()) {
        Boxes()->AddToItemBox(BoxID(event, all, name), shortcuts, useAddType);
    }
}

void RemoveFromItemBoxStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

// Gathers the things exactly as adding does, so a gain whose chance fails takes nothing out on
// this run.
void RemoveFromItemBoxStep::Apply(Ref<BaseEvent> event) {
    const auto shortcuts = BoxShortcuts(event, useSelectedData, selectedData, item);
    if (!shortcuts.IsEmpty()) {
        Boxes()->RemoveFromItemBox(BoxID(event, all, name), shortcuts);
    }
}

void RemoveItemBoxDataStep::Apply(Ref<BaseEvent> event) {
    Boxes()->ClearBox(BoxID(event, all, name), empty);
}

// Relabels collectors in the scene only. The contents kept under the old and the new ID are
// neither moved nor merged here.
void ChangeItemBoxIDStep::Apply(Ref<BaseEvent> event) {
    const std::string id = boxID->GetValue(event);
    for (auto object : SelectedObjects(event, onObject)) {
        // A missing object, or one without a collector, is passed over.
        if (auto collector = object ? object->GetComponent<ItemCollector>() : nullptr) {
            if (collector->collectionType == CollectionType::Box) {
                collector->boxID = id;
            }
        }
    }
}

// Limits and tests

void ChangeItemBoxLimitStep::Apply(Ref<BaseEvent> event) {
    if (auto box = Boxes()->GetItemBox(boxID->GetValue(event))) {
        float limit = box->SpaceLimit();
        // The operator changes the local copy in place, and rounding then applies to the result,
        // not to the amount. A limit of 20 with 2.5 added becomes 22.5 before it is rounded.
        ValueHelper::UseOperator(limit, value->GetValue(event), op);
        box->SetSpaceLimit(ValueHelper::GetRounded(limit, rounding));
    }
}

bool CheckItemBoxLimitStep::Holds(Ref<BaseEvent> event) {
    auto box = Boxes()->GetItemBox(boxID->GetValue(event));
    // The box is tested first, so one that isn't kept fails whatever the comparison, even one that
    // a limit of 0 would pass.
    return box && check->Check(box->SpaceLimit(), event);
}

void CheckItemBoxStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // An int under `check` marks data that holds the comparison as separate values; they are
    // gathered into the check object. Data without an int there skips this.
    if (data->Contains<int>("check")) {
        check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
    }
}

bool CheckItemBoxStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Boxes()->GetItemBoxQuantity(name->GetValue(event)), event);
}

// The box's own text

void StoreItemBoxStep::Apply(Ref<BaseEvent> event) {
    List<Ref<DataObject>> saved;
    // Without a kept box the list stays empty, and the writing below goes ahead all the same.
    if (auto box = Boxes()->GetItemBox(boxID->GetValue(event))) {
        for (auto shortcut : box->Items()->Items()) {
            saved.Add(shortcut->SaveGame());
        }
    }
    auto data = Make<DataObject>();
    // The key `items` has to match the one LoadItemBoxStep reads. The box ID isn't part of the
    // text, so contents stored from one box can be loaded into another.
    data->Set("items", saved);
    fileSettings->Save(fileName->GetValue(event), data->GetDataFile("box")->GetXML());
}

void LoadItemBoxStep::Apply(Ref<BaseEvent> event) {
    const std::string text = fileSettings->Load(fileName->GetValue(event));
    // Each early return leaves the box as it was: no text, text that doesn't parse, or no `items`
    // list in it.
    if (text.empty()) {
        return;
    }
    auto data = XMLParser(text).Parse();
    List<Ref<DataObject>> saved;
    if (!data || !data->Get("items", saved)) {
        return;
    }
    List<Ref<IShortcut>> loaded;
    for (auto entry : saved) {
        // Entries that are missing or give no shortcut are dropped, and the rest still load: of
        // three entries with one such, two end up in the box.
        if (auto shortcut = entry ? ShortcutHelper::Load(entry) : nullptr) {
            loaded.Add(shortcut);
        }
    }
    if (auto box = Boxes()->SetItemBox(boxID->GetValue(event))) {
        // Assigns over the old list, so earlier contents are replaced and not added to; loading
        // twice doesn't double them.
        box->Items()->Items() = loaded;
    }
}

}  // namespace QarnFramework::Events::Steps
