#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The keys that turn the pages of an information box. `notify` receives +1 or -1.
class PageKeys : public BaseData {
    QARN_DECLARE(PageKeys);

public:
    bool acceptNext = false;
    bool usePageKeys = false;
    int nextPageKey = 0;
    int prevPageKey = 0;
    GUIBoxAudioType pageAudioType = GUIBoxAudioType::Accept;

    bool AcceptNext(Ref<GUIBox> box, int pages, NotifyInt notify) const;
    bool UsePageKeys(Ref<GUIBox> box, int pages, NotifyInt notify) const;

private:
    void TurnPage(Ref<GUIBox> box, NotifyInt notify, int change) const;
};

}  // namespace QarnFramework
