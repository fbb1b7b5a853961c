#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A menu entry that calls a plug-in, a static function or a method of a component.
class CustomChoiceCall : public BaseData {
    QARN_DECLARE(CustomChoiceCall);

public:
    Ref<ContentButton> button = MakeDefault();
    bool usePortrait = false;
    Ref<ImagePortrait> portrait;
    bool keepOpen = false;
    bool usePlugin = false;
    Ref<CallPlugin> callPlugin;
    std::string name;  ///< Of the class or the component.
    bool isStatic = false;
    Ref<CallMethod> method = MakeDefault();
    Ref<FindObjectSetting> findObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    /// Makes the call; false when nothing could be called.
    bool Selected();
};

}  // namespace QarnFramework
