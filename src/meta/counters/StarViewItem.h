// The star counter: every star earned over all packages, counted whenever it is shown and when told to
// (OnUpdateStar); it does not follow later changes by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class TextRenderer;
}

class StarViewItem : public engine::Component {
public:
    engine::Handle<engine::TextRenderer> starCountText;

    // Makes a counter pill of the skin (View::Counter) a star counter.
    static StarViewItem& Attach(engine::Object& counter);

    void OnEnable() override;
    void OnUpdateStar();
};
