// The game's wallet and shop catalogue, as the store configuration carries them: every wallet item the
// game counts (coins, the four boosters, the ad removal, each package's unlock) and the shop products
// that grant items through the store. A wallet loads only items its catalogue names, so an item missing
// here would be dropped at the next start.
#pragma once

namespace engine {
class World;
}
class IAPConfig;

namespace app {

// Makes the store configuration with the catalogue in place before it loads the wallet.
IAPConfig& MakeStoreConfig(engine::World& world);

}  // namespace app
