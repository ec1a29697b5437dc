/*
 * Declares a single button component that reacts to the star map opening and closing, to clicks
 * and to the pointer. The description getters feed the hover box, whose handle is inherited from
 * the base template.
 */
#pragma once
// The star map's button that opens the card attachments panel; its new tag shows while the run
// holds attachments to install.
#include <string>

#include "platform/widgets/EventHandlers.h"
#include "ui/UIBtnWithPopDescBox.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class UIBtnInstallAttachment : public UIBtnWithPopDescBox<UIBtnInstallAttachment>,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler {
public:
    // Both point at children of the button, filled in by Build, and are tested for null before
    // each use elsewhere.
    platform::GameObject* Tips = nullptr;
    platform::GameObject* NewTag = nullptr;

    static void Build(platform::Transform* parent);

    void OnClick() override;
    std::string GetBtnSprite() override { return "ui/attachment_chip.png"; }
    platform::Vector3 GetDescBoxOffset() override;
    std::string GetDescBoxSprite() override { return {}; }
    std::string GetDescBoxName() override { return {}; }
    std::string GetDescBoxDesc() override;
    void OnEnterStrategy() override;
    void OnExitStrategy() override;
    // The reference forms forward to the pointer forms, which hold the work. Those ignore their
    // argument, which lets OnExitStrategy pass nullptr.
    void OnPointerEnter(platform::PointerEventData& eventData) override { OnPointerEnter(&eventData); }
    void OnPointerExit(platform::PointerEventData& eventData) override { OnPointerExit(&eventData); }
    void OnPointerEnter(platform::PointerEventData* eventData) override;
    void OnPointerExit(platform::PointerEventData* eventData) override;
    void RefreshNewTag();

protected:
    void Awake() override;
    void OnDisable() override;
};
