#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : width(width), height(height) {}

RenderTexture::~RenderTexture() = default;

}  // namespace engine
