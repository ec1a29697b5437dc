/*
 * Keeps a disabled camera under the main one and draws it by hand in each late update, so that
 * materials can sample what it sees. SetCamera can build that camera with its texture,
 * SetCopyCamera takes one from outside, and both end in UpdateRenderTexture, which binds the
 * camera's target to the materials by name. Start builds a copy only when no camera was set before
 * it. Materials added later stay unbound until UpdateRenderTexture runs again.
 */
#include "presentation/RenderTextureHelper.h"

#include <algorithm>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

void RenderTextureHelper::Start() {
    if (!CamCopy && MainCamera) SetCamera(MainCamera.Get(), true);
}

void RenderTextureHelper::DropCopy() {
    platform::Camera* copy = CamCopy.Get();
    if (!copy) return;
    // The camera lives to the end of the frame; it must not draw into a texture already gone.
    copy->SetTargetTexture(nullptr);
    platform::Destroy(copy->gameObject());
    CamCopy = {};
}

void RenderTextureHelper::SetCamera(platform::Camera* mainCamera, bool createCopy) {
    MainCamera = platform::Weak<platform::Camera>(mainCamera);
    if (createCopy && mainCamera) {
        DropCopy();
        auto* go = platform::GameObject::Create("camCopy");
        auto* copy = go->AddComponent<platform::Camera>();
        copy->CopyFrom(*mainCamera);
        go->SetDontSave(true);
        // Set after CopyFrom, so that the main camera's mask cannot replace this component's own.
        copy->SetCullingMask(CullingMask);
        // The size is read once, here, and a zero width or height becomes 1. The instance id keeps
        // the names of several copies apart, since materials are given the texture by name.
        m_texture = std::make_unique<platform::RenderTexture>(
            std::max(1, platform::Screen::width()), std::max(1, platform::Screen::height()), 24,
            platform::RenderTextureFormat::Default, "camCopy#" + std::to_string(copy->GetInstanceID()));
        copy->SetTargetTexture(m_texture.get());
        // It draws only when asked.
        copy->SetEnabled(false);
        go->transform()->SetParent(mainCamera->transform(), false);
        go->transform()->SetLocalPosition({});
        go->transform()->SetLocalRotation(platform::Quaternion::identity());
        if (auto* helper = go->GetComponent<RenderTextureHelper>()) platform::Destroy(helper);
        CamCopy = platform::Weak<platform::Camera>(copy);
    }
    UpdateRenderTexture();
}

void RenderTextureHelper::SetCopyCamera(platform::Camera* camera) {
    if (CamCopy && CamCopy.Get() != camera) DropCopy();
    CamCopy = platform::Weak<platform::Camera>(camera);
    UpdateRenderTexture();
}

void RenderTextureHelper::UpdateRenderTexture() {
    if (!MainCamera) return;
    platform::Camera* copy = CamCopy.Get();
    platform::RenderTexture* target = copy ? copy->targetTexture() : nullptr;
    for (auto& material : Materials)
        if (material) material->SetTexture(GrabTextureProperty, target ? target->name() : std::string());
}

void RenderTextureHelper::LateUpdate() {
    if (platform::Camera* copy = CamCopy.Get(); copy && !Materials.empty()) copy->Render();
}
