// Multicast events. A subscriber holds a Subscription; dropping it (or its owner) leaves the signal,
// which is safe while the signal fires: the departed receiver is simply skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> leave) : leave(std::move(leave)) {}
    // A moved-from std::function may still hold a target, so the source is emptied by hand;
    // otherwise its destructor could leave the signal as well.
    Subscription(Subscription&& other) noexcept : leave(std::move(other.leave)) { other.leave = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            leave = std::move(other.leave);
            other.leave = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (leave) {
            // Emptied before the call, so that a Reset reached from inside it finds nothing to run
            // again.
            auto call = std::move(leave);
            leave = nullptr;
            call();
        }
    }
    bool Connected() const { return static_cast<bool>(leave); }

private:
    std::function<void()> leave;
};

template <class... Args>
class Signal {
public:
    using Receiver = std::function<void(Args...)>;

    Signal() : slots(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Receiver receiver) {
        const uint64_t id = ++slots->lastId;
        slots->list.push_back({id, std::move(receiver)});
        // Weak, so a subscription neither keeps the slots alive nor fails when it outlives the
        // signal: the lock then returns null and nothing happens.
        std::weak_ptr<Slots> weak = slots;
        return Subscription([weak, id] {
            if (auto alive = weak.lock()) alive->Remove(id);
        });
    }

    // For receivers that live as long as the signal's owner.
    void ConnectForever(Receiver receiver) { slots->list.push_back({++slots->lastId, std::move(receiver)}); }

    void operator()(Args... args) const {
        // Shares ownership for the whole call, so a receiver may destroy the signal itself without
        // freeing the list being walked.
        auto keep = slots;
        ++keep->firing;
        // Receivers added while firing wait for the next call.
        const size_t count = keep->list.size();
        for (size_t i = 0; i < count && i < keep->list.size(); ++i) {
            if (keep->list[i].receiver) {
                // A copy, because the receiver may connect another and reallocate the list, or
                // drop its own subscription and null this slot.
                auto receiver = keep->list[i].receiver;
                receiver(args...);
            }
        }
        if (--keep->firing == 0) keep->Compact();
    }

    bool Empty() const {
        for (const auto& slot : slots->list)
            if (slot.receiver) return false;
        return true;
    }
    void Clear() {
        for (auto& slot : slots->list) slot.receiver = nullptr;
        slots->Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Receiver receiver;
    };
    struct Slots {
        std::vector<Slot> list;
        uint64_t lastId = 0;
        // Depth of nested calls; the list shrinks only at 0.
        int firing = 0;
        // Nulls the slot instead of erasing it, which keeps indices steady during a firing. If
        // slot 1 of 0, 1, 2 were erased during its own call, slot 2 would move to 1 and the loop,
        // going on to 2, would miss it.
        void Remove(uint64_t id) {
            for (auto& slot : list)
                if (slot.id == id) slot.receiver = nullptr;
            Compact();
        }
        void Compact() {
            if (firing > 0) return;
            std::erase_if(list, [](const Slot& slot) { return !slot.receiver; });
        }
    };
    std::shared_ptr<Slots> slots;
};

}  // namespace engine
