#include "engine/scene/main_thread_queue.h"

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine {

void MainThreadQueue::Post(Listener<> work) {
  const std::scoped_lock lock(mutex);
  waiting.push_back(std::move(work));
}

void MainThreadQueue::PostMessage(std::string objectName, std::string action, std::string argument) {
  Post([objectName = std::move(objectName), action = std::move(action), argument = std::move(argument)] {
    Object* receiver = Scene::Find(objectName);
    if (!receiver || !receiver->Send(action, argument)) Log::Warning("'{}' takes no message {}", objectName, action);
  });
}

void MainThreadQueue::Drain() {
  std::vector<Listener<>> due;
  {
    const std::scoped_lock lock(mutex);
    due.swap(waiting);
  }
  for (const Listener<>& work : due) Guarded("Posted work", work);
}

}  // namespace engine
