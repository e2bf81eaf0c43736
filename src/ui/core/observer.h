// A pointer that turns null when its control is destroyed or its host is detached. Any call that can reach a handler
// or a message loop can do that, so code that goes on after such a call holds one of these and checks it.
#pragma once

#include <memory>

// Lives from BeginLife to EndLife. A second life does not revive the observers of the first.
class Qv_Observable {
public:
    Qv_Observable(const Qv_Observable&) = delete;
    Qv_Observable& operator=(const Qv_Observable&) = delete;

protected:
    Qv_Observable() = default;
    ~Qv_Observable() = default;

    void BeginLife() { life_ = std::make_shared<bool>(); }
    void EndLife() { life_.reset(); }

private:
    template <typename T>
    friend class Qv_Observer;

    std::shared_ptr<void> life_;
};

template <typename T>
class Qv_Observer {
public:
    Qv_Observer() = default;
    Qv_Observer(T* object) : object_(object), life_(object ? object->Qv_Observable::life_ : nullptr) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};
