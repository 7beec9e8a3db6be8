/*
 * Carries a PlatformCall into the Java machine through JNI and brings the outcome back as a
 * PlatformResult. `call` fetches the thread's environment and opens a frame for local references,
 * `lookUpAndInvoke` finds the class and, where a getter is named, the instance, and `invoke`
 * converts the arguments and picks the JNI call by return type. `threw` follows the lookups and
 * calls, because JNI permits few functions while an exception is pending.
 */
#include "platform/jni/JniPlatformSide.h"

#include "platform/jni/JavaText.h"

namespace emberlyn::jni {
namespace {

/// Clears a pending exception, and tells whether there was one.
bool threw(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

// What is neither bool nor int becomes a local reference, which lasts until `call` pops its frame.
jvalue toArgument(JNIEnv* env, const PlatformArgument& argument) {
    return std::visit(
        [env]<class T>(const T& value) -> jvalue {
            if constexpr (std::is_same_v<T, bool>) {
                return {.z = value};
            } else if constexpr (std::is_same_v<T, int>) {
                return {.i = value};
            } else {
                return {.l = toJava(env, value)};
            }
        },
        argument);
}

/// Without an object the method is a static one of the class.
std::optional<PlatformResult> invoke(JNIEnv* env, jclass type, jobject object,
                                     const PlatformCall& call) {
    const char* name = call.method.c_str();
    const char* signature = call.signature.c_str();
    const jmethodID method = object ? env->GetMethodID(type, name, signature)
                                    : env->GetStaticMethodID(type, name, signature);
    if (threw(env) || !method) return std::nullopt;

    std::vector<jvalue> values;
    for (const auto& argument : call.arguments) values.push_back(toArgument(env, argument));
    if (threw(env)) return std::nullopt;
    const jvalue* arguments = values.data();

    PlatformResult result;
    jobject text = nullptr;
    // The signature's last character tells the return type: "(I)Z" gives a boolean.
    // "()Ljava/lang/String;" ends in a semicolon and takes the default branch, whose object must
    // be a String for the cast below.
    switch (call.signature.back()) {
        case 'V':
            object ? env->CallVoidMethodA(object, method, arguments)
                   : env->CallStaticVoidMethodA(type, method, arguments);
            break;
        case 'Z':
            // The comparison turns the jboolean, an unsigned char, into a real bool for the
            // result.
            result = 0 != (object ? env->CallBooleanMethodA(object, method, arguments)
                                  : env->CallStaticBooleanMethodA(type, method, arguments));
            break;
        case 'I':
            result = object ? env->CallIntMethodA(object, method, arguments)
                            : env->CallStaticIntMethodA(type, method, arguments);
            break;
        default:
            text = object ? env->CallObjectMethodA(object, method, arguments)
                          : env->CallStaticObjectMethodA(type, method, arguments);
    }
    if (threw(env)) return std::nullopt;
    // A void method and a null text both leave the default result, which is still distinct from
    // the nullopt of a failure.
    if (text) result = fromJava(env, static_cast<jstring>(text));
    return result;
}

std::optional<PlatformResult> lookUpAndInvoke(JNIEnv* env, const PlatformCall& call) {
    const jclass type = env->FindClass(call.className.c_str());
    if (threw(env) || !type) return std::nullopt;
    if (call.instanceGetter.empty()) return invoke(env, type, nullptr, call);

    const jmethodID getter =
        env->GetStaticMethodID(type, call.instanceGetter.c_str(), "()Ljava/lang/Object;");
    if (threw(env) || !getter) return std::nullopt;
    const jobject object = env->CallStaticObjectMethod(type, getter);
    // The getter is declared to return a plain Object, so the type is checked before methods of
    // the class are called on it.
    if (threw(env) || !object || !env->IsInstanceOf(object, type)) return std::nullopt;
    return invoke(env, type, object, call);
}

}  // namespace

std::optional<PlatformResult> JniPlatformSide::call(const PlatformCall& call) {
    constexpr jint kLocalReferences = 16;
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the machine; such a call yields nothing.
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        return std::nullopt;
    if (env->PushLocalFrame(kLocalReferences) != 0) {
        env->ExceptionClear();
        return std::nullopt;
    }
    auto result = lookUpAndInvoke(env, call);
    // Frees the local references made since the push. No reference needs to outlive the frame, as
    // the result is already C++ data.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace emberlyn::jni
