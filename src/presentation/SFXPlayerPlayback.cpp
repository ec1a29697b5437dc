// Playing a sound reference: the 2D-or-positional choice is made once on the main row, then the row
// and each of its sub rows go through the router on their own.
#include "data/cells/SFXPlayer.h"

#include "core/TimerManager.h"
#include "data/cells/SFXSet.h"
#include "platform/audio/SoundPackage.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"

namespace {
struct Looked {
    std::string id;
    std::shared_ptr<ItemConfigSFX> row;
    bool packageIn2D = false;  // a package row asked to play "2D"
};

// An id without a row leaves packageIn2D false. An event row also leaves it false, even when
// PlayMethod is "2D", so only package rows can turn a positional call into a 2D one.
Looked Look(const SFXPlayer& sfx) {
    Looked l;
    l.id = ValueOr(sfx.SFXID);
    l.row = AudioManager::Row(l.id);
    l.packageIn2D = l.row && !AudioManager::IsEventRow(*l.row) && ValueOr(sfx.PlayMethod) == "2D";
    return l;
}

// Runs the call on the main id first, even when it has no row, then on the ids its row lists. It
// goes one level deep: a sub row's own subs are not read here.
template <class Each>
void WithSubs(const Looked& l, Each each) {
    each(l.id);
    if (!l.row) return;
    for (const auto& sub : l.row->SubSFX) each(MyString::ToText(sub));
}
}  // namespace

// A null target plays everything in 2D, whatever the row's kind.
void SFXPlayer::Play(platform::GameObject* target) const {
    Looked l = Look(*this);
    auto& audio = AudioManager::Instance();
    if (!target || l.packageIn2D) {
        WithSubs(l, [&](const std::string& id) { audio.PlaySound2D(id); });
        return;
    }
    WithSubs(l, [&](const std::string& id) { audio.PlaySoundFollowTarget(id, target->transform()); });
}

void SFXPlayer::Play(platform::Vector3 position) const {
    Looked l = Look(*this);
    auto& audio = AudioManager::Instance();
    if (l.packageIn2D) {
        WithSubs(l, [&](const std::string& id) { audio.PlaySound2D(id); });
        return;
    }
    WithSubs(l, [&](const std::string& id) { audio.PlaySoundAtPos(id, position); });
}

// Walks the same ids as Play, so the sub sounds end together with the main one.
void SFXPlayer::Stop(platform::GameObject* target) const {
    Looked l = Look(*this);
    auto& audio = AudioManager::Instance();
    WithSubs(l, [&](const std::string& id) { audio.StopSound(id, target); });
}

void SFXSet::Play(platform::Vector3 position) {
    // Stored before the copy below is made, since the delayed step reads the position from that
    // copy.
    m_pos = position;
    auto step = [](const SFXSet& set) {
        platform::audio::SoundPackage::Get().PlaySoundAtPosition(set.SFXName, set.m_pos, set.Volume);
    };
    if (Delay > 0) {
        // The timer owns a copy, so this set may change, play elsewhere or be destroyed during the
        // delay.
        SFXSet copy = *this;
        TimerManager::Instance().SetTimer(Delay, [copy, step] { step(copy); }, false, false);
        return;
    }
    step(*this);
}
