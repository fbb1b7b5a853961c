#pragma once

namespace QarnFramework {

class FactionSetting;
class FactionSympathy;

}  // namespace QarnFramework
