// The floating score label: a number that rises and fades at a spot of the board, then gives itself back
// to the pool "ScoreBox". The board view places one on each tile of its end sweep and may place one
// between the two tiles of a pair.
//
//   auto* box = AppPool::GetItem<ScoreBox>(ScoreBox::POOL_NAME, &boardRoot);
//   box->Init(25, x, y, z);
//   box->Play();
#pragma once

#include "core/pool/GameRecycleBin.h"

#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Object;
class TextRenderer;
}  // namespace engine

class ScoreBox : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "ScoreBox";
    static constexpr float TEXT_SCALE = 0.53f;
    static constexpr float SHOW_DELAY = 0.1f;
    static constexpr float RISE = 0.3f;
    static constexpr float RISE_SECONDS = 0.5f;
    static constexpr float FADE_AT = 0.4f;
    static constexpr float FADE_SECONDS = 0.6f;
    static inline const engine::Color TEXT_COLOR = engine::Rgba8(255, 206, 0);

    // The label at local (x, y, z - 1) of its parent, hidden until Play.
    void Init(int score, float x, float y, float z);
    void Init(const std::string& text, float x, float y, float z);
    void SetFontScale(float x, float y, float z);
    // The rise, then back to the pool.
    void Play();

    void Reset() override;

    glm::vec3 OriginPos() const { return originPos; }

    engine::Handle<engine::TextRenderer> scoreText;

private:
    glm::vec3 originPos{0};
};

// A label in world units (a board's), named "ScoreBox"; the pool's template.
engine::Object& BuildScoreBox(engine::Object* parent);
