#pragma once

namespace QarnFramework {

class BaseLanguageData;
class BaseLanguageSettings;

}  // namespace QarnFramework
