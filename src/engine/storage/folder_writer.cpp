#include "engine/storage/folder_writer.h"

#include <chrono>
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

void WriteFile(Disk& disk, const std::string& name, const std::optional<std::string>& contents) {
  if (contents) {
    disk.Replace(name, *contents);
  } else {
    disk.Remove(name);
  }
}

void WriteFiles(Disk& disk, const FileChanges& changes, bool isProgress) {
  for (const auto& [name, change] : changes) {
    if (change.isProgress == isProgress && !change.isApart) WriteFile(disk, name, change.contents);
  }
}

/// Either file alone is a sound copy, so a cut between them loses nothing.
void WriteApart(Disk& disk, const FileChanges& changes) {
  for (const auto& [name, change] : changes) {
    if (!change.isApart) continue;
    WriteFile(disk, FolderWriter::CopyOf(name), change.contents);
    WriteFile(disk, name, change.contents);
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
  isHurried = !waiting.empty();
  signal.notify_all();
  signal.wait(lock, [this] { return !isHurried && !isBusy; });
  return waiting.empty();
}

std::optional<std::string> FolderWriter::TakeFailure() {
  const std::lock_guard lock(mutex);
  return std::exchange(failure, std::nullopt);
}

void FolderWriter::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    signal.wait(lock, [this] { return isStopping || !waiting.empty(); });
    if (isStopping) return;
    FileChanges batch = std::exchange(waiting, {});
    isBusy = true;
    isHurried = false;

    lock.unlock();
    std::optional<std::string> problem;
    try {
      Commit(batch);
    } catch (const std::exception& error) {
      problem = error.what();
    }
    lock.lock();

    if (problem) {
      LayOver(batch, std::move(waiting));
      waiting = std::move(batch);
      if (!isFailing) failure = problem;
    }
    isFailing = problem.has_value();
    isBusy = false;
    signal.notify_all();
    signal.wait_for(lock, isFailing ? kRestAfterFailure : kRest, [this] { return isStopping || isHurried; });
  }
}

void FolderWriter::Commit(FileChanges& changes) {
  bool hasProgress = false;
  for (auto& [name, change] : changes) {
    if (change.setsAside) disk.SetAside(name);
    change.setsAside = false;
    if (change.isApart) {
      // A backup of an earlier version may hold it, and is then written once more without it.
      hasProgress |= snapshot.files.erase(name) > 0;
    } else if (change.isProgress) {
      snapshot.files[name] = change.contents;
      hasProgress = true;
    }
  }
  // A damaged journal or backup is set aside above, and must not be removed once it has been written anew.
  changes.erase(kJournal);
  changes.erase(kBackup);

  // Before the journal, which may hold what was stored together with it.
  WriteApart(disk, changes);
  if (hasProgress) {
    disk.Replace(kJournal, snapshot.ToText());
    disk.SyncFolders();
    WriteFiles(disk, changes, true);
    disk.SyncFolders();
    disk.Rename(kJournal, kBackup);
  }
  WriteFiles(disk, changes, false);
}

}  // namespace engine
