// One fuzzer: the build names the reader that it feeds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    emberlyn::fuzz::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        emberlyn::fuzz::EMBERLYN_FUZZ_READER({reinterpret_cast<const char*>(data), size});
    // An empty string means that the reader accepted the input. For other text abort() is needed,
    // since a plain return would count as success to libFuzzer.
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
