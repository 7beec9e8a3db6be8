/*
 * Turns command-line arguments into one of three resource tasks, and the outcome into an exit
 * code. run checks the arguments and returns 2 with the usage text when they fit no command; an
 * exception from a task ends in main as exit code 1.
 */
#include <iostream>
#include <string>
#include <vector>

#include "resources/Builder.h"

namespace {

constexpr const char* kUsage =
    "usage: emberlyn-resources build SOURCE_DIR OUTPUT_DIR [--strict]\n"
    "       emberlyn-resources sheet SOURCE_DIR OUTPUT.png PATTERN... [--cell PIXELS]\n"
    "       emberlyn-resources svg SOURCE_DIR NAME\n";

int build(const std::string& sources, const std::string& output, bool strict) {
    const emberlyn::Report report = emberlyn::buildResources(sources, output);
    for (const auto& warning : report.warnings) std::cerr << "warning: " << warning << '\n';
    for (const auto& error : report.errors) std::cerr << "error: " << error << '\n';
    // Strict mode only changes the exit code: the outputs have been written by now.
    return !report.errors.empty() || (strict && !report.warnings.empty()) ? 1 : 0;
}

int run(std::vector<std::string> args) {
    const std::string command = args.size() >= 3 ? args[0] : "";
    if (command == "build") return build(args[1], args[2], args.back() == "--strict");
    if (command == "svg") {
        std::cout << emberlyn::expandedSource(args[1], args[2]);
        return 0;
    }
    if (command == "sheet" && args.size() >= 4) {
        int cell = 0;
        // Six arguments are the fewest that still leave a pattern: sheet, sources, output,
        // pattern, --cell and its number. Without the option, cell stays 0.
        if (args.size() >= 6 && args[args.size() - 2] == "--cell") {
            cell = std::stoi(args.back());
            args.resize(args.size() - 2);
        }
        emberlyn::writeContactSheet(args[1], args[2], {args.begin() + 3, args.end()}, cell);
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
