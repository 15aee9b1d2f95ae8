#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"
#include "protocol/backend/backend_error.h"
#include "protocol/backend/records.h"

namespace windup {

// Signs the player in, by the saved credentials or through its forms, loads the account, and opens the home scene.
class LoginManager : public Component {
 public:
  static inline Instance<LoginManager> instan;

  static constexpr char USERNAME[] = "USERNAME";
  static constexpr char PASS[] = "PASS";  // in the secret store, not in the preferences
  static constexpr char TITLEKEY[] = "TITLEKEY2";

  void OnCreate() override;
  void OnStart() override { Probe(); }

  // Buttons
  void Login();
  void Register();
  void OpenRegisterPanel();
  void OnpenLoginPanel();
  void _Retry();

  // Opens the home scene as soon as the account has arrived.
  void LoadScene() { StartRoutine(WaitLoadHomeScene()); }
  // A read without which the game cannot go on has failed: a retry starts again from the probe.
  void OnReadFailed();

  Ref<Object> loginPanel;
  Ref<InputField> username;
  Ref<InputField> password;
  Ref<Text> txtNotifical;
  Ref<Object> loginHidePanel;  // covers the form while its request is out

  Ref<Object> signupPanel;
  Ref<InputField> newUsername;
  Ref<InputField> newPassword;
  Ref<InputField> newConfirmPassword;
  Ref<Text> txtRegisterNotifical;
  Ref<Object> registerHidePanel;

  Ref<Object> noInternetPanel;
  Sound faultSound;  // when a form says what is wrong

  bool loadedCategory = false;  // the catalog has arrived

 private:
  static constexpr auto serviceTitles = protocol::kTitles;
  static constexpr int lastTitleIndex = 1;
  static constexpr int titleForRegister = 1;

  void Probe();
  void SignInWithSavedCredentials();
  void SendLogin();
  void OnLoginFailed(const protocol::BackendError& error);
  bool TryNextTitle();
  void RegisterToService();
  void OnSignedIn(const std::string& playerID);
  void OnProfile(const protocol::Profile& profile);
  void ShowLoginForm();
  // Shows the fault, if there is one, on that form's line; true if there was.
  bool Refuse(Text& line, std::string fault);

  void LoadAccount(const std::string& displayName);
  void GetTitleData();
  void GetUserData();
  Routine WaitLoadHomeScene();

  std::string _username;
  std::string _password;
  int currentServiceIndex = 0;
  bool logined = false;
  bool titleDataLoaded = false;
  bool userDataLoaded = false;
};

}  // namespace windup
