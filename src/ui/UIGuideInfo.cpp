/*
 * Builds the guide box and ties its time as a spawned object to one block on the pause panel. A
 * click on OK raises EventName on the main player and hands over a callback that destroys the box
 * through the factory.
 */
#include "ui/UIGuideInfo.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/Factory.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void UIGuideInfo::BuildTemplate(platform::GameObject& go, const std::string& eventName) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({360, 200});
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.8f});
    UIPieces::AddLabel(go.transform(), "Text", 24);
    platform::UIViewButton::Create("General", "BtnOK", go.transform(), "OK");
    go.AddComponent<UIGuideInfo>()->EventName = eventName;
}

void UIGuideInfo::Awake() {
    BaseUI::Awake();
    // Found by name, so this must match the name given in BuildTemplate.
    if (platform::Transform* ok = transform()->Find("BtnOK")) {
        auto* btn = ok->gameObject()->GetComponent<platform::UIViewButton>();
        BtnOK = btn;
        if (btn) btn->button()->onClick.AddListener([this] { OnClickBtnOK(); });
    }
}

void UIGuideInfo::OnSpawned() {
    BaseUI::OnSpawned();
    UIPanelESC::AddBlock();
    m_holdsBlock = true;
}

void UIGuideInfo::OnDespawned() {
    BaseUI::OnDespawned();
    // The flag lets a despawn give back only a block that this box took.
    if (m_holdsBlock) UIPanelESC::ReduceBlock();
    m_holdsBlock = false;
}

void UIGuideInfo::OnClickBtnOK() {
    // The callback may run late, when the box is gone or despawned, so it holds a weak reference
    // and checks first.
    platform::Weak<UIGuideInfo> self(this);
    auto done = [self] {
        UIGuideInfo* box = self.Get();
        if (box && platform::PoolManager::Get().IsSpawned(box->gameObject()))
            Factory::Instance().Destroy(box->transform());
    };
    // Without a main player nobody would run the callback, so it is called directly and the box
    // still closes.
    if (Player* human = PlayerManager::Instance().GetMainPlayer())
        human->TriggerWorldEnhancementToSelfOnly(EventName, done);
    else
        done();
}
