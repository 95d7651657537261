// A colour channel becomes a byte the way lround rounds it (half away from
// zero): a draw's tint one step off would change a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/render/Painter.h"

using namespace Engine;

namespace {

float FromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TEST(ColorByteTest, RoundsAsLroundAcrossTheWholeRange) {
    // Every float from 0 to 1 in a fine stride, and the neighbours of each half-step.
    const std::uint32_t one = 0x3f800000;
    for (std::uint32_t bits = 0; bits <= one; bits += 241) {
        const float channel = FromBits(bits);
        ASSERT_EQ(ToByte(channel), std::lround(channel * 255.f)) << channel;
    }
    for (int k = 0; k < 255; ++k) {
        const float half = (k + 0.5f) / 255.f;
        for (const float channel : {std::nextafter(half, 0.f), half, std::nextafter(half, 1.f)})
            ASSERT_EQ(ToByte(channel), std::lround(channel * 255.f)) << channel;
    }
}

TEST(ColorByteTest, OutOfRangeChannelsClampAndNotANumberDrawsNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float channel;
        int byte;
    } const cases[] = {{-0.5f, 0}, {-inf, 0}, {1.5f, 255}, {inf, 255}, {1.f, 255}, {0.f, 0},
                       {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(ToByte(c.channel), c.byte) << c.channel;
}

}  // namespace
