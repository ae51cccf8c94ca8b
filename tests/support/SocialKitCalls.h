#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/JniHelper.h"

// Calls a static void method of a host class from Java's side of the boundary, the given
// arguments first and then the texts as Java strings: natives as the Java part calls them. Only
// where the Java host runs.
inline void callHostStatic(const char* className, const char* method, const char* signature,
                           std::vector<jvalue> args, const std::vector<std::string>& texts = {}) {
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, className, method, signature));
    std::vector<jobject> locals;
    for (const std::string& text : texts) {
        jvalue value{};
        value.l = info.env->NewStringUTF(text.c_str());
        locals.push_back(value.l);
        args.push_back(value);
    }
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, args.data());
    EXPECT_FALSE(engine::JniHelper::checkException(info.env));
    for (jobject local : locals) info.env->DeleteLocalRef(local);
    info.env->DeleteLocalRef(info.classID);
}

// The same on the social kit's FBUtil.
inline void callSocialKit(const char* method, const char* signature, std::vector<jvalue> args,
                          const std::vector<std::string>& texts = {}) {
    callHostStatic("org/fernwick/drav/tesmar/sns/FBUtil", method, signature, std::move(args), texts);
}
