#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/assets/split.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Throw(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), path);
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool Exists(const std::string& path) {
  std::error_code ignored;
  return exists(std::filesystem::symlink_status(path, ignored));
}

/// A folder itself, and not a link to one.
bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return is_directory(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

bool Disk::IsSafeName(std::string_view name) {
  return name.find('\0') == name.npos && std::ranges::none_of(Split(name, '/'), [](const std::string& step) {
           return step.empty() || step == "." || step == "..";
         });
}

std::optional<std::string> Disk::Read(const std::string& name, std::int64_t largest) const {
  const std::string path = PathOf(name);
  // Not blocking keeps a pipe or a device in the file's place from stopping the launch; it changes nothing for a file.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file.IsOpen()) Throw(errno, path);
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) Throw(errno, path);
  if (!S_ISREG(status.st_mode)) Throw(EINVAL, path);
  if (status.st_size > largest) Throw(EFBIG, path);

  // With room for a byte more than its size, one read takes the file and the next tells its end. One that grows
  // meanwhile, or that tells no size, as those of the system do, gets room that doubles up to a byte past the largest:
  // an endless one takes no more than that.
  std::string contents(status.st_size + 1, '\0');
  std::int64_t length = 0;
  while (true) {
    if (length == std::ssize(contents)) {
      if (length > largest) Throw(EFBIG, path);
      contents.resize(std::min(2 * length, largest + 1));
    }
    const ssize_t count = read(file.Number(), contents.data() + length, contents.size() - length);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Throw(errno, path);
    if (count > 0) length += count;
  }
  contents.resize(length);
  return contents;
}

bool Disk::MayBeSound(const std::system_error& failure) {
  constexpr std::array kPassing{EACCES, EPERM, EIO, EMFILE, ENFILE, ENOMEM};
  return failure.code().category() == std::generic_category() &&
         std::ranges::find(kPassing, failure.code().value()) != kPassing.end();
}

std::vector<std::string> Disk::List() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
  }
  return names;
}

bool Disk::Has(const std::string& name) const {
  const std::string path = PathOf(name);
  if (struct stat status{}; lstat(path.c_str(), &status) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) Throw(errno, path);
  return false;
}

void Disk::ReplaceAll(const std::vector<std::string>& names, std::string_view contents) {
  // Those that this call made, and has not renamed yet.
  std::vector<std::string> drafts;
  try {
    for (const std::string& name : names) {
      MakeFolderFor(name);
      const std::string draft = name + ".tmp";
      const FileDescriptor file(CreateDraft(draft));
      drafts.push_back(draft);
      WriteDraft(file, draft, contents);
    }
    for (const std::string& name : names) {
      Rename(drafts.front(), name);
      drafts.erase(drafts.begin());
    }
  } catch (...) {
    for (const std::string& draft : drafts) Discard(draft);
    throw;
  }
}

void Disk::Rename(const std::string& from, const std::string& to) {
  if (IsFolder(PathOf(to))) SetAsideObstacle(to, false);
  Call(PathOf(to), [&] { return std::rename(PathOf(from).c_str(), PathOf(to).c_str()); });
  changedFolders.insert(FolderOf(PathOf(to)));
}

void Disk::Remove(const std::string& name) {
  const std::string path = PathOf(name);
  if (!Exists(path)) return;
  if (IsFolder(path)) return SetAsideObstacle(name, false);
  Call(path, [&] { return unlink(path.c_str()); });
  changedFolders.insert(FolderOf(path));
}

void Disk::SetAside(const std::string& name) {
  if (!Exists(PathOf(name))) return;
  // The folder of damaged files cannot hold itself: what stands in its place goes beside it.
  if (name == kDamagedFolder) return MoveToFreeName(name, name);
  try {
    MoveToFreeName(name, fmt::format("{}/{}", kDamagedFolder, name));
  } catch (const std::system_error&) {
    MoveToFreeName(name, name + ".damaged");
  }
}

void Disk::SyncFolders() {
  for (const std::string& path : std::exchange(changedFolders, {})) {
    const FileDescriptor opened(Call(path, [&] { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    Call(path, [&] { return fsync(opened.Number()); });
  }
}

void Disk::Rig(std::function<int(const std::string& path)> fault) {
  const std::lock_guard lock(rigMutex);
  rigged = std::move(fault);
}

std::vector<Disk::Obstacle> Disk::TakeObstacles() {
  const std::lock_guard lock(obstaclesMutex);
  return std::exchange(obstacles, {});
}

void Disk::MakeFolderFor(const std::string& name) {
  for (std::size_t end = name.find('/'); end != name.npos; end = name.find('/', end + 1)) {
    MakeFolder(name.substr(0, end));
  }
}

void Disk::MakeFolder(const std::string& name) {
  const std::string path = PathOf(name);
  // A link to a folder is the player's choice, and serves as well as the folder.
  if (struct stat status{}; stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return;
  if (Exists(path)) SetAsideObstacle(name, true);
  Call(path, [&] { return mkdir(path.c_str(), 0777); });
  changedFolders.insert(FolderOf(path));
}

long Disk::CreateDraft(const std::string& name) {
  const std::string path = PathOf(name);
  // A file there is the draft of a write that was cut short. Removing it leaves any other name of it alone.
  if (struct stat status{}; lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    Call(path, [&] { return unlink(path.c_str()); });
  } else if (Exists(path)) {
    SetAsideObstacle(name, false);
  }
  // Should anything come between, creating fails rather than opening what is there.
  return Call(path,
              [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly); });
}

void Disk::WriteDraft(const FileDescriptor& file, const std::string& name, std::string_view contents) {
  const std::string path = PathOf(name);
  while (!contents.empty()) {
    contents.remove_prefix(Call(path, [&] { return write(file.Number(), contents.data(), contents.size()); }));
  }
  Call(path, [&] { return fsync(file.Number()); });
}

void Disk::Discard(const std::string& draft) {
  const std::string path = PathOf(draft);
  try {
    Call(path, [&] { return unlink(path.c_str()); });
  } catch (const std::system_error&) {
  }
}

void Disk::MoveToFreeName(const std::string& name, const std::string& stem) {
  std::string place;
  for (int number = 1; place.empty() || Exists(PathOf(place)); ++number) place = fmt::format("{}.{}", stem, number);
  MakeFolderFor(place);
  Rename(name, place);
}

void Disk::SetAsideObstacle(const std::string& name, bool isWhereAFolderBelongs) {
  SetAside(name);
  const std::lock_guard lock(obstaclesMutex);
  obstacles.push_back({name, isWhereAFolderBelongs});
}

long Disk::Call(const std::string& path, const std::function<long()>& call) {
  if (const std::lock_guard lock(rigMutex); rigged) {
    if (const int error = rigged(path)) Throw(error, path);
  }
  while (true) {
    if (const long result = call(); result >= 0) return result;
    if (errno != EINTR) Throw(errno, path);
  }
}

}  // namespace engine
