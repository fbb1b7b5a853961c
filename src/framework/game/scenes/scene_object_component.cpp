/*
 * Makes a placed object readable as content: each question goes to its scene object, and the texts
 * that come back have their codes replaced for this one object. `OnFirstFrame` looks up the scene
 * object and wraps its type, and the other methods read those two fields directly, so it has to
 * run before them. The wrapper refers back to the component, which lets the type's texts go
 * through the same chain of codes as the object's own. Conditions are checked when the content is
 * asked for and when the cursor enters, not in the single getters.
 */
#include "framework/game/scenes/scene_object_component.h"

#include "engine/gui/display_content.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/object_variables.h"

namespace QarnFramework {

QARN_CLASS(SceneObjectComponent, BaseConditionComponent) {
    QARN_STORED_WITH(sceneObjectID, Id(QarnDataType::SceneObject));
    QARN_STORED(customTextCode);
    QARN_HOLDS(sceneObject, sceneObjectType);
    QARN_MEANS(sceneObjectID,
               "The scene object the placed object is: its name, description, cursor, tooltip and variables, shown "
               "while the component's conditions hold.");
    QARN_MEANS(customTextCode,
               "Text codes of this placed object alone, replaced in its texts before those of its scene object and "
               "its type.");
}

QARN_CLASS(SceneObjectTypeWrapper, Managed) {
    QARN_HOLDS(type, component);
}

namespace {

/// The codes of the placed object, of its scene object and of its type, and then, where asked for, the object's own
/// variables.
std::string Treated(std::string text, Ref<ICustomTextCodes> codes, bool objectVariables, Ref<WorldObject> object) {
    // Codes come before variables, so that text which a code puts in also goes through
    // `ReplaceSpecials`.
    codes->ReplaceCustomTextCodes(text);
    if (objectVariables) {
        // Without an object, or with one that has no variables component, the text still gets the
        // plain `ReplaceSpecials`, which is given no variables.
        auto variables = object ? ObjectVariablesComponent::GetInChildren(object) : Ref<VariableHandler>();
        text = variables ? TextHelper::ReplaceSpecials(text, variables) : TextHelper::ReplaceSpecials(text);
    }
    return text;
}

Ref<DisplayContent> TreatedContent(Ref<DisplayContent> content, Ref<ICustomTextCodes> codes, bool objectVariables,
                                   Ref<WorldObject> object) {
    // The treated text goes into a clone, since writing it to `content` itself would replace the
    // codes there for good, and the next object to show it would get this object's words.
    auto treated = content->Clone();
    treated->text = Treated(treated->text, codes, objectVariables, object);
    return treated;
}

}  // namespace

// Scene object component

void SceneObjectComponent::OnFirstFrame() {
    // On this path `sceneObject` and `sceneObjectType` stay unset.
    if (CheckAutoDestroy()) {
        return;
    }
    sceneObject = Qarn::SceneObjects()->Get(sceneObjectID);
    // Needs the scene object from the line before, whose `typeID` picks the type to wrap.
    sceneObjectType = Make<SceneObjectTypeWrapper>(Qarn::SceneObjectTypes()->Get(sceneObject->typeID), this);
    if (sceneObject->useObjectVariables) {
        sceneObject->objectVariables->AddComponent(Object());
    }
}

// The conditions are checked anew on each call, so a reference obtained earlier does not turn
// empty when they fail later.
Ref<IContent> SceneObjectComponent::GetSceneObject() {
    return CheckConditions() ? Ref<IContent>(this) : Ref<IContent>();
}

bool SceneObjectComponent::NoTooltip() {
    return sceneObject->noTooltip;
}

void SceneObjectComponent::CursorEnter() {
    if (CheckConditions()) {
        // Keeps the answer of `ShowCustomCursor`, so that `CursorExit` takes away a cursor only
        // where one was shown.
        cursorChanged = Qarn::Control()->Cursor()->ShowCustomCursor(sceneObject->Cursor());
    }
}

// Goes by `cursorChanged` and not by the conditions, since these can fail while the cursor is over
// the object and its custom cursor would then stay. Clearing the flag makes a second exit without
// an enter do nothing.
void SceneObjectComponent::CursorExit() {
    if (cursorChanged) {
        Qarn::Control()->Cursor()->RemoveCustomCursor(sceneObject->Cursor());
        cursorChanged = false;
    }
}

// Runs from the most particular to the most general: the object's codes, the scene object's, the
// type's. Where two levels replace the same code, the first to run wins, as the later one no
// longer finds it in the text.
void SceneObjectComponent::ReplaceCustomTextCodes(std::string& text) {
    for (auto code : customTextCode) {
        code->Replace(text, Name());
    }
    sceneObject->ReplaceCustomTextCodes(text);
    Qarn::SceneObjectTypes()->Get(sceneObject->typeID)->ReplaceCustomTextCodes(text);
}

// This is the ID of the scene object, so two objects placed with the same `sceneObjectID` return
// the same number.
int SceneObjectComponent::ID() {
    return sceneObject->RealID();
}

int SceneObjectComponent::TypeID() {
    return sceneObject->TypeID();
}

// Hands out the wrapper and not the type itself, so that the type's name and description also get
// this object's codes.
Ref<IContentSimple> SceneObjectComponent::GetTypeContent() {
    return sceneObjectType;
}

// Passes itself as `codes`, which brings in the whole chain of `ReplaceCustomTextCodes`; the scene
// object's own flag decides on variables.
std::string SceneObjectComponent::GetName() {
    return Treated(sceneObject->GetName(), this, sceneObject->useObjectVariableTextCodes, Object());
}

std::string SceneObjectComponent::GetShortName() {
    return Treated(sceneObject->GetShortName(), this, sceneObject->useObjectVariableTextCodes, Object());
}

std::string SceneObjectComponent::GetDescription() {
    return Treated(sceneObject->GetDescription(), this, sceneObject->useObjectVariableTextCodes, Object());
}

std::string SceneObjectComponent::GetIconTextCode() {
    return sceneObject->GetIconTextCode();
}

Ref<Texture> SceneObjectComponent::GetIcon() {
    return sceneObject->GetIcon();
}

Ref<DisplayContent> SceneObjectComponent::GetContent() {
    return TreatedContent(sceneObject->GetContent(), this, sceneObject->useObjectVariableTextCodes, Object());
}

std::string SceneObjectComponent::GetInfo(Ref<Combatant> combatant) {
    return sceneObject->GetInfo(combatant);
}

// A scene object type seen through a placed object

int SceneObjectTypeWrapper::ID() {
    return type->RealID();
}

// The codes come from the component, so the placed object's run here too, but the flag is the
// type's. With it on in the scene object and off in the type, the object's name shows variables
// and the type's name does not.
std::string SceneObjectTypeWrapper::GetName() {
    return Treated(type->GetName(), component, type->useObjectVariableTextCodes, component->Object());
}

std::string SceneObjectTypeWrapper::GetShortName() {
    return Treated(type->GetShortName(), component, type->useObjectVariableTextCodes, component->Object());
}

std::string SceneObjectTypeWrapper::GetDescription() {
    return Treated(type->GetDescription(), component, type->useObjectVariableTextCodes, component->Object());
}

std::string SceneObjectTypeWrapper::GetIconTextCode() {
    return type->GetIconTextCode();
}

Ref<Texture> SceneObjectTypeWrapper::GetIcon() {
    return type->GetIcon();
}

Ref<DisplayContent> SceneObjectTypeWrapper::GetContent() {
    return TreatedContent(type->GetContent(), component, type->useObjectVariableTextCodes, component->Object());
}

// Runs the type's codes alone, which is why the getters above pass `component` and not `this`.
void SceneObjectTypeWrapper::ReplaceCustomTextCodes(std::string& text) {
    type->ReplaceCustomTextCodes(text);
}

}  // namespace QarnFramework
