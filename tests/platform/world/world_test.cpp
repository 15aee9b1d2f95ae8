/*
 * Checks the world runtime: frame order, object lifetime, transforms, scene loading, pausing and
 * the separation of runtimes. Components, systems, scene builders and signal handlers append words
 * to one shared trace, and the tests compare that trace with the exact order they expect. Many
 * calls only queue work, so a test has to Step or Run before it looks at the result.
 */
#include "support/world_test.h"

#include <map>

#include "platform/world/device.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
 public:
  // Although the member is static, what it refers to belongs to the current runtime, so two
  // runtimes do not see each other's tracer.
  static inline Instance<Tracer> instan;

  explicit Tracer(Trace& trace) : trace(trace) {}
  // wiring is part of the note so that the trace shows whether the builder had finished setting
  // fields when OnCreate ran.
  void OnCreate() override { Note("create" + wiring); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  Routine NoteNextFrame() {
    co_await NextFrame();
    Note("routine");
  }
  void Note(std::string event) { trace.push_back(std::move(event)); }

  Trace& trace;
  std::string wiring;
};

struct TracingSystem : System {
  explicit TracingSystem(Trace& trace) : trace(trace) {}
  void Service() override { trace.push_back("service"); }
  void StepPhysics() override { trace.push_back("simulate"); }
  void ReadInput() override { trace.push_back("input"); }
  void Steer() override { trace.push_back("steer"); }
  void Animate() override { trace.push_back("animate"); }
  void Present() override { trace.push_back("present"); }
  void Send() override { trace.push_back("send"); }
  Trace& trace;
};

struct Traced {
  Trace trace;
};
// Traced comes first because bases are built in order and destroyed in reverse. The trace
// therefore outlives the world, whose components still write to it from OnDestroy.
struct Worlds : Traced, WorldTest {};

TEST_F(Worlds, AFrameRunsItsPhasesInOrder) {
  runtime.Install<TracingSystem>(trace);
  Current<Scenes>().Register({.name = "Extra", .build = [&] { trace.push_back("load"); }});
  // The builder sets wiring after Add returns, yet the trace reads "create wired": inside
  // Instantiate, OnCreate waits for the builder. It still runs before Instantiate returns, ahead
  // of "creator".
  Object& object = Instantiate({"Test/Thing", [&](Object& root) { root.Add<Tracer>(trace).wiring = " wired"; }});
  const Ref<Tracer> tracer = object.Get<Tracer>();
  tracer->Note("creator");
  tracer->StartRoutine(tracer->NoteNextFrame());
  Current<Scenes>().LoadAdditive("Extra");
  // Destruction is put off to the end of the frame, so the reference still holds here and the
  // object goes through start, update and late before "destroy".
  Destroy(object);
  EXPECT_TRUE(tracer);

  // A frame of 0.04 seconds holds two physics steps, hence "step", "simulate" twice. The routine
  // waiting for the next frame resumes after the updates and before steering.
  Step(0.04f);
  EXPECT_THAT(trace,
              ElementsAre("create wired", "creator", "service", "load", "start", "step", "simulate", "step", "simulate",
                          "input", "update", "routine", "steer", "animate", "late", "destroy", "present", "send"));
  EXPECT_FALSE(tracer);
}

TEST_F(Worlds, AHiddenComponentIsCreatedAtOnceAndStartsWhenShown) {
  Object& parent = NewObject("parent");
  parent.SetActive(false);
  parent.AddChild("child").Add<Tracer>(trace);
  Step();
  EXPECT_THAT(trace, ElementsAre("create"));
  parent.SetActive(true);
  // This frame is too short for a physics step, so no "step" appears between start and update.
  Step(0.001f);
  EXPECT_THAT(trace, ElementsAre("create", "start", "update", "late"));
}

TEST_F(Worlds, AStaleReferenceIsNeverFollowedEvenWhenItsSlotIsReused) {
  const Ref<Object> stale = NewObject("first");
  Signal<> signal;
  signal.Connect(stale.Get(), [&] { trace.push_back("dead subscriber"); });
  // The second argument delays the destruction by one second: the object is there after 0.9 and
  // gone after 1.1.
  Destroy(*stale, 1);
  Run(0.9f);
  EXPECT_TRUE(stale);
  Run(0.2f);

  Object& second = NewObject("second");
  // Following the dead reference raises an error instead of reading whatever now occupies the
  // slot. The signal contains that error and goes on to the next handler, which accounts for the
  // one expected error.
  signal.Connect(&second, [&] { trace.push_back(stale->name); });
  signal.Connect(&second, [&] { trace.push_back("goes on"); });
  signal.Emit();
  EXPECT_FALSE(stale);
  EXPECT_THAT(trace, ElementsAre("goes on"));
  expectedErrors = 1;
}

TEST_F(Worlds, TransformsFollowTheLeftHandedConvention) {
  Object& parent = NewObject("parent", {10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  Object& child = parent.AddChild("child", kForward, Euler(30, 0, 0));
  // The local offset (0, 0, 1) is doubled by the parent's scale and turned by its yaw of 90
  // degrees to (2, 0, 0), then added to (10, 0, 0).
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-4f));
  // A positive pitch looks down: 30 degrees give cos 30 = 0.866 along x and -sin 30 = -0.5 along
  // y.
  EXPECT_THAT(child.Forward(), IsNear(Vec3(0.866f, -0.5f, 0), 1e-3f));
  EXPECT_THAT(EulerAngles(Euler(30, -120, 45)), IsNear(Vec3(30, -120, 45), 1e-2f));
  EXPECT_THAT(EulerAngles(LookRotation(child.Forward())), IsNear(Vec3(30, 90, 0), 1e-2f));

  const auto version = child.PoseVersion();
  parent.Translate(kUp);
  EXPECT_NE(child.PoseVersion(), version);
  // Detaching keeps the world position, so the child retains the first move up and misses the
  // second, ending at y = 1.
  child.SetParent(nullptr);
  parent.Translate(kUp);
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 1, 0), 1e-4f));
}

TEST_F(Worlds, ALoadReplacesAllButSurvivorsAndAnAdditiveLoadAdds) {
  Scenes& scenes = Current<Scenes>();
  scenes.Register({"First", 0, [] {
                     NewObject("keeper").SurviveSceneLoads();
                     NewObject("passer");
                   }});
  scenes.Register({"Second", 1, [] { NewObject("second"); }});
  scenes.Register({.name = "Map", .build = [] { NewObject("map"); }});

  scenes.Load(0);
  Step();
  scenes.Load("Second");
  Step();
  const auto load = scenes.LoadAdditive("Map");
  // A load is carried out during the next frame, so the returned record is still open here.
  EXPECT_FALSE(load->done);
  Step();

  EXPECT_TRUE(load->done);
  // An additive load leaves the active scene as it was, at index 1.
  EXPECT_EQ(scenes.ActiveIndex(), 1);
  for (const Object* root : World::Current().Roots()) trace.push_back(root->name);
  EXPECT_THAT(trace, ElementsAre("keeper", "second", "map"));
  // No scene has index 7. The load is marked as failed at once, without a frame in between, and
  // reports one error.
  EXPECT_TRUE(scenes.Load(7)->failed);
  expectedErrors = 1;
}

TEST_F(Worlds, ALoadWaitsForWhatItsSceneReadsAndKeepsTheOrderAskedFor) {
  std::map<std::string, std::optional<float>> coming = {{"Second", 0.5f}, {"Map", 0.2f}};
  // While a scene's data is coming the function returns the fraction that has arrived; an empty
  // optional means there is nothing left to wait for. The map is captured by reference so that the
  // test can change the answer later.
  const auto onItsWay = [&coming](const char* name) { return [&coming, name] { return coming[name]; }; };
  Scenes& scenes = Current<Scenes>();
  scenes.Register({"First", 0, [] { NewObject("first"); }});
  scenes.Register({"Second", 1, [] { NewObject("second"); }, onItsWay("Second")});
  scenes.Register({.name = "Map", .build = [] { NewObject("map"); }, .onItsWay = onItsWay("Map")});
  scenes.Register({.name = "Props", .build = [] { NewObject("props"); }});

  scenes.Load(0);
  Step();
  const auto second = scenes.Load(1);
  Run(0.5f);
  EXPECT_EQ(scenes.ActiveIndex(), 0);
  EXPECT_TRUE(scenes.IsLoading());
  // Half of the data shows as 0.45, so the wait fills the first 0.9 of the progress. Meanwhile the
  // old scene stays active.
  EXPECT_FLOAT_EQ(second->progress, 0.45f);
  coming["Second"].reset();
  Step();
  EXPECT_TRUE(second->done);
  EXPECT_EQ(scenes.ActiveIndex(), 1);

  const auto map = scenes.LoadAdditive("Map");
  const auto props = scenes.LoadAdditive("Props");
  Run(0.5f);
  // Props has nothing to wait for, but loads are finished in the order they were asked for.
  EXPECT_FALSE(props->done) << "behind the map";
  coming["Map"].reset();
  Step();
  EXPECT_TRUE(map->done && props->done);
  for (const Object* root : World::Current().Roots()) trace.push_back(root->name);
  EXPECT_THAT(trace, ElementsAre("second", "map", "props"));
}

TEST_F(Worlds, APausedRuntimeStandsStillWhileTheWallClockRuns) {
  NewObject("thing").Add<Tracer>(trace);
  const auto wallClock = Time::UnixSeconds();
  runtime.SetPaused(true);
  Run(3.1f);
  runtime.SetPaused(false);
  // There is no "start": the component was created, but no frame ran before or during the pause.
  EXPECT_THAT(trace, ElementsAre("create", "pause", "resume"));
  EXPECT_EQ(Time::Now(), 0);
  // Whole seconds are compared, so 3.1 seconds count as 3.
  EXPECT_EQ(Time::UnixSeconds(), wallClock + 3);
}

TEST_F(Worlds, RuntimesShareNeitherInstancesNorRandomNumbers) {
  Tracer::instan = &NewObject("mine").Add<Tracer>(trace);
  const int firstDraw = Random::Int(0, 1'000'000);
  {
    Runtime other(clock);
    const Runtime::Scope inOther(other);
    EXPECT_FALSE(Tracer::instan);
    // Both runtimes begin with the same random sequence. The draw already made in the first one
    // does not advance the second.
    EXPECT_EQ(Random::Int(0, 1'000'000), firstDraw);
  }
  // Leaving the scope makes the first runtime current again, with its instance untouched.
  EXPECT_EQ(Tracer::instan->object->name, "mine");
}

TEST_F(Worlds, OnlyWebAddressesAreOpened) {
  Device& device = Current<Device>();
  device.onOpenUrl.Connect(&device, [&](const std::string& address) { trace.push_back(address); });
  for (const char* address : {"file:///etc/passwd", "no", "http://a b", "-x", "https://example.org/?a=1"}) {
    device.OpenUrl(address);
  }
  EXPECT_THAT(trace, ElementsAre("https://example.org/?a=1"));
}

}  // namespace
}  // namespace windup::test
