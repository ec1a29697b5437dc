/*
 * Mirrors the canvas's lifecycle into InGameEditorManager: waking sets the inited flag for good,
 * enabling and disabling switch the showing flag.
 */
#include "tools/InGameEditorCanvas.h"

#include "tools/InGameEditorManager.h"

void InGameEditorCanvas::Awake() {
    InGameEditorManager::Instance().IsEditorInited = true;
}

void InGameEditorCanvas::OnEnable() {
    InGameEditorManager::Instance().IsEditorShowing = true;
}

void InGameEditorCanvas::OnDisable() {
    InGameEditorManager::Instance().IsEditorShowing = false;
}
