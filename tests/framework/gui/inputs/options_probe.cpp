/*
 * Plays the part of the menu behind an options box. Open makes one input for each option and hands
 * them to a new box with the probe as its controller; the box then calls back with row indices,
 * which the probe uses on both lists.
 */
#include "framework/gui/inputs/options_probe.h"

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(OptionsProbe, Managed) {
    // Names the fields that hold references to managed objects; the counter and the callback are
    // left out.
    QARN_HOLDS(options, inputs, box, variables);
}

void OptionsProbe::Open() {
    // Emptied first, so that inputs[i] belongs to options[i] after every reopening.
    inputs.Clear();
    for (auto option : options) {
        inputs.Add(option->GetValueInput(variables));
    }
    box = Qarn::GUIBoxes()->Create(0);
    box->SetContent(Make<ValueInputContent>("Options", "", inputs, this, Ref<IPortrait>(), 0));
    box->InitIn();
}

void OptionsProbe::Accept() {
    for (int i = 0; i < options.Count(); i++) {
        options[i]->SetNewValue(variables, inputs[i]);
    }
    box->InitOut();
}

void OptionsProbe::Cancel() {
    for (auto option : options) {
        option->ResetValue(variables);
    }
    box->InitOut();
}

void OptionsProbe::ValueInputChanged(int index, Ref<GUIBox> /*origin*/) {
    // Runs before the option is handled, so the callback also hears of the accept and cancel rows.
    if (onChange) {
        onChange(index);
    }
    switch (options[index]->type) {
        case GameOptionType::Accept:
            Accept();
            break;
        case GameOptionType::Cancel:
            Cancel();
            break;
        default:
            options[index]->SetNewValue(variables, inputs[index]);
            break;
    }
}

void OptionsProbe::ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {
    Accept();
}

void OptionsProbe::Canceled(Ref<GUIBox> /*origin*/) {
    Cancel();
}

void OptionsProbe::Closed(Ref<GUIBox> /*origin*/) {
    closings++;
    // InitOut only begins the closing, so the reference is dropped here, once the box reports its
    // end.
    box = {};
}

}  // namespace QarnFramework
