/*
 * Turns written steps into cues, one for each note of a chord. ReadNotes splits the text into
 * steps, passes over rests, and works out when each note starts and how long it is held. AddChord
 * then reads the pitches and accents. Everything builds on the cue passed in, so times are added
 * to its start, and pitches and accents multiply its own.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <sstream>

#include "bake/sound/wave.h"

namespace windup::bake {
namespace {

constexpr float kAccent = 1.4f;
constexpr float kGhost = 0.5f;
constexpr float kLowestC = 16.3516f;  // hertz, of C0

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "7x" is no number.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Of "F#4" its frequency, and of "7" the factor of so many semitones.
std::optional<float> PitchOf(std::string_view name) {
  if (const auto semitones = WholeNumber(name)) return FromSemitones(static_cast<float>(*semitones));
  // The index of a letter in this string is its distance from C in semitones, with spaces for the
  // black keys: F is 5 and A is 9.
  const std::size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
  if (name.size() < 2 || letter == std::string_view::npos) return std::nullopt;
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const auto octave = WholeNumber(name.substr(accidental ? 2 : 1));
  if (!octave) return std::nullopt;
  // "F#4" is 4 * 12 + 5 + 1 = 54 semitones above C0, or about 370 hertz.
  return kLowestC * FromSemitones(static_cast<float>(*octave * 12 + static_cast<int>(letter) + accidental));
}

// Without the bar lines, which are only checked.
std::vector<std::string> StepsOf(const Statement& notes) {
  const auto bar = static_cast<std::size_t>(notes.Integer("bar", 8));
  std::vector<std::string> steps;
  // Where the current bar began among the steps. It carries over from one line to the next, so a
  // bar may span lines. Steps after the last bar line are not checked.
  std::size_t barStart = 0;
  for (const Value& line : notes.args) {
    std::istringstream words(line.text);
    for (std::string word; words >> word;) {
      if (word != "|") {
        steps.push_back(word);
      } else if (const std::size_t count = steps.size() - std::exchange(barStart, steps.size()); count != bar) {
        notes.Fail(fmt::format("a bar has {} steps, not {}", count, bar));
      }
    }
  }
  return steps;
}

void AddChord(const Statement& notes, std::string chord, Cue cue, std::vector<Cue>& cues) {
  // The mark comes off before the chord is split, so in "C4+E4!" it accents both notes.
  if (chord.ends_with('!') || chord.ends_with('?')) {
    cue.gain *= chord.back() == '!' ? kAccent : kGhost;
    chord.pop_back();
  }
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    const std::optional<float> pitch = PitchOf(name);
    if (!pitch) notes.Fail(fmt::format("{} is not a note", name));
    cues.emplace_back(cue).pitch *= *pitch;
  }
}

}  // namespace

std::vector<Cue> ReadNotes(const Statement& notes, const Cue& from) {
  const double step = notes.Number("step", 0.1f);
  const double swing = notes.Number("swing", 0);
  // Swing delays every second step by a share of a step: with a step of 0.1 and a swing of 0.2,
  // they start at 0, 0.12, 0.2 and 0.32.
  const auto timeOf = [&](std::size_t index) { return step * (static_cast<double>(index) + (index % 2 ? swing : 0)); };
  const std::vector<std::string> steps = StepsOf(notes);
  std::vector<Cue> cues;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // A dash that follows no note gets here too, and is silent like a rest.
    if (steps[i] == "." || steps[i] == "-") continue;
    std::size_t end = i + 1;
    while (end < steps.size() && steps[end] == "-") ++end;
    Cue cue = from;
    cue.start += timeOf(i);
    // Dashes prolong the note before them, so "C4 - -" is held for three steps. Taking the
    // difference of two start times includes the swing, so the note ends just where the next step
    // begins.
    cue.held = static_cast<float>(timeOf(end) - timeOf(i));
    AddChord(notes, steps[i], cue, cues);
  }
  return cues;
}

}  // namespace windup::bake
