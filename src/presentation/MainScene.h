#pragma once
// The main scene's root component: the layer nodes every subsystem spawns into, the cameras and
// their modes (the sound listener follows the active one), the battle and star-map halves, the
// fog overlay's fades and shared materials; it also hosts the timers that end with the main scene.
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SpriteRenderer.h"

namespace platform {
class Camera;
class GameObject;
class CameraShake;
class ParticleSystem;
}

class PostEffectCamera;
class FOWBlurCamera;
class FOWMap;
class StarFieldNebula;
class CameraController;
class StrategyCamera;
class StrategyOrbitalViewRay;

// A named material the data can ask for (card backgrounds, unit looks).
struct StringMatPair {
    std::string Name;
    platform::Material Mat;
};

class MainScene : public SingletonMono<MainScene> {
public:
    using Node = platform::Weak<platform::GameObject>;
    // Top-level nodes, named "__Root", "__Background", "__Main", "__Pop", "__Top", "__Camera" in the
    // scene; the interface nodes "__UIBackground", "__UIMain", "__UIPop", "__UITop".
    Node RootNode, BackgroundNode, MainNode, PopNode, TopNode, CameraNode;
    Node UIBackground, UIMain, UIPop, UITop;
    // Battle layers beyond the ones below.
    Node VFXLayer, DamageNumberBarLayer;
    // The star-map half ("__StrategyLayer") and its layers.
    Node StrategyLayer, StarNodeLayer, StarLinkLayer, StrategyVFXLayer, BtnContent;
    Node HorizonPlane, BackgroundRoot;
    // The asteroid belt round the star map, on from the first time the star-map half shows.
    Node StarMapBelt;
    static constexpr float HorizonPlaneSize = 2000;
    std::vector<platform::Material> UIDissolveMatList;
    std::vector<platform::Sprite> RedNumbers;
    // The camera rigs and their cameras; the interface camera is the interface's own.
    Node BattleCameraGO, StrategyCameraGO;
    platform::CameraShake* StrategyCameraShake = nullptr;
    platform::Camera* CameraFilterCamera = nullptr;
    ::CameraController* CameraController = nullptr;
    platform::Camera* MainBattleCamera = nullptr;
    platform::Camera* MainStrategyCamera = nullptr;
    platform::Camera* MainUICamera = nullptr;
    platform::ParticleSystem* StrategyStarNodeAppearVFX = nullptr;
    // The star map's camera rig on StrategyCameraGO, and the ring that shows a node's distance.
    ::StrategyCamera* StrategyCamera = nullptr;
    ::StrategyOrbitalViewRay* StrategyOrbitalViewRay = nullptr;
    Node NormalGalaxy, InsaneGalaxy;
    Node FocusCameraNode;
    // Follows the active camera; parents the emitters of sounds without a place.
    Node SoundListener;

    std::vector<StringMatPair> CustomMaterialList;
    // None for an empty or unknown name.
    const platform::Material* GetCustomMaterial(const std::string& name) const;
    // The custom materials the shipped effect rows name, made here since no art is shipped.
    void AddShippedCustomMaterials();

    // Material name of greyed interface images.
    std::string UIGrayMat = "UIGray";
    // Quality-dependent screen effects (the options set them); the last two nebulae may be absent.
    std::vector<PostEffectCamera*> PostEffectCameras;
    ::FOWBlurCamera* FOWBlurCamera = nullptr;
    StarFieldNebula* Nebula = nullptr;
    StarFieldNebula* InsaneNebula = nullptr;
    StarFieldNebula* MainMenuNebula = nullptr;
    // Active exactly while the interface is locked; it catches the pointer.
    platform::Weak<platform::GameObject> UIMask;
    // The black bars of movie mode.
    platform::Weak<platform::GameObject> TopMovieBlackBanner;
    platform::Weak<platform::GameObject> BottomMovieBlackBanner;
    // The interface-effects layer, off during movie mode.
    platform::Weak<platform::GameObject> UIVFXLayer;
    // The shake of the battle camera rig; it lists the battle camera.
    platform::CameraShake* BattleCameraShake = nullptr;
    // Carries the battlefield's hex grid; every cell is created under it.
    platform::Weak<platform::GameObject> CellsLayer;
    // Carries the fog's hex grid, laid over the cells' grid; the fog tiles live under it, on a render
    // layer of their own that only the fog camera draws.
    platform::Weak<platform::GameObject> FogOfWarLayer;
    static constexpr int Layer_FOW = 27;
    // What the fog camera draws, blurred: the mask the overlay lays over the battle view.
    std::unique_ptr<platform::RenderTexture> FOWMask;
    ::FOWMap* FOWMap = nullptr;
    // Units, and everything that flies over the battlefield (shots, beams, air drops, links).
    platform::Weak<platform::GameObject> UnitsLayer;
    platform::Weak<platform::GameObject> ProjectileLayer;
    // The move and attack lines; hiding either kind empties it.
    platform::Weak<platform::GameObject> MoveLineLayer;
    // Entries 1 to 6 are the mine-count numbers, entry 7 the mine; entry 0 is unused.
    std::vector<platform::Sprite> BlueNumbers;
    // Holds the computer sides' agents.
    platform::Weak<platform::GameObject> AILayer;
    // Far below the battlefield: the battle's white hole.
    platform::Weak<platform::GameObject> WhiteHoleLayer;
    // The fog map camera; with the blur camera it draws the fog, shown only where fog stays.
    platform::Weak<platform::GameObject> FOWMapCamera;
    // The two turn banners, inactive while hidden.
    platform::Weak<platform::GameObject> EnemyTurnTitle;
    platform::Weak<platform::GameObject> PlayerTurnTitle;

    // 0 battle, 1 star map, 2 interface camera; any other value changes only the index.
    int CameraIndex = 2;
    void SwitchCamera(int index);
    // 0 the battle half, anything else the star-map half.
    void SwitchScene(int index);
    void ShowFocusCamera(bool isShow, platform::Vector3 position);
    // Where the screen point meets the horizon plane (the ground of the battle half, y = 0); the
    // origin when it misses.
    platform::Vector3 ScreenToHorizonPlane(platform::Vector3 screenPosition) const;
    // The unit information panel calls them; the scene has nothing to show for them.
    void FocusCameraToUnit(const void*) {}
    void HideFocusCamera() {}
    // Registers the pooled objects of the scene's sounds and empty holders.
    static void RegisterTemplates();
    // The fog overlay's factor: 0 fully shown, 1 faded out; fades run on unscaled time. ShowFOW()
    // lands at once; a timed ShowFOW adds the global extra recover time. The last asked time is kept.
    float FOWFactor = 0;
    float FOWFadeTime = 0;
    void ShowFOW();
    void ShowFOW(float fadeTime);
    void HideFOW(float fadeTime);

protected:
    void Awake() override;

private:
    void BuildNodes();
    void BuildCameraRigs();
    void BuildFogOfWar();
    void BuildFocusMarker();
    void BuildStarMapBelt();
    void BuildGrabCopy();
    void SetFOWFactor(float factor);
    void FadeFOW(float from, float to, float duration);
};
