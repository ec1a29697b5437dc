/*
 * Names the filter kinds as text through one switch; a number cast to the enum that matches no
 * kind gives "".
 */
#pragma once
// The kinds of full-screen camera filter.
enum class ECameraFilter : int { EnemyTurn = 0, FocusBlur = 1, WorldEnhancement = 2 };

inline const char* ToString(ECameraFilter filter) {
    switch (filter) {
        case ECameraFilter::EnemyTurn: return "EnemyTurn";
        case ECameraFilter::FocusBlur: return "FocusBlur";
        case ECameraFilter::WorldEnhancement: return "WorldEnhancement";
    }
    return "";
}
