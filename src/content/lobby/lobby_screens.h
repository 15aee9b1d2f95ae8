#pragma once

#include <string>

#include "content/home/home_scene.h"
#include "frontend/lobby/lobby_main_panel.h"

namespace windup {

// Everything on the way from the main screen to a match. The main screen and the class chooser must be there.
void AddLobbyScreens(const HomeScene& scene);

// Its parts

void AddRoomList(const HomeScene& scene, LobbyMainPanel& lobby);
// Returns the button that is to open the map chooser.
ui::Node AddRoomScreen(const HomeScene& scene, LobbyMainPanel& lobby);
ui::Node AddMapChooser(const HomeScene& scene);
void AddMatchingScreen(const HomeScene& scene);

struct MenuScreen {
  ui::Node root;  // starts hidden
  ui::Node back;
  ui::Node title;
  ui::Node bar;   // a row at the other end of the top
  ui::Node body;  // below them; it does not grow with the screen
};
MenuScreen AddMenuScreen(ui::Node parent, std::string name, std::string title);

// A dialog with the text "Message" beside an icon, and the button "OK", which closes it.
ui::Dialog AddNotice(ui::Node parent, std::string name, std::string title, std::string_view icon,
                     std::string message = "");
// A signal icon and a text.
ui::Node AddPing(ui::Node bar);

}  // namespace windup
