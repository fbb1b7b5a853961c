#pragma once

namespace QarnFramework {

class BaseLanguageData;
class BaseLanguageSettings;
class BaseRegistry;

}  // namespace QarnFramework
