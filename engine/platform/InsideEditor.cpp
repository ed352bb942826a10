/*
 * Answers true only while an engine runs with a headless config.
 */
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine::Platform {

bool InsideEditor() { return Engine::Running() && Engine::Get().config().headless; }

}  // namespace engine::Platform
