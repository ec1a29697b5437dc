#pragma once
// Sends a draw list to the window's renderer, batch by batch, with the batch's texture and clip.
#include <vector>

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class DrawList;
class SdlDrawResources;

class SdlPainter {
public:
    void Paint(SDL_Renderer* renderer, const DrawList& list, const SdlDrawResources& resources);

private:
    // Fills or blends m_rows in the renderer's own pixels; false (nothing done) where they cannot be
    // reached.
    bool FillRowsInPlace(SDL_Renderer* renderer, SDL_Color color, bool blended);
    void DrawFlat(SDL_Renderer* renderer, const SDL_Vertex* verts, const int* first, int count, bool blended);
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* verts, const int* first, int count);
    std::vector<unsigned char> m_vertices;  // the renderer's vertex layout, rebuilt each frame
    std::vector<int> m_indices;
    bool m_opaque = false;  // the blend mode the renderer was last given: none while true
    // Whether the renderer draws in software, and the size it draws: read once a frame.
    bool m_software = false;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    // The window's pixels are of the one layout whose blending is done here as the library does it.
    bool m_blendInPlace = false;
    std::vector<SDL_Rect> m_rows;  // rectangles of one colour waiting to be filled
};

}  // namespace platform
