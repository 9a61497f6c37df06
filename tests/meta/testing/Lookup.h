// What a test reads off the screen: the first active object of a name, and the text or picture it shows.
#pragma once

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace meta_testing {

engine::Object* FindActive(engine::World& world, const std::string& name);
// "<none>" when there is no such object or it shows no text or picture.
std::string TextOf(engine::World& world, const std::string& name);
std::string SpriteOf(engine::World& world, const std::string& name);

}  // namespace meta_testing
