// Replays the runs in recorded/, whose README describes them, through the real pass.

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "simulation/simulation.h"
#include "support/player.h"

namespace veskara {
namespace {

// 32-bit FNV-1a.
class Digest {
 public:
  // The product wraps modulo 2^32, as the hash needs; the exclusive or has to come before the
  // multiplication.
  void add_byte(std::uint8_t byte) { value_ = (value_ ^ byte) * 16777619; }

  void add(std::initializer_list<float> quantities) {
    for (const float quantity : quantities) {
      // Minus zero equals zero but has other bits, so both are hashed as plus zero.
      const auto bits = std::bit_cast<std::uint32_t>(quantity == 0 ? 0.0F : quantity);
      // Shifting takes the low byte first on any machine, so the digests do not depend on its byte
      // order.
      for (const int shift : {0, 8, 16, 24}) {
        add_byte(static_cast<std::uint8_t>(bits >> shift));
      }
    }
  }

  // Eight digits with leading zeros keep the text comparable. The switch back to decimal matters
  // because more figures may follow in the same stream.
  friend std::ostream& operator<<(std::ostream& out, const Digest& digest) {
    return out << std::hex << std::setfill('0') << std::setw(8) << digest.value_ << std::dec;
  }

 private:
  std::uint32_t value_ = 2166136261;
};

Digest cells_digest(const ScenarioState& s) {
  Digest digest;
  for (int i = 1; i <= kCellCount; ++i) {
    digest.add(
        {s.cell_x[i], s.cell_y[i], s.cell_moisture[i], s.cell_temp[i], s.cell_storm_countdown[i]});
  }
  return digest;
}

// The order of the quantities is part of the digest, here and in its neighbours: moving one
// changes the recorded rows. The running totals are narrowed to float because a digest takes
// nothing wider.
Digest places_digest(const ScenarioState& s) {
  Digest digest;
  for (int i = 1; i <= kPlaceCount; ++i) {
    digest.add({s.day_high[i], s.current_temp[i], s.day_low[i],
                static_cast<float>(s.condition_code[i]), s.month_rain[i], s.month_snow[i],
                static_cast<float>(s.running_rain[i]), static_cast<float>(s.running_snow[i])});
  }
  return digest;
}

Digest records_digest(const ScenarioState& s) {
  Digest digest;
  digest.add({s.day_rain, s.day_snow, s.record_rain, s.record_rain_month, s.record_snow,
              s.record_snow_month});
  for (const Extremes& extremes : {s.home, s.all, s.today}) {
    digest.add({extremes.max_high, extremes.min_high, extremes.max_low, extremes.min_low});
  }
  return digest;
}

// All four limits are inclusive.
Digest pixels_digest(const Picture& picture, int left, int right, int top, int bottom) {
  Digest digest;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      digest.add_byte(static_cast<std::uint8_t>(picture[y * kPageWidth + x]));
    }
  }
  return digest;
}

// Builds one tab-separated line. The figures must stay in the order of the recorded columns, since
// whole lines are compared as text.
std::string row_of(int pass, const Simulation& simulation) {
  const ScenarioState& s = simulation.state;
  const Picture& picture = simulation.screen.picture();
  std::ostringstream row;
  const auto add = [&](const auto&... figures) { ((row << '\t' << figures), ...); };
  row << pass;
  add(simulation.random.state(), s.hour, s.day, s.month, s.wind_dir, s.wind_speed);
  add(s.low_present, s.low_x, s.low_y, s.low_index + 0, s.low_wind);  // Adding 0 turns -0 into 0.
  add(s.high_x, s.high_y, s.high_strength, s.sea_temp);
  add(cells_digest(s), places_digest(s), records_digest(s));
  // Only these two areas of the page are hashed, so a change in the rest of it does not show in a
  // row.
  add(pixels_digest(picture, 0, 499, 0, 479), pixels_digest(picture, 540, 600, 370, 430));
  return row.str();
}

// Taking an rvalue lets callers pass a temporary stream. A separator at the very end adds no empty
// piece, so a file's final newline does not count as a line.
std::vector<std::string> split(std::istream&& text, char separator) {
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(text, piece, separator);) {
    pieces.push_back(piece);
  }
  return pieces;
}

// Without a blank, rfind gives npos, and adding 1 wraps it to 0, so the whole line is returned.
std::string last_word(const std::string& line) { return line.substr(line.rfind(' ') + 1); }

// Reads items of the form pass:keys. From "40:r7" stoi takes 40 and stops at the colon, and "r7"
// is kept; a lone "-" means no keys.
std::map<int, std::string> keys_by_pass(const std::string& list) {
  std::map<int, std::string> keys;
  for (const std::string& item : split(std::istringstream(list), ',')) {
    if (item != "-") keys[std::stoi(item)] = item.substr(item.find(':') + 1);
  }
  return keys;
}

// The lines of a recorded run, as they would be if it were recorded now.
std::vector<std::string> replay(std::vector<std::string> lines) {
  // The last words of the first three lines give the player's starting value, the first month and
  // the keys; the fourth names the columns.
  constexpr std::size_t kHeaderLines = 4;
  Player player(std::stof(last_word(lines.at(0))));
  player.start_run(last_word(lines.at(1)));
  const std::map<int, std::string> keys = keys_by_pass(last_word(lines.at(2)));

  int pass = 0;
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    // A row starts with its pass number, and the rows may skip passes, so the simulation runs
    // until it has caught up.
    while (pass < std::stoi(lines[i])) {
      const auto key = keys.find(++pass);
      // A key goes in just before the pass that it is listed for. With "r7" at pass 40, r is
      // pressed, and if that pass asks for a restart, the rest, 7, is the new month.
      if (key != keys.end()) player.press(key->second.substr(0, 1));
      if (player.run_pass() == Next::kRestart) player.start_run(keys.at(pass).substr(1));
    }
    lines[i] = row_of(pass, player.simulation);
  }
  return lines;
}

using RecordedRun = testing::TestWithParam<std::string>;

TEST_P(RecordedRun, IsReproducedExactly) {
  const std::string file = GetParam() + ".tsv";
  const auto recorded = split(std::ifstream(RECORDED_DIR "/" + file), '\n');
  // A file that cannot be opened yields no lines and ends the test here, before the header is
  // read.
  ASSERT_GT(recorded.size(), 4U);
  const auto replayed = replay(recorded);

  // The replay is written out before the comparison, so it is there to look at when the rows
  // differ.
  std::filesystem::create_directories(REPLAYED_DIR);
  std::ofstream renewed(REPLAYED_DIR "/" + file);
  for (const std::string& line : replayed) {
    renewed << line << '\n';
  }

  for (std::size_t i = 0; i < recorded.size(); ++i) {
    // Stops at the first difference, since later rows build on the state that already went astray.
    ASSERT_EQ(replayed[i], recorded[i]) << "The columns: " << recorded[3];
  }
}

INSTANTIATE_TEST_SUITE_P(Weather, RecordedRun,
                         testing::Values("december", "display-modes", "hurricane", "restarts",
                                         "whole-year"));

}  // namespace
}  // namespace veskara
