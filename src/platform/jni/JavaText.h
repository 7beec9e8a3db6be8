#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Texts cross the bridge as UTF-16, because JNI's own "UTF-8" is not UTF-8 for emoji.
namespace emberlyn::jni {

jstring toJava(JNIEnv* env, const std::string& text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);
/// Null gives "" or no texts.
std::string fromJava(JNIEnv* env, jstring text);
std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts);

}  // namespace emberlyn::jni
