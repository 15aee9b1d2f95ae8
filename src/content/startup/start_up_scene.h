#pragma once

namespace windup {

// The loader, with the login over it.
void BuildStartUpScene();

}  // namespace windup
