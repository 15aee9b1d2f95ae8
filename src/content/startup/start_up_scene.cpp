/*
 * Builds the first scene: the loading screen, the sign-in and sign-up forms and the "no
 * connection" panel, on one canvas. The LoginManager is the hub: it gets references to the fields,
 * messages and covers, and the buttons call it. Both forms start hidden. When the loader signals
 * onLoadNextScene, LoginManager::LoadScene takes over. Later children of the canvas lie in front,
 * so the order of the calls is also the stacking order.
 */
#include "content/startup/start_up_scene.h"

#include "content/game_content.h"
#include "content/heroes/asset_names.h"
#include "content/startup/loading_screen.h"
#include "content/ui/front_end_parts.h"
#include "frontend/login/load_bar_controller.h"
#include "frontend/login/login_manager.h"
#include "platform/world/world.h"

namespace windup {
namespace {

using namespace ui;

constexpr float kFormWidth = 460;
// The welcome picture is centred left of the middle, which leaves the right side to the form's
// card.
constexpr float kWelcomeMiddle = -265;  // from the screen's middle
constexpr int kLongestName = 20;
constexpr Plate kFootShadow{.radius = Plate::kRound,
                            .top = Rgb(0x2b2233, 0.2f),
                            .bottom = Rgb(0x2b2233, 0.2f),
                            .shadow = Rgb(0x2b2233, 0.35f),
                            .shadowBlur = 12};

void AddWelcome(Node screen) {
  AddToyRoom(screen);
  AddLogo(screen, 600).At(Anchor::kCentre, {kWelcomeMiddle, 205}).Play(Flourish::Kind::Bob);
  const auto addHero = [&](HeroId hero, int team, float size, Vec2 place) {
    const Node toy =
        AddBox(screen, kHeroNamesById[hero]).Size(size).At(Anchor::kCentre, place + Vec2(kWelcomeMiddle, 0));
    // Added before the portrait so as to lie under it. Its width and offset grow with the hero: a
    // size of 370 gives a shadow about 155 wide.
    AddImage(toy, "Shadow", kFootShadow).Size(size * 0.42f, 20).At(Anchor::kBottom, {-size * 0.02f, size * 0.035f});
    AddImage(toy, "Portrait", TeamPictures(hero, "portrait")[team]);
  };
  addHero(kScout, 0, 370, {-200, -112});
  addHero(kSoldier, 1, 370, {205, -112});
  // Last and largest, so the middle hero stands in front of the two beside him.
  addHero(kHeavy, 0, 410, {0, -122});
}

// Returns the column of its card.
Node AddForm(Node screen, std::string title, float height, const Hue& hue) {
  AddWelcome(screen);
  // With a width of 460 centred at 345, the card's left edge lies 115 right of the screen's
  // middle.
  const Node card = AddCard(screen, "Form").Size(kFormWidth, height).At(Anchor::kCentre, {345, -16}).Pop();
  // Floating keeps the ribbon out of the card's column. It straddles the top edge, and the top
  // padding of 52 below makes room for its lower half.
  AddRibbon(card, "Title", std::move(title), hue).Floating().CentredAt(Anchor::kTop);
  return card.Column(12).Pad({32, 52, 32, 32});
}

Node AddNameField(Node form) {
  const Node field = AddField(form, "Username", "Username", "person");
  // Limits what can be typed; the field doesn't check anything else about the name.
  field.Get<InputField>().maxLength = kLongestName;
  return field;
}

Node AddPasswordField(Node form, std::string name, std::string placeholder) {
  const Node field = AddField(form, std::move(name), std::move(placeholder), "lock");
  field.Get<InputField>().masked = true;
  return field;
}

// The card's width less its side paddings of 32 each, 396 units; the submit button uses the same
// sum.
Node AddMessageLine(Node form) { return AddLabel(form, "Message", "", 20).Wrapped(kFormWidth - 64, 48).Tint(kBadInk); }

Node AddSubmitButton(Node form, std::string name, std::string caption, const Hue& hue) {
  return AddButton(form, std::move(name), std::move(caption), "check", hue, {kFormWidth - 64, 84});
}

Node AddLink(Node form, std::string question, std::string name, std::string caption, std::string_view icon) {
  const Node row = AddRow(form, "Link").Size(0, 76);
  AddLabel(row, "Question", std::move(question), 22).Grow().Align(Anchor::kRight).Tint(kSoftInk);
  return AddButton(row, std::move(name), std::move(caption), icon, kTeal, {200, kTouchSize});
}

Node AddFormCover(Node form) {
  // The card's own colour at 75%, so the form stays faintly visible while it is covered.
  return AddBusyCover(form, "Busy", Plate::Flat({Vec3(kCard.top), 0.75f}, 26)).Fill({4, 40, 4, 4});
}

void AddLoginForm(Node canvas, LoginManager& login) {
  const Node screen = AddBox(canvas, "LoginPanel").Hidden();
  const Node form = AddForm(screen, "Sign in", 490, kTeal);
  login.loginPanel = screen;
  login.username = AddNameField(form);
  login.password = AddPasswordField(form, "Password", "Password");
  login.txtNotifical = AddMessageLine(form);
  // Tied to the password, the form's last field, so that submitting from there acts as the button
  // does.
  login.password->submitButton = AddSubmitButton(form, "Login", "Sign in", kGreen).OnClick(login, &LoginManager::Login);
  AddLink(form, "New here?", "ToSignUp", "Sign up", "star").OnClick(login, &LoginManager::OpenRegisterPanel);
  login.loginHidePanel = AddFormCover(form);
}

// Mirrors the sign-in form, but with its own fields, message line and cover, so the two keep
// separate states. Here the submit button belongs to the confirmation, which is the last field.
void AddSignUpForm(Node canvas, LoginManager& login) {
  const Node screen = AddBox(canvas, "SignUpPanel").Hidden();
  const Node form = AddForm(screen, "Sign up", 570, kOrange);
  login.signupPanel = screen;
  login.newUsername = AddNameField(form);
  login.newPassword = AddPasswordField(form, "Password", "Password");
  login.newConfirmPassword = AddPasswordField(form, "Confirmation", "Password again");
  login.txtRegisterNotifical = AddMessageLine(form);
  login.newConfirmPassword->submitButton =
      AddSubmitButton(form, "Register", "Create account", kYellow).OnClick(login, &LoginManager::Register);
  // Escape leads back to signing in; the sign-in form's link has no such key.
  AddLink(form, "Been here before?", "ToLogin", "Sign in", "person")
      .Shortcut(Key::Escape)
      .OnClick(login, &LoginManager::OnpenLoginPanel);
  login.registerHidePanel = AddFormCover(form);
}

void AddActivityLine(Node canvas) {
  const Node line = AddBox(canvas, "Activity").AlongBottom(6);
  const Node fill = AddImage(line, "Fill", Plate::Flat(kGoldInk, 0));
  // The controller sits on the very node that it is given to fill.
  fill->Add<LoadBarController>().fill = fill;
}

}  // namespace

void BuildStartUpScene() {
  // Must come first: the asset manager found on the next line is dereferenced without a test, so
  // it has to exist by then.
  AddPersistentObjects();
  GameAssetManager& assets = *World::Current().Find<GameAssetManager>();
  const Node canvas = NewCanvas("StartUp");
  LoginManager& login = NewObject("LoginManager").Add<LoginManager>();
  login.faultSound = SoundNamed("ui_error");
  // Connected while the scene is still being built, so the signal has its listener before loading
  // can end.
  AddLoadingScreen(canvas, assets).onLoadNextScene.Connect(&login, &LoginManager::LoadScene);
  AddActivityLine(canvas);
  AddLoginForm(canvas, login);
  AddSignUpForm(canvas, login);

  // Added last, so that it lies in front of the loading screen and both forms.
  const Dialog noConnection = AddNoConnectionPanel(canvas);
  login.noInternetPanel = noConnection.root;
  noConnection.body["Retry"].OnClick(login, &LoginManager::_Retry);
}

}  // namespace windup
