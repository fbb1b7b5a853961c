/*
 * Passes the engine's frame, draw and quit callbacks to the shared QarnCore, which Instance makes
 * if none exists.
 */
#include "framework/core/qarn_handler.h"

#include "framework/core/qarn_core.h"

namespace QarnFramework {

QARN_CLASS(QarnHandler, Component) {}

void QarnHandler::OnFrame() {
    QarnCore::Instance()->FireTick();
}

void QarnHandler::OnDrawGUI() {
    QarnCore::Instance()->FireGUITick();
}

void QarnHandler::OnQuit() {
    QarnCore::Instance()->FireApplicationQuit();
}

}  // namespace QarnFramework
