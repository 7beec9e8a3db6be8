#pragma once

namespace emberlyn {

class JsonObject;

/// The base of every record and answer that the server sends. Members are named after JSON keys.
struct APIObject {
    APIObject() = default;
    APIObject(const APIObject&) = default;
    APIObject(APIObject&&) = default;
    APIObject& operator=(const APIObject&) = default;
    APIObject& operator=(APIObject&&) = default;
    virtual ~APIObject() = default;

    /// True only when every key that the class needs is there and has the right type.
    virtual bool parse(const JsonObject&) { return true; }
};

}  // namespace emberlyn
