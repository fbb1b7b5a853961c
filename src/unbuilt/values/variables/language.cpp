/*
 * Serves the texts and icons of a language through Unbuilt::Result, while data for Language and
 * LanguageContent goes to their bases. Each getter makes its own request under its own label and
 * calls no other getter. The two SetData methods use different bases, so a change to
 * BaseData::SetData alone is not certain to affect both in the same way.
 */
#include "framework/values/variables/language.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Language::GetContent() -> decltype(std::declval<QarnFramework::Language&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetContent())>("Language.GetContent");
}

auto QarnFramework::Language::GetDescription() -> decltype(std::declval<QarnFramework::Language&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetDescription())>(
        "Language.GetDescription");
}

auto QarnFramework::Language::GetIcon() -> decltype(std::declval<QarnFramework::Language&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetIcon())>("Language.GetIcon");
}

// Makes its own request and does not build on GetIcon, so changing GetIcon leaves this result
// alone.
auto QarnFramework::Language::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::Language&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetIconTextCode())>(
        "Language.GetIconTextCode");
}

auto QarnFramework::Language::GetName() -> decltype(std::declval<QarnFramework::Language&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetName())>("Language.GetName");
}

auto QarnFramework::Language::GetShortName() -> decltype(std::declval<QarnFramework::Language&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().GetShortName())>("Language.GetShortName");
}

// The result takes its type from the header, so a new ID type there needs no edit here.
auto QarnFramework::Language::ID() -> decltype(std::declval<QarnFramework::Language&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Language&>().ID())>("Language.ID");
}

// There is no return statement, so the header must keep this method void.
auto QarnFramework::Language::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Language&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name picks the base version; a plain SetData(a0) would call this method again
    // without end.
    BaseIndexData::SetData(a0);
}

auto QarnFramework::LanguageContent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LanguageContent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The label carries the class name, which keeps this request apart from the one that
// Language::GetContent makes.
auto QarnFramework::LanguageContent::GetContent()
    -> decltype(std::declval<QarnFramework::LanguageContent&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LanguageContent&>().GetContent())>(
        "LanguageContent.GetContent");
}

auto QarnFramework::LanguageContent::GetIcon() -> decltype(std::declval<QarnFramework::LanguageContent&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LanguageContent&>().GetIcon())>(
        "LanguageContent.GetIcon");
}
