#pragma once

#include <jni.h>

#include <functional>

#include "base/Values.h"

// Command parameters to the Java client's parameter objects, and the reply entry points the Java
// client builds replies with. Each conversion returns a local reference the caller deletes, or
// null when the Java side cannot make the object.
jobject toSFSObject(JNIEnv* env, const engine::Dictionary* dictionary);
jobject toSFSArray(JNIEnv* env, const engine::Array* array);
jobject toSFSIntArray(JNIEnv* env, const engine::Array* array);

// Takes a dictionary that the builder entry points handed to the Java side and that Java still
// owns: its reference passes to the caller, who releases it once. Null for 0, for an address no
// builder handed out or that came back already, and for an array.
engine::Dictionary* takeBuiltDictionary(jlong handle);

// Receives every reply dictionary handed in by nativeOnResponse in place of the network controller;
// the dictionary is released when the hook returns, so a hook keeping a part of it retains that
// part. Without a hook the reply goes to HVRNetController::handleRecieve.
using HVRReplyHook = std::function<void(engine::Dictionary* reply)>;
void setReplyHook(HVRReplyHook hook);
