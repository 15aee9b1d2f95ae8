#pragma once

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/ui/ui.h"

namespace windup::ui {

// A handle on an object of a canvas while it is being laid out. Its settings chain, and it turns into a `Ref` to the
// object or to the first component of the wanted type on or below it: `home.txtName = AddLabel(bar, "Name").Grow();`.
class Node {
 public:
  Node(Object& object) : object(&object) {}

  Object& operator*() const { return *object; }
  Object* operator->() const { return object; }
  // The descendant of that name.
  Node operator[](std::string_view name) const { return object->Require(name); }

  template <class T>
  T& Get() const {
    if constexpr (std::is_same_v<T, Object>) {
      return *object;
    } else {
      T* component = object->GetInChildren<T>();
      if (!component) throw std::logic_error("'" + object->name + "' lacks a component that its screen asks for");
      return *component;
    }
  }
  template <class T>
  operator Ref<T>() const {
    return Get<T>();
  }

  // Place, outside a row, column or grid

  // Puts its own `anchor` point at an offset from the same point of the parent; y is up.
  Node At(Vec2 anchor, Vec2 offset = Vec2(0)) const;
  // Puts its centre there instead.
  Node CentredAt(Vec2 anchor, Vec2 offset = Vec2(0)) const;
  // Fills the parent, or the part of it between two points.
  Node Fill(Edges margin = {}) const { return Between(Anchor::kBottomLeft, Anchor::kTopRight, margin); }
  Node Between(Vec2 from, Vec2 to, Edges margin = {}) const;
  // A strip along the parent's top or bottom side.
  Node AlongTop(float height, Edges margin = {}) const;
  Node AlongBottom(float height, Edges margin = {}) const;
  // Keeps such a place although the parent has a layout.
  Node Floating() const;

  // Size. In a column a width of 0 is the column's, and in a row a height of 0 the row's.

  Node Size(float width, float height) const;
  Node Size(float side) const { return Size(side, side); }
  // Shares the spare length of its row or column.
  Node Grow(float share = 1) const;
  // As wide, or as high, as its text or its layout's children.
  Node FitWidth() const;
  Node FitHeight() const;

  // Layout of its children

  Node Row(float spacing = 14, Vec2 align = Anchor::kCentre) const;
  Node Column(float spacing = 14, Vec2 align = Anchor::kCentre) const;
  // With as many columns as fit, unless they are given.
  Node Grid(Vec2 cell, float spacing = 14, int columns = 0) const;
  Node Pad(Edges padding) const;

  // Text

  Node Align(Vec2 align) const;
  // On as many lines as it needs at its width: the column's, unless it has been given a size.
  Node Wrapped() const;
  // For a wrapped text of a given size, which shrinks to fit it.
  Node Wrapped(float width, float height) const { return Size(width, height).Wrapped(); }

  // Look and behaviour

  // The colour of its own text or image.
  Node Tint(Color color) const;
  Node Turn(float degrees) const;
  Node Play(Flourish::Kind kind, float delay = 0) const;
  Node Pop(float delay = 0) const { return Play(Flourish::Kind::Pop, delay); }
  Node Hidden() const;
  Node Blocking() const;
  Node Clipped() const;
  Node Shortcut(Key key) const;
  Node ClickSound(std::string_view name) const;

  // A method of the owner, or a function; it is dropped with the owner.
  template <class Owner, class Action>
  Node OnClick(Owner& owner, Action action) const {
    Get<Button>().onClick.Connect(&owner, std::move(action));
    return *this;
  }
  // A click shows, or hides, another object.
  Node Shows(Node other) const;
  Node Hides(Node other) const;

 private:
  Rect& OwnRect() const;
  Layout& OwnLayout(Layout::Kind kind) const;

  Object* object;
};

}  // namespace windup::ui
