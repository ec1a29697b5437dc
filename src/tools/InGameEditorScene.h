#pragma once
// The editor scene built in code: its canvas with the tab list, the object tree, the key-value list,
// the change-value panel and the tool bar, and the templates of the editor's pool.
namespace platform {
class Canvas;
}

class InGameEditorScene {
public:
    // Registers the four editor templates (once per world).
    static void RegisterTemplates();
    static platform::Canvas* Build();
};
