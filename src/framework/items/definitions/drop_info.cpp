/*
 * Keeps what is needed to put a dropped item into a scene and to carry it through a save. A new
 * drop gets its position shifted once on construction, `Drop` turns it into a world object with a
 * collector, and `SaveGame` and `Load` move the same four values to and from a data object.
 * Without a shortcut there is nothing to drop or save, and both methods return null.
 */
#include "framework/items/definitions/drop_info.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/array_helper.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_collector.h"

namespace QarnFramework {

QARN_CLASS(DropInfo, Managed) {
    QARN_HOLDS(shortcut);
}

DropInfo::DropInfo(Ref<IShortcut> shortcut, Vector3 position, Vector3 rotation, float despawnTime)
    : position(position), rotation(rotation), shortcut(shortcut), despawnTime(despawnTime) {
    // `this->` matters: the parameter has the same name, and without it the offset would go to the
    // parameter and be lost. The loading constructor adds no offset, so a saved position is not
    // shifted again.
    Qarn::InventorySettings()->AddDropOffset(this->position);
}

DropInfo::DropInfo(Ref<DataObject> data) {
    Load(data);
}

Ref<WorldObject> DropInfo::Drop() {
    if (!shortcut) {
        return {};
    }
    auto object = Make<WorldObject>("_ItemDrop:" + shortcut->GetName());
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetEulerAngles(rotation);
    object->AddComponent<ItemCollector>()->SetDropInfo(this);
    return object;
}

Ref<DataObject> DropInfo::SaveGame() {
    if (!shortcut) {
        return {};
    }
    auto data = Make<DataObject>();
    data->Set("position", ArrayHelper::ToArray(position));
    data->Set("rotation", ArrayHelper::ToArray(rotation));
    data->Set("shortcut", shortcut->SaveGame());
    // A time of 0 or less is left out. A drop saved with 0 comes back through the loading
    // constructor as -1, which equally means no despawning.
    if (despawnTime > 0) {
        data->Set("despawnTime", despawnTime);
    }
    return data;
}

void DropInfo::LoadGame(Ref<DataObject> data) {
    Load(data);
}

// Shared by the constructor, which may not call the virtual `LoadGame`.
void DropInfo::Load(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Each key is optional; a missing one leaves the field as it was, which matters when
    // `LoadGame` runs on an object already filled.
    if (auto floats = data->Find<List<float>>("position")) {
        position = ArrayHelper::GetVector3(*floats);
    }
    if (auto floats = data->Find<List<float>>("rotation")) {
        rotation = ArrayHelper::GetVector3(*floats);
    }
    if (auto saved = data->GetFile("shortcut")) {
        shortcut = ShortcutHelper::Load(saved);
    }
    if (auto time = data->Find<float>("despawnTime")) {
        despawnTime = *time;
    }
}

}  // namespace QarnFramework
