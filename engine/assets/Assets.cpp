#include "engine/assets/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/assets/AssetArrivals.h"
#include "engine/assets/DecodeAhead.h"
#include "engine/assets/PngReader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/Memory.h"

namespace Engine {
namespace {
std::filesystem::path gRoot;
std::filesystem::path gDetailRoot;

// Paths come from data files: never let one climb out of the asset root.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) { gRoot = std::move(root); }
const std::filesystem::path& Assets::Root() { return gRoot; }
void Assets::SetDetailRoot(std::filesystem::path root) { gDetailRoot = std::move(root); }
const std::filesystem::path& Assets::DetailRoot() { return gDetailRoot; }

std::filesystem::path Assets::FindDetailRoot(const std::filesystem::path& executable) {
    std::error_code ec;
    const auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (const auto& candidate : {dir / kDetailFolder, dir / ".." / "share" / "ringtoss" / kDetailFolder})
        if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec);
    return {};
}

std::filesystem::path Assets::FindRoot(const std::filesystem::path& executable) {
    std::error_code ec;
    const auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    const std::filesystem::path candidates[] = {dir / "assets", dir / ".." / "share" / "ringtoss" / "assets",
                                                dir / ".." / "assets"};
    for (const auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate / "Data", ec)) return std::filesystem::weakly_canonical(candidate, ec);
    return {};
}

std::filesystem::path Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafeRelativePath(path)) return {};
    std::error_code ec;
    for (const auto& extension : extensions) {
        auto file = gRoot / (path + extension);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<const nlohmann::json> Assets::LoadJson(const std::string& path) {
    return Cached<const nlohmann::json>(path, [&]() -> std::shared_ptr<const nlohmann::json> {
        const auto file = Resolve(path, {".json"});
        if (file.empty()) {
            Log::Error("Asset \"" + path + "\" not found: no " + path + ".json under " + gRoot.string());
            return nullptr;
        }
        ReadAhead::Note(file);
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) {
            Log::Error("Asset \"" + path + "\" is malformed: " + file.string() + " is not valid JSON");
            return nullptr;
        }
        return std::make_shared<const nlohmann::json>(std::move(parsed));
    });
}

namespace {
// The whole picture: a band the file leaves out is put back.
SDL_Surface* WholeOf(const std::string& path, DecodedPicture decoded) {
    if (!decoded || !decoded.band.IsCut()) return decoded.pixels.release();
    SurfacePtr whole = WholePicture(decoded.pixels.get(), decoded.band);
    if (!whole) Log::Error("Asset \"" + path + "\" has no room to be drawn whole");
    return whole.release();
}

// A picture as RGBA pixels, or null with the reason logged. A PNG is read by
// libpng directly, which may also run on the threads decoding ahead; other
// kinds (WebP) by SDL_image.
SDL_Surface* ReadRgba(const std::string& path, const std::filesystem::path& file) {
    ReadAhead::Note(file);
    if (DecodedPicture early = DecodeAhead::Take(file)) return WholeOf(path, std::move(early));
#if !defined(__EMSCRIPTEN__)
    PngReader png;
    std::string error;
    if (png.Open(file, Assets::MaxPictureSide, error) || png.IsPng()) {
        if (!png.BandProblem().empty())
            Log::Warning("Asset \"" + path + "\": " + file.string() + " " + png.BandProblem() + "; read as it is");
        DecodedPicture decoded{error.empty() ? png.Decode(error) : nullptr, png.Band()};
        if (!decoded) Log::Error("Asset \"" + path + "\" cannot be read: " + file.string() + " " + error);
        return WholeOf(path, std::move(decoded));
    }
#endif
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Asset \"" + path + "\" cannot be read: " + IMG_GetError());
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;  // most PNGs: no second copy
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) Log::Error("Asset \"" + path + "\" cannot be converted: " + SDL_GetError());
    return rgba;
}

#if !defined(__EMSCRIPTEN__)
constexpr int kRowsAtOnce = 32;

bool TakesRgba(const SDL_RendererInfo& info) {
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, SDL_PIXELFORMAT_RGBA32) !=
           info.texture_formats + info.num_texture_formats;
}

// Whether a picture can be drawn as the pieces either side of a band it
// leaves out and look the same. SDL's software renderer stretches each copy
// on a pixel grid of its own, so a stretched picture's pieces would meet a
// pixel off; the accelerated ones interpolate every piece exactly as the
// whole. The software renderer gets the whole picture.
bool StitchesBands(const SDL_RendererInfo& info) { return (info.flags & SDL_RENDERER_SOFTWARE) == 0; }

// Whether stored pixels of `width` x `height` less `band` are the picture of that size.
bool IsWholeOf(int storedWidth, int storedHeight, const PictureBand& band, int width, int height) {
    return storedWidth + band.columns.cut == width && storedHeight + band.rows.cut == height;
}

// A PNG decoded into the renderer's copy a few rows at a time (or handed over
// whole when it was decoded ahead): only the file and one batch of rows are
// held beside the copy. The copy is of the stored pixels, without the band
// the file leaves out.
SDL_Texture* UploadPng(SDL_Renderer* renderer, const std::filesystem::path& file, int width, int height,
                       PictureBand& band) {
    ReadAhead::Note(file);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
    if (DecodedPicture early = DecodeAhead::Take(file)) {
        if (early.band.IsCut() && !StitchesBands(info)) early = {WholePicture(early.pixels.get(), early.band), {}};
        if (!early || !IsWholeOf(early.pixels->w, early.pixels->h, early.band, width, height)) return nullptr;
        band = early.band;
        return SDL_CreateTextureFromSurface(renderer, early.pixels.get());
    }
    PngReader png;
    std::string error;
    if (!TakesRgba(info) || !png.Open(file, Assets::MaxPictureSide, error) || !png.BandProblem().empty() ||
        (png.Band().IsCut() && !StitchesBands(info)) ||
        !IsWholeOf(png.Width(), png.Height(), png.Band(), width, height) || !png.CanDecodeRows())
        return nullptr;
    band = png.Band();
    width = png.Width();
    height = png.Height();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    const bool isDecoded = png.DecodeRows(kRowsAtOnce, [&](int first, int count, const unsigned char* pixels, int pitch) {
        const SDL_Rect rows{0, first, width, count};
        return SDL_UpdateTexture(texture, &rows, pixels, pitch) == 0;
    }, error);
    if (isDecoded) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}
#endif

// The size a PNG declares in its header.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const unsigned char* header) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header) || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto word = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    return std::pair{word(16), word(20)};
}

// The size a WebP declares: a lossless one (VP8L) or one with the extended header (VP8X).
std::optional<std::pair<std::uint32_t, std::uint32_t>> WebpSize(const unsigned char* header) {
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WEBP", 4) != 0) return std::nullopt;
    auto bytes = [&](int at, int count) {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | header[at + i];
        return value;
    };
    if (std::memcmp(header + 12, "VP8L", 4) == 0 && header[20] == 0x2f) {
        const std::uint32_t bits = bytes(21, 4);
        return std::pair{(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
    }
    if (std::memcmp(header + 12, "VP8X", 4) == 0) return std::pair{bytes(24, 3) + 1, bytes(27, 3) + 1};
    return std::nullopt;
}

// Only the header is read: the page that holds it.
constexpr std::uintmax_t kHeaderPage = 4096;

// The size a picture file declares in its header, without decoding it; none
// when the file starts as neither a PNG nor a WebP.
std::optional<std::pair<std::uint32_t, std::uint32_t>> DeclaredSize(const std::filesystem::path& file) {
    unsigned char header[30];
    ReadAhead::Note(file, kHeaderPage);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (auto size = PngSize(header)) return size;
    return WebpSize(header);
}

const std::vector<std::string> kPictureExtensions = {".png", ".webp"};

// The picture file of `path` that is on its way to the asset folder, if one is.
std::optional<std::string> ArrivingPicture(const std::string& path) {
    AssetArrivals* arrivals = AssetArrivals::Current();
    if (!arrivals || !IsSafeRelativePath(path)) return std::nullopt;
    for (const auto& extension : kPictureExtensions)
        if (arrivals->IsOnItsWay(path + extension)) return path + extension;
    return std::nullopt;
}

// A number of a sprite's metadata within [lowest, highest]; none (logged) otherwise.
std::optional<float> MetaNumber(const std::string& path, const char* field, const nlohmann::json& value, double lowest,
                                double highest) {
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (number >= lowest && number <= highest) return static_cast<float>(number);
    Log::Error("Asset \"" + path + ".sprite\": " + field + " is not a number from " + std::to_string(lowest) +
               " to " + std::to_string(highest) + "; the default is used");
    return std::nullopt;
}

// The pivot (0..1 across the picture, a little beyond for an offset) and the pixels per unit.
void ApplySpriteMeta(const std::string& path, const nlohmann::json& meta, Sprite& sprite) {
    constexpr double kPivotReach = 100, kMostPixelsPerUnit = 1e6;
    if (const auto pivot = meta.find("pivot"); pivot != meta.end()) {
        const bool isPair = pivot->is_array() && pivot->size() == 2;
        const auto x = MetaNumber(path, "pivot[0]", isPair ? (*pivot)[0] : nlohmann::json(), -kPivotReach, kPivotReach);
        const auto y = x ? MetaNumber(path, "pivot[1]", isPair ? (*pivot)[1] : nlohmann::json(), -kPivotReach, kPivotReach)
                         : std::nullopt;
        if (x && y) sprite.pivot = {*x, *y};
    }
    if (const auto ppu = meta.find("pixelsPerUnit"); ppu != meta.end())
        if (const auto value = MetaNumber(path, "pixelsPerUnit", *ppu, 1e-3, kMostPixelsPerUnit))
            sprite.pixelsPerUnit = *value;
}
}  // namespace

// A picture is decoded when it is first drawn, and only if its header declares
// a size the game can hold: decoding a header that claims 60000 x 60000 pixels
// would take gigabytes. A file that starts as neither a PNG nor a WebP is
// refused now, so a broken file is reported now and nothing unchecked is
// decoded. A picture on its way (a page streaming its assets) takes its size
// from the catalogue and draws once it is here.
std::shared_ptr<Texture> Assets::LoadTexture(const std::string& path) {
    return Cached<Texture>(path, [&]() -> std::shared_ptr<Texture> {
        const auto file = Resolve(path, kPictureExtensions);
        if (file.empty()) return LoadArrivingTexture(path);
        const auto size = DeclaredSize(file);
        if (!size) {
            Log::Error("Asset \"" + path + "\" cannot be read: " + file.string() + " is not a PNG or a WebP");
            return nullptr;
        }
        const auto [width, height] = *size;
        if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide) {
            Log::Error("Asset \"" + path + "\" is refused: its header declares " + std::to_string(width) + " x " +
                       std::to_string(height) + " pixels, beyond " + std::to_string(MaxPictureSide) + " a side");
            return nullptr;
        }
        const Texture::Files files{file, DetailFile(path, 1), DetailFile(path, 2)};
        auto read = [path](const std::filesystem::path& from) { return ReadRgba(path, from); };
#if defined(__EMSCRIPTEN__)
        const Texture::Uploader upload;
#else
        const Texture::Uploader upload = UploadPng;
#endif
        return std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height), path, files, read,
                                         Texture::Arriving{}, upload);
    });
}

std::shared_ptr<Texture> Assets::LoadArrivingTexture(const std::string& path) {
    const auto arriving = ArrivingPicture(path);
    const auto size = arriving ? AssetArrivals::Current()->Expect(*arriving) : std::nullopt;
    if (!size) {
        Log::Error("Asset \"" + path + "\" not found: no " + path + ".png under " + gRoot.string());
        return nullptr;
    }
    const std::string relative = *arriving;
    auto isArriving = [relative] {
        AssetArrivals* arrivals = AssetArrivals::Current();
        return arrivals && arrivals->IsOnItsWay(relative);
    };
    auto read = [path](const std::filesystem::path& from) { return ReadRgba(path, from); };
    return std::make_shared<Texture>(size->first, size->second, path, Texture::Files{gRoot / relative, {}, {}}, read,
                                     isArriving);
}

std::filesystem::path Assets::DetailFile(const std::string& path, int halvings) {
    if (gDetailRoot.empty() || !IsSafeRelativePath(path)) return {};
    auto file = gDetailRoot / (path + "." + std::to_string(halvings) + ".png");
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

std::shared_ptr<Sprite> Assets::LoadSprite(const std::string& path) {
    return Cached<Sprite>(path, [&]() -> std::shared_ptr<Sprite> {
        auto texture = LoadTexture(path);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->region = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        sprite->path = path;
        if (!Resolve(path + ".sprite", {".json"}).empty()) {
            auto meta = LoadJson(path + ".sprite");
            if (meta && meta->is_object()) ApplySpriteMeta(path, *meta, *sprite);
        }
        return sprite;
    });
}

std::map<Assets::Key, std::shared_ptr<void>>& Assets::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

void Assets::ReleaseUnused() {
    // Sprites hold their textures: release in passes until nothing more goes.
    for (bool released = true; released;) {
        released = false;
        for (auto it = Cache().begin(); it != Cache().end();) {
            if (it->second.use_count() == 1) {
                it = Cache().erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
    Memory::ReturnFreed();  // an asset release is when the game has just freed a lot
}

void Assets::ReleaseAll() { Cache().clear(); }
std::size_t Assets::CachedCount() { return Cache().size(); }

}  // namespace Engine
