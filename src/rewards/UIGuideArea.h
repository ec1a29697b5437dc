#pragma once
// The guides tab of the codex: the tutorial guides (item rows of type "Guide") in a list, locked
// until the player has unlocked them, and beside it the chosen guide's name, description and a
// video frame. The scene's video player carries one source for every guide.
#include <string>

#include "platform/engine/Component.h"

class UIItemGuideItem;
namespace platform {
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Transform;
class VideoPlayer;
}  // namespace platform

class UIGuideArea : public platform::Component {
public:
    platform::RectTransform* ItemGuideContent = nullptr;
    platform::ScrollRect* GuideScroll = nullptr;
    platform::Image* Box = nullptr;
    platform::Image* VideoImage = nullptr;
    platform::VideoPlayer* VP = nullptr;
    // Inside the frame, on a dark plate in place of the video, when its file is missing or damaged.
    platform::Label* VideoMessage = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    bool IsFirstOpen = true;
    bool IsVideoCanPlay = false;

    // The area of `width` x `height` under `parent`: list on the left, video and texts on the right.
    static UIGuideArea* Build(platform::Transform* parent, float width, float height);

    void Init();
    void Open();
    void Refresh();
    void SelectFirst();
    void SelectItem(const std::string& id);
    void ShowWithItem(const std::string& id);
    void PlayVideo();
    void StopVideo();
    void Center(UIItemGuideItem* entry);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    template <class F>
    void ForEachEntry(F&& f) const;
};
