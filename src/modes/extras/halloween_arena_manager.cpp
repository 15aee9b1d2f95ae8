/*
 * Replaces the sky and swaps the everyday objects for the Halloween ones; nothing here reverses
 * it.
 */
#include "modes/extras/halloween_arena_manager.h"

namespace windup {

void HalloweenArenaManager::Setup() {
  Current<Environment>().ReplaceSky(skyHalloween);
  for (const Ref<Object>& everyday : offOnHalloween) SetActive(everyday, false);
  for (const Ref<Object>& spooky : onOnHalloween) SetActive(spooky, true);
}

}  // namespace windup
