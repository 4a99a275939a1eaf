#pragma once

#include "REDerur/_generators/SampleSynth/Synth.h"

#include <string>
#include <vector>

namespace SampleSynth {

// One run of notes to generate: every note from lowNote to highNote, tuned to
// referencePitch (A4 in hertz), in the given sound, named
// "<prefix>_<referencePitch>_<note>.mp3".
struct SampleRow {
    const char* prefix;
    const char* lowNote;   // note name as in file names: "D3", "Fd5"
    const char* highNote;
    int referencePitch;
    Timbre timbre;
};

// One file to make.
struct SampleJob {
    std::string fileName;
    double frequency;
    Timbre timbre;
};

const std::vector<SampleRow>& sampleTable();

// The tuners' strings: one row per string and reference pitch.
const std::vector<SampleRow>& tunerSampleTable();

// Every file of both tables once, in table order.
std::vector<SampleJob> sampleJobs();

// MIDI note number of a name like "C4", "Fd3" (sharps as "d", octave 4 from
// middle C, 60); -1 for anything else.
int noteNumber(const std::string& name);

// The name of a MIDI note number: "Cd4" for 61.
std::string noteName(int note);

std::string sampleFileName(const char* prefix, int referencePitch, int note);

// Equal temperament from A4 at the reference pitch.
double noteFrequency(int note, double referencePitch);

} // namespace SampleSynth
