#pragma once
// Owns the game status and hands the managers their frame and after-frame steps in a fixed order;
// ends the process.
#include <functional>
#include <string>

#include "core/EGameStatus.h"
#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class WorldManager : public Singleton<WorldManager> {
public:
    EGameStatus GameStatus = EGameStatus::Run;

    // Stores the status and announces old and new, also when they are equal.
    void ChangeGameStatus(EGameStatus status);

    // Called by the root only, once the studio animation has ended and outside the table editor.
    void Update();
    void LateUpdate();

    void QuitGame();
    void PauseGame() {}

    // ---- start-up, run by the root's start sequence ----
    // Set-up step: wakes the managers in their fixed order.
    void Awake();
    // Start step: applies the saved options.
    void Start();
    void StartGame();
    void EnterEditor();
    void LoadEditorScene(std::function<void()> callback);
    // The preload scene, sound banks, logo sound, start-up tables, texts, optionally mods, playlists
    // and volumes, then the scene; hosted by the root.
    platform::Routine Co_PreloadAndLoadScene(std::string sceneName, bool isLoadMods,
                                             std::function<void()> callback);
    void LoadConfigAsync(std::function<void()> finishCall);
    void LoadLocalizationFileAsync(std::function<void()> finishCall);
    void LoadModsAsync(std::function<void()> finishCall);

private:
    friend class Singleton<WorldManager>;
    WorldManager() = default;
};
