#pragma once
// Temporary materials and main colours that effects put on a unit's model, and putting back what
// was there before the first change (also when the unit returns to its pool).
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform
class Unit;

class UnitMaterialController : public platform::Component {
public:
    ::Unit* Unit = nullptr;
    // What each renderer had before the first change since the last restore, in the order met.
    std::vector<std::pair<platform::Weak<platform::MeshRenderer>, std::shared_ptr<platform::Material>>>
        OriginalMaterials;
    std::vector<std::pair<platform::Weak<platform::MeshRenderer>, platform::Color>> OriginalColor;

    void Init(::Unit* unit) { Unit = unit; }
    // At once with time 0 or less, else a colour tween over time seconds.
    void ChangeMainColor(platform::Color color, float time);
    void RestoreMainColor();
    // Every renderer gets its own copy of `mat`, keeping the model's texture and colours.
    void ChangeMaterial(const std::shared_ptr<platform::Material>& mat);
    void RestoreMaterial();

    // "_Color": the main colour a colour change works on.
    static constexpr const char* MainColorProperty = "_Color";

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    std::vector<platform::MeshRenderer*> ActiveRenderers() const;
};
