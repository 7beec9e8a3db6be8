/*
 * Builds an output folder from tables and source files, redoing only what changed. buildResources
 * turns each source into a Job and hands the batch to a Workshop, which hashes each job's gathered
 * input and compares that with the ledger of the last build. Packages go in a second batch,
 * because they read pictures that the first one writes. finish comes last, deleting outputs that
 * no job claimed and saving the new ledger. Contact sheets and single expansions bypass the
 * ledger.
 */
#include "resources/Builder.h"

#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "resources/Package.h"
#include "resources/Pictures.h"
#include "resources/Synthesiser.h"
#include "resources/TemplateLibrary.h"
#include "resources/Texts.h"

namespace emberlyn {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLedgerName = ".ledger.tsv";
constexpr const char* kMonsterFolder = "server/monsters/";
constexpr size_t kPackageCount = 3;

/// How one output is made: a cheap step gathers everything that it depends on, and the costly
/// step runs only when that differs from last time.
struct Job {
    // The path below the output folder, which is also the key in the ledger.
    std::string name;
    // Where the source defines the output; it starts each warning and error about the job.
    std::string place;
    std::function<std::string()> gather;
    // The default suits texts and copied files, whose gathered input already is the output.
    std::function<std::string(const std::string&)> make = [](const std::string& s) { return s; };
};

/// Runs jobs, and keeps the ledger of which output was made from what.
class Workshop final {
public:
    Workshop(fs::path output, Report& report) : output_(std::move(output)), report_(report) {
        // With no ledger, before_ stays empty and every output counts as stale.
        if (!fs::exists(output_ / kLedgerName)) return;
        for (const Row& row : readTable(output_ / kLedgerName)) {
            before_[row.cells.front()] = row.cells.back();
        }
    }

    void run(std::vector<Job> jobs) {
        // Claiming happens before any worker starts, so places_ and the warnings need no lock.
        std::erase_if(jobs, [this](const Job& job) { return !claim(job); });
        std::atomic<size_t> next = 0;
        // Declared last, so destroyed first: the jthreads join while next and jobs still exist,
        // and run returns only once the whole batch is done. The clamp also covers
        // hardware_concurrency() returning 0.
        std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i; (i = next++) < jobs.size();) runOne(jobs[i]);
            });
        }
    }

    // Call this after the last run, or the outputs of jobs still unclaimed would be deleted as
    // orphans.
    void finish() {
        for (const auto& [name, digest] : before_) {
            if (!places_.contains(name)) fs::remove(output_ / name);
        }
        std::string ledger;
        // A failed job is in places_ but has no digest in now_, so its old file stays and its
        // ledger line gets an empty digest.
        for (const auto& [name, place] : places_) ledger += name + '\t' + now_[name] + '\n';
        writeOutput(output_ / kLedgerName, ledger);
        // Workers report errors in whatever order they finish; sorting makes the report
        // repeatable.
        std::ranges::sort(report_.errors);
    }

private:
    // The first job to use a name keeps it; a later one is dropped with a warning that gives both
    // places.
    bool claim(const Job& job) {
        const auto [first, added] = places_.emplace(job.name, job.place);
        if (!added) {
            report_.warnings.push_back(job.place + ": " + job.name + " is already defined at " +
                                       first->second);
        }
        return added;
    }

    // Runs on a worker thread. Exceptions stop here, because one that escaped a thread would end
    // the program. before_ is read without the lock since nothing changes it while workers run.
    void runOne(const Job& job) {
        try {
            const std::string input = job.gather();
            const std::string digest = std::to_string(std::hash<std::string>()(input));
            const auto old = before_.find(job.name);
            const bool stale =
                old == before_.end() || old->second != digest || !fs::exists(output_ / job.name);
            // The slow work stays outside the lock, and the digest is recorded only after the
            // write has succeeded.
            if (stale) writeOutput(output_ / job.name, job.make(input));
            const std::lock_guard lock(mutex_);
            now_[job.name] = digest;
            report_.written += stale;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            report_.errors.push_back(job.place + ": " + job.name + ": " + error.what());
        }
    }

    fs::path output_;
    Report& report_;
    std::mutex mutex_;
    std::map<std::string, std::string> before_;
    std::map<std::string, std::string> now_;
    std::map<std::string, std::string> places_;
};

std::string expand(TemplateLibrary& library, const Picture& picture) {
    return library.expand(picture.source, picture.width, picture.height, picture.settings);
}

// The jobs keep a reference to the library, which must outlive them and is used by several workers
// at once. The picture is copied, because the table it came from may be gone by then.
Job pictureJob(TemplateLibrary& library, const Picture& picture, const std::string& folder) {
    return {folder + picture.name, picture.place,
            [&library, picture] { return expand(library, picture); },
            [picture](const std::string& svg) {
                return renderPng(svg, picture.width, picture.height);
            }};
}

Job soundJob(const SoundRecipe& recipe) {
    // The version number is part of the hashed input, so raising it remakes every sound even when
    // no recipe has changed.
    return {recipe.name + ".wav", recipe.place,
            [recipe] { return recipe.text + std::to_string(kSynthesiserVersion); },
            [recipe](const std::string&) { return synthesise(parseScore(recipe.text)); }};
}

/// Shares out the monsters' finished pictures among the packages, in the order of their table.
std::vector<Job> packageJobs(const std::vector<Picture>& monsters, const fs::path& output) {
    std::vector<Job> jobs;
    for (size_t package = 0; package < kPackageCount && !monsters.empty(); ++package) {
        std::vector<fs::path> files;
        for (size_t i = 0; i < monsters.size(); ++i) {
            // Integer division cuts the table into consecutive runs. With 10 monsters, indices 0
            // to 3 give 0, 4 to 6 give 1 and 7 to 9 give 2.
            if (i * kPackageCount / monsters.size() != package) continue;
            files.push_back(output / kMonsterFolder / monsters[i].name);
        }
        const std::string name = "monsters_" + std::to_string(package + 1) + ".zip";
        const auto gather = [files] {
            std::string all;
            // File names count as input too, so renaming a picture remakes its package.
            for (const fs::path& file : files) all += file.filename().string() + readSource(file);
            return all;
        };
        jobs.push_back({"server/packages/" + name, "monsters.tsv", gather,
                        [=](const std::string&) { return zipPackage(files, output / name); }});
    }
    return jobs;
}

std::vector<Picture> matchingPictures(const fs::path& sources,
                                      const std::vector<std::string>& patterns) {
    Report report;
    std::vector<Picture> found;
    for (const char* table : {"pictures/pictures.tsv", "pictures/monsters.tsv"}) {
        for (const Picture& picture : readPictureTable(sources / table, report)) {
            const auto matches = [&](const std::string& pattern) {
                // With flags of 0, fnmatch lets a wildcard match a slash as well, so "*" covers
                // names in subfolders.
                return fnmatch(pattern.c_str(), picture.name.c_str(), 0) == 0 ||
                       fnmatch(pattern.c_str(), picture.source.c_str(), 0) == 0;
            };
            if (std::ranges::any_of(patterns, matches)) found.push_back(picture);
        }
    }
    // The report is local, so its first error is thrown here; warnings are dropped.
    if (!report.errors.empty()) throw SourceError(report.errors.front());
    if (found.empty()) throw SourceError("no picture matches");
    return found;
}

}  // namespace

Report buildResources(const fs::path& sources, const fs::path& output) {
    Report report;
    TemplateLibrary library(sources / "pictures");
    std::vector<Job> jobs;
    for (const Picture& picture : readPictureTable(sources / "pictures/pictures.tsv", report)) {
        jobs.push_back(pictureJob(library, picture, ""));
    }
    const std::vector<Picture> monsters =
        readPictureTable(sources / "pictures/monsters.tsv", report);
    for (const Picture& picture : monsters) {
        jobs.push_back(pictureJob(library, picture, kMonsterFolder));
    }
    for (const SoundRecipe& recipe : readSoundRecipes(sources / "sounds", report)) {
        jobs.push_back(soundJob(recipe));
    }
    for (const auto& file : mergeTexts(sources / "texts", report)) {
        jobs.push_back({file.first, "texts", [file] { return file.second; }});
    }
    // Files from "files" land at the top of the output, those from "server" under "server/". They
    // are queued last, so they lose a name clash with a picture, sound or text.
    for (const auto& [from, to] : {std::pair{"files", ""}, std::pair{"server", "server"}}) {
        for (const fs::path& path : sourcesIn(sources / from)) {
            jobs.push_back({to / path.lexically_relative(sources / from),
                            path.lexically_relative(sources), [path] { return readSource(path); }});
        }
    }

    Workshop workshop(output, report);
    workshop.run(std::move(jobs));
    workshop.run(packageJobs(monsters, output));
    workshop.finish();
    return report;
}

void writeContactSheet(const fs::path& sources, const fs::path& sheet,
                       const std::vector<std::string>& patterns, int cell) {
    TemplateLibrary library(sources / "pictures");
    const std::vector<Picture> pictures = matchingPictures(sources, patterns);
    std::vector<std::string> svgs;
    for (const Picture& picture : pictures) svgs.push_back(expand(library, picture));
    writeOutput(sheet, renderContactSheet(pictures, svgs, cell));
}

std::string expandedSource(const fs::path& sources, const std::string& name) {
    TemplateLibrary library(sources / "pictures");
    // The name is matched as a pattern, and against template sources too; the first hit wins, with
    // pictures.tsv read before monsters.tsv.
    return expand(library, matchingPictures(sources, {name}).front());
}

}  // namespace emberlyn
