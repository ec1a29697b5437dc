/*
 * Moves a repeating pattern of scale and colour along a row of dots, one step per elapsed
 * interval.
 */
#include "ui/UIScrollDots.h"

#include "core/TimeUtil.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"

void UIScrollDots::Refresh() {
    int n = static_cast<int>(Dots.size());
    int settings = static_cast<int>(DotsSettings.size());
    if (n == 0 || settings == 0) return;
    for (int i = 0; i < n; ++i) {
        // With 5 dots, 3 settings and Counter 4, dot 2 takes setting (6 % 5) % 3 = 1.
        const ScrollDotsSetting& s = DotsSettings[static_cast<size_t>(((Counter + i) % n) % settings)];
        platform::Image* dot = Dots[static_cast<size_t>(i)];
        if (!dot) continue;
        dot->transform()->SetLocalScale({s.Scale.x, s.Scale.y, 1});
        dot->SetColor(s.Color);
    }
    ++Counter;
}

void UIScrollDots::Update() {
    Timer += TimeUtil::DeltaTime();
    if (Timer < RepeatRate) return;
    Timer = 0;
    Refresh();
}
