// The pool templates of what the unit manager spawns: the shipped units' models, the bars, the
// projectile, the link ray and the ray and lightning beams.
#include "units/UnitManager.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/BeamTemplates.h"
#include "units/BuffAttachTextBar.h"
#include "units/BuffBar.h"
#include "units/BuffIcon.h"
#include "units/CommandPointBar.h"
#include "units/CommandPointIcon.h"
#include "units/DamageNumberBar.h"
#include "units/HealthBar.h"
#include "units/AirDrop.h"
#include "units/Projectile.h"
#include "units/PropertyBar.h"
#include "units/Unit.h"
#include "units/UnitModels.h"
#include "units/WeaponVfxTemplates.h"

namespace {
template <class T>
void RegisterScene(const char* name) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(name))
        pools.RegisterTemplate(std::string(name), [](platform::GameObject& go) { go.AddComponent<T>(); });
}
}  // namespace

// A name the pool already holds keeps its template, so running this again adds nothing for the
// names listed in this method. The unit models, the beams and the weapon visuals go through their
// own Register calls.
void UnitManager::RegisterTemplates() {
    UnitModels::Register();
    BeamTemplates::Register();
    auto& pools = platform::PoolManager::Get();
    // Each pool name is paired with a plain function that fills a new object. The name is the key
    // the template is looked up by, so renaming an entry also means changing the code that spawns
    // by that name. HealthBar supplies two templates from two different builders.
    const std::pair<const char*, void (*)(platform::GameObject&)> built[] = {
        {"HealthBar", HealthBar::BuildTemplate},
        {"UIItemHPBarFragline", HealthBar::BuildFraglineTemplate},
        {"PropertyBar", PropertyBar::BuildTemplate},
        {"DamageNumberBar", DamageNumberBar::BuildTemplate},
        {"BuffBar", BuffBar::BuildTemplate},
        {"BuffAttachTextBar", BuffAttachTextBar::BuildTemplate},
        {"BuffIcon", BuffIcon::BuildTemplate}};
    // The check comes before the registration, so an earlier template of the same name wins over
    // the builder in the table.
    for (auto [name, build] : built)
        if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), platform::PoolFiller(build));
    if (!pools.HasTemplate("CommandPointBar"))
        pools.RegisterTemplate(std::string("CommandPointBar"), platform::PoolFiller(CommandPointBar::BuildTemplate));
    if (!pools.HasTemplate("CommandPointIcon"))
        pools.RegisterTemplate(std::string("CommandPointIcon"), platform::PoolFiller(CommandPointIcon::BuildTemplate));
    WeaponVfxTemplates::Register();
}
