/*
 * Keeps a list of pointers to record holders, reached through the current world, and runs loads
 * and saves over it in the order of registration. The list owns nothing, so it has to be cleared
 * whenever the holders it points to are destroyed.
 */
#include "data/model/ContextHolder.h"

#include "engine/core/World.h"

namespace {

struct ContextRegistry {
    std::vector<IContextHolder*> instances;
};

ContextRegistry& Registry() { return engine::World::Current().Service<ContextRegistry>(); }

}  // namespace

void IContextHolder::CopyTo(std::string_view otherType, const std::vector<std::string>& otherFields) const {
    for (const std::string& field : FieldNames()) {
        const std::string text = fmt::format("{} to {}.{}", TypeName(), otherType, field);
        if (std::find(otherFields.begin(), otherFields.end(), field) != otherFields.end())
            engine::Log::Warning("Copy from " + text);
        else
            engine::Log::Error("ERROR from " + text);
    }
}

// Duplicates are not filtered: a holder added twice is loaded and saved twice.
void ContextPool::Add(IContextHolder& one) { Registry().instances.push_back(&one); }

void ContextPool::Reset() { Registry().instances.clear(); }

const std::vector<IContextHolder*>& ContextPool::list() { return Registry().instances; }

void ContextPool::LoadAllContext() {
    engine::Log::Write(engine::LogLevel::Debug, "LoadAllContext");
    for (IContextHolder* one : Registry().instances) one->LoadContext();
}

void ContextPool::SaveAllContext() {
    engine::Log::Write(engine::LogLevel::Debug, "SaveAllContext");
    // A holder with no record in memory or an empty key returns at once, so records never used in
    // this run are not written.
    for (IContextHolder* one : Registry().instances) one->SaveContext();
}
