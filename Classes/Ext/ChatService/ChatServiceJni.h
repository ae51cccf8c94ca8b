#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <unordered_map>

// What the Java chat's natives share: the text rule of the bridge, the hand-over to the main
// thread and the making of the Java model objects.
namespace chat_natives {

// A Java text as UTF-8; a null text (or environment) is an empty text, reported once with origin.
std::string text(JNIEnv* env, jstring value, const char* origin);
// Runs the work on the main thread: at once when called there, else at its next step. The
// natives never wait for it.
void onMain(std::function<void()> work);

// Objects of one model class made with the class's own constructor, their fields set one by one.
// Every call is followed by an exception check; after a failure the builder makes nothing more.
class JavaModel {
public:
    JavaModel(JNIEnv* env, const char* className);
    ~JavaModel();
    JavaModel(const JavaModel&) = delete;
    JavaModel& operator=(const JavaModel&) = delete;

    bool ok() const { return m_ok; }
    // A new array of the class (a local reference), or null.
    jobjectArray newArray(size_t length);
    // A new object (a local reference), or null.
    jobject newObject();
    void setString(jobject object, const char* field, const std::string& value);
    void setInt(jobject object, const char* field, int value);
    void setBool(jobject object, const char* field, bool value);
    // Stores the element at index and deletes its local reference.
    void store(jobjectArray array, size_t index, jobject element);

private:
    jfieldID field(const char* name, const char* signature);
    bool check();

    JNIEnv* m_env;
    jclass m_class = nullptr;
    jmethodID m_constructor = nullptr;
    bool m_ok = false;
    std::unordered_map<const char*, jfieldID> m_fields;
};

}  // namespace chat_natives
