#include "engine/storage/folder_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ranges>
#include <system_error>
#include <utility>

#include "engine/storage/disk.h"

namespace engine {
namespace {

/// A game that stores something in every frame must not keep the disk busy.
constexpr std::chrono::milliseconds kRest{100};
constexpr std::chrono::milliseconds kRestAfterFailure{1000};

void LayOver(FileChanges& older, FileChanges newer) {
  for (auto& [name, change] : newer) {
    FileChange& joined = older[name];
    change.setsAside |= joined.setsAside;
    joined = std::move(change);
  }
}

bool IsApart(const FileChange& change) { return change.isApart; }

bool IsInJournal(const FileChange& change) { return change.isProgress && !change.isApart; }

bool IsOutput(const FileChange& change) { return !change.isProgress; }

bool IsFull(const std::system_error& failure) {
  const int error = failure.code().value();
  return failure.code().category() == std::generic_category() && (error == ENOSPC || error == EDQUOT);
}

void WriteFile(Disk& disk, const std::string& name, const std::optional<std::string>& contents) {
  if (contents) {
    disk.Replace(name, *contents);
  } else {
    disk.Remove(name);
  }
}

/// Both are written in full before either is replaced, so that a failure leaves both old; and either alone is a sound
/// copy, so a cut between them loses nothing.
void WriteApart(Disk& disk, const std::string& name, const std::optional<std::string>& contents) {
  const std::string copy = FolderWriter::CopyOf(name);
  if (contents) {
    disk.ReplaceAll({copy, name}, *contents);
  } else {
    disk.Remove(copy);
    disk.Remove(name);
  }
  disk.SyncFolders();
}

}  // namespace

FolderWriter::FolderWriter(Disk& disk, Snapshot snapshot)
    : disk(disk), snapshot(std::move(snapshot)), thread([this] { Run(); }) {}

FolderWriter::~FolderWriter() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  signal.notify_all();
  thread.join();
}

void FolderWriter::Submit(FileChanges changes) {
  const std::lock_guard lock(mutex);
  LayOver(waiting, std::move(changes));
  signal.notify_all();
}

bool FolderWriter::Flush() {
  std::unique_lock lock(mutex);
  isHurried = isFailing || !waiting.empty();
  signal.notify_all();
  signal.wait(lock, [this] { return !isHurried && !isBusy; });
  return !isFailing;
}

std::optional<std::string> FolderWriter::TakeFailure() {
  const std::lock_guard lock(mutex);
  return std::exchange(failure, std::nullopt);
}

std::vector<FolderWriter::Dropped> FolderWriter::TakeDropped() {
  const std::lock_guard lock(mutex);
  return std::exchange(dropped, {});
}

void FolderWriter::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    signal.wait(lock, [this] { return isStopping || isFailing || !waiting.empty(); });
    if (isStopping) return;
    FileChanges batch = std::exchange(waiting, {});
    isBusy = true;
    isHurried = false;

    lock.unlock();
    Commit(batch);
    lock.lock();

    isFailing = !batch.empty() || isJournalLeft;
    LayOver(batch, std::move(waiting));
    waiting = std::move(batch);
    isBusy = false;
    signal.notify_all();
    signal.wait_for(lock, isFailing ? kRestAfterFailure : kRest, [this] { return isStopping || isHurried; });
  }
}

void FolderWriter::Commit(FileChanges& changes) {
  bool isSnapshotChanged = false;
  for (auto& [name, change] : changes) {
    if (change.setsAside && Attempt(name, [&] { disk.SetAside(name); })) change.setsAside = false;
    if (change.isApart) {
      // A backup of an earlier version may hold it, and is then written once more without it.
      isSnapshotChanged |= snapshot.files.erase(name) > 0;
    } else if (change.isProgress) {
      isSnapshotChanged |= std::exchange(snapshot.files[name], change.contents) != change.contents;
    }
  }
  // A damaged journal or backup is only set aside. Until that is done, the commit does not write its own in its place.
  for (const char* own : {kJournal, kBackup}) {
    if (const auto found = changes.find(own); found != changes.end() && !found->second.setsAside) changes.erase(found);
  }
  if (isSnapshotChanged) isJournalLeft = false;
  const auto writeFile = [this](const std::string& name, const FileChange& change) {
    WriteFile(disk, name, change.contents);
  };

  // Before the journal, which may hold what was stored together with it.
  WriteEach(changes, IsApart, [this](const std::string& name, const FileChange& change) {
    try {
      WriteApart(disk, name, change.contents);
    } catch (const std::system_error& error) {
      if (!IsFull(error)) throw;
      const std::lock_guard lock(mutex);
      dropped.push_back({name, error.what()});
    }
  });
  const bool hasProgress = isSnapshotChanged || std::ranges::any_of(changes | std::views::values, IsInJournal);
  if (hasProgress && !isJournalLeft && !changes.contains(kJournal)) {
    isJournalLeft = Attempt(kJournal, [this] {
      disk.Replace(kJournal, snapshot.ToText());
      disk.SyncFolders();
    });
  }
  if (isJournalLeft) {
    WriteEach(changes, IsInJournal, writeFile);
    // The journal keeps what a file failed to take, until every file holds what it does.
    if (std::ranges::none_of(changes | std::views::values, IsInJournal) && !changes.contains(kBackup)) {
      isJournalLeft = !Attempt(kBackup, [this] {
        disk.SyncFolders();
        disk.Rename(kJournal, kBackup);
      });
    }
  }
  WriteEach(changes, IsOutput, writeFile);
}

void FolderWriter::WriteEach(FileChanges& changes, const std::function<bool(const FileChange&)>& isDue,
                             const std::function<void(const std::string&, const FileChange&)>& write) {
  for (auto change = changes.begin(); change != changes.end();) {
    const auto& [name, wanted] = *change;
    const bool isWritten = isDue(wanted) && !wanted.setsAside && Attempt(name, [&] { write(name, wanted); });
    change = isWritten ? changes.erase(change) : std::next(change);
  }
}

bool FolderWriter::Attempt(const std::string& name, const std::function<void()>& step) {
  try {
    step();
    failing.erase(name);
    return true;
  } catch (const std::exception& error) {
    // Many files fail for one reason, such as a folder that cannot be made: it is told once.
    const std::string reason = error.what();
    const auto reasons = failing | std::views::values;
    const bool isNew = !failing.contains(name) && std::ranges::find(reasons, reason) == reasons.end();
    failing[name] = reason;
    if (!isNew) return false;
    const std::lock_guard lock(mutex);
    failure = failure ? fmt::format("{}; {}", *failure, reason) : reason;
    return false;
  }
}

}  // namespace engine
