#pragma once

#include "framework/settings/registry.h"

namespace QarnFramework {

/// A registry whose entries are shown to the player. Its texts are those of the current language.
class BaseLanguageSettings : public BaseRegistry {
    QARN_DECLARE(BaseLanguageSettings);

public:
    virtual Ref<IContentSimple> GetContentInformation(int index);
    /// The content of the entry's type; none for entries that have no type.
    virtual Ref<IContentSimple> GetTypeContentInformation(int index);
    virtual std::string GetShortName(int index);
    virtual std::string GetDescription(int index);
    /// Falls back to the first language's icon.
    virtual Ref<Texture> GetIcon(int index);
    virtual Ref<DisplayContent> GetContent(int index);

protected:
    using BaseRegistry::BaseRegistry;

    Ref<BaseData> NewEntry(const std::string& name) override;
    Ref<BaseData> CopyEntry(int index) override;
    std::string EntryName(Ref<BaseData> entry) override;
    std::string NotFound(int index) override;
};

/// A registry of `BaseLanguageData` entries. A derived class needs only a constructor, in its source file:
///
///     ClassesSettings::ClassesSettings() : LanguageRegistry({.file = "classes"}) {}
template <class T>
class LanguageRegistry : public EntryList<T, BaseLanguageSettings> {
protected:
    using EntryList<T, BaseLanguageSettings>::EntryList;
};

}  // namespace QarnFramework
