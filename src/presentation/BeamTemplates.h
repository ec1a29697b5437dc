#pragma once
// The pool templates of the beams drawn by this folder: the link ray "LinkRay", the ray beam
// "Ray_1" and the lightning beam "Lightning_1".
namespace BeamTemplates {
void Register();
}
