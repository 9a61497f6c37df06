// A texture that cameras can draw into and that sprites and meshes can show; also what a screen capture
// reads. Without a display (tests) it keeps its size and reads back as transparent pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return width; }
    int Height() const { return height; }
    // The name under which meshes and draw lists refer to it as a texture.
    const std::string& TextureName() const { return name; }
    // Backend texture, set by the renderer on first use.
    void* Native() const { return native; }
    void SetNative(void* texture) { native = texture; }

private:
    int width;
    int height;
    std::string name;
    void* native = nullptr;
};

}  // namespace engine
