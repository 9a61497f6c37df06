#include "services/links/OSHelper.h"

#include "engine/core/World.h"
#include "platform/cloud/Cloud.h"

namespace {
OSHelperState& State() { return engine::World::Current().Service<OSHelperState>(); }
}  // namespace

bool OSHelper::IsInternetAvailable() { return State().isInternetAvailable; }

void OSHelper::SetIsInternetAvailable(bool value) { State().isInternetAvailable = value; }

bool OSHelper::Reachable() { return platform::Cloud::Get().Network().Reachable(); }
