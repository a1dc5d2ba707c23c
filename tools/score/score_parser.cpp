/*
 * Turns the lines of a score's text into a Score, or throws at the first mistake. Read takes the
 * lines in order: WordsOf splits one and writes its phrases out, then ReadLine picks a reader by
 * the first word. Settings are taken only until the first voice; after it, other words are steps
 * that add notes to the latest track. Progress counts beats, which become seconds as notes are
 * stored; that works because the tempo can no longer change by then. At the end the longest track
 * gives the length, and a loop's shorter tracks are repeated to fill it.
 */
#include "score/score_parser.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

namespace Scores
{
namespace
{

// Sums of lengths like 0.1 miss whole numbers by rounding, so bars and loop rounds are checked
// with this slack.
constexpr double BeatTolerance = 1e-6;
constexpr double LongestScoreTime = 300;
// A phrase may use earlier ones, so words can double from line to line: 14 doublings of one note
// already make 16,384.
constexpr std::size_t MostWordsInLine = 10'000;
constexpr double AccentStrength = 1.4;
constexpr double SoftStrength = 0.55;

using Words = std::span<const std::string>;

/// Removes the separator and what follows it from the text, and gives them.
std::string_view CutFrom(std::string_view& text, char separator)
{
    // Without the separator, find gives npos, which min turns into the end, so the tail is empty.
    // Otherwise the tail keeps its separator: "C4:2" leaves "C4" and gives ":2".
    const std::string_view tail = text.substr(std::min(text.find(separator), text.size()));
    text.remove_suffix(tail.size());
    return tail;
}

bool IsWhole(double number)
{
    return std::abs(number - std::round(number)) < BeatTolerance;
}

// Good for one text, since Read moves the score out and the tempo, phrases and line number persist
// between lines.
class Parser
{
public:
    explicit Parser(const std::string& file) { score.File = file; }

    Score Read(std::istream& text)
    {
        for (std::string content; std::getline(text, content);)
        {
            ++line;
            if (const auto words = WordsOf(content); !words.empty())
                ReadLine(words);
        }
        // This also holds when there are no tracks, so the maximum below is not taken over an
        // empty range, which would be undefined.
        if (std::ranges::all_of(score.Tracks, [](const Track& track) { return track.Notes.empty(); }))
            Fail("the score has no notes");

        const double beats = std::ranges::max(progress, {}, &Progress::Beats).Beats;
        score.Length = Seconds(beats);
        // ReadVoice adds to Tracks and progress together, so one index serves both.
        for (std::size_t i = 0; score.Loops && i < progress.size(); ++i)
            Repeat(score.Tracks[i], progress[i], beats);
        return std::move(score);
    }

private:
    /// How far the text of a track has come.
    struct Progress
    {
        // Lets Repeat name the voice's line, though it runs after the last line has been read.
        int FirstLine = 0;
        double Beats = 0;
        // Stays until the next ':', so in "C4:2 D4" both notes last 2 beats.
        double NoteBeats = 1;
    };

    [[noreturn]] void Fail(const std::string& message) const
    {
        // A text without lines fails while the count is still 0.
        throw ScoreError(score.File, std::max(line, 1), message);
    }

    double Seconds(double beats) const { return beats * 60 / tempo; }

    /// Without the comment, and with phrases written out. A '#' inside a word is a sharp.
    std::vector<std::string> WordsOf(const std::string& content) const
    {
        std::vector<std::string> words;
        std::istringstream stream(content);
        for (std::string word; stream >> word && word.front() != '#';)
        {
            // Stored phrases are already written out, as their own lines passed through here. A
            // phrase can thus use only those above it, and never itself.
            if (word.front() != '$')
                words.push_back(word);
            else if (const auto phrase = phrases.find(word.substr(1)); phrase != phrases.end())
                std::ranges::copy(phrase->second, std::back_inserter(words));
            else
                Fail(fmt::format("there is no phrase \"{}\" above this line", word.substr(1)));
            if (words.size() > MostWordsInLine)
                Fail("the line is too long");
        }
        return words;
    }

    void ReadLine(Words words)
    {
        // Checked before the tracks, so a new phrase or voice may follow the steps of an earlier
        // voice.
        if (words[0] == "phrase")
            ReadPhrase(words);
        else if (words[0] == "voice")
            ReadVoice(words);
        else if (score.Tracks.empty())
            ReadSetting(words);
        else
            std::ranges::for_each(words, [this](const std::string& word) { ReadStep(word); });
    }

    void ReadSetting(Words words)
    {
        const auto is = [words](std::string_view name, std::size_t values)
        { return words[0] == name && words.size() == values + 1; };

        if (is("tempo", 1))
            tempo = Number(words[1], 20, 6000);
        else if (is("meter", 1))
            meter = Number(words[1], 1, 32);
        else if (is("loop", 0))
            score.Loops = true;
        else if (is("reverb", 2))
        {
            score.ReverbLevel = Number(words[1], 0, 2);
            score.ReverbTime = Number(words[2], 0.1, 8);
        }
        else if (is("loudness", 1))
        {
            score.Loudness = Number(words[1], -60, 0);
            score.LoudnessLine = line;
        }
        else
            Fail("expected \"tempo N\", \"meter N\", \"loop\", \"reverb LEVEL SECONDS\", \"loudness DB\" or a voice");
    }

    void ReadPhrase(Words words)
    {
        if (words.size() < 3)
            Fail("expected \"phrase NAME NOTES...\"");
        // try_emplace leaves an existing phrase untouched and reports false.
        if (!phrases.try_emplace(words[1], words.begin() + 2, words.end()).second)
            Fail(fmt::format("there is already a phrase \"{}\"", words[1]));
    }

    void ReadVoice(Words words)
    {
        if (words.size() < 2 || words.size() > 4)
            Fail("expected \"voice NAME [DB [PAN]]\"");
        const Voice* voice = Voice::Find(words[1]);
        if (!voice)
            Fail(fmt::format("there is no voice \"{}\"; there are {}", words[1], Voice::Names()));
        score.Tracks.push_back({.Voice = voice,
                                .Level = words.size() > 2 ? Number(words[2], -60, 20) : 0,
                                .Pan = words.size() > 3 ? Number(words[3], -1, 1) : 0});
        progress.push_back({.FirstLine = line});
    }

    /// A bar line, a rest, a note or a chord.
    void ReadStep(std::string_view word)
    {
        Progress& at = progress.back();
        if (word == "|")
        {
            // With a meter of 4, 8 beats make 2 bars and pass; 6 make 1.5 and fail, 2 beats into
            // the bar.
            if (!IsWhole(at.Beats / meter))
                Fail(fmt::format("this bar line comes {:g} beats into a bar of {:g}", std::fmod(at.Beats, meter),
                                 meter));
            return;
        }

        // The mark comes last, as in "C4:2!", and must go before the length is cut, or Number
        // would reject "2!".
        const double strength = word.ends_with('!') ? AccentStrength : word.ends_with('?') ? SoftStrength : 1;
        if (word.ends_with('!') || word.ends_with('?'))
            word.remove_suffix(1);
        if (const auto length = CutFrom(word, ':'); !length.empty())
            at.NoteBeats = Number(length.substr(1), 0.01, 256);
        if (word != "r")
            AddChord(word, strength);
        // Advances after the chord is stored, because its notes start at the beat reached so far.
        at.Beats += at.NoteBeats;
        if (Seconds(at.Beats) > LongestScoreTime)
            Fail(fmt::format("the score is longer than {:g} seconds", LongestScoreTime));
    }

    void AddChord(std::string_view chord, double strength)
    {
        // Cutting at '+' first keeps a glide with its own note: "C4>E4+G4" glides from C4 to E4
        // while G4 holds. The recursion takes the remaining notes, at the same start, length and
        // strength.
        const std::string_view others = CutFrom(chord, '+');
        const std::string_view glide = CutFrom(chord, '>');
        const Tone tone{.StartPitch = Pitch(chord),
                        .EndPitch = Pitch(glide.empty() ? chord : glide.substr(1)),
                        .Length = Seconds(progress.back().NoteBeats)};
        score.Tracks.back().Notes.push_back({Seconds(progress.back().Beats), tone, strength});
        if (!others.empty())
            AddChord(others.substr(1), strength);
    }

    /// In hertz.
    double Pitch(std::string_view name) const
    {
        // A letter's index is its semitone above C: E is 4, F is 5 and A is 9.
        constexpr std::string_view Semitones = "C D EF G A B";
        const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        // The size is tested first, so an empty name, as in "C4+", fails before its characters are
        // read.
        if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8')
            Fail(fmt::format("\"{}\" is not a note such as C4, F#5 or Bb3", name));
        const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
        const int fromA = static_cast<int>(Semitones.find(name[0])) - static_cast<int>(Semitones.find('A'));
        // C4 lies 9 semitones below A4, so it gives 440 * 2^(-9/12), about 261.6.
        return 440 * std::exp2(name.back() - '4' + (fromA + alteration) / 12.0);
    }

    double Number(std::string_view text, double least, double most) const
    {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Written so that "nan", which from_chars accepts, counts as out of range.
        const bool isInRange = number >= least && number <= most;
        if (error != std::errc() || end != text.data() + text.size() || !isInRange)
            Fail(fmt::format("\"{}\" is not a number from {:g} to {:g}", text, least, most));
        return number;
    }

    /// Fills the loop with a track that is shorter.
    void Repeat(Track& track, const Progress& at, double loopBeats)
    {
        line = at.FirstLine;
        // An empty voice is caught first, before its 0 beats become a divisor.
        if (at.Beats <= 0 || !IsWhole(loopBeats / at.Beats))
            Fail(fmt::format("this voice's {:g} beats do not go evenly into the loop's {:g}", at.Beats, loopBeats));
        // A copy, since adding to the notes while walking through them would invalidate the
        // iteration.
        const std::vector<Note> once = track.Notes;
        // A track of 4 beats in a loop of 16 gets rounds 1 to 3 after its own. Rounding keeps a
        // quotient of 3.9999999 from losing the last one.
        for (long round = 1; round < std::lround(loopBeats / at.Beats); ++round)
        {
            for (Note note : once)
            {
                note.Start += Seconds(at.Beats) * static_cast<double>(round);
                track.Notes.push_back(note);
            }
        }
    }

    Score score;
    /// One for each track.
    std::vector<Progress> progress;
    std::map<std::string, std::vector<std::string>> phrases;
    double tempo = 120;
    double meter = 4;
    int line = 0;
};

} // namespace

Score ParseScore(std::istream& text, const std::string& file)
{
    return Parser(file).Read(text);
}

} // namespace Scores
