/*
 * Encodes samples to MP3 by writing them to a temporary WAV, running the lame program on it with
 * posix_spawn and waiting for it, then renaming lame's temporary output into place. The WAV is
 * deleted once lame has run or failed to start, and each later failure also deletes the partial
 * output.
 */
#include "REDerur/_generators/SampleSynth/Mp3Encoder.h"

#include "REDerur/_generators/SampleSynth/Synth.h"
#include "REDerur/_generators/SampleSynth/WavFile.h"

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace SampleSynth {

bool encodeMp3(const std::string& lame, const std::vector<float>& samples, const std::string& mp3Path, std::string* error)
{
    const std::string wavPath = mp3Path + ".wav.tmp";
    const std::string partPath = mp3Path + ".tmp";
    if (!writeWav(wavPath, samples, kSampleRate)) {
        *error = "cannot write " + wavPath;
        return false;
    }

    // Mono, constant 128 kbit/s, quality 3. args must outlive the spawn, because argv points into
    // its strings.
    std::vector<std::string> args = {lame, "--silent", "--noreplaygain", "-m", "m", "--cbr", "-b", "128", "-q", "3",
                                     wavPath, partPath};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, hence strerror(spawned).
    const int spawned = posix_spawn(&pid, lame.c_str(), nullptr, nullptr, argv.data(), environ);
    int status = 0;
    const bool ran = spawned == 0 && waitpid(pid, &status, 0) == pid;
    std::remove(wavPath.c_str());
    if (!ran) {
        *error = "cannot run " + lame + (spawned ? std::string(": ") + std::strerror(spawned) : std::string());
        return false;
    }
    // Death by a signal counts as failure, just as a nonzero exit does.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::remove(partPath.c_str());
        *error = lame + " failed on " + mp3Path;
        return false;
    }
    if (std::rename(partPath.c_str(), mp3Path.c_str()) != 0) {
        std::remove(partPath.c_str());
        *error = "cannot write " + mp3Path;
        return false;
    }
    return true;
}

} // namespace SampleSynth
