#pragma once

#include "framework/core/records/base_data.h"

// The families whose class is chosen for each entry. The serializer stores a member's simple class name, and looks it
// up again in the namespace of its marker.

namespace QarnFramework::Events::Steps {

class CoreEventStep : public BaseNode {
    QARN_DECLARE(CoreEventStep);

protected:
    CoreEventStep() = default;
};

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Formulas::Steps {

class CoreFormulaStep : public BaseNode {
    QARN_DECLARE(CoreFormulaStep);

protected:
    CoreFormulaStep() = default;
};

}  // namespace QarnFramework::Formulas::Steps

namespace QarnFramework::AI::Steps {

class CoreAIStep : public BaseNode {
    QARN_DECLARE(CoreAIStep);

protected:
    CoreAIStep() = default;
};

}  // namespace QarnFramework::AI::Steps

namespace QarnFramework::Menu::Parts {

class CoreMenuPart : public BaseData {
    QARN_DECLARE(CoreMenuPart);

protected:
    CoreMenuPart() = default;
};

}  // namespace QarnFramework::Menu::Parts

namespace QarnFramework {

class CoreHUDElement : public BaseData {
    QARN_DECLARE(CoreHUDElement);

protected:
    CoreHUDElement() = default;
};

class CoreIShortcut {
public:
    virtual ~CoreIShortcut() = default;
};

}  // namespace QarnFramework
