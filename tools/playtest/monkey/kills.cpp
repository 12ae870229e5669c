/*
 * Forks a child that plays as a `Monkey`, kills it with SIGKILL and checks what a fresh launch
 * finds in the same data folder. The child writes each new state of the belongings to a diary
 * file. The parent accepts the launch only if it shows the state from before this life or one of
 * the diary's lines.
 */
#include "playtest/monkey/kills.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/folder_writer.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/monkey/monkey.h"
#include "playtest/player/profiles.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongestLifeInMilliseconds = 500;
constexpr std::chrono::milliseconds kLongestWaitForACommit{200};
/// After so many the saved game is made rich again, or the shopping would end.
constexpr int kKillsOnOneFortune = 20;

/// Plays until it is killed. The diary gets a line whenever the belongings change, before they are stored.
[[noreturn]] void LiveAsVictim(const SessionOptions& options, const std::string& diaryPath) {
  // The kernel kills the child should the parent die first, so no endless player is left behind on
  // the folder.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    Session session(options);
    Monkey monkey(session, options.seed);
    // Opened only after the `Monkey` has launched the game, since `PlayAndKill` takes the file's
    // existence as the end of the launch.
    std::ofstream diary(diaryPath);
    std::string last;
    monkey.frameEnded.Add([&] {
      const std::string owned = Belongings::Now().ToText();
      // std::endl flushes, so the line has left the process before a kill can lose it.
      if (std::exchange(last, owned) != owned) diary << owned << std::endl;
    });
    monkey.Run(std::numeric_limits<int>::max());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  // Skips the exit handlers and static destructors that the child inherited from its parent.
  _exit(1);
}

bool IsCommitting(const SessionOptions& options) {
  return std::filesystem::exists(std::filesystem::path(options.dataFolder) / engine::FolderWriter::kJournal);
}

void PlayAndKill(const SessionOptions& options, const std::string& diaryPath) {
  const pid_t victim = fork();
  if (victim < 0) throw Failure("no process could be started");
  if (victim == 0) LiveAsVictim(options, diaryPath);

  // One kill in ten may fall into the launch, and one in three is aimed at a commit, which chance would seldom hit.
  engine::RandomSource chance(options.seed);
  const bool awaitsLaunch = chance.Range(0, 10) > 0;
  int status = 0;
  while (awaitsLaunch && !std::filesystem::exists(diaryPath)) {
    // With WNOHANG the answer is 0 while the child still runs.
    if (waitpid(victim, &status, WNOHANG) != 0) throw Failure("the game ended by itself");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, kLongestLifeInMilliseconds)));
  if (chance.Range(0, 3) == 0) {
    const auto end = Clock::now() + kLongestWaitForACommit;
    while (!IsCommitting(options) && Clock::now() < end) std::this_thread::yield();
  }
  kill(victim, SIGKILL);
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Failure("the game ended by itself");
}

std::string OwnedAtNextLaunch(const SessionOptions& options) {
  Session session(options);
  session.Start();
  // Taken before the second of play below, which could change it.
  const std::string owned = Belongings::Now().ToText();
  session.Wait(1);
  session.CheckNoErrors();
  if (std::filesystem::exists(options.dataFolder + "/damaged")) throw Failure("a file was damaged");
  return owned;
}

bool HasLine(const std::string& path, const std::string& wanted) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line == wanted) return true;
  }
  return false;
}

}  // namespace

int KillRepeatedly(SessionOptions options, int kills) {
  const engine::TemporaryFolder diaries;
  int commitsCut = 0;
  std::string owned;
  for (int done = 0; done < kills; ++done, ++options.seed) {
    if (done % kKillsOnOneFortune == 0) {
      {
        // The inner block closes this session before `OwnedAtNextLaunch` opens its own.
        Session session(options);
        WriteRichProfile(session);
      }
      owned = OwnedAtNextLaunch(options);
    }
    const std::string diary = fmt::format("{}/{}", diaries.Path(), done);
    PlayAndKill(options, diary);
    // Looked at before the next launch works on the folder again.
    commitsCut += IsCommitting(options);

    const std::string found = OwnedAtNextLaunch(options);
    // An unchanged state passes without the diary, which may not exist if the kill fell into the
    // launch. Either way `owned` becomes the base for the next kill.
    if (std::exchange(owned, found) != found && !HasLine(diary, found)) {
      throw Failure(fmt::format("after kill {} the player owns what they never did: {}", done + 1, found));
    }
  }
  return commitsCut;
}

}  // namespace playtest
