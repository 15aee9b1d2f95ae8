/*
 * Reads and writes secrets through libsecret, whose calls block, by running each on a thread of
 * its own and waiting a limited time. Get and Set wrap their call in a closure, and Ask runs it.
 * After one timeout Ask refuses at once, so callers see an empty Get and a false Set.
 */
#include "platform/storage/desktop_key_ring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/world/log.h"

namespace windup {
namespace {

constexpr std::chrono::milliseconds kPatience(500);

const SecretSchema kSchema = {"windup.Secret",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Looks for a bus by its address variable, or else by the socket named `bus` in the runtime
// folder.
bool HasSessionBus() {
  std::error_code ignored;
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
         (runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", ignored));
}

}  // namespace

std::unique_ptr<KeyRing> KeyRing::OfDesktop(const std::filesystem::path& dataFolder) {
  if (!HasSessionBus()) return nullptr;
  // The path is part of each secret's lookup key, so `/a/./b` and `/a/b` have to become the same
  // text.
  return std::make_unique<DesktopKeyRing>(std::filesystem::absolute(dataFolder).lexically_normal());
}

std::optional<std::string> DesktopKeyRing::Get(const std::string& name) {
  // Captures copies and not `this`, because the thread may outlive both the caller and this
  // object.
  return Ask([folder = folder, name]() -> Answer {
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder.c_str(), "name", name.c_str(),
                                    nullptr),
        secret_password_free);
    return secret ? Answer(secret.get()) : std::nullopt;
  });
}

bool DesktopKeyRing::Set(const std::string& name, const std::string& secret) {
  const auto store = [folder = folder, name, secret]() -> Answer {
    const bool stored =
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Windup", secret.c_str(), nullptr, nullptr,
                                   "folder", folder.c_str(), "name", name.c_str(), nullptr);
    // Any value means success here; Set looks only at whether there is one.
    return stored ? Answer(secret) : std::nullopt;
  };
  return Ask(store).has_value();
}

DesktopKeyRing::Answer DesktopKeyRing::Ask(std::function<Answer()> question) {
  if (!answering) return std::nullopt;
  // The thread owns all that it touches, so it can be left behind.
  std::packaged_task<Answer()> task(std::move(question));
  // The future has to be taken before the task is moved into the thread. Unlike one from
  // std::async, it does not block when destroyed, so a hung call can be abandoned.
  std::future<Answer> answer = task.get_future();
  std::thread(std::move(task)).detach();
  // A secret that is not found still counts as an answer; only running out of time turns this off.
  answering = answer.wait_for(kPatience) == std::future_status::ready;
  if (answering) return answer.get();
  Log::Info("The desktop's key store does not answer; using the encrypted file");
  return std::nullopt;
}

}  // namespace windup
