#include "framework/game/scenes/scene_object.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/custom_text_code.h"

namespace QarnFramework {

QARN_CLASS(SceneObject, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SceneObjectType));
    QARN_STORED(noTooltip, useObjectVariableTextCodes, ownCursorChange, cursorChange, useObjectVariables,
                objectVariables, textCode);
}

QARN_CLASS(SceneObjectType, BaseLanguageData) {
    QARN_STORED(useObjectVariableTextCodes, cursorChange, textCode);
}

namespace {

void ReplaceEach(const List<Ref<CustomTextCode>>& codes, std::string& text, const std::string& place) {
    for (auto code : codes) {
        code->Replace(text, place);
    }
}

}  // namespace

std::string SceneObjectType::GetIconTextCode() {
    return "#sceneobjecttype.icon" + std::to_string(RealID()) + "#";
}

void SceneObjectType::ReplaceCustomTextCodes(std::string& text) {
    ReplaceEach(textCode, text, Qarn::SceneObjectTypes()->Origin());
}

Ref<CursorChange> SceneObject::Cursor() {
    return ownCursorChange ? cursorChange : Qarn::SceneObjectTypes()->Get(typeID)->cursorChange;
}

Ref<IContentSimple> SceneObject::GetTypeContent() {
    return Qarn::SceneObjectTypes()->Get(typeID);
}

std::string SceneObject::GetIconTextCode() {
    return "#sceneobject.icon" + std::to_string(RealID()) + "#";
}

void SceneObject::ReplaceCustomTextCodes(std::string& text) {
    ReplaceEach(textCode, text, Qarn::SceneObjects()->Origin());
}

}  // namespace QarnFramework
