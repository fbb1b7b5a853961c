#pragma once

namespace QarnFramework {

class FormationsSettings : public Registry<Formation> {
    QARN_DECLARE(FormationsSettings);

public:
    FormationsSettings() : Registry({.file = "formations", .label = "Formation"}) {}
};

}  // namespace QarnFramework
