#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A HUD while the game runs. It decides every frame whether its box is open.
class HUDInstance : public Managed {
    QARN_DECLARE(HUDInstance);

public:
    bool visible = true;  ///< The owner's veto.

    /// An instance with one box, which is made when the HUD is first shown.
    explicit HUDInstance(Ref<HUDSetting> settings);

    Ref<HUDSetting> Settings() const { return settings; }
    Ref<GUIBox> Box() const { return box; }
    bool Displaying() const { return displaying; }
    virtual void Tick();
    virtual void OpenHUD();
    virtual void CloseHUD();
    /// For an instance that is dropped.
    virtual void CloseAndUnregister();
    virtual bool IsVisible();
    virtual bool IsControlable() { return false; }
    virtual std::string GetTitle(Ref<IContentSimple> content);
    virtual void SetTargetObject(Ref<WorldObject> object, Vector3 offset);

protected:
    /// For kinds that set themselves up and create their boxes when they need them.
    HUDInstance() = default;

    void OnConstructed() override;
    virtual Ref<GUIBox> CreateBox();
    virtual void UpdateFromTick() {}
    virtual void UpdateHUDObjects();
    /// Resets a box, places it at its object and opens it.
    static void OpenBox(Ref<GUIBox> opened);

    Ref<HUDSetting> settings;
    Ref<GUIBox> box;
    Ref<GUIBaseLayout> layout;
    bool displaying = false;
    Ref<WorldObject> displayObject;
    Vector3 displayOffset;

private:
    bool startsWithBox = false;
};

}  // namespace QarnFramework
