#include "framework/gui/contents/question_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseQuestionChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle, choiceSettings);
    QARN_HOLDS(box, parent, choice);
}

QARN_CLASS(QuestionChoice, BaseQuestionChoice) {}

QARN_CLASS(ContentQuestionChoice, BaseQuestionChoice) {
    QARN_HOLDS(content, combatant);
}

QARN_CLASS(QuantityQuestionChoice, BaseQuestionChoice) {
    QARN_HOLDS(data);
}

}  // namespace QarnFramework
