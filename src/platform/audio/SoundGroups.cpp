/*
 * Turns the template objects under a creator into groups of the sound package. CreateItems reads
 * each child's group template and its variation children into plain settings, hands them over, and
 * remembers the names so that OnDestroy can remove those groups again. The Instantiate methods
 * just build template objects; these become groups if they sit under the creator when CreateItems
 * runs.
 */
#include "platform/audio/SoundGroups.h"

#include "platform/audio/SoundPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform::audio {

namespace {
GameObject* MakeAt(const char* name, Transform* parent, Vector3 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
}
}  // namespace

GameObject* DynamicSoundGroupCreator::InstantiateGroupTemplate(Transform* parent, Vector3 position) const {
    GameObject* go = MakeAt("SoundGroupTemplate", parent, position);
    go->AddComponent<SoundGroupTemplate>();
    return go;
}

GameObject* DynamicSoundGroupCreator::InstantiateVariationTemplate(Transform* parent, Vector3 position) const {
    GameObject* go = MakeAt("SoundVariation", parent, position);
    go->AddComponent<SoundVariation>();
    return go;
}

void DynamicSoundGroupCreator::Start() {
    if (createOnAwake) CreateItems();
}

void DynamicSoundGroupCreator::CreateItems() {
    if (m_itemsCreated) return;
    // Later calls do nothing until the flag is reset, even if children were added since.
    m_itemsCreated = true;
    SoundPackage& package = SoundPackage::Get();
    for (Transform* child : transform()->children()) {
        auto* group = child->gameObject()->GetComponent<SoundGroupTemplate>();
        // A group the package already has is left alone and not noted as made here, so this
        // creator will not remove it.
        if (!group || package.HasGroup(child->gameObject()->name())) continue;
        GroupSetting made;
        made.name = child->gameObject()->name();
        // The index counts the built-in options first: 3 means busList[1], while 0 and 1 turn
        // negative and fall back to the template's bus name.
        int bus = group->busIndex - BuiltInBusOptions;
        made.busName = bus >= 0 && bus < static_cast<int>(busList.size()) ? busList[bus] : group->busName;
        made.groupMasterVolume = group->groupMasterVolume;
        made.spatialMode = group->spatialMode;
        for (Transform* v : child->children()) {
            if (!v->gameObject()->activeSelf()) continue;
            auto* variation = v->gameObject()->GetComponent<SoundVariation>();
            if (!variation) continue;
            VariationSetting setting;
            // This copies just the playback fields out of the component, sharing the clip; the
            // name comes from the object and is set separately.
            static_cast<VariationFields&>(setting) = *variation;
            setting.name = v->gameObject()->name();
            made.variations.push_back(std::move(setting));
        }
        // The name must be saved before the group is moved into the package.
        m_madeGroups.push_back(made.name);
        package.CreateGroup(std::move(made));
    }
}

void DynamicSoundGroupCreator::OnDestroy() {
    // With the flag off, the groups outlive their creator.
    if (!removeGroupsOnSceneChange) return;
    for (const std::string& name : m_madeGroups) SoundPackage::Get().RemoveGroup(name);
    m_madeGroups.clear();
}

}  // namespace platform::audio
