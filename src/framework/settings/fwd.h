#pragma once

namespace QarnFramework {

class BaseLanguageSettings;

}  // namespace QarnFramework
