#include "core/BtnHyperLink.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

void BtnHyperLink::Awake() {
    if (!Btn) Btn = gameObject()->GetComponent<platform::Button>();
    Connect();
}

// A layout that sets Btn after creation is connected when the component starts.
void BtnHyperLink::Start() {
    Connect();
}

void BtnHyperLink::Connect() {
    if (!Btn || m_connected == Btn) return;
    m_connected = Btn;
    Btn->onClick.AddListener([this] { OnClick(); });
}

void BtnHyperLink::OnClick() {
    platform::Application::OpenURL(url);
}
