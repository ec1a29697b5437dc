#pragma once
// The interface's per-frame pass: root canvases follow the screen, layout groups whose children
// changed are queued, queued layouts rebuild. The event system runs it before it reads the pointer,
// and it runs again at the end of every frame, before drawing.
#include <vector>

namespace platform {

class Canvas;
class LayoutGroup;

class CanvasUpdate {
public:
    // Frame hook, once per process.
    static void Install();
    static void Run();

    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    static const std::vector<Canvas*>& Canvases();
    static void RegisterLayoutGroup(LayoutGroup* group);
    static void UnregisterLayoutGroup(LayoutGroup* group);
};

}  // namespace platform
