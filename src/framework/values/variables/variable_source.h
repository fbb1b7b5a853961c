#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Anything that can carry variables of its own.
class IVariableSource {
public:
    virtual ~IVariableSource() = default;

    virtual bool HasVariables() = 0;
    virtual Ref<VariableHandler> Variables() = 0;
};

/// Orders variable sources by one number, then by name. Sources without variables always come last.
struct FloatVariableSorter {
    std::string variableKey;
    bool invert = false;

    int Compare(Ref<IVariableSource> x, Ref<IVariableSource> y) const;
};

}  // namespace QarnFramework
