#include "engine/assets/DecodeAhead.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/PngReader.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
enum class Stage { Waiting, Decoding, Done, Taken };

struct Picture {
    std::filesystem::path file;
    Stage stage = Stage::Waiting;
    DecodedPicture decoded;
};

struct State {
    std::mutex lock;
    std::condition_variable decoded;
    std::vector<Picture> pictures;
    std::size_t next = 0;            // the first picture no thread has looked at
    std::uintmax_t heldBytes = 0;    // of pixels decoded or being decoded, not yet taken
    bool isStopping = false;
    std::vector<std::thread> threads;
    ~State() { Join(); }
    void Join() {
        for (auto& thread : threads)
            if (thread.joinable()) thread.join();
        threads.clear();
    }
};

State& Current() {
    static State state;
    return state;
}

std::uintmax_t BytesOf(int width, int height) { return std::uintmax_t{4} * static_cast<std::uintmax_t>(width) * height; }

// The pixels, when the picture can be decoded; what is wrong with it is not
// told here: its caller reads it again then, and says.
DecodedPicture ReadNow(const std::filesystem::path& file) {
#if !defined(__EMSCRIPTEN__)
    PngReader png;
    std::string error;
    const bool mayHold = png.Open(file, Assets::MaxPictureSide, error) && png.BandProblem().empty() &&
                         BytesOf(png.Width(), png.Height()) <= DecodeAhead::kMaxBytes;
    if (!mayHold) return {};
    return {png.Decode(error), png.Band()};
#else
    (void)file;
    return {};
#endif
}

#if !defined(__EMSCRIPTEN__)  // the browser's build has no threads: it decodes each picture when drawn
// The next picture to decode, marked as being decoded; none when all are begun or decoding stops.
Picture* NextPicture(State& state) {
    while (!state.isStopping && state.next < state.pictures.size()) {
        Picture& picture = state.pictures[state.next++];
        if (picture.stage == Stage::Waiting) {
            picture.stage = Stage::Decoding;
            return &picture;
        }
    }
    return nullptr;
}

// One picture: its pixels, when they are decodable and fit what may be held.
DecodedPicture Decode(State& state, const std::filesystem::path& file) {
    PngReader png;
    std::string error;
    if (!png.Open(file, Assets::MaxPictureSide, error) || !png.BandProblem().empty()) return {};
    const std::uintmax_t bytes = BytesOf(png.Width(), png.Height());
    {
        std::lock_guard guard(state.lock);
        if (state.heldBytes + bytes > DecodeAhead::kMaxBytes) return {};
        state.heldBytes += bytes;
    }
    DecodedPicture decoded{png.Decode(error), png.Band()};
    if (!decoded) {
        std::lock_guard guard(state.lock);
        state.heldBytes -= bytes;
    }
    return decoded;
}

void DecodePictures(State& state) {
    std::unique_lock guard(state.lock);
    while (Picture* picture = NextPicture(state)) {
        const std::filesystem::path file = picture->file;
        guard.unlock();
        DecodedPicture decoded = Decode(state, file);
        guard.lock();
        picture->decoded = std::move(decoded);  // the list does not grow while threads run: the pointer holds
        picture->stage = Stage::Done;
        state.decoded.notify_all();
    }
}
#endif
}  // namespace

void DecodeAhead::Begin(const std::vector<std::filesystem::path>& files, int threads) {
    End();
    State& state = Current();
    {
        std::lock_guard guard(state.lock);
        state.isStopping = false;
        state.next = 0;
        state.heldBytes = 0;
        state.pictures.clear();
        for (const auto& file : files) {
            if (state.pictures.size() >= kMaxPictures) break;
            state.pictures.push_back({file.lexically_normal(), Stage::Waiting, {}});
        }
    }
#if !defined(__EMSCRIPTEN__)
    const int count = std::clamp(threads, 0, std::min<int>(kMaxThreads, static_cast<int>(state.pictures.size())));
    try {
        for (int i = 0; i < count; ++i) state.threads.emplace_back([&state] { DecodePictures(state); });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("Pictures are not decoded ahead on more threads: ") + e.what());
    }
#else
    (void)threads;
#endif
}

DecodedPicture DecodeAhead::Take(const std::filesystem::path& file) {
    State& state = Current();
    std::unique_lock guard(state.lock);
    if (state.pictures.empty()) return {};
    const std::filesystem::path wanted = file.lexically_normal();
    const auto found = std::find_if(state.pictures.begin(), state.pictures.end(),
                                    [&](const Picture& picture) { return picture.file == wanted; });
    if (found == state.pictures.end()) return {};
    state.decoded.wait(guard, [&] { return found->stage != Stage::Decoding; });
    const Stage stage = std::exchange(found->stage, Stage::Taken);  // a second ask, or a thread later, finds nothing
    if (stage == Stage::Waiting) {
        guard.unlock();
        return ReadNow(file);  // sooner than waiting for a thread to get to it
    }
    DecodedPicture decoded = stage == Stage::Done ? std::move(found->decoded) : DecodedPicture{};
    if (decoded) state.heldBytes -= BytesOf(decoded.pixels->w, decoded.pixels->h);
    return decoded;
}

void DecodeAhead::End() {
    State& state = Current();
    {
        std::lock_guard guard(state.lock);
        state.isStopping = true;
    }
    state.Join();
    std::lock_guard guard(state.lock);
    state.pictures.clear();
    state.heldBytes = 0;
}

}  // namespace Engine
