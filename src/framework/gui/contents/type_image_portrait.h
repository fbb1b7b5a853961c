#pragma once

#include "framework/combatants/scene/model_view_portraits.h"

namespace QarnFramework {

/// An image portrait for one portrait type.
class TypeImagePortrait : public ImagePortrait {
    QARN_DECLARE(TypeImagePortrait);

public:
    int typeID = 0;

    static Ref<TypeImagePortrait> GetPortrait(int typeID, const List<Ref<TypeImagePortrait>>& portraits);
    /// Reads the older form, which held at most one portrait.
    static List<Ref<TypeImagePortrait>> UpgradeData(Ref<DataObject> data, const std::string& useKey,
                                                    const std::string& portraitKey);
};

}  // namespace QarnFramework
