#pragma once
// Headers nearly every test program of the platform layer includes, compiled once per build: the
// test framework, the standard library and the engine, widget and JSON basics. Only headers
// whose meaning no per-program definition (TEST_FIXTURE_DIR and the like) changes belong here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/json/JsonNode.h"
#include "platform/pool/PoolManager.h"
#include "platform/render/headless/HeadlessBackend.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
