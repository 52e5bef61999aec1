// Everything that a game uses of the engine.
#pragma once

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sorting.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/files/Value.h"
#include "engine/files/Xml.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Armature.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
