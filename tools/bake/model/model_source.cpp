/*
 * Reads a source's statements in order, building models to be baked and drawing pictures of them.
 * Every model is also kept in a fine version in `known`, which is where pictures look. Draw
 * gathers the triangles of each show line, and Show calls itself for models attached to other
 * models. Since pictures are drawn as they are read, a model must be described or loaded above the
 * picture that shows it.
 */
#include "bake/model/model_source.h"

#include "bake/kit/placement.h"
#include "bake/model/figure.h"
#include "bake/model/model_builder.h"

namespace windup::bake {
namespace {

constexpr float kLargestPicture = 2048;

int NodeOf(const Model& model, const Value& name) {
  const int node = model.FindNode(name.text);
  if (node < 0) name.Fail("there is no node " + name.text);
  return node;
}

}  // namespace

ModelSource::ModelSource(Job& job) : palette(job.Colors()) {
  const Script script = job.ReadScript();
  for (const Statement& statement : script) {
    const std::string& name = statement.Arg(0).text;
    if (statement.keyword == "model") {
      const bool hasFineTwin = statement.Number("fine", 0) != 0;
      // With fine=1, a model `crate` is baked lean as crate and fine as crate_fine; without it,
      // once at the normal grade.
      models.emplace_back(name, BuildModel(statement, palette, hasFineTwin ? Grade::Lean : Grade::Normal));
      known[name] = BuildModel(statement, palette, Grade::Fine);
      if (hasFineTwin) models.emplace_back(name + "_fine", known[name]);
    } else if (statement.keyword == "sketch") {
      known[name] = BuildModel(statement, palette, Grade::Fine);
    } else if (statement.keyword == "picture") {
      pictures.emplace_back(name, Draw(statement));
    } else if (statement.keyword == "load") {
      for (const Statement& other : job.ReadScript(name)) {
        // Loaded models are only made known, so they aren't baked again here, and the other
        // source's sketches and pictures are passed over.
        if (other.keyword == "model") known[other.Arg(0).text] = BuildModel(other, palette, Grade::Fine);
      }
    } else {
      statement.Fail("expected model, sketch, picture or load");
    }
  }
  // Comes last, as the statements' options are read during the loop.
  RejectUnreadOptions(script);
}

Image ModelSource::Draw(const Statement& picture) const {
  const std::string team = picture.Text("team", "red");
  // Red and blue stand for the palette's team_red and team_blue; any other name is looked up as it
  // is.
  const Color teamColor = palette.Get(Value{team == "red" || team == "blue" ? "team_" + team : team, picture.where});
  Triangles triangles;
  for (const Statement& show : picture.children) {
    const Triangles shown = Show(show, teamColor);
    triangles.insert(triangles.end(), shown.begin(), shown.end());
  }
  if (triangles.empty()) picture.Fail("the picture shows nothing");

  Shot shot{glm::clamp(picture.Vector2("size", Vec2(256)), 1.f, kLargestPicture), picture.Vector3("view", {12, 25, 0})};
  // The radius is read only along with a focus.
  if (const Value* focus = picture.Find("focus")) shot.focus = Vec4(focus->Vector3(), picture.Number("radius", 1));
  Image image = Rasterise(std::move(triangles), shot);
  image.Outline(palette.Get("ink"), picture.Number("outline", 2));
  return image;
}

Triangles ModelSource::Show(const Statement& show, Color teamColor) const {
  if (show.keyword != "show") show.Fail("expected show");
  const auto found = known.find(show.Arg(0).text);
  if (found == known.end()) show.Fail("there is no model " + show.Arg(0).text);
  // A copy, so that the colour, poses and hidden nodes of one show don't carry over to the next.
  Model model = found->second;
  if (const int team = model.FindMaterial("team"); team >= 0) model.materials[team].color = teamColor;

  std::vector<const Statement*> attachments;
  for (const Statement& change : show.children) {
    if (change.keyword == "pose") {
      // Replaces the node's rotation rather than adding to it.
      model.nodes[NodeOf(model, change.Arg(0))].rotation = Euler(change.Arg(1).Vector3());
    } else if (change.keyword == "hide") {
      model.nodes[NodeOf(model, change.Arg(0))].mesh = nullptr;
    } else {
      // Set aside until all poses are in, so that an attachment follows its node even if the pose
      // line stands below it. Words other than show are turned down when Show is called on them.
      attachments.push_back(&change);
    }
  }
  Triangles triangles = Flatten(model);
  for (const Statement* attachment : attachments) {
    Triangles attached = Show(*attachment, teamColor);
    // The attached triangles already have their own at, turn and scale, which therefore count in
    // the node's space.
    Transform(attached, model.RestMatrix(NodeOf(model, attachment->Get("on"))));
    triangles.insert(triangles.end(), attached.begin(), attached.end());
  }
  // Done after attaching, so that the whole assembly moves together.
  Transform(triangles, Placement().Inside(show).matrix);
  return triangles;
}

}  // namespace windup::bake
