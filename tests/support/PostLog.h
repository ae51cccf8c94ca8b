#pragma once

#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRNotificationCenter.h"

// Records the posts of the notification names it observes, in order, with the thread each ran on;
// it stops observing when it goes. A fixture member observes in SetUp, after any purge of the centre.
class PostLog : public engine::Ref {
public:
    PostLog() = default;
    explicit PostLog(const std::vector<std::string>& names) {
        for (const std::string& name : names) observe(name);
    }
    ~PostLog() override {
        for (const std::string& name : m_observed) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    }

    void observe(const std::string& name) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &PostLog::onPost, name);
        m_observed.push_back(name);
    }

    // How often the name was posted; without a name, all posts seen.
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& posted : names) n += posted == name;
        return n;
    }
    int count() const { return static_cast<int>(names.size()); }

    // The objects posted with the name, in order, as text: an engine integer or string by its
    // value, anything else (or none) as "".
    std::vector<std::string> objectsOf(const std::string& name) const {
        std::vector<std::string> found;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) found.push_back(objects[i]);
        return found;
    }

    std::vector<std::string> names;         ///< the names posted, in order
    std::vector<std::thread::id> threads;   ///< the thread each post ran on
    std::vector<std::string> objects;       ///< each post's object as text

protected:
    virtual void onPost(engine::Ref* object, const std::string& name) {
        names.push_back(name);
        threads.push_back(std::this_thread::get_id());
        if (auto* number = dynamic_cast<engine::Integer*>(object)) objects.push_back(std::to_string(number->getValue()));
        else if (auto* text = dynamic_cast<engine::String*>(object)) objects.push_back(text->getString());
        else objects.push_back("");
    }

private:
    std::vector<std::string> m_observed;
};
