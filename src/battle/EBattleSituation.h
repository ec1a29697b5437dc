#pragma once
// How dangerous the battle is for the human side; the value's name is the music's sound state.
enum class EBattleSituation : int { lv1 = 0, lv2 = 1, lv3 = 2, lv4 = 3 };

inline const char* ToString(EBattleSituation situation) {
    switch (situation) {
        case EBattleSituation::lv1: return "lv1";
        case EBattleSituation::lv2: return "lv2";
        case EBattleSituation::lv3: return "lv3";
        case EBattleSituation::lv4: return "lv4";
    }
    return "";
}
