#pragma once
// Rebuilds layouts: sizes are gathered from the leaves up and applied from the root down, first
// horizontally, then vertically. Changes are batched and rebuilt once by the canvas pass; code that
// needs the result at once asks for an immediate rebuild.
namespace platform {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the rectangle and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Queues the outermost layout that the rectangle takes part in for the next canvas pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // True while a rebuild runs.
    static bool IsRebuilding();
    // Runs the queued rebuilds (parents before children).
    static void RebuildQueued();
    static void Reset();
};

}  // namespace platform
