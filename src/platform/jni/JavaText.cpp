/*
 * Converts texts between the game's UTF-8 and Java's UTF-16, singly or as arrays. It works through
 * code points because JNI's own UTF functions use a modified UTF-8, which writes characters above
 * U+FFFF differently. The array versions release each element's local reference within the loop,
 * so a long array does not pile them up.
 */
#include "platform/jni/JavaText.h"

#include "engine/base/Utf8.h"

namespace emberlyn::jni {
namespace {

constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kFirstOfPairs = 0x10000;

// The mask keeps the top six bits, which mark the kind: 0xD83D gives 0xD800, a high surrogate, and
// 0xDE00 gives 0xDC00, a low one.
bool isSurrogate(char32_t unit, char32_t kind) {
    return (unit & 0xFC00) == kind;
}

}  // namespace

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t code : Utf8::decode(text)) {
        if (code < kFirstOfPairs) {
            units.push_back(code);
        } else {
            // For U+1F600 the difference is 0xF600; its upper bits, 0x3D, give 0xD83D, and the low
            // ten bits, 0x200, give 0xDE00 on the next line.
            units.push_back(kHighSurrogate + ((code - kFirstOfPairs) >> 10));
            units.push_back(kLowSurrogate + (code & 0x3FF));
        }
    }
    units.push_back(0);  // So that even the empty text has an address.
    return env->NewString(units.data(), static_cast<jsize>(units.size() - 1));
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    const jclass stringClass = env->FindClass("java/lang/String");
    const jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // The array is null when it could not be created; the loop is then skipped and null returned.
    for (jsize i = 0; array && i < std::ssize(texts); ++i) {
        const jstring element = toJava(env, texts[i]);
        env->SetObjectArrayElement(array, i, element);
        env->DeleteLocalRef(element);
    }
    return array;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    const jsize length = env->GetStringLength(text);
    // The extra unit stays zero, so the loop may look one past the last character, and a high
    // surrogate at the end finds no partner.
    std::vector<jchar> units(length + 1);
    env->GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (jsize i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        if (isSurrogate(unit, kHighSurrogate) && isSurrogate(units[i + 1], kLowSurrogate)) {
            // Reverses the split: 0xD83D and 0xDE00 give 0xF400 | 0x200 = 0xF600, plus 0x10000 is
            // U+1F600. The increment skips the low half.
            characters += kFirstOfPairs + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF));
        } else {
            // Half a pair on its own is no character and has no valid UTF-8 form, so U+FFFD takes
            // its place.
            characters += isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate)
                              ? U'\uFFFD'
                              : unit;
        }
    }
    return Utf8::encode(characters);
}

std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts) {
    // A null array gives an empty list, and a null element becomes "".
    std::vector<std::string> result(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; i < std::ssize(result); ++i) {
        const auto element = static_cast<jstring>(env->GetObjectArrayElement(texts, i));
        result[i] = fromJava(env, element);
        env->DeleteLocalRef(element);
    }
    return result;
}

}  // namespace emberlyn::jni
