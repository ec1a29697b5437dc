#pragma once
// The cell's look, made in code: a flat hex tile under the border line, and the highlight effects
// the cell rows name (move, attack, cast area, hover, can-play, tactical location, revealed cell).
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
}

namespace CellLooks {

// The tile of a cell clear of fog.
inline constexpr platform::Color TileColor{0.13f, 0.20f, 0.29f, 1};
// Highlight fills and rims; fills cover the tile's middle, rims leave the unit on it in sight.
inline constexpr platform::Color MoveColor{0.18f, 0.62f, 0.42f, 1};
inline constexpr platform::Color AttackColor{0.86f, 0.20f, 0.18f, 1};
inline constexpr platform::Color HalfAttackColor{0.90f, 0.55f, 0.15f, 1};
inline constexpr platform::Color CastAreaColor{0.55f, 0.35f, 0.85f, 1};
inline constexpr platform::Color SuperHighlightColor{1, 1, 1, 1};
inline constexpr platform::Color CanPlayColor{0.30f, 1, 0.45f, 1};
inline constexpr platform::Color TacticalLocationColor{1, 0.82f, 0.25f, 1};
inline constexpr platform::Color RevealColor{0.55f, 0.85f, 1, 1};
// What fog hides: a haze over cells not yet seen, never the black of empty space.
inline constexpr platform::Color FogColor{0.22f, 0.25f, 0.31f, 1};

// The corner distance of a cell one unit wide.
inline constexpr float CellRadius = 0.57735f;
inline constexpr float TileRadius = CellRadius * 0.94f;
// The fog of a minefield covers each tile alone, so a dark cell can still be told from the next.
inline constexpr float MineHazeScale = TileRadius / (CellRadius * 1.04f);

// The cell template: the tile, then the cell itself.
void BuildHexCell(platform::GameObject& go);
// The highlight effect templates (their names are the ones the effect rows give).
void RegisterHighlightTemplates();

}  // namespace CellLooks
