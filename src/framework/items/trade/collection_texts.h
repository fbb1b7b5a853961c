#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// The texts that the item collection and item box dialogues share.
namespace CollectionTexts {

/// The text of the current language, or nothing.
std::string InLanguage(const List<std::string>& texts);
/// Puts the value in place of every `code` of the text, and asks for the value only when the code is there: a box
/// lists thousands of entries, and most texts hold few of the codes.
void PutCode(std::string& text, std::string_view code, FunctionRef<std::string()> value);
/// Replaces name, short name, description and icon of the content; empty content removes the codes.
std::string ReplaceContent(std::string text, Ref<IContentSimple> content);
/// The same for the content's item type.
std::string ReplaceType(std::string text, Ref<IContentSimple> type);
/// The item type under which an entry or a content is listed.
Ref<IContentSimple> TypeOf(Ref<IContentSimple> content);
/// The content's codes, then a "%" that is left as the quantity in the content's own format.
std::string Replace(std::string text, Ref<IShortcut> shortcut);
/// As `Replace`, with the codes of the content's item type as well.
std::string ReplaceWithType(std::string text, Ref<IShortcut> shortcut);
/// Reads a button from an older layout, a bare array of language entries under the key.
void UpgradeButton(Ref<DataObject> data, const char* key, Ref<ContentButton>& button);

}  // namespace CollectionTexts

}  // namespace QarnFramework
