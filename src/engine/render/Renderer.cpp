/*
 * Turns what the active cameras see of the object tree into one flat list of textured triangle
 * batches per frame, and presents that list through SDL when it differs from the one last
 * presented. The world's draw hook runs Frame, which walks and sorts the tree once, lets each
 * camera's pass collect triangles through a PassSink, then compares the result with the previous
 * list and picture versions. The Backend owns the SDL textures and redraws either the whole canvas
 * or just the changed rectangle. Render textures are shared by raw pointer between renderer and
 * Backend, so Forget has to run before one of them dies.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace engine {

// Disjoint rectangles give a width or height of 0, not a negative one. {0,0,10,10} with
// {20,0,5,5}: left is 20, right is min(10, 25) = 10, so the width -10 becomes 0.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

size_t DrawList::BatchCount() const {
    size_t count = 0;
    for (const DrawPass& pass : passes) count += pass.batches.size();
    return count;
}

namespace {

// Texture coordinates count as equal within this fraction of the texture: a texel of a 1024-texel picture,
// about a texel of the game's atlases. A bar that fills as it shrinks moves its coordinates by a sliver of a
// texel a frame; that creep shows once it adds up (the comparison is with the list last presented).
constexpr float UV_GRID = 1024;

// Compares the batches' ranges, not their contents. Equal ranges mean that a vertex index refers
// to the same batch in both lists, which lets the callers compare vertices position by position.
bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && a.clip == b.clip && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

// Targets are compared by address and textures by name, so a picture whose pixels changed under
// the same name still counts as the same here; PicturesChanged looks for that case.
bool SamePass(const DrawPass& a, const DrawPass& b) {
    if (a.target != b.target || !(a.area == b.area) || a.clears != b.clears || a.clearColor != b.clearColor ||
        a.batches.size() != b.batches.size())
        return false;
    for (size_t i = 0; i < a.batches.size(); ++i)
        if (!SameBatch(a.batches[i], b.batches[i])) return false;
    return true;
}

// Positions are compared after rounding to whole pixels: 10.6 and 11.4 both give 11 and are the
// same, while 10.4 and 10.6 give 10 and 11 and differ. Colours have to match exactly.
bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return std::lround(a.position.x) == std::lround(b.position.x) &&
           std::lround(a.position.y) == std::lround(b.position.y) &&
           std::lround(a.uv.x * UV_GRID) == std::lround(b.uv.x * UV_GRID) &&
           std::lround(a.uv.y * UV_GRID) == std::lround(b.uv.y * UV_GRID) && a.color == b.color;
}

}  // namespace

// Three outcomes matter to the caller: no value means that the lists cannot be matched up and the
// whole window has to be redrawn, an empty rectangle means that nothing moved, and anything else
// bounds the change in window pixels.
std::optional<PixelRect> DrawList::ChangedArea(const DrawList& before) const {
    if (windowSize != before.windowSize || passes.size() != before.passes.size() ||
        vertices.size() != before.vertices.size() || indices != before.indices)
        return std::nullopt;
    // A pass into a render texture rules out a partial redraw: its new content can show in the
    // window through triangles that did not move themselves.
    for (size_t i = 0; i < passes.size(); ++i)
        if (passes[i].target || !SamePass(passes[i], before.passes[i])) return std::nullopt;
    // Worked out once per vertex, since neighbouring triangles share corners through the index
    // list.
    std::vector<bool> moved(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) moved[i] = !SameVertex(vertices[i], before.vertices[i]);
    // The box starts inside out, so the first moved triangle sets both ends. If none moved it
    // stays that way, which is what the test after the loop detects.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const DrawPass& pass : passes)
        for (const DrawBatch& batch : pass.batches)
            for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
                // Indices count from the batch's first vertex, not from the start of the list,
                // hence the added firstVertex.
                const int* corner = indices.data() + batch.firstIndex + i;
                const size_t a = batch.firstVertex + static_cast<size_t>(corner[0]);
                const size_t b = batch.firstVertex + static_cast<size_t>(corner[1]);
                const size_t c = batch.firstVertex + static_cast<size_t>(corner[2]);
                // One moved corner is enough to take in the whole triangle, because position,
                // colour and texture coordinates are interpolated across its full surface.
                if (!moved[a] && !moved[b] && !moved[c]) continue;
                // Where the triangle was and where it is now.
                for (const size_t at : {a, b, c}) {
                    lo = glm::min(lo, glm::min(vertices[at].position, before.vertices[at].position));
                    hi = glm::max(hi, glm::max(vertices[at].position, before.vertices[at].position));
                }
            }
    if (hi.x < lo.x) return PixelRect{};
    // Filtering reaches a pixel beyond a triangle's edge.
    constexpr int MARGIN = 2;
    // With lo.x = 10.3 and hi.x = 20.2, x is 10 - 2 = 8 and the width is 21 + 2 - 8 = 15, so
    // columns 8 to 22 are redrawn.
    const int x = static_cast<int>(std::floor(lo.x)) - MARGIN, y = static_cast<int>(std::floor(lo.y)) - MARGIN;
    const PixelRect area{x, y, static_cast<int>(std::ceil(hi.x)) + MARGIN - x,
                         static_cast<int>(std::ceil(hi.y)) + MARGIN - y};
    // Vertices keep their unclipped positions, so the box can reach past the window and is cut to
    // it here.
    return area.Intersect({0, 0, windowSize.x, windowSize.y});
}

// The cheap checks on sizes, indices and passes come first, and they also guarantee that the
// vertex loop stays inside both lists. Unlike ChangedArea this accepts passes with a render
// target.
bool DrawList::SameOnPixelGrid(const DrawList& other) const {
    if (windowSize != other.windowSize || passes.size() != other.passes.size() ||
        vertices.size() != other.vertices.size() || indices != other.indices)
        return false;
    for (size_t i = 0; i < passes.size(); ++i)
        if (!SamePass(passes[i], other.passes[i])) return false;
    for (size_t i = 0; i < vertices.size(); ++i)
        if (!SameVertex(vertices[i], other.vertices[i])) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rasterising with SDL_RenderGeometry. Pictures are premultiplied when loaded and drawn with a
// premultiplied blend, so that linear filtering at reduced sizes blends edges towards transparent
// colour rather than towards black.

class Renderer::Backend {
public:
    Backend(SDL_Renderer* display, SDL_Window* shownOn, PictureSource pull)
        : display(display), shownOn(shownOn), pull(std::move(pull)) {
        // Result = source + destination * (1 - source alpha), for colour and alpha alike. The
        // source is not multiplied by its alpha here because its pixels and vertex colours already
        // are: half-transparent white arrives as 128,128,128,128.
        premultiplied = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                   SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    // Not copyable, because the destructor frees raw SDL textures and a copy would free them a
    // second time.
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    // SDL frees a renderer's textures together with the renderer, so the display has to outlive
    // this object. The render textures still listed are written to as well, to clear their native
    // handle, so they must be alive too.
    ~Backend() {
        for (auto& [name, texture] : textures)
            if (texture) SDL_DestroyTexture(texture);
        for (auto& [owner, texture] : targets) {
            SDL_DestroyTexture(texture);
            owner->SetNative(nullptr);
        }
        for (auto& [name, held] : pulled)
            if (held.texture) SDL_DestroyTexture(held.texture);
        if (canvas) SDL_DestroyTexture(canvas);
    }

    // Expects tightly packed rows of width * 4 bytes. Works on a copy, so the caller's pixels stay
    // as they were. A channel of 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100.
    static void Upload(SDL_Texture* texture, int width, int height, const uint8_t* rgba, bool premultiply) {
        std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
        if (premultiply)
            for (size_t i = 0; i < pixels.size(); i += 4) {
                const unsigned alpha = pixels[i + 3];
                for (size_t c = 0; c < 3; ++c)
                    pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
            }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    }

    // The caller owns the result, which is null when SDL cannot make the texture. The blend mode
    // is set on the texture itself because SDL uses that one, not the renderer's draw blend mode,
    // for textured geometry.
    SDL_Texture* FromPixels(int width, int height, const uint8_t* rgba, bool premultiply) {
        SDL_Texture* texture =
            SDL_CreateTexture(display, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) return nullptr;
        Upload(texture, width, height, rgba, premultiply);
        SDL_SetTextureBlendMode(texture, premultiplied);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    // A picture from a source, uploaded again when its version moves on.
    SDL_Texture* Pulled(const std::string& name, const RuntimePicture& picture) {
        // The first request for a name creates an empty entry. It is marked as used even if no
        // upload follows, so that SweepPulled leaves it alone this round.
        Held& held = pulled[name];
        held.used = true;
        if (held.texture && held.version == picture.version) return held.texture;
        // An SDL texture cannot change size, so a picture of new dimensions needs a new one. With
        // equal dimensions the pixels are replaced in place.
        if (held.texture && (held.width != picture.width || held.height != picture.height)) {
            SDL_DestroyTexture(held.texture);
            held.texture = nullptr;
        }
        // Without pixels the version is not recorded, so the upload is tried again at the next
        // draw; until then a texture of the same size keeps being shown.
        if (!picture.rgba || picture.width <= 0 || picture.height <= 0) return held.texture;
        if (held.texture)
            Upload(held.texture, picture.width, picture.height, picture.rgba, true);
        else
            held.texture = FromPixels(picture.width, picture.height, picture.rgba, true);
        held.width = picture.width;
        held.height = picture.height;
        held.version = picture.version;
        return held.texture;
    }

    // Frees the pulled pictures that were not drawn and that their source no longer has.
    void SweepPulled() {
        // A picture goes when both hold: nothing drew it since the last sweep, and its source
        // returns none for the name. The mark is reset for the entries that stay, so it covers one
        // round at a time.
        for (auto held = pulled.begin(); held != pulled.end();) {
            if (!held->second.used && !pull(held->first)) {
                if (held->second.texture) SDL_DestroyTexture(held->second.texture);
                held = pulled.erase(held);
            } else {
                held->second.used = false;
                ++held;
            }
        }
    }

    // Returns null after logging when the file cannot be resolved, read or converted. The caller
    // stores that null, so the message appears once per name and not once per frame.
    SDL_Texture* Load(const std::string& name) {
        Content& content = World::Current().Service<Content>();
        auto path = content.Resolve(name);
        SDL_Surface* loaded = path ? IMG_Load(path->string().c_str()) : nullptr;
        if (!loaded) {
            Log::Errorf("Picture {} is missing or unreadable: {}", name, path ? IMG_GetError() : "outside the content");
            return nullptr;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            Log::Errorf("Picture {} cannot be converted: {}", name, SDL_GetError());
            return nullptr;
        }
        // SDL may pad surface rows, so pitch can exceed w * 4. The rows are copied together
        // because FromPixels and Upload expect them without gaps.
        std::vector<uint8_t> packed(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int row = 0; row < rgba->h; ++row)
            std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4, packed.data() + static_cast<size_t>(row) * rgba->w * 4);
        SDL_Texture* texture = FromPixels(rgba->w, rgba->h, packed.data(), true);
        if (!texture) Log::Errorf("Picture {} cannot be made a texture: {}", name, SDL_GetError());
        SDL_FreeSurface(rgba);
        return texture;
    }

    // Looks a name up among the render textures first, then, for names starting with '#', among
    // the runtime pictures, and last among the content files. Null stands both for an empty name
    // and for a picture that is not there; DrawBatches tells the two apart.
    SDL_Texture* Texture(const std::string& name, const std::unordered_map<std::string, RenderTexture*>& owned) {
        if (name.empty()) return nullptr;
        if (auto found = owned.find(name); found != owned.end()) return Target(*found->second);
        if (name[0] == '#')
            if (auto picture = pull(name)) return Pulled(name, *picture);
        auto found = textures.find(name);
        // A '#' name is not a file, so null is stored without loading. That does not block it
        // later: the pull above runs before this lookup, so the picture shows as soon as a source
        // has it.
        if (found == textures.end()) found = textures.emplace(name, name[0] == '#' ? nullptr : Load(name)).first;
        return found->second;
    }

    // Makes the SDL texture when it is first needed, as a target or as a picture to draw. The
    // render texture gets the handle through SetNative, but destroying it remains this class's
    // job. A failure is not stored, so the next call tries again.
    SDL_Texture* Target(RenderTexture& texture) {
        if (auto found = targets.find(&texture); found != targets.end()) return found->second;
        SDL_Texture* made = SDL_CreateTexture(display, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                              texture.Width(), texture.Height());
        if (!made) {
            Log::Errorf("A render texture of {} x {} cannot be made: {}", texture.Width(), texture.Height(),
                        SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made, premultiplied);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        texture.SetNative(made);
        targets.emplace(&texture, made);
        return made;
    }

    void Forget(const RenderTexture& texture) {
        if (auto found = targets.find(const_cast<RenderTexture*>(&texture)); found != targets.end()) {
            SDL_DestroyTexture(found->second);
            targets.erase(found);
        }
    }

    // Shows the list on the window. The window's picture is kept in a canvas between frames, so that a
    // change redraws only the pixels in `changed` (none: all of them). On a window of its own the display
    // hands just those pixels to the window's surface; else the canvas is copied to its window whole.
    int Present(const DrawList& list, const std::unordered_map<std::string, RenderTexture*>& owned,
                std::optional<PixelRect> changed) {
        // A new canvas holds no earlier frame, so a partial redraw would leave the rest undefined;
        // dropping `changed` forces a full one.
        if (!canvas || canvasSize != list.windowSize) {
            if (canvas) SDL_DestroyTexture(canvas);
            canvas = SDL_CreateTexture(display, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.windowSize.x,
                                       list.windowSize.y);
            // Copied out pixel for pixel.
            if (canvas) SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
            if (canvas) SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
            canvasSize = list.windowSize;
            changed.reset();
        }
        // Without a canvas there is no kept picture to patch, so the frame is drawn whole,
        // straight to the window.
        if (!canvas) {
            const int calls = Draw(list, owned, nullptr);
            SDL_RenderPresent(display);
            return calls;
        }
        const int calls = Draw(list, owned, canvas, false, changed);
        if (shownOn) {
            Show(changed.value_or(PixelRect{0, 0, canvasSize.x, canvasSize.y}));
        } else {
            // The clip of the last batch is removed first, or the copy could be cut to it.
            SDL_SetRenderTarget(display, nullptr);
            SDL_RenderSetClipRect(display, nullptr);
            SDL_RenderCopy(display, canvas, nullptr, nullptr);
            SDL_RenderPresent(display);
        }
        // Has to come after Draw, which renews the time stamps. After 30 seconds without a change
        // the textures on screen have stamps 30 seconds old, and sweeping first would free them
        // just before they are drawn.
        ForgetUnused();
        return calls;
    }

    // Reads `area` of the canvas into the window's surface and shows that rectangle alone.
    void Show(PixelRect area) {
        // Fetched for each frame and not kept, because SDL replaces the window's surface when the
        // window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(shownOn);
        if (!surface) {
            // Logged once per spell of failure: the flag stays set until a surface is available
            // again.
            if (!surfaceFailed) Log::Errorf("The window has no surface to show frames on: {}", SDL_GetError());
            surfaceFailed = true;
            return;
        }
        surfaceFailed = false;
        // During a resize the surface may already have its new size while the canvas has the old one.
        area = area.Intersect({0, 0, std::min(surface->w, canvasSize.x), std::min(surface->h, canvasSize.y)});
        if (area.Empty()) return;
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        // SDL reads pixels from the current render target, so the canvas has to be selected for
        // the read below.
        SDL_SetRenderTarget(display, canvas);
        SDL_RenderSetClipRect(display, nullptr);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        // The address of the area's first pixel, so that SDL writes straight into place. For an
        // area at (10, 2) with a pitch of 3200 and 4 bytes per pixel the offset is 2 * 3200 + 10 *
        // 4 = 6440.
        uint8_t* first = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(area.y) * surface->pitch +
                         static_cast<ptrdiff_t>(area.x) * surface->format->BytesPerPixel;
        const int read = SDL_RenderReadPixels(display, &rect, surface->format->format, first, surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        // Back to the window before the result is checked, so that a failed read does not leave
        // the canvas selected.
        SDL_SetRenderTarget(display, nullptr);
        if (read != 0) {
            Log::Errorf("The frame cannot be read for the window: {}", SDL_GetError());
            return;
        }
        SDL_UpdateWindowSurfaceRects(shownOn, &rect, 1);
    }

    // Draws the passes; those of the window go to `windowTarget` (none: the window itself), only inside
    // `within` when given.
    int Draw(const DrawList& list, const std::unordered_map<std::string, RenderTexture*>& owned,
             SDL_Texture* windowTarget, bool onlyTargets = false, std::optional<PixelRect> within = std::nullopt) {
        // Passes into render textures run first, in a loop of their own, so that the window's
        // passes can show what was drawn into them this frame. The result is the number of
        // geometry calls made.
        int calls = 0;
        for (const DrawPass& pass : list.passes) {
            if (!pass.target) continue;
            SDL_Texture* target = Target(*pass.target);
            if (!target || SDL_SetRenderTarget(display, target) != 0) continue;
            SDL_RenderSetClipRect(display, nullptr);
            // A pass that does not clear still starts from a wiped, fully transparent texture;
            // earlier content is not kept.
            const auto& clear = pass.clears ? pass.clearColor : std::array<uint8_t, 4>{0, 0, 0, 0};
            SDL_SetRenderDrawColor(display, clear[0], clear[1], clear[2], clear[3]);
            SDL_RenderClear(display);
            // `within` is in window pixels and has no meaning inside a render texture, so these
            // passes are drawn in full.
            calls += DrawBatches(list, pass, owned);
        }
        // Leaves before the sweep, so a draw of targets alone does not reset the marks that tell
        // which pulled pictures are in use.
        if (onlyTargets) {
            SDL_SetRenderTarget(display, nullptr);
            return calls;
        }
        SDL_SetRenderTarget(display, windowTarget);
        SDL_RenderSetClipRect(display, nullptr);
        SDL_SetRenderDrawColor(display, 0, 0, 0, 255);
        // SDL_RenderClear ignores the clip and would wipe the kept picture outside the area. A
        // filled rectangle limits it, with blending off so that black replaces the old pixels.
        if (within) {
            const SDL_Rect area{within->x, within->y, within->width, within->height};
            SDL_SetRenderDrawBlendMode(display, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(display, &area);
        } else {
            SDL_RenderClear(display);
        }
        for (const DrawPass& pass : list.passes) {
            if (pass.target) continue;
            if (pass.clears) {
                // The clear is cut to the redrawn area as well; otherwise it would paint over
                // parts of the canvas whose batches are not drawn again.
                const PixelRect cleared = within ? pass.area.Intersect(*within) : pass.area;
                const SDL_Rect area{cleared.x, cleared.y, cleared.width, cleared.height};
                SDL_RenderSetClipRect(display, &area);
                SDL_SetRenderDrawBlendMode(display, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(display, pass.clearColor[0], pass.clearColor[1], pass.clearColor[2], 255);
                if (!cleared.Empty()) SDL_RenderFillRect(display, &area);
            }
            calls += DrawBatches(list, pass, owned, within);
        }
        SweepPulled();
        return calls;
    }

    // Reads whichever render target is current, so the caller selects it beforehand. Rows come
    // back packed at width * 4 bytes, and an empty result means that the read failed.
    std::vector<uint8_t> Read(int width, int height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        SDL_RenderSetClipRect(display, nullptr);
        if (SDL_RenderReadPixels(display, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
            Log::Errorf("The picture cannot be read back: {}", SDL_GetError());
            pixels.clear();
        }
        return pixels;
    }

    SDL_Renderer* display;
    // Null when the display presents to its window itself; otherwise the window whose surface Show
    // fills.
    SDL_Window* shownOn;

private:
    // Draws to the render target and over the background that Draw has set up. The batches go out
    // in list order, which decides what covers what.
    int DrawBatches(const DrawList& list, const DrawPass& pass,
                    const std::unordered_map<std::string, RenderTexture*>& owned,
                    std::optional<PixelRect> within = std::nullopt) {
        int calls = 0;
        // Applies to batches without a texture; textured ones bring their own blend mode.
        SDL_SetRenderDrawBlendMode(display, premultiplied);
        const uint64_t now = SDL_GetTicks64();
        for (const DrawBatch& batch : pass.batches) {
            SDL_Texture* texture = Texture(batch.texture, owned);
            // A name without a texture means that the picture failed. Drawing it anyway would show
            // a plain coloured shape, which is meant for batches with an empty name.
            if (!texture && !batch.texture.empty()) continue;
            // Stamped before the clip test, so a picture still in the list counts as used even
            // when its batch lies outside the redrawn area.
            if (texture) lastUsed[batch.texture] = now;
            const PixelRect cut = within ? batch.clip.Intersect(*within) : batch.clip;
            if (cut.Empty()) continue;
            const SDL_Rect clip{cut.x, cut.y, cut.width, cut.height};
            SDL_RenderSetClipRect(display, &clip);
            // SDL gets pointers to the batch's first vertex, which is why the indices can count
            // from there. The stride of a whole DrawVertex lets position, colour and texture
            // coordinates be read from one interleaved array.
            const DrawVertex* first = list.vertices.data() + batch.firstVertex;
            SDL_RenderGeometryRaw(display, texture, &first->position.x, sizeof(DrawVertex),
                                  reinterpret_cast<const SDL_Color*>(first->color.data()), sizeof(DrawVertex),
                                  &first->uv.x, sizeof(DrawVertex), static_cast<int>(batch.vertexCount),
                                  list.indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount),
                                  sizeof(int));
            ++calls;
        }
        return calls;
    }

    // Frees the pictures of content that nothing has drawn for a while: a screen's atlas goes with the
    // screen, and comes back from its file when the screen does.
    void ForgetUnused() {
        const uint64_t now = SDL_GetTicks64();
        for (auto texture = textures.begin(); texture != textures.end();) {
            const auto used = lastUsed.find(texture->first);
            // Entries with a null texture are kept on purpose: erasing one would load the missing
            // file and log the failure again at the next draw.
            if (texture->second && used != lastUsed.end() && now - used->second > UNUSED_MS) {
                SDL_DestroyTexture(texture->second);
                lastUsed.erase(used);
                texture = textures.erase(texture);
            } else {
                ++texture;
            }
        }
    }

    // In milliseconds, to match SDL_GetTicks64.
    static constexpr uint64_t UNUSED_MS = 10000;
    SDL_Texture* canvas = nullptr;
    glm::ivec2 canvasSize{0};
    bool surfaceFailed = false;
    // Keyed by the batch's texture name, so it also collects stamps of render textures and pulled
    // pictures; ForgetUnused looks up just the names found in `textures`.
    std::unordered_map<std::string, uint64_t> lastUsed;

    struct Held {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0;
        bool used = false;
    };

    SDL_BlendMode premultiplied;
    PictureSource pull;
    std::unordered_map<std::string, Held> pulled;
    std::unordered_map<std::string, SDL_Texture*> textures;  // none: failed, reported once
    // The keys are not owned. Entries leave through Forget, which must happen before the render
    // texture is destroyed.
    std::unordered_map<RenderTexture*, SDL_Texture*> targets;
};

// ---------------------------------------------------------------------------------------------------------
// Building the list.

namespace {

using Candidate = Renderer::Candidate;
using Gathered = Renderer::Gathered;

// What drawing needs to know of a component's type. Worked out once per type, so that walking the tree
// costs no cast of every component of every object each frame.
struct Roles {
    bool drawable = false, alphaGroup = false, rectClip = false;
};

// The type's address is the key, and typeid gives the dynamic type, so each derived class gets its
// own entry. Being thread-local, the table needs no lock, and a returned reference stays valid
// when it grows, since unordered_map does not move its elements.
const Roles& RolesOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, Roles> known;
    const std::type_info* type = &typeid(component);
    auto found = known.find(type);
    if (found == known.end())
        found = known
                    .emplace(type, Roles{dynamic_cast<const Drawable*>(&component) != nullptr,
                                         dynamic_cast<const AlphaGroup*>(&component) != nullptr,
                                         dynamic_cast<const RectClip*>(&component) != nullptr})
                    .first;
    return found->second;
}

// Depth first, carrying down the alpha of the canvas groups and the clips met so far; an object's own
// groups and clips count for its own drawables.
void Gather(const Object& object, float alpha, int clip, Gathered& out) {
    // An inactive object ends the walk for its whole subtree. A camera root in there keeps its
    // default span, which BuildPass reads as nothing to see.
    if (!object.ActiveInHierarchy()) return;
    bool hasDrawables = false;
    for (const auto& held : object.Components()) {
        const Component& component = *held;
        if (component.Destroying()) continue;
        const Roles& roles = RolesOf(component);
        // Also set by a disabled drawable. It just tells whether the second loop over the
        // components is worth running.
        hasDrawables = hasDrawables || roles.drawable;
        if (!component.Enabled()) continue;
        // `alpha` and `clip` are parameters by value, so changes reach this object and its
        // descendants but not its siblings. A group of 0.5 below one of 0.8 gives 0.4.
        if (roles.alphaGroup) alpha *= static_cast<const AlphaGroup&>(component).Alpha();
        if (roles.rectClip) {
            // Clips form a tree in one array: each entry stores the index of the clip around it,
            // with -1 for none, and its own index is handed down from here on.
            out.clips.push_back({&static_cast<const RectClip&>(component), clip});
            clip = static_cast<int>(out.clips.size()) - 1;
        }
    }
    const auto root = out.roots.find(&object);
    // Drawables are appended in walking order, so those of a subtree form one unbroken range from
    // `first` up to but not including `end`, which is set after the children.
    if (root != out.roots.end()) root->second.first = out.drawables.size();
    if (hasDrawables) {
        const float z = object.WorldPosition().z;
        // A second loop, because a group or clip may come after a drawable among the components
        // and must still count for it.
        for (const auto& held : object.Components())
            if (!held->Destroying() && held->Enabled() && RolesOf(*held).drawable)
                out.drawables.push_back({static_cast<Drawable*>(held.get()), z, out.drawables.size(), alpha, clip});
    }
    for (const Object* child : object.Children()) Gather(*child, alpha, clip, out);
    if (root != out.roots.end()) root->second.end = out.drawables.size();
}

// Clamps before converting, so out-of-range colours cannot wrap around in a byte. (1, 0.5, 0) at
// alpha 0.5 gives 128, 64, 0, 128.
std::array<uint8_t, 4> Premultiplied(const Color& color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    auto channel = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return {channel(color.r * alpha), channel(color.g * alpha), channel(color.b * alpha), channel(alpha)};
}

PixelRect ToPixels(const Bounds& bounds, const glm::mat4& toPixels) {
    // Two opposite corners are enough as long as the matrix does not rotate. Min and max then put
    // them in order, since an axis may be flipped on the way to pixels.
    const glm::vec2 a = glm::vec2(toPixels * glm::vec4(bounds.min, 0, 1));
    const glm::vec2 b = glm::vec2(toPixels * glm::vec4(bounds.max, 0, 1));
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    // The small tolerance absorbs float error at whole pixels: a left edge of 99.9995 starts at
    // 100 instead of 99, and a right edge of 200.0004 ends at 200 instead of 201.
    const int x = static_cast<int>(std::floor(lo.x + 1e-3f)), y = static_cast<int>(std::floor(lo.y + 1e-3f));
    return {x, y, static_cast<int>(std::ceil(hi.x - 1e-3f)) - x, static_cast<int>(std::ceil(hi.y - 1e-3f)) - y};
}

// Receives the drawables' triangles for one pass. Triangles join the latest batch of their texture and clip
// when nothing drawn since that batch overlaps them, so that atlases interleaved in the tree still draw in
// few calls without changing what covers what. Triangles wholly outside the clip are dropped.
class PassSink final : public DrawSink {
public:
    // How many batches back a drawable may join; bounds the cost of a long pass.
    static constexpr int LOOK_BACK = 16;

    explicit PassSink(DrawPass& pass) : pass(pass) {}

    // BuildPass sets this matrix, the clip and the group alpha anew before each drawable emits.
    glm::mat4 toPixels{1};
    PixelRect clip;

    glm::mat4 LocalToPixels() const override { return toPixels; }
    // Handed to the drawable to use; Triangles does not multiply it into the colours.
    std::optional<float> GroupAlpha() const override { return groupAlpha; }
    float groupAlpha = 1;

    // The whole call joins one batch and is kept or dropped as a unit, judged by the box around
    // all its vertices. The indices count from the first vertex passed in.
    void Triangles(const std::string& texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                   size_t indexCount) override {
        if (vertexCount == 0 || indexCount == 0) return;
        scratch.clear();
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (size_t i = 0; i < vertexCount; ++i) {
            const glm::vec2 at = glm::vec2(toPixels * glm::vec4(vertices[i].position, 1));
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
            scratch.push_back({at, vertices[i].uv, Premultiplied(vertices[i].color)});
        }
        // What the triangles can cover: their box inside the clip.
        lo = glm::max(lo, glm::vec2(clip.x, clip.y));
        hi = glm::min(hi, glm::vec2(clip.x + clip.width, clip.y + clip.height));
        if (hi.x <= lo.x || hi.y <= lo.y) return;

        Building* target = nullptr;
        // Searches from the newest batch backwards. Given batches A then B, new triangles with A's
        // texture and clip may join A only if they miss B, since joining puts them beneath B. The
        // match is tested before the overlap because overlapping one's own batch is harmless:
        // later triangles in it still draw on top.
        for (int i = static_cast<int>(building.size()) - 1, steps = 0; i >= 0 && steps < LOOK_BACK; --i, ++steps) {
            Building& candidate = building[i];
            if (candidate.texture == texture && candidate.clip == clip) {
                target = &candidate;
                break;
            }
            if (candidate.Overlaps(lo, hi)) break;
        }
        if (!target) {
            building.push_back({texture, clip, lo, hi, {}, {}});
            target = &building.back();
        }
        // Shifts the incoming indices past the vertices already in the batch: with 4 there, 0, 1,
        // 2 become 4, 5, 6.
        const int base = static_cast<int>(target->vertices.size());
        target->vertices.insert(target->vertices.end(), scratch.begin(), scratch.end());
        for (size_t i = 0; i < indexCount; ++i) target->indices.push_back(base + indices[i]);
        // The box also covers gaps between its triangles, so the overlap test may start a batch
        // that was not needed, but it does not miss a real overlap.
        target->lo = glm::min(target->lo, lo);
        target->hi = glm::max(target->hi, hi);
    }

    // Writes the batches into the list, in drawing order.
    void Finish(DrawList& list) {
        for (Building& batch : building) {
            // The offsets are taken before this batch's data is appended. With 8 vertices and 12
            // indices in the list, a quad gets firstVertex 8 with count 4 and firstIndex 12 with
            // count 6.
            pass.batches.push_back({std::move(batch.texture), batch.clip, static_cast<uint32_t>(list.vertices.size()),
                                    static_cast<uint32_t>(batch.vertices.size()),
                                    static_cast<uint32_t>(list.indices.size()),
                                    static_cast<uint32_t>(batch.indices.size())});
            list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
            list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
        }
        building.clear();
    }

private:
    struct Building {
        std::string texture;
        PixelRect clip;
        glm::vec2 lo, hi;  // what its triangles can cover, in pixels
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;

        // Strict comparisons: boxes that merely share an edge, such as 0 to 10 and 10 to 20, do
        // not overlap, so adjoining tiles do not split batches.
        bool Overlaps(glm::vec2 otherLo, glm::vec2 otherHi) const {
            return otherLo.x < hi.x && lo.x < otherHi.x && otherLo.y < hi.y && lo.y < otherHi.y;
        }
    };

    DrawPass& pass;
    std::vector<Building> building;
    std::vector<DrawVertex> scratch;
};

}  // namespace

Renderer::Renderer() : world(World::Current()) {
    hook = world.AddHook(Phase::Draw, [this] { Frame(); });
}

// The hook's function holds `this`, so it must not stay registered beyond the renderer's life.
Renderer::~Renderer() { world.RemoveHook(hook); }

// A null display detaches and frees the Backend. Pictures given through SetPicture live in the
// renderer and are uploaded again on demand by the next Backend.
void Renderer::AttachDisplay(SDL_Renderer* display, SDL_Window* shownOn) {
    backend = display
                  ? std::make_unique<Backend>(display, shownOn, [this](std::string_view name) { return Pull(name); })
                  : nullptr;
    // A new Backend has shown nothing yet, so the next frame is presented even if its list equals
    // the last one.
    forceNext = true;
}

bool Renderer::HasDisplay() const { return backend != nullptr; }

void Renderer::BuildPass(Camera& camera, DrawList& list, const Gathered& gathered) {
    const Screen& screen = world.Service<Screen>();
    // Refers to an element of list.passes, as does the sink below, so no other pass may be added
    // until Finish has run.
    DrawPass& pass = list.passes.emplace_back();
    pass.target = camera.Target();
    glm::vec2 offset(0);
    if (pass.target) {
        pass.area = {0, 0, pass.target->Width(), pass.target->Height()};
        // From here on, batches that name this texture resolve to the render texture instead of a
        // content file.
        renderTextures[pass.target->TextureName()] = pass.target;
    } else if (camera.FillsWindow()) {
        pass.area = {0, 0, screen.WindowWidth(), screen.WindowHeight()};
    } else {
        pass.area = {screen.OffsetX(), 0, screen.Width(), screen.Height()};
        offset.x = static_cast<float>(screen.OffsetX());
    }
    pass.clears = camera.Clears();
    pass.clearColor = Premultiplied(Color(glm::vec3(camera.ClearColor()), 1));

    glm::mat4 toPixels = camera.WorldToPixels();
    // glm matrices are stored by column, so [3][0] is the x translation. The whole picture moves
    // right to where the screen area begins in the window.
    toPixels[3][0] += offset.x;

    // A camera with a root sees the tree indices below it; a root that is gone or inactive shows nothing.
    Gathered::Span seen{0, gathered.drawables.size()};
    // A set id with a null object means that the root is gone, which differs from a camera that
    // was never given a root and sees the whole tree.
    if (camera.Root().Id()) {
        const Object* root = camera.Root().Get();
        const auto span = root ? gathered.roots.find(root) : gathered.roots.end();
        seen = span == gathered.roots.end() ? Gathered::Span{} : span->second;
    }
    // Each clip in pixels, cut by the clips above it, worked out when first needed.
    std::vector<std::optional<PixelRect>> clips(gathered.clips.size());
    // The lambda receives itself as an argument in order to recurse up the parents, ending at -1
    // with the pass's area. `clips` is not resized meanwhile, so the reference `known` stays valid
    // through the recursion.
    const auto clipOf = [&](int index, const auto& self) -> PixelRect {
        if (index < 0) return pass.area;
        std::optional<PixelRect>& known = clips[static_cast<size_t>(index)];
        if (!known) {
            const Gathered::Clip& node = gathered.clips[static_cast<size_t>(index)];
            known = self(node.parent, self).Intersect(ToPixels(node.clip->WorldArea(), toPixels));
        }
        return *known;
    };

    PassSink sink(pass);
    for (const Candidate& candidate : gathered.drawables) {
        // The candidates are sorted by depth here, so a subtree is no longer contiguous; its
        // original tree index still tells who belongs to it.
        if (candidate.treeIndex < seen.first || candidate.treeIndex >= seen.end) continue;
        const Object& object = candidate.drawable->GetObject();
        if (!camera.Draws(object.Layer())) continue;
        const PixelRect clip = clipOf(candidate.clip, clipOf);
        if (clip.Empty()) continue;
        sink.clip = clip;
        sink.toPixels = toPixels * object.WorldMatrix();
        sink.groupAlpha = candidate.groupAlpha;
        candidate.drawable->Emit(sink);
    }
    sink.Finish(list);
}

Renderer::Gathered Renderer::Drawables(const std::vector<Camera*>& cameras) const {
    Gathered gathered;
    // The roots have to be listed before the walk, because Gather fills in spans just for objects
    // it finds there. The walk itself starts at the world's roots, so a camera's root still
    // inherits alpha and clips from its ancestors.
    for (const Camera* camera : cameras)
        if (const Object* root = camera->Root().Get()) gathered.roots.emplace(root, Gathered::Span{});
    for (const Object* root : world.Roots()) Gather(*root, 1, -1, gathered);
    // Larger z comes first and is therefore covered by smaller z. Equal depth falls back to the
    // sorting order, then to the position in the tree.
    std::stable_sort(gathered.drawables.begin(), gathered.drawables.end(), [](const Candidate& a, const Candidate& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.drawable->SortingOrder() != b.drawable->SortingOrder())
            return a.drawable->SortingOrder() < b.drawable->SortingOrder();
        return a.treeIndex < b.treeIndex;
    });
    return gathered;
}

void Renderer::Frame() {
    const Screen& screen = world.Service<Screen>();
    DrawList list;
    list.windowSize = {screen.WindowWidth(), screen.WindowHeight()};
    std::vector<Camera*> cameras = world.Service<CameraList>().Sorted();
    // Puts cameras with a render texture ahead of those of the window; being stable, it keeps the
    // sorted order within both groups.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* camera) { return camera->Target() != nullptr; });
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    const Gathered gathered = Drawables(cameras);
    for (Camera* camera : cameras) BuildPass(*camera, list, gathered);
    ++stats.framesBuilt;
    current = std::move(list);
    // Kept out of the condition below, where || could skip the call: it also records the versions
    // and has to run once per frame. It reads `current`, so the new list must be in place first.
    const bool picturesChanged = PicturesChanged();
    const bool changed = forceNext || picturesChanged || !hasPresented || !current.SameOnPixelGrid(presented);
    if (!changed) return;
    const bool whole = forceNext || picturesChanged || !hasPresented;
    // A changed picture leaves the vertices alike, so ChangedArea could not see it; such frames
    // are redrawn whole.
    const std::optional<PixelRect> area = whole ? std::nullopt : current.ChangedArea(presented);
    // Set only when a frame is presented, so that slow movement adds up against what is on screen
    // instead of being lost between one frame and the next.
    presented = current;
    hasPresented = true;
    forceNext = false;
    ++stats.presents;
    stats.drawCalls = static_cast<int>(current.BatchCount());
    stats.triangles = static_cast<int>(current.indices.size() / 3);
    // Without a display the batch count above stands in; with one, the number of calls really made
    // replaces it.
    if (backend) stats.drawCalls = backend->Present(current, renderTextures, area);
}

// Draws one camera's render texture at once, outside the frame. It uses a list of its own, so
// `current` and `presented` and the comparison between them are untouched.
void Renderer::RenderOnce(Camera& camera) {
    if (!camera.Target()) return;
    DrawList list;
    list.windowSize = current.windowSize;
    BuildPass(camera, list, Drawables({&camera}));
    if (backend) backend->Draw(list, renderTextures, nullptr, true);
}

// Draws the latest built list again into a temporary texture instead of reading the window. On
// failure the result is empty and both sizes are 0.
std::vector<uint8_t> Renderer::ReadScreen(int& width, int& height) {
    width = height = 0;
    if (!backend) return {};
    const Screen& screen = world.Service<Screen>();
    width = screen.WindowWidth();
    height = screen.WindowHeight();
    SDL_Texture* canvas =
        SDL_CreateTexture(backend->display, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!canvas) {
        Log::Errorf("The window cannot be captured: {}", SDL_GetError());
        width = height = 0;
        return {};
    }
    // Leaves the temporary canvas selected as render target, which is what Read depends on.
    backend->Draw(current, renderTextures, canvas);
    std::vector<uint8_t> pixels = backend->Read(width, height);
    SDL_SetRenderTarget(backend->display, nullptr);
    SDL_DestroyTexture(canvas);
    // The window has no transparency, so each fourth byte, the alpha, is made opaque for the
    // picture.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (pixels.empty()) width = height = 0;
    return pixels;
}

namespace {

// The surface refers to `pixels` without copying, so the vector must stay alive until the surface
// is freed; freeing it leaves the vector alone. Expects straight, not premultiplied, alpha.
bool SavePng(const std::filesystem::path& file, std::vector<uint8_t>& pixels, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Errorf("A capture for {} cannot be made: {}", file.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Errorf("The capture {} cannot be written: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

bool Renderer::CaptureScreen(const std::filesystem::path& file) {
    if (!backend) {
        Log::Errorf("The capture {} needs a display", file.string());
        return false;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = ReadScreen(width, height);
    return !pixels.empty() && SavePng(file, pixels, width, height);
}

bool Renderer::CaptureTexture(RenderTexture& texture, const std::filesystem::path& file) {
    if (!backend) {
        Log::Errorf("The capture {} needs a display", file.string());
        return false;
    }
    // Makes the texture if nothing has used it so far.
    SDL_Texture* native = backend->Target(texture);
    if (!native || SDL_SetRenderTarget(backend->display, native) != 0) return false;
    std::vector<uint8_t> pixels = backend->Read(texture.Width(), texture.Height());
    SDL_SetRenderTarget(backend->display, nullptr);
    if (pixels.empty()) return false;
    // Back to straight alpha for the file.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Alpha 0 would divide by zero, and 255 needs no change. In between, 100 at alpha 128
        // becomes (100 * 255 + 64) / 128 = 199; the min catches channels that rounding left above
        // their alpha.
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + alpha / 2) / alpha));
    }
    return SavePng(file, pixels, texture.Width(), texture.Height());
}

void Renderer::SetPicture(const std::string& name, int width, int height, const uint8_t* rgba) {
    // Kept here rather than only on the display, so that a display made again can be given it again.
    if (width <= 0 || height <= 0 || !rgba) {
        // Null pixels or an empty size remove the picture.
        pushed.erase(name);
        return;
    }
    Pushed& picture = pushed[name];
    picture.width = width;
    picture.height = height;
    // Copied, so the caller may release its pixels after the call.
    picture.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    // One counter serves all names, so a picture removed and set again gets a version not used
    // before, and a texture held from earlier is not mistaken for current.
    picture.version = ++lastPushedVersion;
}

// Sources are asked in the order they were added, and the first matching prefix decides, even if
// that source returns none. Drawing asks for names that begin with '#', so a prefix has to fit
// those.
void Renderer::AddPictureSource(std::string prefix, PictureSource source) {
    pictureSources.emplace_back(std::move(prefix), std::move(source));
}

// Pictures set directly win over the sources. Their pixels are not copied: the pointer leads into
// `pushed` and holds until that name is set or removed again.
std::optional<Renderer::RuntimePicture> Renderer::Pull(std::string_view name) const {
    if (auto found = pushed.find(std::string(name)); found != pushed.end())
        return RuntimePicture{found->second.width, found->second.height, found->second.rgba.data(),
                              found->second.version};
    for (const auto& [prefix, source] : pictureSources)
        if (name.starts_with(prefix)) return source(name);
    return std::nullopt;
}

// Collects the versions of the '#' pictures in the current list and compares them with the last
// collection. Names without a picture are left out, so one appearing or vanishing counts as a
// change too. A second call on the same list and pictures would return false.
bool Renderer::PicturesChanged() {
    std::unordered_map<std::string, uint64_t> versions;
    for (const DrawPass& pass : current.passes)
        for (const DrawBatch& batch : pass.batches)
            if (!batch.texture.empty() && batch.texture[0] == '#' && !versions.contains(batch.texture))
                if (auto picture = Pull(batch.texture)) versions.emplace(batch.texture, picture->version);
    // Whenever these differ the frame is presented, so they are what is on screen from now on.
    const bool changed = versions != presentedVersions;
    presentedVersions = std::move(versions);
    return changed;
}

void Renderer::Forget(const RenderTexture& texture) {
    // Erases by pointer rather than by name, so that no entry is left leading to the texture.
    std::erase_if(renderTextures, [&](const auto& entry) { return entry.second == &texture; });
    if (backend) backend->Forget(texture);
}

}  // namespace engine
