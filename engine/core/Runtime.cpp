/*
 * Drives the game frame by frame: Frame takes in messages and input, starts and steps the
 * components, resumes routines, draws, and leaves destruction and scene changes to EndFrame.
 * Components enter through Register, wake when the outermost build ends, join the per-step lists
 * once started and leave them when disabled or destroyed. Requests to destroy or load are queued,
 * so what a step is working on stays alive until EndFrame handles them. Routines reach the runtime
 * through gCurrent and time their waits by its frame count and running time, which move on only at
 * the end of Frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/PrefStore.h"

namespace Engine {
namespace {
Runtime* gCurrent = nullptr;
constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr float kMaxFrameTime = 0.1f;  // a long stall must not fling the physics
constexpr int kMaxPhysicsStepsPerFrame = 8;
constexpr int kStepCount = 3;
// Slot 0 holds the fixed step, 1 the update step, 2 the late step. The step constants must equal
// StepBit of their slot (1, 2 and 4), because NoteStepUnused stores the constant and
// UpdateStepping tests StepBit.
int StepIndex(std::uint8_t step) { return step == Runtime::kFixedStep ? 0 : step == Runtime::kUpdateStep ? 1 : 2; }
std::uint8_t StepBit(int index) { return static_cast<std::uint8_t>(1 << index); }
}  // namespace

std::int64_t CurrentFrameForRoutines() { return gCurrent ? gCurrent->Timing().frameCount : 0; }
double CurrentTimeForRoutines() { return gCurrent ? gCurrent->Timing().runningTime : 0; }

// Release empties the awaited Routine, so destroying that temporary leaves the child alone. The
// child runs at once to its first wait. If it ended without waiting, returning false lets the
// parent carry on without suspending; otherwise the parent's promise owns the child, and
// AdvanceRoutine resumes it from there.
bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    return true;
}

// The untitled scene gives active_ a target, so objects can be created before any scene is loaded.
// Without a data folder no preference store is set up.
Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), survivors_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    gCurrent = this;
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
    if (!options_.dataDir.empty()) {
        store_ = std::make_unique<PrefStore>(options_.dataDir);
        Prefs::Use(store_.get());
    }
}

// gCurrent is set again because OnDisable and OnDestroy run during the flush and may ask for the
// current runtime. Routines still left are destroyed by hand, since their entries hold bare
// coroutine handles. The preference store is detached only if it is still this runtime's own.
Runtime::~Runtime() {
    gCurrent = this;
    for (auto& scene : scenes_)
        for (const auto& root : std::vector(scene->Roots())) ScheduleDestroy(root.get());
    for (const auto& root : std::vector(survivors_->Roots())) ScheduleDestroy(root.get());
    FlushDestroys();
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    if (Prefs::Store() == store_.get()) Prefs::Use(nullptr);
    gCurrent = nullptr;
}

Runtime* Runtime::Current() { return gCurrent; }

void Runtime::SetPlatform(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
void Runtime::SetPhysics(std::unique_ptr<PhysicsBackend> physics) { physics_ = std::move(physics); }
void Runtime::SetRenderer(std::unique_ptr<RenderBackend> renderer) { renderer_ = std::move(renderer); }

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
bool Runtime::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene \"" + name + "\" is not registered; nothing was loaded");
        return;
    }
    // A later call in the same frame replaces an earlier one; ProcessSceneLoads does the change at
    // the frame's end.
    pendingLoad_ = name;
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = name;
    if (!HasScene(name)) {
        Log::Error("Scene \"" + name + "\" is not registered; nothing was loaded");
        // Marked done without being queued, so a caller waiting for it does not wait forever.
        load->done_ = true;
        return load;
    }
    asyncLoads_.push_back(load);
    return load;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) loaded.push_back(scene.get());
    loaded.push_back(survivors_.get());
    return loaded;
}

SceneObject& Runtime::CreateObject(std::string name) { return active_->CreateObject(std::move(name)); }

// The raised buildDepth_ holds back every Awake until the template has built its whole subtree. A
// template named "Crate" yields "Crate(Clone)". The returned reference holds even if an Awake
// destroys the object, as that is only queued.
SceneObject& Runtime::Instantiate(const Template& tpl, SceneObject* parent) {
    ++buildDepth_;
    SceneObject& root = parent ? parent->CreateChild(tpl.name + "(Clone)") : active_->CreateObject(tpl.name + "(Clone)");
    if (tpl.build) tpl.build(root);
    FinishBuild();
    return root;
}

// Searches scene by scene, with the objects that survive scene changes last, and returns the first
// match. An inactive or destroyed object hides its whole subtree, because it is never pushed on
// the stack.
SceneObject* Runtime::FindObject(const std::string& name) const {
    for (Scene* scene : LoadedScenes())
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyed() || !root->ActiveSelf()) continue;
            if (root->Name() == name) return root.get();
            std::vector<SceneObject*> stack{root.get()};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                for (const auto& child : o->Children()) {
                    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
                    if (child->Name() == name) return child.get();
                    stack.push_back(child.get());
                }
            }
        }
    return nullptr;
}

// The name must be registered, which both load methods check beforehand: builders_[name] would
// otherwise insert an empty builder and calling it would throw. The old objects are flushed before
// scenes_ is cleared, so their OnDestroy still runs with their scene in place. The objects in
// survivors_ are not touched. Activating any scene but the boot scene ends the hold on presents.
void Runtime::ActivateScene(const std::string& name) {
    if (name != presentsHeldThrough_) presentsHeldThrough_.clear();
    for (auto& scene : scenes_)
        for (const auto& root : std::vector(scene->Roots())) ScheduleDestroy(root.get());
    FlushDestroys();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(name));
    active_ = scenes_.back().get();
    ++buildDepth_;
    builders_[name](*active_);
    FinishBuild();
    // The new scene holds what it shares with the old one; the rest of the
    // old one's assets go before anything of the new one is drawn.
    Assets::ReleaseUnused();
}

void Runtime::ProcessSceneLoads() {
    auto isReady = [this](const std::string& name) { return !IsSceneReady || IsSceneReady(name); };
    if (!pendingLoad_.empty() && isReady(pendingLoad_)) {
        // Taken out before activation, so that an Awake in the new scene can ask for yet another
        // scene without its request being lost.
        const std::string name = std::exchange(pendingLoad_, {});
        ActivateScene(name);
    }
    if (asyncLoads_.empty()) return;
    // Only the oldest async load is looked at, so one whose activation is not allowed also holds
    // up those behind it. A load first seen at the end of frame 10 can activate at the end of
    // frame 11 at the earliest.
    auto load = asyncLoads_.front();
    if (load->framesWaited_ == 0) {
        load->framesWaited_ = 1;  // loaded this frame; activation can come from the next
        return;
    }
    if (!load->allowActivation_ || !isReady(load->sceneName_)) return;
    asyncLoads_.erase(asyncLoads_.begin());
    ActivateScene(load->sceneName_);
    // Set only after the build, so whoever sees the load done finds the new scene complete.
    load->done_ = true;
}

// ---------------------------------------------------------------- objects and components

void Runtime::Register(Component* component) {
    component->order_ = ++lastOrder_;
    registry_.push_back(component);
    unstarted_.push_back(component);
    areStartsDue_ = true;
}

// Records that the component has no use for this step and takes it out of the step's list at once.
// The bit stays set, so UpdateStepping does not put it back when the component is enabled again.
void Runtime::NoteStepUnused(Component& component, std::uint8_t step) {
    if (component.stepsWithout_ & step) return;
    component.stepsWithout_ |= step;
    if (gCurrent && component.isStepping_) gCurrent->LeaveStep(StepIndex(step), component);
}

void Runtime::NoteStepping(Component& component) {
    if (gCurrent) gCurrent->UpdateStepping(component);
}

// Must be called after any change to what isLive or isStepping is worked out from, as Awaken,
// RunStarts and DestroyComponentNow do. The lists are touched only when the result changes, so a
// component is not inserted twice.
void Runtime::UpdateStepping(Component& c) {
    if (!c.object_) return;  // not attached yet: nothing to step
    const bool isLive = c.enabled_ && !c.destroyed_ && c.object_->ActiveInHierarchy();
    if (isLive && c.awoken_ && !c.started_) areStartsDue_ = true;
    const bool isStepping = isLive && c.started_;
    if (isStepping == c.isStepping_) return;
    c.isStepping_ = isStepping;
    for (int i = 0; i < kStepCount; ++i)
        if (!(c.stepsWithout_ & StepBit(i))) isStepping ? JoinStep(i, c) : LeaveStep(i, c);
}

// Each list stays sorted by IsAddedBefore, whatever the order in which components are enabled. The
// edit count tells a running ForEachActive that its index may be off.
void Runtime::JoinStep(int index, Component& component) {
    auto& list = stepping_[index];
    list.insert(std::lower_bound(list.begin(), list.end(), &component, IsAddedBefore), &component);
    ++steppingEdits_;
}

void Runtime::LeaveStep(int index, Component& component) {
    auto& list = stepping_[index];
    const auto at = std::lower_bound(list.begin(), list.end(), &component, IsAddedBefore);
    if (at != list.end() && *at == &component) list.erase(at);
    ++steppingEdits_;
}

void Runtime::QueueAwake(Component* component) { pendingAwake_.push_back(component); }

// awoken_ is set before the call, so a nested Awaken cannot run Awake twice. The state is tested
// afresh for OnEnable because Awake may have disabled the component. enableNotified_ pairs each
// OnEnable with one OnDisable.
void Runtime::Awaken(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        UpdateStepping(*c);
        c->Awake();
    }
    if (c->enabled_ && !c->enableNotified_ && !c->destroyed_ && c->object_->ActiveInHierarchy()) {
        c->enableNotified_ = true;
        c->OnEnable();
    }
}

// Components made during a build wake once the whole subtree exists, so their
// Awake can find their siblings and children.
void Runtime::FinishBuild() {
    // Only the outermost build wakes anything. An Awake may queue more components, so each batch
    // is moved out before it is walked and the loop goes on until none are left. Components on
    // inactive objects are dropped from the queue unwoken.
    if (--buildDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        auto batch = std::exchange(pendingAwake_, {});
        for (Component* c : batch)
            if (c->object_->ActiveInHierarchy()) Awaken(c);
    }
}

// The object counts as destroyed at once, so FindObject passes it by, but its components get their
// callbacks only in FlushDestroys. The mark also keeps it from being queued twice.
void Runtime::ScheduleDestroy(SceneObject* object) {
    if (!object || object->destroyed_) return;
    object->destroyed_ = true;
    SceneObject::NoteHierarchyChange();
    destroyObjects_.push_back(object->weak_from_this());
}

// destroyed_ is not set here, because DestroyComponentNow would then return early and skip
// OnDisable and OnDestroy. A component queued twice is caught in FlushDestroys.
void Runtime::ScheduleDestroy(Component* component) {
    if (!component || component->destroyed_) return;
    destroyComponents_.push_back(component->weak_from_this());
}

// A component that never woke gets no OnDestroy. Routines are stopped after the callbacks, so one
// started in OnDisable or OnDestroy ends too and none outlives its owner.
void Runtime::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopAllRoutines(c);
    c->destroyed_ = true;
    UpdateStepping(*c);
    c->object_->ForgetLookups();
    registryDirty_ = true;
}

// Children go before the object's own components. Both lists are copied because the callbacks can
// change them during the walk.
void Runtime::DestroyNow(SceneObject* object) {
    object->destroyed_ = true;
    SceneObject::NoteHierarchyChange();
    for (const auto& child : std::vector(object->children_)) DestroyNow(child.get());
    for (const auto& component : std::vector(object->components_)) DestroyComponentNow(component.get());
}

void Runtime::FlushDestroys() {
    // Hold what is destroyed until the registry forgets it.
    std::vector<std::shared_ptr<void>> graveyard;
    // An OnDestroy may destroy further things. These land in the emptied queues and are handled by
    // another round.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        for (auto& weak : std::exchange(destroyComponents_, {})) {
            auto component = weak.lock();
            if (!component || component->destroyed_) continue;
            DestroyComponentNow(component.get());
            auto& list = component->object_->components_;
            std::erase(list, component);
            graveyard.push_back(component);
        }
        for (auto& weak : std::exchange(destroyObjects_, {})) {
            auto object = weak.lock();
            if (!object) continue;
            DestroyNow(object.get());
            if (object->parent_) {
                std::erase(object->parent_->children_, object);
                SceneObject::NoteHierarchyChange();
            } else if (object->scene_) {
                object->scene_->TakeRoot(object.get());
            }
            graveyard.push_back(object);
        }
    }
    CompactRegistry();
}

// Reads destroyed_ through plain pointers, so it must run while the destroyed components are still
// in memory.
void Runtime::CompactRegistry() {
    if (!registryDirty_) return;
    const auto isDestroyed = [](Component* c) { return c->destroyed_; };
    std::erase_if(registry_, isDestroyed);
    std::erase_if(unstarted_, isDestroyed);
    registryDirty_ = false;
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Component* owner, std::string name, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>(RoutineState{owner, std::move(name), ++lastRoutineId_, handle});
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    raw->running = true;
    handle.resume();
    raw->running = false;
    if (handle.done() || raw->stopped) {
        raw->stopped = true;
        raw->handle.destroy();
        raw->handle = {};
    } else {
        raw->wakeAt = WakeOf(handle);
    }
    return {raw->id};
}

// Entries are only marked here and erased at the end of ResumeRoutines, so stopping a routine
// during that walk does not shift the indexes. Destroying a handle also destroys its nested
// routines, through the promise.
void Runtime::StopRoutinesWhere(const std::function<bool(const RoutineState&)>& match) {
    for (auto& r : routines_)
        if (!r->stopped && match(*r)) {
            r->stopped = true;
            // A routine that stops itself is destroyed once it has suspended.
            if (!r->running && r->handle) {
                r->handle.destroy();
                r->handle = {};
            }
        }
}

void Runtime::StopRoutine(Component* owner, RoutineHandle handle) {
    StopRoutinesWhere([&](const RoutineState& r) { return r.owner == owner && r.id == handle.id; });
}

void Runtime::StopRoutine(Component* owner, const std::string& name) {
    StopRoutinesWhere([&](const RoutineState& r) { return r.owner == owner && r.name == name; });
}

void Runtime::StopAllRoutines(Component* owner) {
    StopRoutinesWhere([&](const RoutineState& r) { return r.owner == owner; });
}

// Goes down to the innermost routine, the only one really waiting. When a child ends, its parent
// resumes in the same call; child is cleared first so the parent can await another. Returns true
// once the routine has ended.
bool Runtime::AdvanceRoutine(Routine::Handle handle, RoutinePhase phase) {
    auto& promise = handle.promise();
    if (promise.child) {
        if (!AdvanceRoutine(promise.child, phase)) return false;
        promise.child.destroy();
        promise.child = {};
    } else if (phase == RoutinePhase::EndOfFrame) {
        if (!promise.endOfFrame) return false;
    } else {
        // A routine that suspended in frame 10 is not resumed in the Frame phase before frame 11.
        // A wait for the frame's end has no such test, so it can end in the frame it began.
        if (promise.endOfFrame || promise.suspendedAtFrame >= clock_.frameCount) return false;
        if (promise.ready && !promise.ready()) return false;
    }
    promise.ready = nullptr;
    promise.endOfFrame = false;
    handle.resume();
    return handle.done();
}

double Runtime::WakeOf(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle.promise().wakeAt;
}

void Runtime::ResumeRoutines(RoutinePhase phase) {
    // Walked by index because a resumed routine may start others, which grows the vector.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* r = routines_[i].get();
        if (r->stopped || !r->handle) continue;
        // A wait for seconds not yet over is neither ready nor a wait for the frame's end.
        if (!WaitForSeconds::IsDue(clock_.runningTime, r->wakeAt)) continue;
        r->running = true;
        const bool finished = AdvanceRoutine(r->handle, phase);
        r->running = false;
        if (finished || r->stopped) {
            r->stopped = true;
            r->handle.destroy();
            r->handle = {};
        } else {
            // Kept outside the coroutine so that a long wait costs one comparison a frame instead
            // of a call to its predicate.
            r->wakeAt = WakeOf(r->handle);
        }
    }
    std::erase_if(routines_, [](const auto& r) { return r->stopped && !r->running; });
}

// ---------------------------------------------------------------- the frame

float Runtime::NextDeltaTime() {
    // Without a real clock every frame lasts 1/60 s, whatever the machine's speed.
    if (options_.headless || !platform_) return kHeadlessFrame;
    const double now = platform_->Seconds();
    // A negative lastSeconds_ means no reading yet, so the first frame counts as 1/60 s. A stall
    // of 2.5 s is cut to 0.1 s and a clock that steps back gives 0. The rest of a stall is lost,
    // not caught up, since lastSeconds_ takes the true time.
    const double elapsed = lastSeconds_ < 0 ? kHeadlessFrame : now - lastSeconds_;
    lastSeconds_ = now;
    return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(kMaxFrameTime)));
}

void Runtime::ForEachActive(std::uint8_t step, void (*run)(Component&)) {
    // What a step adds has not started, so it is not stepped this frame; what
    // a step enables later in the order is, and what it disables is not.
    const std::vector<Component*>& list = stepping_[StepIndex(step)];
    for (std::size_t i = 0; i < list.size();) {
        Component* c = list[i];
        // If the lists changed, the index is found again from the component itself, even if it has
        // left the list. With A, B, C and B running at index 1, B disabling A leaves B, C; the
        // first entry after B is now index 1, while a plain increment would skip C.
        const std::uint64_t edits = steppingEdits_;
        run(*c);
        if (edits == steppingEdits_)
            ++i;
        else
            i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), c, IsAddedBefore) - list.begin());
    }
}

void Runtime::RunStarts() {
    // Only after a component was added, woken, enabled or activated can one be waiting to start.
    if (!std::exchange(areStartsDue_, false)) return;
    // Components added by a Start are appended and started in this same walk.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        // What is not awake or not active stays in unstarted_ for a later walk. started_ is set
        // before UpdateStepping so that the component joins its step lists and is stepped in this
        // same frame.
        if (!c->started_ && c->awoken_ && !c->destroyed_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            UpdateStepping(*c);
            c->Start();
        }
    }
    std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Runtime::RunPhysics(float dt) {
    clock_.physicsAccumulator += dt;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just short of a step still count as one.
    // Time is subtracted before the limit is tested, so with ten steps due eight run and two are
    // discarded instead of carried over.
    while (clock_.physicsAccumulator + 1e-7 >= Time::kFixedDeltaTime) {
        clock_.physicsAccumulator -= Time::kFixedDeltaTime;
        if (++steps > kMaxPhysicsStepsPerFrame) continue;  // drop what a stall piled up
        clock_.inPhysicsStep = true;
        ForEachActive(kFixedStep, [](Component& c) { c.FixedUpdate(); });
        if (physics_) physics_->Step(Time::kFixedDeltaTime);
        clock_.inPhysicsStep = false;
    }
}

void Runtime::HoldPresentsThrough(std::string bootScene) { presentsHeldThrough_ = std::move(bootScene); }

// The frame limit ends the hold even if no other scene is ever activated.
bool Runtime::IsPresentHeld() const {
    return !presentsHeldThrough_.empty() && clock_.frameCount < kMaxHeldFrames;
}

void Runtime::CaptureFrame(std::filesystem::path file, std::function<void(bool)> done) {
    captures_.push_back({std::move(file), std::move(done)});
}

void Runtime::EndFrame() {
    ResumeRoutines(RoutinePhase::EndOfFrame);
    if (!captures_.empty()) {
        // Frame does not draw in a headless run, so the picture is made here, and only when a
        // capture asks for it.
        if (options_.headless && renderer_) renderer_->Render();
        // The queue is emptied first, so a capture requested from a done callback waits for the
        // next frame. Without a renderer, done still gets its answer, false.
        for (auto& capture : std::exchange(captures_, {})) {
            const bool ok = renderer_ && renderer_->SavePng(capture.file);
            if (!ok) Log::Error("Screen capture to " + capture.file.string() + " failed");
            if (capture.done) capture.done(ok);
        }
    }
    // Comes after the routines and captures, which may still use objects destroyed in this frame,
    // and before a new scene is built.
    FlushDestroys();
    ProcessSceneLoads();
}

void Runtime::SendMessage(std::string objectName, std::string method, std::string text) {
    messages_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

// A message sent while another is handled is delivered in the next frame. The receiver is looked
// up by name only now, so it may have been created after the message was sent, but it must be
// active.
void Runtime::DeliverMessages() {
    for (const Message& message : std::exchange(messages_, {})) {
        SceneObject* target = FindObject(message.objectName);
        if (!target) {
            Log::Warning("Message " + message.method + " for \"" + message.objectName + "\" found no receiver");
            continue;
        }
        for (const auto& component : std::vector(target->Components()))
            if (component->IsActiveAndEnabled()) component->OnMessage(message.method, message.text);
    }
}

void Runtime::Frame() {
    gCurrent = this;
    DeliverMessages();
    UrlOpener::CheckAnswers();  // an outside answer, like the messages
    input_.BeginFrame();
    // A request to quit only sets the flag; the frame still runs to its end.
    if (platform_ && !platform_->PumpEvents(input_)) quit_ = true;
    if (platform_ && platform_->IsPaused()) {
        // Without this the whole pause would count as elapsed time in the next frame. The frame
        // count stands still too, so routines and captures wait.
        lastSeconds_ = platform_->Seconds();  // nothing counts while paused
        return;
    }
    if (OnInput) OnInput(input_, clock_.frameCount);

    const float frame = NextDeltaTime();
    clock_.unscaledDeltaTime = frame;
    // With a time scale of 0, physics and waits for seconds stand still, while Update and
    // NextFrame waits go on.
    clock_.deltaTime = frame * clock_.timeScale;

    RunStarts();
    RunPhysics(clock_.deltaTime);
    ForEachActive(kUpdateStep, [](Component& c) { c.Update(); });
    ResumeRoutines(RoutinePhase::Frame);
    if (OnTweenStep) OnTweenStep(clock_.deltaTime);
    ForEachActive(kLateStep, [](Component& c) { c.LateUpdate(); });
    // Worked out before EndFrame, which may activate another scene and so end the hold.
    wasLastFrameHeld_ = renderer_ && !options_.headless && IsPresentHeld();
    const bool presents = renderer_ && !options_.headless && !wasLastFrameHeld_;
    if (presents) renderer_->Render();
    const bool captures = !captures_.empty() && !IsPresentHeld();  // a headless run draws only these
    EndFrame();
    // Emptied before the call, so it runs only once.
    if ((presents || captures) && OnFirstFrameDrawn) std::exchange(OnFirstFrameDrawn, {})();
    if (clock_.frameCount % kReturnMemoryFrames == kReturnMemoryFrames - 1) Memory::ReturnFreed();

    Engine::Clock::Advance(frame);
    // Advanced last, so that all steps of a frame see the same time and number; AdvanceRoutine
    // relies on this to tell a wait begun in this frame from an older one.
    clock_.runningTime += clock_.deltaTime;
    ++clock_.frameCount;
}

// Needs a live Runtime, as the current one is used without a test for null.
SceneObject& Instantiate(const Template& tpl, SceneObject* parent) {
    return Runtime::Current()->Instantiate(tpl, parent);
}

SceneObject& CreateObject(std::string name) { return Runtime::Current()->CreateObject(std::move(name)); }

}  // namespace Engine
