/*
 * Builds the title and text of a box about some content, in the current language. GetMessage picks
 * the pattern for each and has the name, short name, description and icon code put in; the text is
 * returned and the title goes out through a reference parameter.
 */
#include "framework/menu/dialogues/choice_message.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(ChoiceMessage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title,
               "The box's title in each language, with `useTitle`; \"%n\", \"%sn\", \"%d\" and \"%i\" in it stand for "
               "the name and short name, the description and the icon of the thing it concerns.");
    QARN_MEANS(message, "The box's text in each language, with the codes of `title`.");
}

namespace {

/// One code after the other, so that a name holding a later code gets that code's text too.
std::string WithContentCodes(const std::string& pattern, const std::string& name, const std::string& shortName,
                             const std::string& description, const std::string& iconTextCode) {
    // With the name "Potion", "Use %n?" becomes "Use Potion?". The order matters: a description
    // that holds "%n" keeps it, because names have been filled in by then.
    return Text::Replace(pattern, {{"%n", name}, {"%sn", shortName}, {"%d", description}, {"%i", iconTextCode}});
}

}  // namespace

std::string ChoiceMessage::GetMessage(std::string& titleText, const std::string& name, const std::string& shortName,
                                      const std::string& description, const std::string& iconTextCode) const {
    const int language = CurrentLanguage();
    // Written on both paths, so a title left from an earlier call never survives. A language
    // without an entry gives an empty pattern.
    titleText = useTitle
                    ? WithContentCodes(title.GetOr(language, std::string()), name, shortName, description, iconTextCode)
                    : std::string();
    return WithContentCodes(message.GetOr(language, std::string()), name, shortName, description, iconTextCode);
}

}  // namespace QarnFramework
