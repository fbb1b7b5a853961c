/*
 * Declares the types that carry names, descriptions and icons through the project's languages. One
 * holds an entry's content in a single language, one is a language that can itself be shown as
 * content, and the override type keeps lists with one element per language, each list beside the
 * flag that turns it on.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/content.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The name, short name, description and icon of something in one language.
class LanguageContent : public BaseData {
    QARN_DECLARE(LanguageContent);

public:
    std::string name;
    std::string shortName;
    std::string description;
    // Begins as a default-made source, yet `SetData` still tests it for null before use.
    Ref<AssetSource<Texture>> icon = MakeDefault();

    LanguageContent() = default;
    explicit LanguageContent(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;
    std::string GetName() const { return name; }
    // An empty short name falls back to `name`, so it needs filling in only where it differs.
    std::string GetShortName() const { return shortName.empty() ? name : shortName; }
    std::string GetDescription() const { return description; }
    Ref<Texture> GetIcon();
    Ref<DisplayContent> GetContent();
};

/// A language of the project.
class Language : public BaseIndexData, public virtual IContentSimple {
    QARN_DECLARE(Language);

public:
    std::string name;
    std::string shortName;
    std::string description;
    Ref<AssetSource<Texture>> icon = MakeDefault();
    bool initialLanguage = false;

    Language() = default;
    explicit Language(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;
    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
};

/// Texts that replace those of another entry. The owner asks the flags whether to use them.
class OverrideLanguageContent : public BaseData {
    QARN_DECLARE(OverrideLanguageContent);

public:
    bool ownName = false;
    // Indexed by the current language, so its order must follow that of the languages.
    List<std::string> name;
    bool ownShortName = false;
    List<std::string> shortName;
    bool ownDescription = false;
    List<std::string> description;
    bool ownIcon = false;
    // An element can be null as well as absent; `GetIcon` gives an empty Ref for a null one.
    List<Ref<AssetSource<Texture>>> icon;

    // `entryName` is the entry's own name, put wherever the override says `%name`.
    std::string GetName(const std::string& entryName);
    std::string GetShortName(const std::string& entryShortName);
    std::string GetDescription(const std::string& entryDescription);
    Ref<Texture> GetIcon();
};

}  // namespace QarnFramework
