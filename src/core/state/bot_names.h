#pragma once

#include <string>
#include <vector>

namespace windup {

// The display names that bots take, and that no player may register.
std::vector<std::string> BotNames();

}  // namespace windup
