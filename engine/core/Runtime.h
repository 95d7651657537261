#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class PrefStore;

// What a platform gives the frame loop: events, a clock, and whether the app
// is paused. SDL on the desktop; the browser build swaps it.
class Platform {
public:
    virtual ~Platform() = default;
    // Feeds this frame's pointer events into `input`; false once the user asked to quit.
    virtual bool PumpEvents(InputState& input) = 0;
    virtual bool IsPaused() const { return false; }
    virtual double Seconds() const = 0;  // a monotonic clock
};

// The 2D physics of the scene: one fixed step of simulation, then the reports.
class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;
    virtual void Step(float dt) = 0;
};

// Draws the loaded scenes, and saves the drawn frame when asked.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render() = 0;
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

// A scene being loaded over several frames, activated once allowed.
class SceneLoad {
public:
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.f : (framesWaited_ > 0 ? 0.9f : 0.f); }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class Runtime;
    std::string sceneName_;
    bool allowActivation_ = true;
    bool done_ = false;
    int framesWaited_ = 0;
};

struct RuntimeOptions {
    bool headless = true;
    std::filesystem::path dataDir;  // the preference store lives here; empty: no store
};

// The engine's heart: owns the scenes, drives the frame, and runs routines.
// One frame per call of Frame(), which never blocks, so a browser can call it
// from its animation callback.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // Scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);  // single mode, at the end of this frame
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Holds a scene's activation until its files are here: answers whether
    // the named scene may be built now. None (the desktop) lets every scene in.
    std::function<bool(const std::string& scene)> IsSceneReady;
    Scene* ActiveScene() const { return active_; }
    Scene& Survivors() { return *survivors_; }
    std::vector<Scene*> LoadedScenes() const;  // the survivors last

    SceneObject& CreateObject(std::string name);  // in the active scene
    // Builds a template's subtree in the active scene (or under `parent`); its
    // components are created before this returns. The root is named "<name>(Clone)".
    SceneObject& Instantiate(const Template& tpl, SceneObject* parent = nullptr);
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    SceneObject* FindObject(const std::string& name) const;  // an active object by name, any depth

    // The frame
    // Every this many frames, the pages of freed memory go back to the system.
    static constexpr std::int64_t kReturnMemoryFrames = 300;
    void Frame();
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    bool IsHeadless() const { return options_.headless; }
    InputState& GetInput() { return input_; }
    // Called at the start of every frame, after the platform's events: scripted input.
    std::function<void(InputState&, std::int64_t frame)> OnInput;
    // Queues a text message for every component of the active object named
    // `objectName`, delivered between frames (before the next frame's input).
    // Safe to call from any code on the main thread, including during a frame.
    void SendMessage(std::string objectName, std::string method, std::string text);
    // Asks for the frame to be drawn and saved at its end.
    void CaptureFrame(std::filesystem::path file, std::function<void(bool ok)> done = {});
    // Windowed frames are stepped but not presented until a scene other than
    // `bootScene` is active (for at most kMaxHeldFrames): nothing drawn before
    // would stay on screen a frame later, so the first frame shown is a whole scene.
    void HoldPresentsThrough(std::string bootScene);
    static constexpr std::int64_t kMaxHeldFrames = 30;
    bool WasLastFrameHeld() const { return wasLastFrameHeld_; }

    void SetPlatform(std::unique_ptr<Platform> platform);
    void SetPhysics(std::unique_ptr<PhysicsBackend> physics);
    PhysicsBackend* Physics() const { return physics_.get(); }
    void SetRenderer(std::unique_ptr<RenderBackend> renderer);
    RenderBackend* Renderer() const { return renderer_.get(); }
    std::function<void(float dt)> OnTweenStep;
    // Once, after the first frame drawn whole: presented, or captured by a run without a window.
    std::function<void()> OnFirstFrameDrawn;
    PrefStore* Store() const { return store_.get(); }

    // Timing (read through Engine::Time)
    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        double runningTime = 0;
        std::int64_t frameCount = 0;
        int targetFrameRate = 60, vSyncCount = 1;
        bool inPhysicsStep = false;
        double physicsAccumulator = 0;
    };
    Clock& Timing() { return clock_; }

    // Used by components and objects
    void Register(Component* component);
    void ScheduleDestroy(SceneObject* object);
    void ScheduleDestroy(Component* component);
    RoutineHandle StartRoutine(Component* owner, std::string name, Routine routine);
    void StopRoutine(Component* owner, RoutineHandle handle);
    void StopRoutine(Component* owner, const std::string& name);
    void StopAllRoutines(Component* owner);
    bool IsBuilding() const { return buildDepth_ > 0; }
    void QueueAwake(Component* component);
    void Awaken(Component* component);

    // The per-frame steps, as bits: a component's base step reports that it has none.
    static constexpr std::uint8_t kFixedStep = 1, kUpdateStep = 2, kLateStep = 4;
    static void NoteStepUnused(Component& component, std::uint8_t step);
    // A component was enabled or disabled, woken, or its object's activity in
    // the hierarchy changed: it joins or leaves the steps' lists.
    static void NoteStepping(Component& component);

private:
    struct RoutineState {
        Component* owner;
        std::string name;
        std::uint64_t id;
        Routine::Handle handle;
        double wakeAt = 0;  // its innermost routine's wait for seconds, if any
        bool running = false;
        bool stopped = false;
    };
    enum class RoutinePhase { Frame, EndOfFrame };

    float NextDeltaTime();
    void RunStarts();
    void RunPhysics(float dt);
    void ForEachActive(std::uint8_t step, void (*run)(Component&));
    void UpdateStepping(Component& component);
    static bool IsAddedBefore(const Component* a, const Component* b) { return a->order_ < b->order_; }
    void JoinStep(int index, Component& component);
    void LeaveStep(int index, Component& component);
    void ResumeRoutines(RoutinePhase phase);
    bool AdvanceRoutine(Routine::Handle handle, RoutinePhase phase);
    static double WakeOf(Routine::Handle handle);
    void StopRoutinesWhere(const std::function<bool(const RoutineState&)>& match);
    void EndFrame();
    bool IsPresentHeld() const;
    void FlushDestroys();
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void FinishBuild();
    void CompactRegistry();

    RuntimeOptions options_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<PhysicsBackend> physics_;
    std::unique_ptr<RenderBackend> renderer_;
    std::unique_ptr<PrefStore> store_;
    InputState input_;
    Clock clock_;
    double lastSeconds_ = -1;
    bool quit_ = false;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    std::string pendingLoad_;
    std::string presentsHeldThrough_;
    bool wasLastFrameHeld_ = false;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;

    std::vector<Component*> registry_;
    bool registryDirty_ = false;
    // Kept between frames so a frame walks only what it has to: the components
    // not started yet (walked only after one may have become startable), and
    // for each step those started, enabled and active that have it, in the
    // order they were added. A walk notes edits to find its place again.
    std::vector<Component*> unstarted_;
    bool areStartsDue_ = false;
    std::vector<Component*> stepping_[3];
    std::uint64_t steppingEdits_ = 0;
    std::uint64_t lastOrder_ = 0;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    std::vector<std::weak_ptr<SceneObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint64_t lastRoutineId_ = 0;

    struct Message { std::string objectName, method, text; };
    std::vector<Message> messages_;
    void DeliverMessages();

    struct Capture { std::filesystem::path file; std::function<void(bool)> done; };
    std::vector<Capture> captures_;
};

template <class T>
T* Runtime::FindObjectOfType() const {
    for (Component* c : registry_)
        if (c && !c->destroyed_ && c->Object().ActiveInHierarchy())
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType() const {
    std::vector<T*> found;
    for (Component* c : registry_)
        if (c && !c->destroyed_ && c->Object().ActiveInHierarchy())
            if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    return found;
}

// Shorthands for components, as engines offer them.
template <class T>
T* FindObjectOfType() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindObjectOfType<T>() : nullptr;
}
SceneObject& Instantiate(const Template& tpl, SceneObject* parent = nullptr);
SceneObject& CreateObject(std::string name);

}  // namespace Engine
