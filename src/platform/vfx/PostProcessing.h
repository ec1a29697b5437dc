#pragma once
// A camera's post-processing settings: the quality preset and the bloom switch, set from the
// player's quality option. Data only: the window draws no bloom of its own.
#include "platform/engine/Component.h"

namespace platform {

class PostProcessingCamera : public Component {
public:
    enum class QualityPreset { BestPerformance, BestQuality };
    QualityPreset qualityPreset = QualityPreset::BestQuality;
    bool bloom = true;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace platform
