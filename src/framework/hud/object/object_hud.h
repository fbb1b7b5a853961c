#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The box of an object HUD at one scene object.
class ObjectHUDInstance : public HUDInstance {
    QARN_DECLARE(ObjectHUDInstance);

public:
    ObjectHUDInstance(Ref<HUDSetting> settings, Ref<UI::ObjectHUDSetting> hudSettings);

    bool IsVisible() override;
    void SetObject(Ref<WorldObject> object);
    /// Whether the cursor lets the box show.
    bool CheckCursorOver();
    /// Whether the cursor is over this instance's box.
    bool CursorOverHUD();

protected:
    void OnConstructed() override;

private:
    Ref<UI::ObjectHUDSetting> hudSettings;
};

/// The texts of an object HUD, laid out again when the object or a requirement that they watch changes.
class ObjectHUDContent : public HUDContent {
    QARN_DECLARE(ObjectHUDContent);

public:
    ObjectHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ObjectHUDSetting> setting);

    Ref<Engine::WorldObject> Object() const { return worldObject; }
    /// Shows another object, whose requirements it follows from now on.
    void SetObject(Ref<Engine::WorldObject> object);

    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<Combatant> ElementUser() override;
    Ref<HUDImageSettings> Images() override;

private:
    Ref<UI::ObjectHUDSetting> setting;
    Ref<Engine::WorldObject> worldObject;
    List<Ref<MultiHUDContent>> content;
    bool registered = false;
};

/// One HUD that a scene object shows while its requirements hold.
class ObjectHUDSelection : public BaseData {
    QARN_DECLARE(ObjectHUDSelection);

public:
    int hudID = 0;
    Ref<ObjectRequirement> requirements = MakeDefault();

    void Register(Ref<WorldObject> object);
    void Unregister(Ref<WorldObject> object);
    void Tick(Ref<WorldObject> object);
    /// The requirements are tested again at the next tick.
    void MarkChanged() { changed = true; }
    Ref<ObjectHUDInstance> Instance() const { return hudInstance; }

private:
    void CreateInstance(Ref<WorldObject> object);

    Ref<ObjectHUDInstance> hudInstance;
    bool changed = true;
    bool lastConditionCheck = false;
};

}  // namespace QarnFramework
