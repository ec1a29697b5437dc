/*
 * Builds pooled rows that show a level number beside its effect text or a lock. CreateIn supplies
 * the row, Init writes the texts, and SetLock and Select set what is visible. Init does not touch
 * visibility, so a reused row needs SetLock as well.
 */
#include "rewards/UIItemItemLevel.h"

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/CodexLooks.h"

namespace {
constexpr platform::Vector2 kRowSize{460, 60};
}

void UIItemItemLevel::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kRowSize);
        auto* row = go.AddComponent<UIItemItemLevel>();
        row->BG = codex_looks::Picture("BG", go.transform(), kRowSize, {0, 0}, codex_looks::kEntry);
        row->Number = codex_looks::Text("Number", go.transform(), 28, {52, 52}, {-kRowSize.x / 2 + 32, 0},
                                        platform::TextAlignment::Center);
        row->Text = codex_looks::Text("Text", go.transform(), 18, {380, 56}, {32, 0});
        row->Text->SetWrapping(true);
        // The lock is 392 wide around 32, spanning -164 to 228. It covers the text, which spans
        // -158 to 222, but not the number, which ends at -172.
        row->Lock = codex_looks::Picture("Lock", go.transform(), {kRowSize.x - 68, kRowSize.y - 8}, {32, 0},
                                         codex_looks::kLock);
        codex_looks::LockGlyph(row->Lock->transform(), 32);
    }));
}

UIItemItemLevel* UIItemItemLevel::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemItemLevel>() : nullptr;
}

void UIItemItemLevel::Init(int lv, const std::string& desc) {
    Number->SetText(std::to_string(lv));
    Text->SetText(desc);
}

// The number stays visible in both states.
void UIItemItemLevel::SetLock(bool isLock) {
    Lock->gameObject()->SetActive(isLock);
    BG->gameObject()->SetActive(!isLock);
    Text->gameObject()->SetActive(!isLock);
}

void UIItemItemLevel::Select(bool isSelect) {
    // SetLock writes this same background flag, so the later call wins: to highlight just one of
    // several unlocked rows, call Select after SetLock.
    BG->gameObject()->SetActive(isSelect);
}
