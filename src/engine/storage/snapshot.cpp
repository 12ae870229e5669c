#include "engine/storage/snapshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/math/numbers.h"
#include "engine/storage/disk.h"

// The format: a line with the checksum of all that follows; then for each file a line with its name, a line with its
// length in bytes or -1, and its contents with a line end.
namespace engine {
namespace {

constexpr std::int64_t kRemoved = -1;

/// 64-bit FNV-1a.
std::string Checksum(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

std::optional<Snapshot> Snapshot::Parse(std::string_view text) {
  if (const std::string_view checksum = TakeLine(text); checksum != Checksum(text)) return std::nullopt;
  Snapshot snapshot;
  while (!text.empty()) {
    const std::string name(TakeLine(text));
    const std::optional<std::int64_t> length = ParseInt64(TakeLine(text));
    if (!Disk::IsSafeName(name) || !length || *length < kRemoved || *length >= std::ssize(text)) return std::nullopt;
    std::optional<std::string>& contents = snapshot.files[name];
    if (*length == kRemoved) continue;
    contents = text.substr(0, *length);
    text.remove_prefix(*length + 1);
  }
  return snapshot;
}

std::string Snapshot::ToText() const {
  std::string body;
  for (const auto& [name, contents] : files) {
    body += contents ? fmt::format("{}\n{}\n{}\n", name, contents->size(), *contents)
                     : fmt::format("{}\n{}\n", name, kRemoved);
  }
  return Checksum(body) + "\n" + body;
}

}  // namespace engine
