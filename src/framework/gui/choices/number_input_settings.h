#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

enum class NumberInputType : int { Slider, HorizontalButtons };

/// How the player changes a number in a value input: with a slider, or with a pair of buttons beside the number.
class NumberInputSettings : public BaseData {
    QARN_DECLARE(NumberInputSettings);

public:
    NumberInputType type = NumberInputType::Slider;
    Ref<ContentButton> increase = MakeDefault();
    Ref<ContentButton> decrease = MakeDefault();

    bool IsButtons() const { return type == NumberInputType::HorizontalButtons; }

    /// The decrease and the increase button, laid out in `bounds`, with "%" in their texts replaced by the change;
    /// none for a slider. `size` receives the larger button's size, which both buttons get.
    List<Ref<ChoiceContent>> CreateButtons(int change, Ref<GUIBox> box, Rect bounds, Vector2& size);
    List<Ref<ChoiceContent>> CreateButtons(float change, Ref<GUIBox> box, Rect bounds, Vector2& size);
    /// Draws both buttons, keeps a pressed one highlighted until its time in `timeout` has passed, and gives the index
    /// of the button pressed in this frame, or -1.
    int ShowButtons(Ref<GUIBox> box, const List<Ref<ChoiceContent>>& buttons, List<float>& timeout);

private:
    List<Ref<ChoiceContent>> CreateButtons(const std::string& decreaseStep, const std::string& increaseStep,
                                           Ref<GUIBox> box, Rect bounds, Vector2& size);
};

}  // namespace QarnFramework
