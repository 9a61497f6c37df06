/*
 * Names each render texture after its own address and, on destruction, tells the renderer to
 * forget it if a world and renderer still exist.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width(width), height(height), name(fmt::format("#target/{}", static_cast<const void*>(this))) {}

RenderTexture::~RenderTexture() {
    if (World* world = World::CurrentOrNull())
        if (Renderer* renderer = world->FindService<Renderer>()) renderer->Forget(*this);
}

}  // namespace engine
