/*
 * Signs in through a chain of backend callbacks: the probe leads to the saved credentials or to
 * the form, an accepted login or registration leads to the profile, and a profile with a display
 * name leads to LoadAccount. The pair being tried stays in `_username` and `_password`, and is
 * stored only after the backend has accepted it. The backend is set to one title at a time, so an
 * unknown user or a nameless profile moves the login to the next title before the form comes back.
 */
#include "frontend/login/login_manager.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "frontend/ads_manager.h"
#include "platform/audio/audio.h"
#include "platform/backend/backend_client.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "platform/ui/utf8.h"
#include "platform/world/device.h"

namespace windup {
namespace {

constexpr std::size_t kShortestName = 4;
constexpr std::size_t kShortestPassword = 6;

// What is wrong with the credentials, or nothing.
std::string CredentialsFault(const std::string& name, const std::string& password) {
  // Length is counted in decoded characters, not bytes: three accented letters can take six bytes
  // and are still refused.
  if (DecodeUtf8(name).size() < kShortestName) return "Username must longer 3 characters";
  if (DecodeUtf8(password).size() < kShortestPassword) return "Password must be 6 or more characters";
  return "";
}

std::string SignUpFault(const std::string& name, const std::string& password, const std::string& confirmation) {
  // The checks run from the cheapest to the list of names, and only the first fault is reported.
  // The name comparison is exact, so another spelling in capitals counts as a different name.
  if (std::string fault = CredentialsFault(name, password); !fault.empty()) return fault;
  if (confirmation != password) return "Confirm password was wrong";
  if (std::ranges::count(GameManagerAll::instan->names, name) > 0) return "Name is exis";
  return "";
}

// Not on a touch screen, whose keyboard would cover the form.
void OfferCaret(InputField& field) {
  if (!Current<Device>().touchScreen) field.Focus();
}

}  // namespace

void LoginManager::OnCreate() {
  // An earlier manager goes together with its whole object, and the newest one takes its place.
  if (instan) Destroy(*instan->object);
  instan = this;
}

void LoginManager::Probe() {
  const auto answered = [this](protocol::Done) {
    noInternetPanel->SetActive(false);
    AdsManager::instan->StartInitAds();
    SignInWithSavedCredentials();
  };
  Current<BackendClient>().Probe(this, answered, [this](const auto&) { noInternetPanel->SetActive(true); });
}

void LoginManager::_Retry() {
  noInternetPanel->SetActive(false);
  Probe();
}

void LoginManager::OnReadFailed() {
  logined = false;
  noInternetPanel->SetActive(true);
}

void LoginManager::SignInWithSavedCredentials() {
  const Preferences& preferences = Current<Preferences>();
  currentServiceIndex = 0;
  // The title kept from the last accepted sign-in is tried first, and the first title when none is
  // kept.
  Current<BackendClient>().SetTitle(preferences.GetString(TITLEKEY, serviceTitles[0]));
  if (!preferences.Has(USERNAME)) return ShowLoginForm();

  _username = preferences.GetString(USERNAME);
  _password = Current<SecretStore>().Get(PASS).value_or("");
  username->SetValue(_username);
  SendLogin();
}

void LoginManager::OpenRegisterPanel() {
  signupPanel->SetActive(true);
  loginPanel->SetActive(false);
  OfferCaret(*newUsername);
}

void LoginManager::OnpenLoginPanel() {
  signupPanel->SetActive(false);
  loginPanel->SetActive(true);
  OfferCaret(username->Value().empty() ? *username : *password);
}

void LoginManager::ShowLoginForm() {
  Log::Info("Asking the player to sign in");
  OnpenLoginPanel();
  loginHidePanel->SetActive(false);
  registerHidePanel->SetActive(false);
}

void LoginManager::Login() {
  // The overlay stops fingers, but not the Enter key.
  if (loginHidePanel->IsActive()) return;
  if (Refuse(*txtNotifical, CredentialsFault(username->Value(), password->Value()))) return;

  _username = username->Value();
  _password = password->Value();
  // The overlay goes up before the request and doubles as the busy flag tested above.
  // ShowLoginForm takes it down again after a failure.
  loginHidePanel->SetActive(true);
  SendLogin();
}

void LoginManager::SendLogin() {
  // Once a login has been accepted, further ones are dropped until OnReadFailed or OnProfile
  // clears the flag.
  if (logined) return;
  const auto succeeded = [this](const std::string& playerID) {
    logined = true;
    OnSignedIn(playerID);
  };
  Current<BackendClient>().Login(this, _username, _password, succeeded,
                                 [this](const protocol::BackendError& error) { OnLoginFailed(error); });
}

void LoginManager::OnLoginFailed(const protocol::BackendError& error) {
  // Only an unknown user is worth another title; a wrong password goes straight back to the form.
  // The test relies on the exact wording of the backend's message.
  if (error.message == "User not found" && TryNextTitle()) return;
  ShowLoginForm();
  Refuse(*txtNotifical, error.message);
}

bool LoginManager::TryNextTitle() {
  // With a last index of 1 there is one move, from 0 to 1, and the next call returns false. True
  // tells the caller to leave the form alone, because another login has been handed on.
  if (currentServiceIndex >= lastTitleIndex) return false;
  Current<BackendClient>().SetTitle(serviceTitles[++currentServiceIndex]);
  SendLogin();
  return true;
}

void LoginManager::Register() {
  if (registerHidePanel->IsActive()) return;
  if (Refuse(*txtRegisterNotifical,
             SignUpFault(newUsername->Value(), newPassword->Value(), newConfirmPassword->Value())))
    return;

  _username = newUsername->Value();
  _password = newPassword->Value();
  registerHidePanel->SetActive(true);
  RegisterToService();
}

void LoginManager::RegisterToService() {
  const auto failed = [this](const protocol::BackendError& error) {
    Refuse(*txtRegisterNotifical, error.message);
    registerHidePanel->SetActive(false);
  };
  BackendClient& backend = Current<BackendClient>();
  // Login attempts may have left another title set, so registration chooses its own each time.
  backend.SetTitle(serviceTitles[titleForRegister]);
  backend.Register(
      this, _username, _password, _username, [this](const std::string& playerID) { OnSignedIn(playerID); }, failed);
}

bool LoginManager::Refuse(Text& line, std::string fault) {
  // An empty fault also wipes the message of the previous attempt, without a sound.
  line.text = std::move(fault);
  if (!line.text.empty()) Audio::Play(faultSound);
  return !line.text.empty();
}

void LoginManager::OnSignedIn(const std::string& playerID) {
  BackendClient& backend = Current<BackendClient>();
  // Saved before the profile is read, so that a retry after a failed read can sign in with the
  // same pair by way of the probe. The title is stored beside the name because the account belongs
  // to it.
  Current<Preferences>().SetString(USERNAME, _username);
  Current<Preferences>().SetString(TITLEKEY, backend.Title());
  Current<SecretStore>().Set(PASS, _password);
  GameManagerAll::instan->user.userID = playerID;
  loginPanel->SetActive(false);
  signupPanel->SetActive(false);

  const auto failed = [this](const protocol::BackendError& error) {
    Log::Error("{}", error.Report());
    OnReadFailed();
  };
  backend.GetProfile(
      this, playerID, [this](const protocol::Profile& profile) { OnProfile(profile); }, failed);
}

void LoginManager::OnProfile(const protocol::Profile& profile) {
  if (!profile.displayName.empty()) return LoadAccount(profile.displayName);
  // Cleared first, or SendLogin inside TryNextTitle would return without sending anything.
  logined = false;
  if (!TryNextTitle()) ShowLoginForm();
}

}  // namespace windup
