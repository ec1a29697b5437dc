#pragma once
// Sends a draw list to the window's renderer, batch by batch, with the batch's texture and clip.
#include <vector>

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
    void DrawOpaque(SDL_Renderer* renderer, const SDL_Vertex* verts, const int* first, int count);
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* verts, const int* first, int count);
    std::vector<unsigned char> m_vertices;  // the renderer's vertex layout, rebuilt each frame
    std::vector<int> m_indices;
    bool m_opaque = false;  // the blend mode the renderer was last given: none while true
};

}  // namespace platform
