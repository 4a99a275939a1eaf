/*
 * Lists the sample files to generate and the note arithmetic behind their names. Runs of notes
 * come from a hand-written table and from a tuner table that pairs every tuner string with every
 * reference pitch. sampleJobs walks both tables in order, expands each run note by note and keeps
 * the first job for each file name, so overlapping runs add nothing. Note names use "d" for a
 * sharp and follow MIDI numbering, and frequencies follow equal temperament from A4.
 */
#include "REDerur/_generators/SampleSynth/SampleTable.h"

#include <cmath>
#include <set>

namespace SampleSynth {

namespace {

// The index is the semitone above C, which noteNumber adds and noteName reads back.
const char* const kPitchClasses[] = {"C", "Cd", "D", "Dd", "E", "F", "Fd", "G", "Gd", "A", "Ad", "B"};

// The tuners' strings, each at every reference pitch of their pitch menu.
struct TunerStrings {
    const char* prefix;
    std::vector<const char*> notes;
    Timbre timbre;
};

// Reference pitches for A4 in hertz; each one makes a separate set of files, because the pitch is
// part of the name.
const int kTunerPitches[] = {415, 430, 435, 439, 440, 442, 443, 445, 452, 460};

const TunerStrings kTunerStrings[] = {
    {"violine", {"C3", "G3", "D4", "A4", "E5"}, Timbre::Violin}, // the viola's C3 too
    {"cello", {"C2", "G2", "D3", "A3"}, Timbre::Cello},
    {"doublebass", {"E1", "A1", "D2", "G2"}, Timbre::DoubleBass},
    {"guitar", {"E2", "A2", "D3", "G3", "B3", "E4"}, Timbre::Guitar},
    {"bassguitar", {"B0", "E1", "A1", "D2", "G2"}, Timbre::BassGuitar},
    {"ukulele", {"G4", "C4", "E4", "A4"}, Timbre::Ukulele},
    {"banjo", {"G4", "D3", "G3", "B3", "D4"}, Timbre::Banjo},
    {"balalaika", {"E4", "A4"}, Timbre::Balalaika},
    {"mandolin", {"G3", "D4", "A4", "E5"}, Timbre::Mandolin},
    {"dombra", {"D3", "G3"}, Timbre::Dombra},
};

} // namespace

// Runs overlap: the guitar's E2 to C5, for example, lies inside its E2 to D6, and sampleJobs drops
// the repeats.
const std::vector<SampleRow>& sampleTable()
{
    // The notes the chord pages' strings and keys reach.
    static const std::vector<SampleRow> table = {
        {"banjo", "D3", "Fd5", 440, Timbre::Banjo},
        {"balalaika", "E4", "Fd5", 440, Timbre::Balalaika},
        {"guitar", "E2", "C5", 440, Timbre::Guitar},
        {"ukulele", "C4", "F5", 440, Timbre::Ukulele},
        {"mandolin", "G3", "C6", 440, Timbre::Mandolin},
        {"piano", "C3", "B4", 440, Timbre::Piano},
        {"bass", "E1", "Gd3", 440, Timbre::Bass},

        // The note finder's boards: their whole ranges, the notes above
        // shared with the chord pages.
        {"ukulele", "C4", "C6", 440, Timbre::Ukulele},
        {"bass", "E1", "Dd4", 440, Timbre::Bass},
        {"balalaika", "E4", "E6", 440, Timbre::Balalaika},
        {"banjo", "D3", "Cd6", 440, Timbre::Banjo},
        {"mandolin", "G3", "A6", 440, Timbre::Mandolin},
        {"guitar", "E2", "D6", 440, Timbre::Guitar},
        {"piano", "A0", "C8", 440, Timbre::Piano},
        {"violin", "G3", "B5", 440, Timbre::Violin},

        // The note finder's staff: every note its pointer can name on each
        // instrument's panel, also with a flat or a sharp; it reaches past
        // the boards' ranges, at the bottom edge down to the line or space
        // just below it.
        {"ukulele", "Gd3", "Dd6", 440, Timbre::Ukulele},
        {"guitar", "B1", "Dd6", 440, Timbre::Guitar},
        {"violin", "E3", "Dd6", 440, Timbre::Violin},
        {"bass", "Cd1", "Dd4", 440, Timbre::Bass},
        {"balalaika", "Gd3", "Fd6", 440, Timbre::Balalaika},
        {"banjo", "B2", "Dd6", 440, Timbre::Banjo},
        {"mandolin", "E3", "Ad6", 440, Timbre::Mandolin},
        {"piano", "Fd0", "F8", 440, Timbre::Piano},
    };
    return table;
}

const std::vector<SampleRow>& tunerSampleTable()
{
    // Built once on first use: 41 strings times 10 pitches give 410 single-note rows, grouped by
    // instrument, then by pitch.
    static const std::vector<SampleRow> table = [] {
        std::vector<SampleRow> rows;
        for (const TunerStrings& strings : kTunerStrings)
            for (int pitch : kTunerPitches)
                for (const char* note : strings.notes)
                    rows.push_back({strings.prefix, note, note, pitch, strings.timbre});
        return rows;
    }();
    return table;
}

std::vector<SampleJob> sampleJobs()
{
    std::vector<SampleJob> jobs;
    std::set<std::string> seen;
    std::vector<SampleRow> rows = sampleTable();
    // Both calls return the same static vector, so the two iterators belong to one range.
    rows.insert(rows.end(), tunerSampleTable().begin(), tunerSampleTable().end());
    for (const SampleRow& row : rows) {
        // An unparsable lowNote gives -1, and an unparsable highNote gives a bound of -1, so
        // either way the row yields no jobs.
        for (int note = noteNumber(row.lowNote); note >= 0 && note <= noteNumber(row.highNote); ++note) {
            std::string name = sampleFileName(row.prefix, row.referencePitch, note);
            // insert reports whether the name is new, so the first row that names a file decides
            // its frequency and timbre.
            if (seen.insert(name).second)
                jobs.push_back({name, noteFrequency(note, row.referencePitch), row.timbre});
        }
    }
    return jobs;
}

int noteNumber(const std::string& name)
{
    if (name.size() < 2 || name.size() > 3)
        return -1;
    const char octave = name.back();
    if (octave < '0' || octave > '9')
        return -1;
    const std::string pitchClass = name.substr(0, name.size() - 1);
    for (int i = 0; i < 12; ++i) {
        if (pitchClass == kPitchClasses[i])
            return (octave - '0' + 1) * 12 + i;
    }
    return -1;
}

std::string noteName(int note)
{
    // For 61, 61 % 12 = 1 picks "Cd" and 61 / 12 - 1 = 4 gives the octave.
    return std::string(kPitchClasses[note % 12]) + std::to_string(note / 12 - 1);
}

std::string sampleFileName(const char* prefix, int referencePitch, int note)
{
    return std::string(prefix) + "_" + std::to_string(referencePitch) + "_" + noteName(note) + ".mp3";
}

double noteFrequency(int note, double referencePitch)
{
    // Note 69 gives the reference pitch itself; note 57 at 415 gives 207.5.
    return referencePitch * std::pow(2.0, (note - 69) / 12.0);
}

} // namespace SampleSynth
