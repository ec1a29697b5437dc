#pragma once
// A column of keyword boxes beside a card or the unit panel: the immediate ones at once, the
// delayed ones fading in later, the whole column fading and sliding in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class Card;
class UIKeywordBox;
namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

class UIKeywordContent : public BaseUI {
public:
    platform::CanvasGroup* Canvas = nullptr;
    platform::TweenHandle FadeTweener;
    platform::TweenHandle SlideTweener;
    uint32_t AppendTimer = 0;

    void ShowKeywords(const std::vector<std::string>& ids, const std::vector<std::string>& delayIDs,
                      float delay, bool isFadeIn, Card* bindCard);
    void ShowAttachments(const std::vector<std::string>& ids, Card* bindCard);
    void HideKeywords();
    void PlaySlideAnim();
    void ClearAnim();
    std::vector<UIKeywordBox*> Boxes() const;

    void OnSpawned() override;
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

private:
    void Relayout();
    void FadeColumnIn();
};
