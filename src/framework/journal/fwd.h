#pragma once

namespace QarnFramework {

class FactionHandler;
class FactionSetting;
class FactionSympathy;

}  // namespace QarnFramework
