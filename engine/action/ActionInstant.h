#pragma once

#include <functional>

#include "action/Action.h"
#include "base/Geometry.h"

namespace engine {

// Calls a function once. Holders of a callback may also run it themselves with execute().
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // Calls target->selector(); the target is retained while the action lives.
    template <typename T, typename C>
    static CallFunc* create(T* target, void (C::*selector)()) {
        if (!target || !selector) return nullptr;
        return createWithTarget(target, [target, selector] { (target->*selector)(); });
    }
    ~CallFunc() override;

    virtual void execute();
    void update(float t) override;
    // The retained target of a member-function callback, or null.
    Ref* getTargetCallback() const { return _callTarget; }

protected:
    CallFunc() = default;
    void setCallTarget(Ref* target);

    std::function<void()> _function;
    Ref* _callTarget = nullptr;

private:
    static CallFunc* createWithTarget(Ref* target, std::function<void()> function);
};

// Calls a function with the node that runs the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void execute() override;

protected:
    CallFuncN() = default;

    std::function<void(Node*)> _functionN;
};

// Calls a member function of a target with a stored object; retains both.
class CallFuncO : public CallFunc {
public:
    template <typename T, typename C>
    static CallFuncO* create(T* target, void (C::*selector)(Ref*), Ref* object) {
        if (!target || !selector) return nullptr;
        return createWithTarget(target, [target, selector](Ref* o) { (target->*selector)(o); }, object);
    }
    // A function of the object without a target (nothing but the object is retained).
    static CallFuncO* create(std::function<void(Ref*)> function, Ref* object);
    ~CallFuncO() override;

    void execute() override;
    Ref* getObject() const { return _object; }
    void setObject(Ref* object);

protected:
    CallFuncO() = default;

    std::function<void(Ref*)> _functionO;
    Ref* _object = nullptr;

private:
    static CallFuncO* createWithTarget(Ref* target, std::function<void(Ref*)> function, Ref* object);
};

// Takes the target out of its parent, by default with clean-up (its actions and callbacks stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

protected:
    RemoveSelf() = default;
    bool _cleanup = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

protected:
    Hide() = default;
};

// Sets the target's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

protected:
    Place() = default;
    Vec2 _position;
};

}  // namespace engine
