#include <gtest/gtest.h>
#include <SDL.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/PcmFile.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// Samples that differ from each neighbour, so a sample lost, repeated or
// taken from the wrong place shows.
std::vector<std::int16_t> Ramp(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(static_cast<int>(i * 37 % 60000) - 30000);
    return samples;
}

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutU32(std::vector<char>& bytes, std::size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, 4); }

class MusicStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ringtoss-stream-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Wav(const std::vector<std::int16_t>& samples, const char* name = "music.wav") {
        TestWav::WriteMono16(dir_ / name, samples, AudioSystem::kFrequency);
        return dir_ / name;
    }
    static std::unique_ptr<MusicStream> Stream(const fs::path& file, bool isLoop, std::uint32_t ring) {
        PcmFile::Verdict verdict;
        std::string error;
        auto opened = PcmFile::Open(file, verdict, error);
        EXPECT_TRUE(opened) << error;
        return opened ? std::make_unique<MusicStream>(std::move(opened), isLoop, "music", ring) : nullptr;
    }
    // What the stream mixes into silence, `count` samples, `piece` at a time, topped up before each piece.
    static std::vector<std::int16_t> Play(MusicStream& stream, std::size_t count, std::size_t piece) {
        std::vector<std::int16_t> out(count, 0);
        for (std::size_t at = 0; at < count; at += piece) {
            stream.Refill();
            stream.MixInto(out.data() + at, std::min(piece, count - at));
        }
        return out;
    }

    fs::path dir_;
};

// Each damaged or foreign file is refused at once with its reason; one not
// in the mixer's format is told apart, for the whole clip's loader to convert.
TEST_F(MusicStreamTest, OpeningChecksTheFileAndRefusesWhatIsNoSoundWithoutBlocking) {
    const fs::path good = Wav(Ramp(1000), "good.wav");
    const std::vector<char> bytes = Bytes(good);
    const auto variant = [&](const char* name, const std::function<void(std::vector<char>&)>& change) {
        std::vector<char> changed = bytes;
        change(changed);
        Put(dir_ / name, changed);
        return dir_ / name;
    };
    TestWav::Write16(dir_ / "stereo.wav", Ramp(1000), AudioSystem::kFrequency, 2);
    TestWav::WriteMono16(dir_ / "44k.wav", Ramp(1000), 44100);
    ASSERT_EQ(::mkfifo((dir_ / "fifo.wav").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder.wav");

    struct Case {
        fs::path file;
        PcmFile::Verdict verdict;
        const char* reason;
    };
    using V = PcmFile::Verdict;
    const std::vector<Case> cases = {
        {dir_ / "missing.wav", V::Broken, "cannot be opened"},
        {variant("empty.wav", [](auto& b) { b.clear(); }), V::Broken, "cut short before its header"},
        {variant("header-cut.wav", [](auto& b) { b.resize(30); }), V::Broken, "format chunk cut short"},
        {variant("samples-cut.wav", [](auto& b) { b.resize(b.size() - 100); }), V::Broken, "is cut short"},
        {variant("not-riff.wav", [](auto& b) { std::memcpy(b.data(), "OggS", 4); }), V::Broken, "not a WAV"},
        {variant("huge-data.wav", [](auto& b) { PutU32(b, 40, 0xFFFFFFF0u); }), V::Broken, "is cut short"},
        {variant("huge-fmt.wav", [](auto& b) { PutU32(b, 16, 0xFFFFFFF0u); }), V::Broken, "no samples chunk"},
        {variant("short-fmt.wav", [](auto& b) { PutU32(b, 16, 8); }), V::Broken, "format chunk cut short"},
        {variant("no-samples.wav", [](auto& b) { PutU32(b, 40, 0); b.resize(44); }), V::Broken, "holds no samples"},
        {variant("no-data.wav", [](auto& b) { std::memcpy(&b[36], "junk", 4); }), V::Broken, "no samples chunk"},
        {dir_ / "fifo.wav", V::Broken, "not a regular file"},
        {dir_ / "folder.wav", V::Broken, "not a regular file"},
        {variant("8-bit.wav", [](auto& b) { b[34] = 8; }), V::OtherFormat, "16-bit mono"},
        {dir_ / "stereo.wav", V::OtherFormat, "16-bit mono"},
        {dir_ / "44k.wav", V::OtherFormat, "16-bit mono"},
    };
    for (const Case& c : cases) {
        PcmFile::Verdict verdict = V::Ok;
        std::string error;
        EXPECT_FALSE(PcmFile::Open(c.file, verdict, error)) << c.file;
        EXPECT_EQ(verdict, c.verdict) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }

    // A chunk of odd length before the samples is skipped with its pad byte.
    std::vector<char> listed(bytes.begin(), bytes.begin() + 36);
    for (char c : std::string("LIST\x03\0\0\0abc\0", 12)) listed.push_back(c);
    listed.insert(listed.end(), bytes.begin() + 36, bytes.end());
    Put(dir_ / "listed.wav", listed);
    PcmFile::Verdict verdict;
    std::string error;
    const auto file = PcmFile::Open(dir_ / "listed.wav", verdict, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Frames(), 1000u);
    std::int16_t first[2];
    ASSERT_EQ(file->Read(0, first, 2, error), 2);
    EXPECT_EQ(first[0], Ramp(2)[0]);
    EXPECT_EQ(first[1], Ramp(2)[1]);
}

// The ring is far smaller than the file and its pieces straddle the seam:
// every sample mixed is the file's, in order, the first right after the last.
TEST_F(MusicStreamTest, ALoopGoesOnAcrossTheFilesEndSampleForSample) {
    const auto samples = Ramp(1000);
    auto stream = Stream(Wav(samples), true, 256);
    ASSERT_TRUE(stream);
    const auto out = Play(*stream, 3500, 100);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], samples[i % samples.size()]) << "sample " << i;
    EXPECT_FALSE(stream->IsFinished());
    EXPECT_EQ(stream->DrySamples(), 0u);
}

TEST_F(MusicStreamTest, WithoutALoopItPlaysOnceThenFinishesInSilence) {
    const auto samples = Ramp(1000);
    auto stream = Stream(Wav(samples), false, 256);
    ASSERT_TRUE(stream);
    const auto out = Play(*stream, 1200, 100);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 1000), samples);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin() + 1000, out.end()), std::vector<std::int16_t>(200, 0));
    EXPECT_TRUE(stream->IsFinished());
    EXPECT_TRUE(stream->Error().empty());
}

// Two streams at the levels of a cross-fade mix exactly as two of the
// mixer's channels at those volumes would: scaled, summed and clipped alike.
TEST_F(MusicStreamTest, ACrossFadesLevelsAreTheMixersOwn) {
    std::vector<std::int16_t> loud(600);
    for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = static_cast<std::int16_t>(i % 2 ? 32000 - static_cast<int>(i) : static_cast<int>(i) - 32000);
    const auto ramp = Ramp(600);
    for (const int volume : {0, 1, 37, 64, 100, 127, 128}) {
        auto fadingOut = Stream(Wav(loud, "out.wav"), false, 1024);
        auto fadingIn = Stream(Wav(ramp, "in.wav"), false, 1024);
        ASSERT_TRUE(fadingOut && fadingIn);
        fadingOut->SetVolume(MusicStream::kMaxVolume - volume);
        fadingIn->SetVolume(volume);
        std::vector<std::int16_t> ours(600, 0), mixers(600, 0);
        fadingOut->Refill();
        fadingIn->Refill();
        fadingOut->MixInto(ours.data(), ours.size());
        fadingIn->MixInto(ours.data(), ours.size());
        const auto add = [&](const std::vector<std::int16_t>& samples, int v) {
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mixers.data()), reinterpret_cast<const Uint8*>(samples.data()),
                               AUDIO_S16SYS, static_cast<Uint32>(samples.size() * 2), v);
        };
        add(loud, MusicStream::kMaxVolume - volume);
        add(ramp, volume);
        EXPECT_EQ(ours, mixers) << "volume " << volume;
    }
}

// A ring not topped up in time (a hitch, a stalled disk) plays silence for
// the gap, never old samples, and goes on from the next sample once filled.
TEST_F(MusicStreamTest, ADryRingPlaysSilenceAndGoesOnWhereItStopped) {
    const auto samples = Ramp(1000);
    auto stream = Stream(Wav(samples), true, 256);
    ASSERT_TRUE(stream);
    std::vector<std::int16_t> out(400, 0);
    stream->Refill();
    stream->MixInto(out.data(), out.size());
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 256), std::vector<std::int16_t>(samples.begin(), samples.begin() + 256));
    EXPECT_EQ(std::vector<std::int16_t>(out.begin() + 256, out.end()), std::vector<std::int16_t>(144, 0));
    EXPECT_EQ(stream->DrySamples(), 144u);
    EXPECT_FALSE(stream->IsFinished());

    const auto after = Play(*stream, 300, 100);
    EXPECT_EQ(after, std::vector<std::int16_t>(samples.begin() + 256, samples.begin() + 556));

    // The frame's own top-up, for a feeder slow to be scheduled, goes on from there too.
    std::vector<std::int16_t> topped(256, 0);
    stream->MixInto(topped.data(), 256);  // what was left, then dry
    std::fill(topped.begin(), topped.end(), 0);
    stream->TopUpIfLow();
    stream->MixInto(topped.data(), 256);
    const std::size_t next = 556 + 156;  // the 156 the ring still held after those 300
    EXPECT_EQ(topped[0], samples[next % samples.size()]);
    EXPECT_EQ(topped[255], samples[(next + 255) % samples.size()]);
}

// The file cut short under a playing stream ends it with the reason, and
// what was read before still plays; nothing else does.
TEST_F(MusicStreamTest, AFileCutShortWhilePlayingEndsTheStreamWithItsReason) {
    const auto samples = Ramp(1000);
    const fs::path file = Wav(samples);
    auto stream = Stream(file, true, 256);
    ASSERT_TRUE(stream);
    stream->Refill();
    fs::resize_file(file, 44 + 300 * 2);
    const auto out = Play(*stream, 800, 100);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 300), std::vector<std::int16_t>(samples.begin(), samples.begin() + 300));
    EXPECT_EQ(std::vector<std::int16_t>(out.begin() + 300, out.end()), std::vector<std::int16_t>(500, 0));
    EXPECT_TRUE(stream->IsFinished());
    EXPECT_NE(stream->Error().find("cut short"), std::string::npos) << stream->Error();
}

// Through the audio system on the dummy driver: a streamed clip holds no
// samples, plays on a stream's slot and not on a mixer channel, loops past
// its length, and without a loop falls silent.
class StreamedClipTest : public AudioTest::AudioFixture {};

TEST_F(StreamedClipTest, PlaysFromItsFileLoopingOrOnce) {
    auto clip = AudioClip::LoadStreamed("Audio/Se/short");  // 0.15 s
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_EQ(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.15f, 0.01f);
    EXPECT_EQ(AudioClip::LoadStreamed("Audio/Se/short"), clip);

    auto& looping = runtime.CreateObject("music").AddComponent<AudioSource>();
    looping.SetClip(clip);
    looping.SetLoop(true);
    looping.Play();
    auto& once = runtime.CreateObject("jingle").AddComponent<AudioSource>();
    once.SetClip(clip);
    once.Play();
    EXPECT_EQ(BusyChannels(), 0);
    EXPECT_TRUE(looping.IsPlaying(*clip));
    EXPECT_TRUE(FallsSilent([&] { return once.IsPlaying(); }));
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(StreamedClipTest, AFileOfAnotherFormatIsHeldWholeAndABrokenOneIsNone) {
    TestWav::Write16(Root() / "Audio/Bgm/stereo.wav", Ramp(2205), AudioSystem::kFrequency, 2);
    auto converted = AudioClip::LoadStreamed("Audio/Bgm/stereo");
    ASSERT_TRUE(converted);
    EXPECT_FALSE(converted->IsStreamed());
    EXPECT_NE(converted->Chunk(), nullptr);

    std::vector<char> cut = Bytes(Root() / "Audio/Bgm/long.wav");
    cut.resize(cut.size() / 2);
    Put(Root() / "Audio/Bgm/cut.wav", cut);
    ASSERT_EQ(::mkfifo((Root() / "Audio/Bgm/fifo.wav").c_str(), 0600), 0);
    LogCapture log;
    EXPECT_FALSE(AudioClip::LoadStreamed("Audio/Bgm/cut"));
    EXPECT_FALSE(AudioClip::LoadStreamed("Audio/Bgm/fifo"));
    EXPECT_FALSE(AudioClip::LoadStreamed("Audio/Bgm/missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Audio/Bgm/cut"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Audio/Bgm/fifo"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Audio/Bgm/missing"), 1);
}

}  // namespace
