#pragma once

namespace QarnFramework {

/// How far the typewriter has come.
struct TypingState {
    bool isTyping = false;
    int index = 0;            ///< Characters revealed so far.
    float accumulated = 0;    ///< The fraction of a step that is carried over.
    float interval = 0;       ///< Seconds until the next step.
    float audioInterval = 0;  ///< Seconds until the next sound.
};

}  // namespace QarnFramework
