#pragma once
// A clean world with the root of the process built as the first scene would build it: the root,
// its error panel with a label, and a studio animation that tests can finish.
#include "app/Driver.h"
#include "app/ExceptionDialogPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "presentation/NewStudioAnim.h"
#include "support/WorldFixture.h"

class CoreFixture : public testing_support::WorldFixture {
protected:
    // Builds the root inactive, wires it and then activates it, so its creation hook sees the wiring.
    Driver* MakeRoot(bool debugMode = false) {
        auto* go = platform::GameObject::Create("Driver");
        go->SetActive(false);
        auto* root = go->AddComponent<Driver>();
        auto* panelGo = platform::GameObject::Create("ExceptionDialogPanel", go->transform());
        auto* panel = panelGo->AddComponent<ExceptionDialogPanel>();
        auto* label =
            platform::GameObject::Create("Message", panelGo->transform())->AddComponent<platform::Label>();
        panel->Message = label;
        auto* animGo = platform::GameObject::Create("StudioAnim", go->transform());
        auto* anim = animGo->AddComponent<NewStudioAnim>();
        anim->DelayTime = 0.1f;
        anim->LogoFadeInTime = 0.1f;
        anim->WaitTime = 0.1f;
        anim->FadeOutTime = 0.1f;
        root->ExceptionDialogPanel = panel;
        root->StudioAnim = anim;
        root->DebugMode = debugMode;
        go->SetActive(true);
        m_panel = panel;
        m_label = label;
        return root;
    }

    ExceptionDialogPanel* m_panel = nullptr;
    platform::Label* m_label = nullptr;
};
