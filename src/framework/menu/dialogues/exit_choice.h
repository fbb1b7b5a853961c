#pragma once

#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/gui/contents/question_choice.h"

namespace QarnFramework {

/// Asks whether to leave the running game.
class ExitChoice : public BaseQuestionChoice {
    QARN_DECLARE(ExitChoice);

public:
    bool quitApplication = false;  ///< Instead of returning to the main menu.

    void Show() override;
    /// Declining shows `back` again, or else ends `caller`. All three may be absent.
    void Show(Ref<IChoiceSimple> back, Ref<IEventStarter> caller, Notify onClosed);

private:
    void Answered(bool accepted);
    std::string ReplaceCodes(const std::string& pattern) override { return pattern; }

    Ref<IChoiceSimple> backOption;
    Ref<IEventStarter> starter;
    Notify notifyClosed;
};

}  // namespace QarnFramework
