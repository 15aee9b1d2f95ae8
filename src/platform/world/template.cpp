/*
 * Makes objects from recipes: a bare root or child comes first, then the recipe's `build` fills it
 * in.
 */
#include "platform/world/template.h"

#include "platform/world/world.h"

namespace windup {
namespace {

Object& Build(const Template& recipe, Object& root) {
  // `Construct` holds the creation hooks back until the outermost build has ended.
  World::Current().Construct([&] { recipe.build(root); });
  return root;
}

}  // namespace

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  return Build(recipe, NewObject(recipe.Name(), position, rotation));
}

Object& Instantiate(const Template& recipe, Object& parent) { return Build(recipe, parent.AddChild(recipe.Name())); }

void Templates::Register(Template recipe) {
  // Copied, because the recipe is moved in the next call. A second recipe with the same path
  // replaces the first.
  const std::string path = recipe.path;
  byPath.insert_or_assign(path, std::move(recipe));
}

const Template* Templates::Find(std::string_view path) const {
  const auto found = byPath.find(path);
  return found == byPath.end() ? nullptr : &found->second;
}

}  // namespace windup
