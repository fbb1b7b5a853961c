/*
 * Keeps a current sub-attribute ID beside its base and the last one announced, and tells listeners
 * when the current ID differs from what they last heard. The setters that end in Notify announce
 * at once, while InitID, Set and ResetID only change the fields.
 */
#include "framework/combatants/status/def_attr_id.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(DefAttrID, Managed) {
    QARN_HOLDS(owner, changedHandler, simpleChangedHandler);
}

// While a preview exists its entry for this slot wins; a slot that its list does not reach falls
// back to the current ID.
int DefAttrID::GetPreviewID() {
    auto status = owner->Status();
    return status->PreviewAvailable() ? status->Preview()->defIDs->GetOr(realID, currentID) : currentID;
}

void DefAttrID::InitID(int id) {
    baseID = id;
    currentID = id;
    lastCurrentID = id;
}

void DefAttrID::SetID(int id) {
    currentID = id;
    Notify();
}

void DefAttrID::SetBaseID(int id) {
    baseID = id;
    Notify();
}

void DefAttrID::Set(int base, int current) {
    baseID = base;
    currentID = current;
    lastCurrentID = current;
}

void DefAttrID::ResetID() {
    currentID = baseID;
}

// With 5 last announced, ResetID to a base of 2 followed by SetID(5) fires nothing.
void DefAttrID::Notify() {
    if (currentID == lastCurrentID) {
        return;
    }
    changedHandler(owner, realID, currentID);
    simpleChangedHandler();
    owner->FireChanged();
    lastCurrentID = currentID;
}

Ref<DataObject> DefAttrID::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("b", baseID);
    data->Set("c", currentID);
    // Saved too, so that a change still unannounced at saving is found by the first Notify after
    // loading.
    data->Set("l", lastCurrentID);
    return data;
}

void DefAttrID::LoadGame(Ref<DataObject> data) {
    if (data.IsNull()) {
        return;
    }
    // Every combatant saves one of these for each defence attribute.
    static const DataKey kBase("b");
    static const DataKey kCurrent("c");
    static const DataKey kLastCurrent("l");
    data->Get(kBase, baseID);
    data->Get(kCurrent, currentID);
    data->Get(kLastCurrent, lastCurrentID);
}

}  // namespace QarnFramework
