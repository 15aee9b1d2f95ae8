#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/world/object.h"
#include "platform/world/system.h"

namespace windup {

// A recipe for an object: `build` adds the components and children to a bare root. False when it is empty.
struct Template {
  std::string path;  // such as "Characters/General/Scout"
  std::function<void(Object& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
  // The last part of the path, which also names the objects made from it.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// Makes a root object at a place in the world. The creation hooks have run when this returns, unless it is called from
// another template's or a scene's `build`: then they run with that one's.
Object& Instantiate(const Template& recipe, Vec3 position = kZero, Quat rotation = kNoRotation);
// The same for a child, at the parent's origin.
Object& Instantiate(const Template& recipe, Object& parent);

// The templates that can be found by path.
class Templates : public System {
 public:
  void Register(Template recipe);
  const Template* Find(std::string_view path) const;
  const std::map<std::string, Template, std::less<>>& All() const { return byPath; }

 private:
  std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace windup
