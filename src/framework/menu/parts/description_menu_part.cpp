/*
 * Shows the name and description of whatever entry other parts have selected, in one box that
 * never takes input. Showing the part on a screen starts it with empty texts; each later call of
 * the three-argument `Show` opens, updates or closes the box. `GetText` fills the configured title
 * and text patterns from the entry and, if there is one, its content and that content's type. The
 * box is created on demand, so the reference may be empty at any time.
 */
#include "framework/menu/parts/description_menu_part.h"

#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(DescriptionMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(always, contentFallback, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useCustomText);
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_HOLDS(box);
    QARN_MEANS(guiBoxID, "The GUI box of the description.");
    QARN_MEANS(always, "The box stays open even when the selected entry has no description; off, it closes then.");
    QARN_MEANS(contentFallback,
               "Without a content for the selection, \"%cn\" and \"%cd\" fall back to the entry's own name and "
               "description; off, they stay empty.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title,
               "The box's title in each language, with `useTitle`: \"%n\" the entry's name, \"%d\" its description, "
               "\"%cn\" and \"%ctn\" the content's and its type's names.");
    QARN_MEANS(useCustomText, "The box shows `text` instead of the bare description.");
    QARN_MEANS(text, "The box's text in each language, with `useCustomText`, with the codes of `title`.");
}

namespace {

// A language without an entry gives an empty text, so a missing translation shows as nothing.
std::string DescriptionInLanguage(const List<std::string>& texts) {
    return texts.GetOr(CurrentLanguage(), std::string());
}

/// The name, short name, description and icon of a content, or four empty texts.
struct DescribedNames {
    std::string name, shortName, description, icon;

    explicit DescribedNames(Ref<IContentSimple> content) {
        if (content) {
            name = content->GetName();
            shortName = content->GetShortName();
            description = content->GetDescription();
            icon = content->GetIconTextCode();
        }
    }
};

}  // namespace

void DescriptionMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // Empty texts open the box only with `always`; otherwise it waits for the first description.
    Show("", "", nullptr);
}

// Without `always` the part counts as opened even while it has no box. A missing description is
// normal then, and waiting for a box could last until something with a description is selected.
bool DescriptionMenuPart::IsOpened() {
    return !always || (box && box->IsOpened());
}

bool DescriptionMenuPart::IsFocused() {
    return box && box->Focused();
}

void DescriptionMenuPart::Close(bool closeImmediately) {
    CloseBox(box, closeImmediately);
}

void DescriptionMenuPart::Closed(Ref<GUIBox> origin) {
    ForgetClosedBox(box, origin);
}

void DescriptionMenuPart::Show(const std::string& desc, const std::string& name, Ref<IContentSimple> content) {
    // Only the description decides: an entry with a name but no description closes the box too,
    // even if `title` would show the name.
    if (desc.empty() && !always) {
        if (GUIBox::IsActive(box)) {
            box->InitOut();
        }
        return;
    }
    // The codes are replaced only in the configured patterns. Without `useCustomText` the
    // description appears as it was passed, including any "%n" in it.
    const std::string shownText = useCustomText ? GetText(DescriptionInLanguage(text), name, desc, content) : desc;
    const std::string shownTitle =
        useTitle ? GetText(DescriptionInLanguage(title), name, desc, content) : std::string();
    // With no active box a new one is created with its content already set before it fades in. An
    // active box is kept and only gets new texts, so moving through a list does not reopen it each
    // time.
    if (!GUIBox::IsActive(box)) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen && screen->pauseGame;
        // It shows what others select, and never takes the focus from them.
        box->controlable = false;
        box->SetContent(Make<DialogueContent>(shownText, shownTitle, std::nullopt, this));
        box->InitIn();
        return;
    }
    if (auto dialogue = As<DialogueContent>(box->Content())) {
        // A different entry may be selected now, so its text starts at the top again.
        dialogue->Update(shownText, shownTitle, std::nullopt, 0, nullptr, /*resetScroll=*/true);
    } else {
        box->SetContent(Make<DialogueContent>(shownText, shownTitle, std::nullopt, this));
    }
}

// Takes the pattern by value, as it is moved into the replacement.
std::string DescriptionMenuPart::GetText(std::string pattern, const std::string& name, const std::string& desc,
                                         Ref<IContentSimple> content) const {
    if (!content) {
        // For the entry "Potion" with the description "Heals" and the pattern "%cn: %cd", the
        // result is "Potion: Heals" with `contentFallback` and ": " without it. The codes of the
        // type and the icon stay empty either way.
        const std::string fallbackName = contentFallback ? name : std::string();
        const std::string fallbackDescription = contentFallback ? desc : std::string();
        return Text::Replace(std::move(pattern), {{"%n", name},
                                                  {"%d", desc},
                                                  {"%ctn", ""},
                                                  {"%ctsn", ""},
                                                  {"%ctd", ""},
                                                  {"%cti", ""},
                                                  {"%cn", fallbackName},
                                                  {"%csn", fallbackName},
                                                  {"%cd", fallbackDescription},
                                                  {"%ci", ""}});
    }
    // Only a content that is also an `IContent` can name its type. For others the type is empty
    // and `DescribedNames` yields four empty texts, so "%ctn" and its relatives vanish from the
    // result.
    const auto typed = As<IContent>(content);
    const DescribedNames type(typed ? typed->GetTypeContent() : nullptr);
    const DescribedNames own(content);
    // "%n" and "%d" still give the name and description passed in, while the "%c" codes come from
    // the content, so the two may differ in one text.
    return Text::Replace(std::move(pattern), {{"%ctn", type.name},
                                              {"%ctsn", type.shortName},
                                              {"%ctd", type.description},
                                              {"%cti", type.icon},
                                              {"%n", name},
                                              {"%d", desc},
                                              {"%cn", own.name},
                                              {"%csn", own.shortName},
                                              {"%cd", own.description},
                                              {"%ci", own.icon}});
}

}  // namespace QarnFramework::Menu::Parts
