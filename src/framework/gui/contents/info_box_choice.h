#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A box that shows a changing text and takes no input. Its owner fills in the texts.
class InfoBoxChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(InfoBoxChoice);

public:
    int guiBoxID = 0;
    bool uiHidesBox = false;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> infoText = PerLanguage("");

    void Show() override;
    void Show(const std::string& titleText, const std::string& text, Notify onClosed);
    void Close();

    bool IsOKButtonActive(Ref<GUIBox>) override { return false; }
    bool IsCancelButtonActive(Ref<GUIBox>) override { return false; }
    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> origin) override;
    bool NotControlableTick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    /// Whether the box is there and neither closing nor closed.
    bool IsOpen() const;
    /// Hides the box while the cursor is over the interface, where the record asks for that.
    void CheckHidden(Ref<GUIBox> origin);

    Ref<GUIBox> box;
    std::string shownTitle;
    std::string shownText;
    Notify callback;
};

}  // namespace QarnFramework
