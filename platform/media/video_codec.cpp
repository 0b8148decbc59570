#include "platform/media/video_codec.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <variant>

#include "platform/media/device_error.h"

namespace media {
namespace {

constexpr const char* kModuleName = "libtrvl_video.so";
constexpr int kWorkerNice = 10;

// The module or why it could not be loaded.
using Loaded = std::variant<const VideoCodec*, std::string>;

// From the program's own folder only, wherever it is installed: code is
// never loaded from anywhere else.
Loaded load() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path module = folder / kModuleName;
  if (folder.empty() || !fs::is_regular_file(module, ec))
    return "the video decoders (" + std::string(kModuleName) + ") are missing beside the program";
  // Never closed: the decoders serve the process to its end.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::string("the video decoders cannot be loaded (") + dlerror() + ")";
  const auto entry = reinterpret_cast<decltype(&trvl_video_codec)>(dlsym(handle, "trvl_video_codec"));
  if (!entry) return "the video decoders' module is not ours";
  return entry();
}

const VideoCodec& codecOf(const Loaded& loaded) {
  if (const auto* why = std::get_if<std::string>(&loaded)) throw DeviceError(*why);
  return *std::get<const VideoCodec*>(loaded);
}

// The worker: the module's load first, then the reads in the order asked.
// It lives as long as the process; its end waits for the read under way.
class Worker {
 public:
  Worker() : thread_([this] { run(); }) {}
  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  std::shared_future<Loaded> module() const { return module_; }

  std::shared_future<std::shared_ptr<const VideoTrack>> read(std::filesystem::path file) {
    std::packaged_task<std::shared_ptr<const VideoTrack>()> task(
        [this, file = std::move(file)] { return codecOf(module_.get()).read(file); });
    auto result = task.get_future().share();
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
  }

 private:
  void run() {
    // Below the user-interface thread and the display server: the window's
    // start must not wait for the decoders.
    setpriority(PRIO_PROCESS, 0, kWorkerNice);
    loaded_.set_value(load());
    for (;;) {
      std::packaged_task<std::shared_ptr<const VideoTrack>()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::promise<Loaded> loaded_;
  std::shared_future<Loaded> module_ = loaded_.get_future().share();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<std::shared_ptr<const VideoTrack>()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above is ready
};

Worker& worker() {
  static Worker w;
  return w;
}

}  // namespace

void startVideoWorker() { worker(); }

const VideoCodec& videoCodec() { return codecOf(worker().module().get()); }

std::shared_future<std::shared_ptr<const VideoTrack>> readVideoInBackground(const std::filesystem::path& file) {
  return worker().read(file);
}

}  // namespace media
