/*
 * Replaces the test program's global new and delete with versions over malloc and free that count
 * allocations, then checks that running tweens and sequences allocate nothing. The test builds its
 * animations, plays one frame to get first-time setup over, notes the count and plays three
 * seconds, in which the count must not move.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

// Counts every allocation of the test program, so a test can tell whether a
// stretch of frames allocated at all.
namespace {
long gAllocations = 0;

void* Allocate(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which would look like a failure here, so a request for no bytes
    // asks for one.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
// The forms of new above take their memory from malloc, so the matching deletes must be replaced
// with them and use free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace Engine;

class AllocationTest : public TweenFixture {};

TEST_F(AllocationTest, RunningTweensAndSequencesAllocateNothingPerFrame) {
    float value = 0, alpha = 1, scale = 1;
    int updates = 0, callbacks = 0;
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 0.25f)
        .SetLoops(TweenNode::kEndless, LoopType::Yoyo)
        .OnUpdate([&] { ++updates; });
    Sequence::Create()
        .Append(Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.5f))
        .Join(Tween::To<float>([&] { return scale; }, [&](float s) { scale = s; }, 1.2f, 0.25f))
        .AppendCallback([&] { ++callbacks; })
        .AppendInterval(0.25f)
        .SetLoops(TweenNode::kEndless);
    Play(kFrame);  // the first frame starts them and may set things up

    const long before = gAllocations;
    // This check falls inside the counted stretch, so it must not allocate when it passes.
    EXPECT_GT(before, 0);  // building them did allocate: the count works
    Play(3.f);
    EXPECT_EQ(before, gAllocations);
    EXPECT_GT(updates, 100);
    // A pass lasts 0.5 + 0.25 = 0.75 seconds with its callback at 0.5, so three seconds and a
    // frame see it at 0.5, 1.25, 2 and 2.75.
    EXPECT_EQ(4, callbacks);
}

}  // namespace
