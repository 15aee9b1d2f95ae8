/*
 * Gives the physics tests short ways to place colliders and to record the hooks that objects hear.
 * Watch adds a Witness to an object, and the witnesses of one test write to the same list, so
 * their notes keep the order in which the hooks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "support/world_test.h"

namespace windup::test {

// Writes down the physics hooks that its object hears, as "wall: contact bullet".
struct Witness : Component {
  explicit Witness(std::vector<std::string>& heard) : heard(heard) {}

  void OnTriggerEnter(Object& other) override { Note("enter", other); }
  void OnTriggerStay(Object& other) override { Note("stay", other); }
  void OnTriggerExit(Object& other) override { Note("exit", other); }
  void OnContact(const Contact& contact) override {
    Note("contact", contact.other);
    // Later contacts overwrite the point and normal, while the list keeps a note of each.
    point = contact.point;
    normal = contact.normal;
  }
  void Note(const char* what, Object& other) { heard.push_back(object->name + ": " + what + " " + other.name); }

  std::vector<std::string>& heard;
  Vec3 point = kZero;
  Vec3 normal = kZero;
};

class PhysicsFixture : public WorldTest {
 protected:
  static Object& Place(std::string name, Vec3 position, Shape shape, Collider::Kind kind = Collider::Kind::Solid) {
    Object& object = NewObject(std::move(name), position);
    object.Add<Collider>(std::move(shape), kind);
    return object;
  }

  // Takes two opposite corners, low before high in each axis. Floor's corners give a centre at y =
  // -0.5 and a height of 1, so its top is at 0.
  static Object& Block(Vec3 low, Vec3 high) {
    return Place("block", (low + high) / 2.f, BoxShape{high - low}, Collider::Kind::Scenery);
  }

  static Object& Floor() { return Block({-100, -1, -100}, {100, 0, 100}); }

  // Upright, across the x axis, and of no thickness.
  static Object& Sheet(float x) {
    return Place("sheet", {x, 0, 0}, TriangleShape{{{0, -50, -90}, {0, -50, 90}, {0, 90, 0}}}, Collider::Kind::Scenery);
  }

  Witness& Watch(Object& object) { return object.Add<Witness>(heard); }
  std::vector<std::string> HeardInAStep() {
    // Drops earlier notes, so the result holds this step's alone.
    heard.clear();
    Step();
    return heard;
  }

  std::vector<std::string> heard;
};

}  // namespace windup::test
