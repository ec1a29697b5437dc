/*
 * Numbers the states a star node record can hold, Hidden by default.
 */
#pragma once

enum class EStarNodeStatus : int { Hidden = 0, Exposed = 1, Explored = 2 };
