/*
 * Checks the life cycle of objects and components, the coroutines they run, game and real time,
 * and placement under a parent. Components and routines append words to one shared string, and a
 * test compares that string with the exact order expected. Taking the trace also empties it, so
 * each comparison covers what happened since the last one. Frames advance only when a test asks
 * for them, which makes the waits exact.
 */
#include "Engine/Scene.h"

#include "Engine/Time.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

std::string trace;

/// Writes each of its steps to the trace, after its object's name.
template <int Order = 0>
struct Tracer : Component {
    void Note(const char* step) const { trace += Owner().Name() + '.' + step + ' '; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    // A lower number goes first in the frame steps, whatever the order of creation.
    int ExecutionOrder() const override { return Order; }
};

// Shows when a routine's frame is torn down: its destructor runs both when the body ends and when
// the routine is stopped during a wait.
struct NoteOnExit {
    ~NoteOnExit() { trace += "cleaned "; }
};

// The note is taken by value so that it lives in the coroutine's frame and outlasts the caller's
// string.
Routine NoteAfter(Wait wait, std::string note) {
    const NoteOnExit cleanUp;
    co_await wait;
    trace += note + ' ';
}

class SceneTest : public WorldTest {
protected:
    SceneTest() { trace.clear(); }
    static std::string TakeTrace() { return std::exchange(trace, {}); }
    static SceneObject& NewObject(std::string name) { return Scene::Current().CreateObject(std::move(name)); }
};

// Creating and enabling happen at once, b before a. The frame steps and quit follow the execution
// order, a at -1 before b at 0, while the final teardown goes back to the order of creation.
TEST_F(SceneTest, ComponentsTakeTheirStepsInOrderAndQuitReachesAllBeforeAnyIsDestroyed) {
    NewObject("b").Add<Tracer<>>();
    NewObject("a").Add<Tracer<-1>>();
    EXPECT_EQ(TakeTrace(), "b.create b.enable a.create a.enable ");
    RunFrame();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late ");
    Quit();
    EXPECT_EQ(TakeTrace(), "a.quit b.quit b.disable b.destroy a.disable a.destroy ");
}

TEST_F(SceneTest, AHiddenObjectHasNoFrameStepsButItsRoutinesGoOnUntilItIsDestroyed) {
    SceneObject& parent = NewObject("parent");
    parent.SetActive(false);
    auto& tracer = parent.CreateChild("c").Add<Tracer<>>();
    tracer.StartRoutine(NoteAfter(NextFrame(), "woke"));
    tracer.StartRoutine(NoteAfter(Seconds(1), "never"));
    RunFrame();
    EXPECT_EQ(TakeTrace(), "c.create woke cleaned ");

    const Handle<Component> handle = &tracer;
    parent.Destroy();
    EXPECT_FALSE(handle);
    Wait(2);
    // No disable is written because the component was never enabled, and the word "cleaned" comes
    // from the routine that was still waiting for its second.
    EXPECT_EQ(TakeTrace(), "c.destroy cleaned ");
    EXPECT_EQ(Scene::Current().ObjectCount(), 0U);
}

// Stopping does not cut off the running body: it goes on to its next co_await and ends there. The
// awaited NoteAfter never enters its body, or there would be a second "cleaned".
Routine StopItself(RoutineHandle* self, SceneObject* destroyed) {
    const NoteOnExit cleanUp;
    co_await NextFrame();
    destroyed ? destroyed->Destroy() : self->Stop();
    trace += "survived ";
    co_await NoteAfter(NextFrame(), "never");
}

TEST_F(SceneTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    for (const bool destroys : {false, true}) {
        SceneObject& object = NewObject("o");
        RoutineHandle self;
        // The handle is assigned after the routine has started, which works because the body first
        // reads it a frame later.
        self = object.Add<Component>().StartRoutine(StopItself(&self, destroys ? &object : nullptr));
        RunFrames(3);
        EXPECT_EQ(TakeTrace(), "survived cleaned ");
        EXPECT_EQ(Scene::Current().Routines().Count(), 0U);
    }
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine AwaitOthers() {
    co_await NoteAfter(Seconds(0.3f), "inner");
    trace += "outer ";
    co_await FailAfterAFrame();
    trace += "never ";
}

TEST_F(SceneTest, AnAwaitedRoutineReturnsInTheSameFrameAndItsFailureIsLogged) {
    const RoutineHandle routine = NewObject("o").Add<Component>().StartRoutine(AwaitOthers());
    // At 60 frames a second, 0.3 seconds take 18 frames, so 17 must leave the trace empty.
    RunFrames(17);
    EXPECT_EQ(TakeTrace(), "");
    RunFrame();
    EXPECT_EQ(TakeTrace(), "inner cleaned outer ");
    RunFrame();
    EXPECT_FALSE(routine.IsRunning());
    // The exception passes through the awaiting routine too, skipping "never", but is logged just
    // once.
    EXPECT_EQ(Log.TakeErrors().size(), 1U);
}

// An hour away counts in full as real time and ends the real wait of 100 seconds, but game time
// moves by a third of a second at most. With the scale at 0, the game wait of one second cannot
// finish, however long the test waits.
TEST_F(SceneTest, GameTimeIsCappedAndScaledWhileRealTimeCountsTheBackground) {
    auto& host = NewObject("o").Add<Component>();
    host.StartRoutine(NoteAfter(Seconds(1), "game"));
    host.StartRoutine(NoteAfter(RealSeconds(100), "real"));
    Background(3600);
    RunFrame(0);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 3600);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    Time::SetScale(0);
    Wait(5);
    EXPECT_EQ(TakeTrace(), "real cleaned ");
}

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    SceneObject& side = NewObject("side");
    side.SetRect(Anchors(0.5f, 0, 1, 0.5f));
    SceneObject& layer = NewObject("layer");
    SceneObject& slot = side.CreateChild("slot", Anchors(0, 0.5f, 0.5f, 1.25f));
    // Anchors are fractions of the parent: side covers x 540 to 1080 and y 0 to 960, so the slot's
    // 0.5 to 1.25 of that height is 480 to 1200.
    const Box home{{540, 480}, {810, 1200}};
    EXPECT_EQ(slot.WorldPlacement().Bounds(), home);

    slot.SetParent(layer, Keep::WorldPlacement);
    EXPECT_EQ(slot.WorldPlacement().Bounds(), home);
    slot.SetParent(side, Keep::WorldPlacement);
    // With the local placement kept, the same fractions now apply to the full 1080 by 1920 layer.
    slot.SetParent(layer);
    EXPECT_EQ(slot.WorldPlacement().Bounds(), (Box{{0, 960}, {540, 2400}}));

    slot.SetRotation(90);
    slot.SetScale({0.5f, 0.5f});
    // Turned by 90 degrees and halved, the height of 1440 becomes a width of 720. Around the
    // centre at x 270 that reaches from -90 to 630, so 600 is inside, which it was not before.
    EXPECT_NEAR(slot.WorldPlacement().Bounds().Size().X, 720, 0.01);
    EXPECT_TRUE(slot.WorldPlacement().Contains({600, 1680}));

    slot.DestroyAfter(0.5f);
    Wait(0.6);
    EXPECT_EQ(layer.ChildCount(), 0);
}

} // namespace
} // namespace Qavo
