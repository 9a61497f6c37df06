// The chapter list's look, "PackageScene": a scrolling column of eleven illustrated cards with their
// titles and stars, back, shop and settings along the top, continue (and the daily challenge) below.
#pragma once

namespace engine {
class Object;
}

// Builds "PackageScene" under the game-scene root.
void BuildPackageScene(engine::Object& gameSceneRoot);
