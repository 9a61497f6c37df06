// A label that shows the coins held, and follows every change of them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class CoinCount : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    engine::Subscription changed;
};
