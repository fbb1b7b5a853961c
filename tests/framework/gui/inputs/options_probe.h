#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An options screen as a menu opens it: one input for each option, written back on every change and on acceptance,
/// and put back on cancel.
class OptionsProbe : public Managed, public virtual IChoice, public virtual IValueInputChoice {
    QARN_DECLARE(OptionsProbe);

public:
    List<Ref<GameOption>> options;
    List<Ref<BaseValueInput>> inputs;
    Ref<GUIBox> box;
    Ref<VariableHandler> variables;
    int closings = 0;
    /// Told of every change that the box reports.
    std::function<void(int)> onChange;

    void Open();
    void ValueInputChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void Accept();
    void Cancel();
};

}  // namespace QarnFramework
