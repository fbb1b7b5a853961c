/*
 * Passes the life of a scene component on to its HUD selections: they are registered while it is
 * enabled, ticked each frame and unregistered when it is disabled. OnEnabled does nothing until
 * OnFirstFrame has run, so the first registration happens there. Around storing, `settings` is
 * turned into `serialize_settings` and back.
 */
#include "framework/hud/object/object_hud_component.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/stored_file_meaning.h"

namespace QarnFramework {

QARN_CLASS(ObjectHUDComponent, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(settings, "The object HUDs shown for the object while it is switched on.");
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
}

QARN_CLASS(ObjectHUDComponent::Settings, BaseData) {
    QARN_STORED(hud);
    QARN_MEANS(hud, "The HUDs the object shows, each with the requirements under which it shows.");
}

void ObjectHUDComponent::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void ObjectHUDComponent::OnLoaded() {
    // Without stored data the present settings stay as they are.
    if (serialize_settings) {
        settings = Make<Settings>();
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

void ObjectHUDComponent::OnFirstFrame() {
    initialized = true;
    Register();
}

void ObjectHUDComponent::OnEnabled() {
    if (initialized) {
        Register();
    }
}

void ObjectHUDComponent::OnDisabled() {
    Unregister();
}

void ObjectHUDComponent::OnFrame() {
    for (auto selection : settings->hud) {
        selection->Tick(Object());
    }
}

void ObjectHUDComponent::Register() {
    // Register and Unregister share this flag, so a repeated call in either direction does not
    // reach the selections twice.
    if (registered) {
        return;
    }
    registered = true;
    for (auto selection : settings->hud) {
        selection->Register(Object());
    }
}

void ObjectHUDComponent::Unregister() {
    if (!registered) {
        return;
    }
    registered = false;
    for (auto selection : settings->hud) {
        selection->Unregister(Object());
    }
}

}  // namespace QarnFramework
