#pragma once

#include "framework/gui/contents/question_choice.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// Asks whether a research item is to be started, or cancelled.
class ResearchItemQuestionChoice : public BaseQuestionChoice {
    QARN_DECLARE(ResearchItemQuestionChoice);

public:
    using BaseQuestionChoice::Show;
    void Show(Ref<ResearchItem> researchItem, QuestionClosed callback, Ref<Combatant> user);
    std::string GetText(const std::string& text);

private:
    std::string ReplaceCodes(const std::string& pattern) override;

    Ref<ResearchItem> item;
    Ref<Combatant> combatant;
};

}  // namespace QarnFramework
