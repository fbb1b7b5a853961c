#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A mood or variant of portraits.
class PortraitType : public BaseIndexData {
    QARN_DECLARE(PortraitType);

public:
    std::string name;

    PortraitType() = default;
    explicit PortraitType(std::string name) : name(std::move(name)) {}
};

}  // namespace QarnFramework
