#pragma once

namespace Engine {

class VideoClip;
class VideoPlayer;

}  // namespace Engine
