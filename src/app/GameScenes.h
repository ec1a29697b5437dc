#pragma once
// The game's scenes as the engine loads them by name: the first scene (the root, its loading
// screen, logo sound, studio animation, error panel and debug console), the empty preload scene,
// the main scene (its interface, ending on the title screen) and the editor scene.
#include <string>

class GameScenes {
public:
    static constexpr const char* FirstScene = "StartScene";

    // Registers every scene with the engine; calling it again changes nothing.
    static void Register();
    static void BuildFirstScene();
    static void BuildMainScene();
    static void BuildEditorScene();
};
