#pragma once

#include "framework/core/content.h"
#include "framework/gui/fwd.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A kind of scene object, with the cursor and text codes that its objects share.
class SceneObjectType : public BaseLanguageData, public virtual ICustomTextCodes {
    QARN_DECLARE(SceneObjectType);

public:
    bool useObjectVariableTextCodes = false;
    Ref<CursorChange> cursorChange = MakeDefault();
    List<Ref<CustomTextCode>> textCode;

    using BaseLanguageData::BaseLanguageData;

    std::string GetIconTextCode() override;
    void ReplaceCustomTextCodes(std::string& text) override;
};

/// The name, description, icon and cursor that can be given to any object in a scene.
class SceneObject : public BaseLanguageData, public virtual IContent, public virtual ICustomTextCodes {
    QARN_DECLARE(SceneObject);

public:
    int typeID = 0;
    bool noTooltip = false;
    bool useObjectVariableTextCodes = false;
    bool ownCursorChange = false;
    Ref<CursorChange> cursorChange = MakeDefault();
    bool useObjectVariables = false;
    Ref<ObjectVariableSetting> objectVariables = MakeDefault();
    List<Ref<CustomTextCode>> textCode;

    using BaseLanguageData::BaseLanguageData;

    Ref<CursorChange> Cursor();
    int TypeID() override { return typeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetIconTextCode() override;
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    void ReplaceCustomTextCodes(std::string& text) override;
};

}  // namespace QarnFramework
