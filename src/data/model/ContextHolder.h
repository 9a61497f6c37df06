// A record holder: a node of the data model that carries progress. It holds the static fields of the
// model asset plus one mutable Record, loaded from the stored settings under the holder's `key` on first
// use and written back as compact JSON (fields in declaration order) when its owner asks. Saving does
// not flush the stored settings; the scene manager and the wallet do that.
//
// A stored text that is not a JSON object of the record's fields with the record's types (or the JSON
// null) loads as a fresh default record, and the text stays stored until the next save. An array stored
// shorter than its default keeps its length; the records' accessors never read or write past its end.
#pragma once

#include "data/storage/DataHelper.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

class IContextHolder {
public:
    virtual ~IContextHolder() = default;
    virtual bool LoadContext() = 0;
    virtual void SaveContext() = 0;
    virtual const std::string& GetKey() const = 0;
    virtual bool HasRecord() const = 0;

    // The holder's type and its fields in declaration order, for diagnostics.
    virtual const char* TypeName() const = 0;
    virtual std::vector<std::string> FieldNames() const = 0;
    // Diagnostic only, copying nothing: for each field of this holder, a warning when the other type has
    // a field of that name, else an error.
    void CopyTo(std::string_view otherType, const std::vector<std::string>& otherFields) const;
};

// The holders of the current tree, in construction order (the data model's field order, depth first).
class ContextPool {
public:
    static void Add(IContextHolder& one);
    static void Reset();
    static const std::vector<IContextHolder*>& list();
    static void LoadAllContext();
    static void SaveAllContext();
};

// The same, under the name its older callers use.
class ContextPoolAdapter {
public:
    static void LoadAllContext() { ContextPool::LoadAllContext(); }
    static void SaveAllContext() { ContextPool::SaveAllContext(); }
    static void Reset() { ContextPool::Reset(); }
};

// T has `static constexpr const char* TYPE_NAME`, `nlohmann::ordered_json ToJson() const` and
// `static std::optional<T> FromJson(const nlohmann::ordered_json&)`.
template <class T>
class ContextHolder : public IContextHolder {
public:
    std::string key;

    // The record, loaded on first use.
    T& record() {
        if (!_cntx) LoadContext();
        return *_cntx;
    }
    // Replaces the record without saving it.
    void SetRecord(T value) { _cntx = std::move(value); }

    bool LoadContext() override {
        if (key.empty()) {
            engine::Log::Warningf("ContextHolder key is null for Type : {}", T::TYPE_NAME);
            _cntx.emplace();
            return true;
        }
        const std::string stored = ResourceFileSystem::LoadContext(key);
        if (stored.empty()) {
            _cntx.emplace();
            return false;
        }
        const auto parsed = engine::ParseJson<nlohmann::ordered_json>(stored);
        auto read = parsed.is_object() ? T::FromJson(parsed) : std::nullopt;
        if (!read) {
            if (!parsed.is_null())
                engine::Log::Warningf("The stored record {} does not read as {}; a new one is used", key, T::TYPE_NAME);
            _cntx.emplace();
            return false;
        }
        _cntx = std::move(*read);
        return true;
    }

    void SaveContext() override {
        if (!_cntx || key.empty()) return;
        ResourceFileSystem::SaveContext(key, _cntx->ToJson().dump());
    }

    const std::string& GetKey() const override { return key; }
    bool HasRecord() const override { return _cntx.has_value(); }

protected:
    std::optional<T> _cntx;
};

// Bounds-kept access to the arrays of records.
template <class V>
typename V::value_type RecordAt(const V& values, int index, typename V::value_type fallback = {}) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : fallback;
}

template <class V>
bool RecordPut(V& values, int index, typename V::value_type value) {
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return false;
    values[static_cast<size_t>(index)] = value;
    return true;
}
