// Messages by name: a component answers a name from a small table of its own methods.
//
//   bool PauseHandler::Receive(std::string_view name, const Any& arg) {
//       static const MessageTable<PauseHandler> table{
//           {"OnEnterPopup", &PauseHandler::OnEnterPopup},   // void (const Any&)
//           {"OnEscape", &PauseHandler::OnEscape},           // void ()
//       };
//       return table.Deliver(*this, name, arg);
//   }
#pragma once

#include "engine/core/Any.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

enum class Delivery { Required, Optional };

template <class T>
class MessageTable {
public:
    struct Entry {
        Entry(std::string_view name, void (T::*method)())
            : name(name), call([method](T& self, const Any&) { (self.*method)(); }) {}
        Entry(std::string_view name, void (T::*method)(const Any&))
            : name(name), call([method](T& self, const Any& arg) { (self.*method)(arg); }) {}
        std::string_view name;
        std::function<void(T&, const Any&)> call;
    };

    MessageTable(std::initializer_list<Entry> entries) : entries(entries) {}

    bool Deliver(T& self, std::string_view name, const Any& arg) const {
        for (const auto& entry : entries) {
            if (entry.name == name) {
                entry.call(self, arg);
                return true;
            }
        }
        return false;
    }

    bool Has(std::string_view name) const {
        for (const auto& entry : entries)
            if (entry.name == name) return true;
        return false;
    }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
