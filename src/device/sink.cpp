/*
 * Appends by reading the whole log, adding one line and writing everything back. Reading the lines
 * undoes that format, so both sides must agree on one entry per line with a space after the time.
 */
#include "device/sink.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/split.h"
#include "engine/storage/data_folder.h"
#include "engine/time/clock.h"

namespace device {
namespace {

constexpr std::size_t kMaxBytes = 128 << 10;
constexpr std::size_t kMaxLineBytes = 8 << 10;

}  // namespace

Sink::Sink(std::string_view name) : file(fmt::format("logs/{}.log", name)) {}

void Sink::Write(std::string_view line) const {
  std::string entry = fmt::format("{:.19} {}", engine::Clock::Now().ToText(), line.substr(0, kMaxLineBytes));
  // A line break inside an entry would make Lines() see two.
  std::ranges::replace(entry, '\n', ' ');
  std::string text = Text() + entry + "\n";
  // Above 128 KiB, about the last 64 KiB stay. The cut moves on to the next line break, so the
  // first entry left is whole.
  if (text.size() > kMaxBytes) text.erase(0, text.find('\n', text.size() - kMaxBytes / 2) + 1);
  engine::DataFolder::WriteOutput(file, std::move(text));
}

std::vector<std::string> Sink::Lines() const {
  std::vector<std::string> lines = engine::Split(Text(), '\n');
  // Each entry ends in a line break, which leaves an empty piece after the last.
  lines.pop_back();
  for (std::string& line : lines) line.erase(0, line.find(' ') + 1);
  return lines;
}

std::string Sink::Text() const {
  const std::string* text = engine::DataFolder::Read(file);
  return text ? *text : std::string();
}

}  // namespace device
