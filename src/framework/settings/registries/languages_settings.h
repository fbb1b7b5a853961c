#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The languages of the project. Every per-language list runs parallel to this one.
class LanguagesSettings : public LanguageRegistry<Language> {
    QARN_DECLARE(LanguagesSettings);

public:
    LanguagesSettings();

    void LoadProject(Ref<QarnProjectAsset> project) override;

    /// The one that the player chose in an earlier run, else the first that is marked as initial, else 0.
    int GetInitialLanguage();
    /// One choice for each language, and a last one to cancel.
    List<Ref<ChoiceContent>> GetLanguageChoice(Ref<ContentLayout> layout);

    /// Without parentheses when not found, unlike the other texts.
    std::string GetShortName(int index) override;
    std::string GetDescription(int index) override;
    /// Without a fallback to another language's icon.
    Ref<Texture> GetIcon(int index) override;

protected:
    // A language is named once, not in each language.
    Ref<BaseData> NewEntry(const std::string& name) override { return BaseRegistry::NewEntry(name); }
    Ref<BaseData> CopyEntry(int index) override { return BaseRegistry::CopyEntry(index); }
    std::string EntryName(Ref<BaseData> entry) override { return BaseRegistry::EntryName(entry); }
    std::string NotFound(int index) override { return BaseRegistry::NotFound(index); }

private:
    /// The first language marked as initial, else 0.
    int MarkedInitialLanguage();
    /// Leaves out those past the `languages` limit, with an error at the first of them in the file.
    void LeaveOutPastLimit(Ref<QarnProjectAsset> project);
};

}  // namespace QarnFramework
