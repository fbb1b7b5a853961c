#pragma once

#include "framework/core/content.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The index of the language that texts are shown in; 0 before the framework is up.
int CurrentLanguage();

/// An entry with a name, a short name, a description and an icon in each of the project's languages.
class BaseLanguageData : public BaseIndexData, public virtual IContentSimple {
    QARN_DECLARE(BaseLanguageData);

public:
    List<Ref<LanguageContent>> languageInfo;

    BaseLanguageData() { SetLanguageName("Default"); }
    explicit BaseLanguageData(const std::string& name) { SetLanguageName(name); }

    /// Starts every language over with just this name.
    void SetLanguageName(const std::string& name);
    /// The current language's content, or the first one's when that is missing.
    Ref<LanguageContent> CurrentContent() const;
    /// The current language's icon, or else the first language's.
    Ref<Texture> GetIconOrFallback() const;

    int ID() override { return RealID(); }
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override { return {}; }
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
};

}  // namespace QarnFramework
