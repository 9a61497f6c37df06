/*
 * Finds objects by name in a world's tree and reads the text or picture they show; both readers
 * rest on the same search.
 */
#include "meta/testing/Lookup.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace meta_testing {
namespace {

// Depth first, parent before children. An inactive object ends the search of its whole branch, so
// the controls of a hidden popup are not found.
engine::Object* Search(engine::Object& at, const std::string& name) {
    if (!at.ActiveInHierarchy()) return nullptr;
    if (at.Name() == name) return &at;
    for (engine::Object* child : at.Children())
        if (engine::Object* found = Search(*child, name)) return found;
    return nullptr;
}

}  // namespace

engine::Object* FindActive(engine::World& world, const std::string& name) {
    for (engine::Object* root : world.Roots())
        if (engine::Object* found = Search(*root, name)) return found;
    return nullptr;
}

std::string TextOf(engine::World& world, const std::string& name) {
    engine::Object* object = FindActive(world, name);
    // The text may sit on a child of the named object, while SpriteOf wants the picture on the
    // object itself.
    auto* text = object ? object->GetInChildren<engine::TextRenderer>(true) : nullptr;
    return text ? text->Text() : "<none>";
}

std::string SpriteOf(engine::World& world, const std::string& name) {
    engine::Object* object = FindActive(world, name);
    auto* sprite = object ? object->Get<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->SpriteName() : "<none>";
}

}  // namespace meta_testing
