#pragma once

#include <memory>

#include "Engine.h"

// A command callback that does not keep its target alive: the target holds an HVRAliveToken
// cleared in its destructor, and the callback calls the handler only while the target lives.
template <typename T>
class HVRAliveToken {
public:
    explicit HVRAliveToken(T* target) : m_target(std::make_shared<T*>(target)) {}
    ~HVRAliveToken() { *m_target = nullptr; }
    HVRAliveToken(const HVRAliveToken&) = delete;
    HVRAliveToken& operator=(const HVRAliveToken&) = delete;

    engine::CallFuncO* callback(void (T::*handler)(engine::Ref*)) const {
        std::shared_ptr<T*> target = m_target;
        return engine::CallFuncO::create(
            [target, handler](engine::Ref* result) {
                if (T* alive = *target) (alive->*handler)(result);
            },
            nullptr);
    }
    // The same for any call of the living target and the result: call(target, result).
    template <typename F>
    engine::CallFuncO* callback(F call) const {
        std::shared_ptr<T*> target = m_target;
        return engine::CallFuncO::create(
            [target, call](engine::Ref* result) {
                if (T* alive = *target) call(alive, result);
            },
            nullptr);
    }

private:
    std::shared_ptr<T*> m_target;
};
