/*
 * Drives a star bar in two ways that share one fill image and one row of stars. By time,
 * SetTimeScoreProgess drains the fill and drops stars from the highest down as the ratio sinks
 * below their thresholds. By score, SetScoreProgress changes the fill object's x scale and
 * SetEarnedStars then lights stars from the lowest up. Init has to come first, since it loads the
 * thresholds and points _dropStar at the last star; InitStar can then jump to a given ratio
 * without sound.
 */
#include "play/hud/ScoreProgress.h"

#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include "core/GameStatics.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

constexpr const char* STAR_SOUND = "prog";
// The bar's rims around the span of BAR_WIDTH.
constexpr float BAR_RIM = 12;

}  // namespace

// A list that is too short is dropped whole for the defaults, and entries beyond STAR_COUNT are
// ignored.
void ScoreProgress::Init(const std::vector<int>& thresholds) {
    if (thresholds.size() >= STAR_COUNT)
        std::copy_n(thresholds.begin(), STAR_COUNT, starScores.begin());
    else
        starScores = DEFAULT_STAR_SCORES;
    _dropStar = 2;
    achievedStars = {};
    MoveBar(1, 0);
    InitStars();
}

void ScoreProgress::InitStars() {
    // Thresholds serve as percentages here: 50 puts a star at half of BAR_WIDTH. With a last
    // threshold of zero the stars stay where they are.
    if (starScores[2] != 0) {
        for (int star = 1; star < STAR_COUNT; ++star)
            if (auto* image = stars[star].Get()) {
                if (auto* rect = image->GetObject().Get<engine::RectTransform>())
                    rect->SetAnchoredPosition({starScores[star] / 100.f * BAR_WIDTH, 0});
            }
        if (auto* first = stars[0].Get())
            if (auto* rect = first->GetObject().Get<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
    const bool shown = !GameStatics::Get().IsTimeGame;
    for (auto& star : stars)
        if (auto* image = star.Get()) {
            image->SetSprite(Sprstars[LIT_LOOK]);
            image->GetObject().SetActive(shown);
        }
}

// Needs _dropStar to be a valid index. Stars fall from the top, so the index of the fallen one is
// also the number left: losing star 2 leaves stars 0 and 1, and the signal carries 2.
void ScoreProgress::DropStar(bool withSound) {
    const int star = _dropStar;
    achievedStars[star] = true;
    if (withSound && !GameStatics::Get().IsTimeGame) SoundHelper::Play(STAR_SOUND);
    if (auto* image = stars[star].Get()) image->SetSprite(Sprstars[DROPPED_LOOK]);
    onChangeStarCount(star);
    --_dropStar;
}

// With thresholds 0, 40 and 70, a ratio of 0.3 drops star 2 and then star 1, leaving _dropStar at
// 0 and a count of 1; a ratio of 0.5 drops star 2 only. The signal goes out once, after the loop.
void ScoreProgress::InitStar(float ratio) {
    for (int k = 2; k >= 1; --k) {
        if (100 * ratio < starScores[k]) {
            _dropStar = std::max(_dropStar, 1);
            const int star = _dropStar;
            achievedStars[star] = true;
            if (auto* image = stars[star].Get()) image->SetSprite(Sprstars[DROPPED_LOOK]);
            _dropStar = k - 1;
        }
    }
    onChangeStarCount(StarCount());
    MoveBar(ratio, 0);
}

void ScoreProgress::SetTimeScoreProgess(float ratio) {
    // A ratio right at the threshold keeps the star. Star 0 does not fall here, and one call drops
    // at most one star, so after a jump past two thresholds the lower one falls at the next call.
    if (_dropStar > 0 && 100 * ratio < starScores[_dropStar]) DropStar(true);
    if (GameStatics::Get().IsTimeGame && ratio <= 0) onTimerOn();
    MoveBar(ratio, FILL_SECONDS);
}

void ScoreProgress::SetScoreProgress(int score) {
    auto* bar = scoreProgress.Get();
    const float top = starScores[2] > 0 ? static_cast<float>(starScores[2]) : 1.f;
    const float to = std::max(0.f, 1 - score / top);
    if (!bar) {
        SetEarnedStars(score);
        return;
    }
    auto& tweens = GetWorld().Service<engine::Tweens>();
    engine::Object& object = bar->GetObject();
    // Completed rather than killed, so that an earlier score's move is finished before the new one
    // starts from the present scale.
    tweens.CompleteTarget(&object);
    tweens
        .To<float>([&object] { return object.LocalScale().x; },
                   [&object](float x) {
                       object.SetLocalScale({x, object.LocalScale().y, 1});
                   },
                   to, SCORE_FILL_SECONDS)
        .SetTarget(&object)
        .OnComplete([handle = engine::Handle<ScoreProgress>(this), score] {
            if (auto* self = handle.Get()) self->SetEarnedStars(score);
        });
}

void ScoreProgress::SetEarnedStars(int score) {
    // Stops at the first threshold not reached, so the thresholds must rise. A star that is
    // already lit is passed over without sound or signal.
    for (int star = 0; star < STAR_COUNT && score >= starScores[star]; ++star) {
        auto* image = stars[star].Get();
        if (image && image->SpriteName() == Sprstars[LIT_LOOK]) continue;
        if (image) image->SetSprite(Sprstars[LIT_LOOK]);
        SoundHelper::Play(STAR_SOUND);
        onChangeStarCount(star + 1);
    }
}

// A true entry in achievedStars marks a dropped star, so the count is of the false ones.
// SetEarnedStars does not write there and leaves this number alone.
int ScoreProgress::StarCount() const {
    int lit = 0;
    for (bool dropped : achievedStars) lit += dropped ? 0 : 1;
    return lit;
}

float ScoreProgress::BarFill() const {
    auto* bar = scoreProgress.Get();
    // During a move this is the fill on its way, not the target.
    return bar ? bar->FillAmount() : barTarget;
}

void ScoreProgress::MoveBar(float to, float seconds) {
    to = std::clamp(to, 0.f, 1.f);
    barTarget = to;
    auto* bar = scoreProgress.Get();
    if (!bar) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    // Comes before both branches, or an older move would overwrite the new fill. The id is this
    // bar's own, so the score move, which carries no id, is not matched.
    tweens.Kill(this);
    if (seconds <= 0) {
        bar->SetFillAmount(to);
        return;
    }
    tweens
        .Value(bar->FillAmount(), to, seconds,
               [handle = scoreProgress](float fill) {
                   if (auto* at = handle.Get()) at->SetFillAmount(fill);
               })
        .SetEase(engine::Ease::OutQuad)
        .SetId(this)
        .SetTarget(&bar->GetObject());
}

ScoreProgress& BuildScoreProgress(engine::Object& parent) {
    // The rims add 12 units at each end, so the 0 % and 100 % marks lie inside the picture.
    const glm::vec2 size{ScoreProgress::BAR_WIDTH + 2 * BAR_RIM, ScoreProgress::BAR_HEIGHT};
    auto& root = engine::MakeRect(parent, "ScoreProgress");
    root.SetSizeDelta({size.x, ScoreProgress::STAR_SIZE + ScoreProgress::BAR_HEIGHT});
    engine::Object& object = root.GetObject();

    auto back = engine::MakeImage(object, "Back", skin::PROGRESS_BACK, engine::SpriteKind::Sliced);
    back.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, size);
    back.rect.SetPointerTarget(false);
    auto fill = engine::MakeImage(back.object, "Fill", skin::PROGRESS_FILL_GOLD, engine::SpriteKind::Sliced);
    fill.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * skin::PROGRESS_INSET, -2 * skin::PROGRESS_INSET});
    fill.rect.SetPointerTarget(false);
    fill.sprite.SetFill(engine::FillMethod::Horizontal, 1);
    fill.object.SetLocalPosition(fill.object.LocalPosition() + glm::vec3(0, 0, -0.01f));

    // The stars hang over the bar, x measured from its 0 %.
    auto& span = engine::MakeRect(object, "Stars");
    span.Set({0.5f, 0}, {0.5f, 0}, {0, 0.5f}, {-ScoreProgress::BAR_WIDTH / 2, ScoreProgress::BAR_HEIGHT * 0.95f},
             {ScoreProgress::BAR_WIDTH, ScoreProgress::STAR_SIZE});

    auto& bar = object.Add<ScoreProgress>();
    bar.scoreProgress = &fill.sprite;
    for (int star = 0; star < ScoreProgress::STAR_COUNT; ++star) {
        auto image = engine::MakeImage(span.GetObject(), "Star" + std::to_string(star + 1), ScoreProgress::STAR_LIT);
        image.rect.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       glm::vec2(ScoreProgress::STAR_SIZE) * (star == 0 ? 0.86f : 1.f));
        image.rect.SetPointerTarget(false);
        bar.stars[star] = &image.sprite;
    }
    // Comes last because Init works through the fill and star handles set above. The bar thus
    // starts full, with the default thresholds, until a caller passes its own.
    bar.Init({ScoreProgress::DEFAULT_STAR_SCORES.begin(), ScoreProgress::DEFAULT_STAR_SCORES.end()});
    return bar;
}
