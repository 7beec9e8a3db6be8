#pragma once

#include <string>

namespace emberlyn {

/// What ties a build to its services. It is read from the packaged "configuration.plist", over
/// which EMBERLYN_SERVER, EMBERLYN_API_USER and EMBERLYN_API_PASS win; a program or a test may
/// then assign to the members of the shared instance.
struct Configuration final {
    static Configuration& sharedInstance();
    /// Reads the file and the environment afresh.
    static Configuration load();

    /// Where every request is posted.
    std::string requestUrl() const;

    std::string serverEndpoint;  ///< Scheme, host and port, as in "http://127.0.0.1:8642".
    std::string apiUser;
    std::string apiPassword;
    std::string analyticsKey;
    std::string pushSender;
    std::string helpAddress;
};

}  // namespace emberlyn
