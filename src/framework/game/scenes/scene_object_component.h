#pragma once

#include "framework/core/content.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/base_condition_component.h"

namespace QarnFramework {

/// Makes its object content, like an item or a combatant, for as long as its conditions hold.
class SceneObjectComponent : public BaseConditionComponent, public virtual IContent, public virtual ICustomTextCodes {
    QARN_DECLARE(SceneObjectComponent);

public:
    int sceneObjectID = 0;
    List<Ref<SceneObjectTextCode>> customTextCode;

    /// Itself, or nothing while the conditions fail.
    Ref<IContent> GetSceneObject();
    bool NoTooltip();
    void CursorEnter();
    void CursorExit();

    int ID() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    void ReplaceCustomTextCodes(std::string& text) override;

    void OnFirstFrame() override;

private:
    Ref<SceneObject> sceneObject;
    Ref<SceneObjectTypeWrapper> sceneObjectType;
    bool cursorChanged = false;
};

/// A scene object type as seen through one placed object, whose text codes it gets.
class SceneObjectTypeWrapper : public Managed, public virtual IContentSimple, public virtual ICustomTextCodes {
    QARN_DECLARE(SceneObjectTypeWrapper);

public:
    SceneObjectTypeWrapper(Ref<SceneObjectType> type, Ref<SceneObjectComponent> component)
        : type(type), component(component) {}

    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    void ReplaceCustomTextCodes(std::string& text) override;

private:
    Ref<SceneObjectType> type;
    Ref<SceneObjectComponent> component;
};

}  // namespace QarnFramework
