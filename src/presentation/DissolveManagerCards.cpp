// Card dissolves: pictures burn away through a copy of an interface dissolve material each, pictures
// under a mask fade out, texts burn through their font material; clearing puts everything back.
#include <string>
#include <utility>

#include "platform/text/Format.h"

#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "data/MyString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIMaterials.h"
#include "presentation/DissolveManager.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"

namespace {
// Burns a card's pictures and texts away and later restores them. DissolveCard prepares the
// materials and starts one coroutine per active picture or text, while a separate timer runs the
// callback. A picture under a mask takes a colour fade instead of a material copy, so IsUnderMask
// must give the same answer in DissolveCard, Co_DissolveImage and ClearCardDissolve. Copies live
// in the UIMaterials registry under unique names, and ClearCardDissolve takes them off the images
// and out of the registry.
bool IsUnderMask(const platform::Image* image) {
    platform::Transform* parent = image->transform()->parent();
    return parent && ExtendFunc::IsImageMask(parent);
}

// The interface dissolve material an image's material was copied from, or none.
const platform::Material* DissolveSource(const platform::Material* material) {
    MainScene* scene = MainScene::Instance();
    if (!material || !scene) return nullptr;
    // A copy's name is its source's name plus a suffix, so the prefix test accepts both the copy
    // and the source itself.
    for (const platform::Material& source : scene->UIDissolveMatList)
        if (material->NameStartsWith(source.name())) return &source;
    return nullptr;
}
}  // namespace

void DissolveManager::DissolveCard(Card* card, float time, bool isPlaySFX, std::function<void()> callback) {
    if (card) {
        if (card->NameBG) card->NameBG->gameObject()->SetActive(false);
        MainScene* scene = MainScene::Instance();
        if (card->BG) {
            for (platform::Image* image : card->BG->gameObject()->GetComponentsInChildren<platform::Image>()) {
                if (!image->gameObject()->activeInHierarchy() || ExtendFunc::IsImageMask(image->gameObject())) continue;
                // Masked pictures get no copy, as Co_DissolveImage fades them; an empty list would
                // leave nothing to draw from.
                if (!IsUnderMask(image) && scene && !scene->UIDissolveMatList.empty()) {
                    const auto& list = scene->UIDissolveMatList;
                    platform::Material copy = list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
                    // Named after its source, so that clearing knows it for a dissolve copy.
                    copy.SetName(fmt::format("{} (Instance {})", copy.name(), ++m_copies));
                    copy.SetFloat(DissolveField, 0);
                    // The image refers to its material by name, so the copy is registered before
                    // that name is set.
                    platform::UIMaterials::Register(copy);
                    image->SetMaterial(copy.name());
                }
                image->StartCoroutine(Co_DissolveImage(image, time));
            }
            for (platform::Label* label : card->BG->gameObject()->GetComponentsInChildren<platform::Label>()) {
                if (!label->gameObject()->activeInHierarchy()) continue;
                label->fontMaterial().SetFloat(DissolveField, 0);
                label->StartCoroutine(Co_DissolveText(label, time));
            }
        }
        // A card without BG plays its effect at its own position.
        const platform::Vector3 at = card->BG ? card->BG->transform()->position() : card->transform()->position();
        if (const auto& rank = card->RankConfigLine) {
            VFXManager::Instance().PlayVFXAtUILayerOneShot(MyString::ToText(rank->CardExhaustVFX), at);
            if (isPlaySFX && rank->CardExhaustSFX) rank->CardExhaustSFX->Play(card->gameObject());
        }
    }
    // Stands outside the card test, so a null card still gets its callback after the given time.
    if (callback) TimerManager::Instance().SetTimerAndForget(time, std::move(callback));
}

platform::Routine DissolveManager::Co_DissolveImage(platform::Image* image, float time) {
    if (IsUnderMask(image)) {
        // The image is set as the tween's target so that ClearCardDissolve can kill the fade
        // through it.
        platform::Tween::Fade(image, 0.0f, time).SetTarget(image);
        co_return;
    }
    float counter = 0;
    auto cutoff = [&](float value) {
        // Looked up anew at each step, since clearing may remove the copy while this coroutine
        // still runs.
        if (platform::Material* m = platform::UIMaterials::FindMutable(image->material())) {
            m->SetFloat(DissolveField, value);
            image->SetVerticesDirty();
        }
    };
    while (counter < time) {
        counter += TimeUtil::CardDeltaTime();
        // With time 2, a counter of 0.5 gives a cut-off of 0.25; a time of 0 never reaches this
        // division.
        cutoff(counter / time);
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    // Sets exactly 1, as the last step in the loop may have gone past it.
    cutoff(1);
}

platform::Routine DissolveManager::Co_DissolveText(platform::Label* label, float time) {
    float counter = 0;
    while (counter < time) {
        counter += TimeUtil::CardDeltaTime();
        label->fontMaterial().SetFloat(DissolveField, counter / time);
        label->SetVerticesDirty();
        co_await platform::NextFrame{};
    }
    // Covers both an overshoot in the loop and a time of 0, where the loop sets nothing.
    label->fontMaterial().SetFloat(DissolveField, 1);
    label->SetVerticesDirty();
}

void DissolveManager::ClearCardDissolve(Card* card) {
    if (!card) return;
    if (card->NameBG) card->NameBG->gameObject()->SetActive(true);
    if (!card->BG) return;
    for (platform::Image* image : card->BG->gameObject()->GetComponentsInChildren<platform::Image>()) {
        if (!image->gameObject()->activeInHierarchy() || ExtendFunc::IsImageMask(image->gameObject())) continue;
        // Killed before the colour is restored, or a running fade would go on lowering the alpha.
        platform::Tween::Kill(image);
        if (IsUnderMask(image)) {
            image->SetColor(platform::Color::white());
        } else if (platform::Material* m = platform::UIMaterials::FindMutable(image->material())) {
            m->SetFloat(DissolveField, 0);
        }
    }
    // This second pass has no active test, so images hidden since the dissolve also give up their
    // copies.
    for (platform::Image* image : card->BG->gameObject()->GetComponentsInChildren<platform::Image>()) {
        // Held by value: SetMaterial below changes the image's material name, and Unregister still
        // needs the old one.
        const std::string name = image->material();
        if (name.empty() || !DissolveSource(platform::UIMaterials::Find(name))) continue;
        image->SetMaterial({});
        // The copy belonged to this image alone.
        if (name != DissolveSource(platform::UIMaterials::Find(name))->name()) platform::UIMaterials::Unregister(name);
    }
    if (card->CategoryIcon) card->CategoryIcon->SetMaterial({});
    // Texts burn through their font material with no copy made, so setting the cut-off to 0 is
    // enough to show them again.
    for (platform::Label* label : card->BG->gameObject()->GetComponentsInChildren<platform::Label>())
        if (label->gameObject()->activeInHierarchy()) label->fontMaterial().SetFloat(DissolveField, 0);
}
