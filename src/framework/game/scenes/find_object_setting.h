#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/scenes/scenes_enums.h"

namespace QarnFramework {

/// Finds objects by name, tag or component, anywhere or near a user.
class FindObjectSetting : public BaseData {
    QARN_DECLARE(FindObjectSetting);

public:
    FindObjectType type = FindObjectType::Name;
    bool multiple = false;
    std::string name;
    bool useRange = false;
    float range = 10;
    bool ignoreHeightDistance = false;
    bool useNearest = false;

    void SetData(Ref<DataObject> data) override;

    void Find(Ref<WorldObject> user, List<Ref<WorldObject>>& list);
    List<Ref<WorldObject>> Find(Ref<WorldObject> user);

private:
    Ref<WorldObject> FindOne();
    /// Every active object that the name, tag or component fits.
    List<Ref<WorldObject>> Candidates();
    /// Infinite without a user.
    float DistanceTo(Ref<WorldObject> user, Ref<WorldObject> object) const;
    /// Cuts the list down to the entry nearest to the user; the first of equals wins.
    void KeepNearest(Ref<WorldObject> user, List<Ref<WorldObject>>& list);
};

}  // namespace QarnFramework
