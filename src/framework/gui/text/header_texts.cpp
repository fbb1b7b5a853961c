/*
 * Turns stored header texts into the header above a list's entries, in the language the game is
 * set to. `GetContent` asks `useHeaders` first and gives null when it is off, so callers must
 * expect to get no header. Otherwise it picks one text per column through `CurrentOf` and sends
 * the new header through `WithIconSize`. The variant with titles differs only in the extra text,
 * which it passes first.
 */
#include "framework/gui/text/header_texts.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/header_content.h"

namespace QarnFramework {

QARN_CLASS(HeaderTexts, BaseData) {
    QARN_STORED(useHeaders);
    QARN_STORED_WITH(content, Per(QarnDataType::Language));
    QARN_STORED_WITH(info, Per(QarnDataType::Language));
    QARN_STORED(setIconSize, iconSize);
    QARN_MEANS(useHeaders, "Column headers are shown above the entries.");
    QARN_MEANS(content, "The header above the entries' texts, in each language.");
    QARN_MEANS(info, "The header above the entries' information, in each language.");
    QARN_MEANS(setIconSize, "Icons in the headers take their size from `iconSize`.");
    QARN_MEANS(iconSize, "The size of icons in the headers, with `setIconSize`.");
}

QARN_CLASS(TitleHeaderTexts, HeaderTexts) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_MEANS(title, "The header above the entries' titles, in each language.");
}

namespace {

// A language without an entry in the list gives an empty text: with two texts, language 2 leaves
// that column's header empty.
std::string CurrentOf(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    return texts.HasIndex(language) ? texts[language] : std::string();
}

}  // namespace

Ref<HeaderContent> HeaderTexts::WithIconSize(Ref<HeaderContent> header) {
    if (setIconSize) {
        header->SetIconSize(iconSize);
    }
    return header;
}

Ref<HeaderContent> HeaderTexts::GetContent() {
    if (!useHeaders) {
        return nullptr;
    }
    return WithIconSize(Make<HeaderContent>(CurrentOf(content), CurrentOf(info)));
}

Ref<HeaderContent> TitleHeaderTexts::GetContent() {
    if (!useHeaders) {
        return nullptr;
    }
    return WithIconSize(Make<HeaderContent>(CurrentOf(title), CurrentOf(content), CurrentOf(info)));
}

}  // namespace QarnFramework
