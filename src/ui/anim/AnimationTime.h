// The shared animation durations, in seconds.
#pragma once

// Groups compile-time constants that are read without an instance. ZOOM_FADE_IN, ZOOM_WAIT_TIME
// and ZOOM_FADE_OUT add up to 0.6 + 0.4 + 0.5 = 1.5 s, the three QUEST values to 3.7 s.
struct AnimationTime {
    static constexpr float TILE_BUMP_TIME = 0.4f;
    static constexpr float BUMP_WAIT_TIME = 0.1f;
    static constexpr float TILE_MOVE_TIME = 0.6f;
    static constexpr float STAR_ANIM_DELAY = 0.5f;
    static constexpr float FIREWORK_SOUND_DELAY = 0.3f;
    static constexpr float CAMERA_ZOOM_TIME = 0.7f;
    static constexpr float ZOOM_FADE_IN = 0.6f;
    static constexpr float ZOOM_WAIT_TIME = 0.4f;
    static constexpr float ZOOM_FADE_OUT = 0.5f;
    static constexpr float QUEST_DOWN_TIME = 0.7f;
    static constexpr float QUEST_WAIT_TIME = 2.5f;
    static constexpr float QUEST_FADE_OUT = 0.5f;
};
