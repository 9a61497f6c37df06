// One outside service as the game reaches it: an interface, served by the local stand-in until the app
// hands in another implementation. The world services Ads, Store, Cloud and GameServices each hold one.
#pragma once

#include <memory>
#include <utility>

namespace platform {

template <class Interface, class StandIn>
class ServiceSlot {
public:
    // The service in use; when none was handed in, the stand-in, which `make` makes on first use.
    template <class Make>
    Interface& Get(Make&& make) {
        if (!service) {
            std::unique_ptr<StandIn> made = std::forward<Make>(make)();
            standIn = made.get();
            service = std::move(made);
        }
        return *service;
    }
    // The stand-in, when it is the one in use; else none.
    StandIn* Local() const { return standIn; }
    void Set(std::unique_ptr<Interface> value) {
        standIn = dynamic_cast<StandIn*>(value.get());
        service = std::move(value);
    }
    bool IsSet() const { return service != nullptr; }

private:
    std::unique_ptr<Interface> service;
    StandIn* standIn = nullptr;
};

}  // namespace platform
