/*
 * Keeps a text label equal to the coin total: it listens while enabled, and the refresh on
 * enabling catches changes that came while it was off.
 */
#include "play/scene/CoinCount.h"

#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"

void CoinCount::OnEnable() {
    engine::Handle<CoinCount> self(this);
    changed = CoinManager::onUpdateCoin().Connect([self] {
        if (CoinCount* label = self.Get()) label->Refresh();
    });
    Refresh();
}

void CoinCount::OnDisable() { changed.Reset(); }

void CoinCount::Refresh() {
    if (auto* text = GetObject().Get<engine::TextRenderer>()) text->SetText(std::to_string(CoinManager::Amount()));
}
