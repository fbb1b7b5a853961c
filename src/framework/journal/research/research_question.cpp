/*
 * Keeps the item and combatant a question is about, and fills the codes of its texts from them,
 * costs included.
 */
#include "framework/journal/research/research_question.h"

#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_display.h"

namespace QarnFramework {

QARN_CLASS(ResearchItemQuestionChoice, BaseQuestionChoice) {
    QARN_HOLDS(item, combatant);
}

void ResearchItemQuestionChoice::Show(Ref<ResearchItem> researchItem, QuestionClosed callback, Ref<Combatant> user) {
    item = researchItem;
    parent = callback;
    combatant = user;
    // Must come after the assignments, so that texts asked for from here on use this item.
    Show();
}

std::string ResearchItemQuestionChoice::GetText(const std::string& text) {
    // Without an item the text comes back unchanged.
    return item ? ReplaceResearchItemCodes(text, item, combatant, /*withCosts=*/true) : text;
}

std::string ResearchItemQuestionChoice::ReplaceCodes(const std::string& pattern) {
    return Text::Contains(pattern, "%") ? GetText(pattern) : pattern;
}

}  // namespace QarnFramework
