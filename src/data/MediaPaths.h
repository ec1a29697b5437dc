#pragma once
// The media path cell types in one include.
#include "data/AudioPath.h"
#include "data/ImagePath.h"
#include "data/VideoPath.h"
