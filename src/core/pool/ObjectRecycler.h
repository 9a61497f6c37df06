// An older pool of copies of one template; nothing in the game uses it, AppPool does the work.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

class ObjectRecycler {
public:
    ObjectRecycler();
    ObjectRecycler(std::string objectToRecycle, int totalObjectsAtStart);
    void Init();
    void Init(engine::Object* parent);
    void Init(std::string objectToRecycle, int totalObjectsAtStart, engine::Object* parent);

    // A free copy, made when none is free; active.
    engine::Object* nextFree();
    void freeObject(engine::Object& object);
    void freeAll();

    // The number of free copies and of all copies.
    engine::Signal<int, int> onObjectRecyclerChanged;

private:
    engine::Object* MakeCopy();
    void Changed();

    std::vector<engine::ObjectRef> objectList;
    engine::ObjectRef parent;
    std::string objectToRecycle;  // a registered template
    int totalObjectsAtStart = 0;
};
