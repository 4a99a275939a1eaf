// Synthesises the program's note samples at build time.
//
//   SampleSynth <output folder> <lame program> [<threads>]
//
// Renders every note of the sample table and encodes it to MP3 with lame,
// several notes at once.

#include "REDerur/_generators/SampleSynth/MetronomeSounds.h"
#include "REDerur/_generators/SampleSynth/Mp3Encoder.h"
#include "REDerur/_generators/SampleSynth/SampleTable.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace SampleSynth;

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: SampleSynth <output folder> <lame program> [<threads>]\n");
        return 2;
    }
    // The trailing slash lets each job's file name be appended directly.
    const std::string folder = std::string(argv[1]) + "/";
    const std::string lame = argv[2];
    // A thread argument that does not parse gives 0 from atoi, and hardware_concurrency may also
    // report 0; both fall back to 2 below.
    unsigned threads = argc == 4 ? static_cast<unsigned>(std::atoi(argv[3])) : std::thread::hardware_concurrency();
    if (threads == 0)
        threads = 2;

    const auto started = std::chrono::steady_clock::now();
    const std::vector<SampleJob> jobs = sampleJobs();
    // Shared job counter: each post-increment hands one index to exactly one worker, and a worker
    // exits once the index passes the end.
    std::atomic<size_t> next{0};
    std::mutex errorsLock;
    std::vector<std::string> errors;
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const SampleJob& job = jobs[i];
            std::string error;
            // Rendering and encoding run in parallel with no shared state; only appending to
            // errors needs the lock.
            if (!encodeMp3(lame, renderNote(job.timbre, job.frequency), folder + job.fileName, &error)) {
                std::lock_guard<std::mutex> lock(errorsLock);
                errors.push_back(error);
            }
        }
    };
    std::vector<std::thread> pool;
    // Never starts more threads than there are jobs.
    for (unsigned t = 0; t < threads && t < jobs.size(); ++t)
        pool.emplace_back(work);
    // Joining before the WAV pass and the report ensures every worker has finished writing to
    // errors.
    for (std::thread& thread : pool)
        thread.join();

    // Sounds read as WAV, quick to render: one after the other.
    const std::vector<SampleJob> wavs = wavJobs();
    // Runs on the main thread after the pool has joined, so these appends need no lock.
    for (const SampleJob& job : wavs) {
        std::string error;
        if (!writeWavJob(job, folder, &error))
            errors.push_back(error);
    }

    for (const std::string& error : errors)
        fprintf(stderr, "SampleSynth: %s\n", error.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The file count assumes one error per failed job.
    printf("SampleSynth: %zu files in %.1f s with %u threads\n", jobs.size() + wavs.size() - errors.size(), seconds, threads);
    return errors.empty() ? 0 : 1;
}
