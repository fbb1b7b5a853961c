#pragma once

#include "framework/core/helpers/local_space.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// How far a series of flying texts has come through its positions.
class FlyingTextPositionIndex : public Managed {
    QARN_DECLARE(FlyingTextPositionIndex);

public:
    int index = 0;
    float lastTime = 0;  ///< The real time at which the series starts over.
};

/// An offset with a random spread.
class FlyingTextPosition : public BaseData {
    QARN_DECLARE(FlyingTextPosition);

public:
    Vector3 baseOffset;
    Vector3 randomOffsetFrom;
    Vector3 randomOffsetTo;

    Vector3 Position() const;
};

/// Where flying texts appear.
class FlyingTextPositionSettings : public BaseData {
    QARN_DECLARE(FlyingTextPositionSettings);

public:
    bool mountText = false;
    std::string posChild;
    Ref<LocalSpace> localSpace = Make<LocalSpace>(false);
    bool usePositionOrder = false;
    bool resetOrder = false;
    float resetOrderTime = 0.5f;
    List<Ref<FlyingTextPosition>> position{Make<FlyingTextPosition>()};

    void SetData(Ref<DataObject> data) override;
    Ref<FlyingText> CreateFlyingText(Ref<WorldObject> object);
    Ref<FlyingText> CreateFlyingText(Ref<Combatant> combatant, Ref<WorldObject> targetObject);
    Vector3 GetPosition(Ref<FlyingTextPositionIndex> index) const;

private:
    Ref<FlyingText> Place(Ref<WorldObject> at, Ref<FlyingTextPositionIndex> index);

    /// The order of texts that belong to no combatant.
    Ref<FlyingTextPositionIndex> positionIndex;
};

}  // namespace QarnFramework
