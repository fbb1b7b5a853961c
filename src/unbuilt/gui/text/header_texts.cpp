/*
 * Returns Unbuilt::Result values for the content of two header types.
 */
#include "framework/gui/text/header_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HeaderTexts::GetContent() -> decltype(std::declval<QarnFramework::HeaderTexts&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HeaderTexts&>().GetContent())>(
        "HeaderTexts.GetContent");
}

// Does not delegate to HeaderTexts::GetContent; it has its own return type lookup and its own
// label.
auto QarnFramework::TitleHeaderTexts::GetContent()
    -> decltype(std::declval<QarnFramework::TitleHeaderTexts&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TitleHeaderTexts&>().GetContent())>(
        "TitleHeaderTexts.GetContent");
}
