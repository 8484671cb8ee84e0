#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace runtime {

/// Something whose methods can be armed on events. They are disarmed when it ends or is destroyed.
class Listener {
public:
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool hasEnded() const { return life_ == nullptr; }
    /// Expires with the listener.
    std::weak_ptr<void> life() const { return life_; }

protected:
    Listener() = default;
    ~Listener() = default;

    void stopListening() { life_.reset(); }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

template <class... Args>
class Event {
public:
    /// Has `(owner.*method)(bound..., args...)` called on every emit. Arming the same method of
    /// the same owner with the same bound values again changes nothing.
    template <class Owner, class Method, class... Bound>
    void arm(Owner& owner, Method method, Bound... bound) {
        std::erase_if(handlers_, [](const auto& handler) { return handler->life.expired(); });

        auto added = std::make_shared<MethodCall<Method, Owner*, Bound...>>(method, &owner, bound...);
        added->life = owner.life();
        if (std::ranges::none_of(handlers_, [&](const auto& handler) { return added->sameAs(*handler); })) {
            handlers_.push_back(std::move(added));
        }
    }

    /// Runs the handlers in the order of their arming. They may arm others, end their owners and
    /// destroy this event.
    void emit(const Args&... args) const {
        const auto armed = handlers_;
        for (const auto& handler : armed) {
            if (!handler->life.expired()) handler->call(args...);
        }
    }

private:
    struct Handler {
        virtual ~Handler() = default;
        virtual void call(const Args&... args) const = 0;

        std::weak_ptr<void> life;
    };

    template <class... Parts>
    struct MethodCall final : Handler {
        explicit MethodCall(Parts... values) : parts(values...) {}

        void call(const Args&... args) const override {
            std::apply([&](const Parts&... part) { std::invoke(part..., args...); }, parts);
        }
        bool sameAs(const Handler& other) const {
            const auto* alike = dynamic_cast<const MethodCall*>(&other);
            return alike && alike->parts == parts;
        }

        std::tuple<Parts...> parts;
    };

    std::vector<std::shared_ptr<const Handler>> handlers_;
};

}  // namespace runtime
