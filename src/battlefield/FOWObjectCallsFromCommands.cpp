// What the air drops ask of the fog layer before the fog of war's layer rules give it.
#include "battlefield/FOWObject.h"

void FOWObject::ForceSetToLayer(int layer) {
    ForceSetLayer = layer;
}
