/*
 * Lends out copies of one template, with a copy's active flag as the only mark of use: inactive
 * means free. Init fills the list with inactive copies, nextFree activates the first free one or
 * adds another without an upper limit, and freeObject deactivates it again.
 */
#include "core/pool/ObjectRecycler.h"

#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <algorithm>

ObjectRecycler::ObjectRecycler() { Init(); }

// Makes no copies yet; Init() does that, or nextFree one at a time.
ObjectRecycler::ObjectRecycler(std::string objectToRecycle, int totalObjectsAtStart)
    : objectToRecycle(std::move(objectToRecycle)), totalObjectsAtStart(totalObjectsAtStart) {}

void ObjectRecycler::Init() { Init(parent.Get()); }

void ObjectRecycler::Init(engine::Object* under) {
    // Stored before the loop because MakeCopy reads parent.
    parent = engine::ObjectRef(under);
    objectList.clear();
    if (objectToRecycle.empty()) return;
    for (int i = 0; i < totalObjectsAtStart; ++i)
        if (engine::Object* copy = MakeCopy()) copy->SetActive(false);
}

void ObjectRecycler::Init(std::string templateName, int count, engine::Object* under) {
    objectToRecycle = std::move(templateName);
    totalObjectsAtStart = count;
    Init(under);
}

engine::Object* ObjectRecycler::MakeCopy() {
    engine::Object* copy =
        engine::World::Current().Service<engine::Templates>().Instantiate(objectToRecycle, parent.Get());
    if (copy) objectList.emplace_back(copy);
    return copy;
}

void ObjectRecycler::Changed() {
    if (onObjectRecyclerChanged.Empty()) return;
    // Emptied references are left out of the free count but not out of the total. With 3 live
    // copies and one lent, listeners get (2, 3).
    const int free =
        static_cast<int>(std::count_if(objectList.begin(), objectList.end(), [](const engine::ObjectRef& ref) {
            return ref.Get() && !ref.Get()->ActiveSelf();
        }));
    onObjectRecyclerChanged(free, static_cast<int>(objectList.size()));
}

engine::Object* ObjectRecycler::nextFree() {
    engine::Object* found = nullptr;
    for (const engine::ObjectRef& ref : objectList)
        if (engine::Object* copy = ref.Get(); copy && !copy->ActiveSelf()) {
            found = copy;
            break;
        }
    if (!found) found = MakeCopy();
    if (!found) return nullptr;
    found->SetActive(true);
    Changed();
    return found;
}

void ObjectRecycler::freeObject(engine::Object& object) {
    object.SetActive(false);
    Changed();
}

// Unlike freeObject, this does not notify onObjectRecyclerChanged.
void ObjectRecycler::freeAll() {
    for (const engine::ObjectRef& ref : objectList)
        if (engine::Object* copy = ref.Get()) copy->SetActive(false);
}
