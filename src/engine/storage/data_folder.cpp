#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "engine/storage/disk.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/folder_writer.h"

namespace engine {
namespace {

struct DataFolderState {
  std::string path;
  std::optional<FileDescriptor> claim;
  std::optional<Disk> disk;
  std::optional<FolderWriter> writer;

  /// Every file that has been read or written, as the game is to see it.
  std::map<std::string, std::optional<std::string>, std::less<>> files;
  /// The copies found at launch, less those that a write has outdated or that were used up.
  Snapshot lastGood;
  /// The files that the backup holds, or soon will.
  std::set<std::string, std::less<>> copied;
  /// The files that are kept apart, and those of them that have been given their own copy in this launch.
  std::set<std::string, std::less<>> apart;
  std::set<std::string, std::less<>> copiedApart;
  FileChanges changes;

  Hook<> committing;
  Hook<> emptied;
  Hook<const std::string&> writeFailed;
  Hook<const std::string&> dropped;
  bool hasToldOfFailure = false;
  /// Why the game is to stop, once a file could not be read.
  std::optional<std::string> unreadable;
};

DataFolderState& Self() { return State<DataFolderState>(); }

std::string NameOf(std::string_view file) {
  if (const std::string prefix = Self().path + "/"; file.starts_with(prefix)) file.remove_prefix(prefix.size());
  if (!Disk::IsSafeName(file)) throw std::invalid_argument(fmt::format("{} is outside the data folder", file));
  return std::string(file);
}

void Change(const std::string& name, std::optional<std::string> contents, bool isProgress) {
  DataFolderState& self = Self();
  FileChange& change = self.changes[name];
  change.contents = self.files[name] = std::move(contents);
  change.isProgress = isProgress;
  change.isApart = isProgress && self.apart.contains(name);
  if (change.isApart) self.copiedApart.insert(name);
  if (isProgress) self.copied.insert(name);
}

/// What the player is to make readable: a folder on the way that cannot be entered, in which the file may not even
/// be, or else the file.
std::string DescribeUnreadable(const std::string& name) {
  for (std::size_t end = name.find('/'); end != name.npos; end = name.find('/', end + 1)) {
    const std::string folder = DataFolder::PathOf(name.substr(0, end));
    if (struct stat status{}; stat((folder + "/.").c_str(), &status) != 0 && errno == EACCES) {
      return fmt::format("The folder {}", folder);
    }
  }
  return fmt::format("The file {}", DataFolder::PathOf(name));
}

/// What was read so far may be sound, but what the game made of it without this file is not, and must not be stored.
/// The file is `name`; what could not be read, `unreadable`, may be its last good copy.
[[noreturn]] void Stop(const std::string& name, const std::string& unreadable, const std::system_error& failure) {
  DataFolderState& self = Self();
  self.files.erase(name);
  self.changes.clear();
  if (!self.unreadable) {
    self.unreadable =
        fmt::format("{} cannot be read: {}. The game stops and changes nothing, so that no progress is lost.",
                    DescribeUnreadable(unreadable), failure.code().message());
    Log::Error("{}", *self.unreadable);
  }
  throw UnreadableFile(*self.unreadable);
}

bool HasLastGoodCopy(const std::string& name) {
  DataFolderState& self = Self();
  if (!self.apart.contains(name) || !self.disk) return self.copied.contains(name);
  const std::string copy = FolderWriter::CopyOf(name);
  try {
    return self.copiedApart.contains(name) || self.disk->Has(copy);
  } catch (const std::system_error& failure) {
    // A copy that may be there is not to be written over unread.
    if (Disk::MayBeSound(failure)) Stop(name, copy, failure);
    return false;
  }
}

/// `isUsed` when the copy is to take the file's place, rather than be outdated.
std::optional<std::string> TakeLastGood(const std::string& name, bool isUsed = true) {
  DataFolderState& self = Self();
  if (auto copy = self.lastGood.files.extract(name)) return std::move(copy.mapped());
  if (!isUsed || !self.apart.contains(name) || !self.disk) return std::nullopt;
  const std::string copy = FolderWriter::CopyOf(name);
  try {
    return self.disk->Read(copy);
  } catch (const std::system_error& failure) {
    // Like any other file that may be sound, the copy is no damage, and may be the only good one left.
    if (Disk::MayBeSound(failure)) Stop(name, copy, failure);
    return std::nullopt;
  }
}

void SetAside(const std::string& name) {
  DataFolderState& self = Self();
  std::optional<std::string> copy = TakeLastGood(name);
  if (copy == self.files[name]) copy.reset();
  Log::Warning("The file {} cannot be read. It is set aside{}.", name, copy ? ", and its last good copy is used" : "");
  Change(name, std::move(copy), self.copied.contains(name) || self.apart.contains(name));
  self.changes[name].setsAside = true;
}

const std::optional<std::string>& Fetch(const std::string& name, std::int64_t largest = Disk::kMaxFileBytes) {
  DataFolderState& self = Self();
  const auto [file, isNew] = self.files.try_emplace(name);
  if (!isNew || !self.disk) return file->second;
  try {
    file->second = self.disk->Read(name, largest);
    if (std::optional<std::string> copy = file->second ? std::nullopt : TakeLastGood(name)) {
      Log::Warning("The file {} is missing. Its last good copy is used.", name);
      Change(name, std::move(copy), true);
    }
  } catch (const std::system_error& failure) {
    if (Disk::MayBeSound(failure)) Stop(name, name, failure);
    SetAside(name);
  }
  return file->second;
}

void ChangeProgress(const std::string& name, std::optional<std::string> contents) {
  // What is kept apart is large: it is worth a read to learn that it need not be written.
  if (Self().apart.contains(name)) Fetch(name);
  TakeLastGood(name, false);
  const auto known = Self().files.find(name);
  if (known == Self().files.end() || known->second != contents) Change(name, std::move(contents), true);
}

std::optional<Snapshot> ReadSnapshot(const std::string& name) {
  const std::optional<std::string>& text = Fetch(name);
  std::optional<Snapshot> snapshot = text ? Snapshot::Parse(*text) : std::nullopt;
  if (text && !snapshot) SetAside(name);
  Self().files.erase(name);
  return snapshot;
}

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw std::runtime_error(fmt::format("The folder {} cannot keep the progress: {}.", path, reason));
}

/// The lock is on the folder itself, so that it works where nothing can be written and dies with the process.
void Claim(const std::string& path) {
  DataFolder::Make(path);
  const FileDescriptor& folder = Self().claim.emplace(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) Refuse(path, std::strerror(errno));
  if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is already running on the folder {}.", path));
  }
}

void ReportFailure() {
  DataFolderState& self = Self();
  for (const auto& [name, isWhereAFolderBelongs] : self.disk->TakeObstacles()) {
    if (isWhereAFolderBelongs) {
      Log::Warning("The file {} stands where a folder belongs. It is set aside.", name);
    } else {
      Log::Warning("Something stands at {}, where a file is written. It is set aside.", name);
    }
  }
  for (const auto& [name, reason] : self.writer->TakeDropped()) {
    Log::Warning("The file {} cannot be kept: {}. It is used until the game closes, and the disk keeps what it held.",
                 name, reason);
    Guarded("Storing", [&] { self.dropped(name); });
  }
  const std::optional<std::string> failure = self.writer->TakeFailure();
  if (!failure) return;
  Log::Error("Cannot write {}", *failure);
  if (!std::exchange(self.hasToldOfFailure, true)) Guarded("Storing", [&] { self.writeFailed(*failure); });
}

}  // namespace

const std::string& DataFolder::Path() { return Self().path; }

std::string DataFolder::PathOf(std::string_view name) { return fmt::format("{}/{}", Path(), name); }

const std::string* DataFolder::Read(std::string_view file, const Check& isSound, std::int64_t largest) {
  const std::string name = NameOf(file);
  const std::optional<std::string>& contents = Fetch(name, largest ? largest : Disk::kMaxFileBytes);
  while (contents && isSound && !isSound(*contents)) SetAside(name);
  // A sound file that has no last good copy gets one now.
  if (contents && isSound && !HasLastGoodCopy(name)) Change(name, contents, true);
  return contents ? &*contents : nullptr;
}

void DataFolder::Reject(std::string_view file) { SetAside(NameOf(file)); }

void DataFolder::Write(std::string_view file, std::string contents) {
  ChangeProgress(NameOf(file), std::move(contents));
}

void DataFolder::Remove(std::string_view file) { ChangeProgress(NameOf(file), std::nullopt); }

void DataFolder::WriteOutput(std::string_view file, std::optional<std::string> contents) {
  Change(NameOf(file), std::move(contents), false);
}

void DataFolder::RemoveAll() {
  DataFolderState& self = Self();
  Flush();
  std::set<std::string, std::less<>> names = self.copied;
  for (const auto& [name, contents] : self.files) names.insert(name);
  if (self.disk) std::ranges::move(self.disk->List(), std::inserter(names, names.end()));
  for (const std::string& name : names) Change(name, std::nullopt, self.copied.contains(name));
  self.lastGood = {};
  self.emptied();
}

void DataFolder::KeepApart(std::string_view file) { Self().apart.insert(NameOf(file)); }

Hook<>& DataFolder::Committing() { return Self().committing; }

Hook<>& DataFolder::Emptied() { return Self().emptied; }

Hook<const std::string&>& DataFolder::WriteFailed() { return Self().writeFailed; }

Hook<const std::string&>& DataFolder::Dropped() { return Self().dropped; }

void DataFolder::Make(const std::string& path) {
  if (path.empty()) Refuse("''", "it has no name");
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (std::filesystem::exists(path) && !std::filesystem::is_directory(path)) Refuse(path, "it is not a folder");
  if (error) Refuse(path, error.message());
  if (const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); !folder.IsOpen()) {
    Refuse(path, std::strerror(errno));
  }
}

void DataFolder::Open(const std::string& path) {
  if (path.empty()) return;
  DataFolderState& self = Self();
  self.path = path;
  Claim(path);
  self.disk.emplace(path);

  Snapshot snapshot = ReadSnapshot(FolderWriter::kBackup).value_or(Snapshot{});
  if (std::optional<Snapshot> journal = ReadSnapshot(FolderWriter::kJournal)) {
    snapshot = std::move(*journal);
    for (const auto& [name, contents] : snapshot.files) Change(name, contents, true);
  }
  for (const auto& [name, contents] : snapshot.files) {
    if (contents) self.copied.insert(name);
  }
  self.lastGood = snapshot;
  self.writer.emplace(*self.disk, std::move(snapshot));
}

void DataFolder::CheckReadable() {
  if (const std::optional<std::string>& unreadable = Self().unreadable) throw UnreadableFile(*unreadable);
}

void DataFolder::Commit() {
  CheckReadable();
  DataFolderState& self = Self();
  Guarded("Storing", self.committing);
  FileChanges changes = std::exchange(self.changes, {});
  if (!self.writer) return;
  if (!changes.empty()) self.writer->Submit(std::move(changes));
  ReportFailure();
}

bool DataFolder::Flush() {
  DataFolderState& self = Self();
  // What was committed before a file could not be read is sound, and is written.
  if (!self.unreadable) Commit();
  if (!self.writer) return true;
  const bool isWritten = self.writer->Flush();
  ReportFailure();
  return isWritten && !self.unreadable;
}

Disk& DataFolder::GetDisk() { return Self().disk.value(); }

}  // namespace engine
