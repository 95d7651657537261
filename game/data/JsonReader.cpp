/*
 * Turns JSON values into typed ones and records the first mismatch. Scope objects grow and shrink
 * location_ as reading descends, and Fail joins it with the source into error_. A non-empty error_
 * is also the stop flag that every Read tests first, so callers can read field after field and
 * check once at the end.
 */
#include "game/data/JsonReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace Data {

JsonReader::Scope::Scope(JsonReader& reader, std::string_view key)
    : reader_(reader), restoreLength_(reader.location_.size()) {
    // A dot only goes between parts: "skinParams", then index 3, then "skinType" gives
    // "skinParams[3].skinType".
    if (!reader_.location_.empty()) reader_.location_ += '.';
    reader_.location_ += key;
}

JsonReader::Scope::Scope(JsonReader& reader, std::size_t index)
    : reader_(reader), restoreLength_(reader.location_.size()) {
    reader_.location_ += '[' + std::to_string(index) + ']';
}

// Cutting back to the saved length works because nested scopes end in reverse order of their
// creation.
JsonReader::Scope::~Scope() { reader_.location_.resize(restoreLength_); }

void JsonReader::Read(const nlohmann::json& value, int& out) {
    if (!Ok()) return;
    constexpr std::int64_t min = std::numeric_limits<int>::min();
    constexpr std::int64_t max = std::numeric_limits<int>::max();
    // Unsigned values are tested first, since is_number_integer also accepts them:
    // 18446744073709551615 read as int64 would become -1 and pass. Fractional numbers such as 3.0
    // are refused.
    bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
              : value.is_number_integer()  ? value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max
                                           : false;
    if (!fits) return Fail("expected a 32-bit integer");
    out = static_cast<int>(value.get<std::int64_t>());
}

void JsonReader::Read(const nlohmann::json& value, float& out) {
    if (!Ok()) return;
    // The range is checked as a double, before the narrowing cast; integers are accepted too.
    if (!value.is_number() || std::fabs(value.get<double>()) > FLT_MAX) return Fail("expected a number");
    out = static_cast<float>(value.get<double>());
}

void JsonReader::Read(const nlohmann::json& value, bool& out) {
    if (!Ok()) return;
    if (!value.is_boolean()) return Fail("expected true or false");
    out = value.get<bool>();
}

void JsonReader::Read(const nlohmann::json& value, std::string& out) {
    if (!Ok()) return;
    if (!value.is_string()) return Fail("expected a string");
    out = value.get<std::string>();
}

void JsonReader::Read(const nlohmann::json& value, SpriteAsset& out) {
    if (!Ok()) return;
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) return Fail("expected a sprite path");
    out = SpriteAsset(value.get<std::string>());
}

void JsonReader::Read(const nlohmann::json& value, Engine::Vector3& out) {
    if (!Ok()) return;
    if (!value.is_object()) return Fail("expected an object with x, y and z");
    // Filled aside so that a missing y cannot leave `out` with only a new x.
    Engine::Vector3 read;
    Field(value, "x", read.x);
    Field(value, "y", read.y);
    Field(value, "z", read.z);
    if (Ok()) out = read;
}

void JsonReader::Fail(std::string_view problem) {
    if (!Ok()) return;
    // The ": " added below keeps error_ non-empty even when the source name is empty, so Ok()
    // turns false.
    error_ = source_;
    if (!location_.empty()) error_ += " at " + location_;
    error_ += ": ";
    error_ += problem;
}

void JsonReader::FailField(std::string_view key, std::string_view problem) {
    // The key must be in location_ while Fail composes the text.
    Scope scope(*this, key);
    Fail(problem);
}

bool JsonReader::Finish() const {
    if (Ok()) return true;
    Engine::Log::Error("Malformed data in " + error_);
    return false;
}

}  // namespace Data
