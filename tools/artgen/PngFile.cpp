/*
 * Encodes a cairo image surface through libpng, converting one row at a time into a reused buffer.
 * Failures reach the caller as exceptions, whether from opening the file, setting up libpng or
 * writing.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Art {

namespace {

// cairo keeps premultiplied native-endian ARGB words.
void Unpremultiply(const std::uint32_t* source, std::uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = source[x];
        const std::uint32_t a = p >> 24;
        // Undoes the alpha multiplication; adding a / 2 rounds to nearest. With alpha 128 a stored
        // 64 becomes (16320 + 64) / 128 = 128. Zero alpha yields 0 instead of a division by zero.
        const auto straight = [a](std::uint32_t c) { return std::uint8_t(a ? (c * 255 + a / 2) / a : 0); };
        row[4 * x + 0] = straight((p >> 16) & 0xff);
        row[4 * x + 1] = straight((p >> 8) & 0xff);
        row[4 * x + 2] = straight(p & 0xff);
        row[4 * x + 3] = std::uint8_t(a);
    }
}

}  // namespace

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    // With no error handlers given, libpng reports failures by jumping back to the setjmp below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot start a PNG for " + file.string());
    }
    // Allocated before setjmp, so a jump back doesn't skip its construction or destruction and the
    // throw frees it.
    std::vector<std::uint8_t> row(std::size_t(width) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by stride, since cairo may pad them beyond width * 4 bytes.
        Unpremultiply(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride), row.data(), width);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace Art
