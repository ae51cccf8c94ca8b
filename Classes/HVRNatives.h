#pragma once

#include <jni.h>

// Registers the library's native methods with their Java classes, as JNI_OnLoad does when the app
// loads the library. Pass it to engine::JvmHost::start. False when a class or method is missing.
bool hvrRegisterNatives(JNIEnv* env);
