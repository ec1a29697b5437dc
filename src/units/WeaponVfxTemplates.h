#pragma once
// The pool templates of the beams and of the weapons' material effects: the laser, the railgun
// streak with its lines and lights, the shockwave distortion ring, the pulse, the world-space
// shockwave and the wave.
namespace WeaponVfxTemplates {
void Register();
}
