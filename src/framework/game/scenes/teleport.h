#pragma once

#include "framework/core/content.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A destination that the player can pick from a list.
class Teleport : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(Teleport);

public:
    int typeID = 0;
    List<Ref<SceneTarget>> target;
    Ref<VariableCondition> variables = MakeDefault();
    bool useFadeOut = true;
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);
    List<Ref<TypeImagePortrait>> portrait;

    /// Starts with one default target.
    Teleport();

    bool Available();
    /// Changes the scene by `target` itself, the list that the teleport keeps.
    void Use();

    int TypeID() override { return typeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetIconTextCode() override;
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    Ref<IPortrait> GetPortrait(int portraitTypeID) override;
};

}  // namespace QarnFramework
