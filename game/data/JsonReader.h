#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/data/SpriteAsset.h"
#include "game/shell/EnumExtensions.h"

namespace Data {

class JsonReader;

// A record read from a JSON object declares how: `void ReadFields(JsonReader&, const nlohmann::json& object)`.
template <class T>
concept JsonRecord = requires(T& record, JsonReader& reader, const nlohmann::json& object) {
    record.ReadFields(reader, object);
};

// Reads typed fields out of JSON data and keeps the first one of the wrong
// shape together with where it was, so that one error line names the source
// and the field. Once something is wrong, later reads change nothing.
class JsonReader {
public:
    explicit JsonReader(std::string source) : source_(std::move(source)) {}

    // A key that must be there.
    template <class T>
    void Field(const nlohmann::json& object, std::string_view key, T& out) {
        if (!Ok()) return;
        auto found = object.find(key);
        Scope scope(*this, key);
        if (found == object.end()) return Fail("missing");
        Read(*found, out);
    }

    // A key that may be missing: then `out` keeps what it holds.
    template <class T>
    void OptionalField(const nlohmann::json& object, std::string_view key, T& out) {
        if (!Ok()) return;
        auto found = object.find(key);
        if (found == object.end()) return;
        Scope scope(*this, key);
        Read(*found, out);
    }

    // One item of the list under `key`, read on its own: an error names it as key[index].
    template <class T>
    void ReadItem(const nlohmann::json& item, std::string_view key, std::size_t index, T& out) {
        if (!Ok()) return;
        Scope field(*this, key);
        Scope at(*this, index);
        Read(item, out);
    }

    void Read(const nlohmann::json& value, int& out);
    void Read(const nlohmann::json& value, float& out);
    void Read(const nlohmann::json& value, bool& out);
    void Read(const nlohmann::json& value, std::string& out);
    void Read(const nlohmann::json& value, SpriteAsset& out);
    void Read(const nlohmann::json& value, Engine::Vector3& out);

    template <class T>
    void Read(const nlohmann::json& value, std::vector<T>& out) {
        if (!Ok()) return;
        if (!value.is_array()) return Fail("expected an array");
        std::vector<T> items(value.size());
        for (std::size_t i = 0; i < items.size() && Ok(); ++i) {
            Scope scope(*this, i);
            Read(value[i], items[i]);
        }
        if (Ok()) out = std::move(items);
    }

    template <ExtensionMethods::DeclaredEnum E>
    void Read(const nlohmann::json& value, E& out) {
        if (!Ok()) return;
        std::optional<E> parsed;
        if (value.is_string()) parsed = ExtensionMethods::EnumExtensions::Parse<E>(value.get_ref<const std::string&>());
        if (!parsed) return Fail("expected one of " + DeclaredNames<E>());
        out = *parsed;
    }

    template <JsonRecord T>
    void Read(const nlohmann::json& value, T& out) {
        if (!Ok()) return;
        if (!value.is_object()) return Fail("expected an object");
        out.ReadFields(*this, value);
    }

    // Reads a whole data asset, a JSON object whose fields the asset's own
    // (private) `readFields` takes; none, with the error logged, when malformed.
    template <class T>
    static std::shared_ptr<T> ReadAsset(const nlohmann::json& json, const std::string& path,
                                        void (T::*readFields)(JsonReader&, const nlohmann::json&)) {
        auto asset = std::make_shared<T>();
        JsonReader reader(path);
        if (!json.is_object()) reader.Fail("expected an object");
        if (reader.Ok()) ((*asset).*readFields)(reader, json);
        return reader.Finish() ? asset : nullptr;
    }

    // Records a broken rule of the data at the current place, or at one of its fields.
    void Fail(std::string_view problem);
    void FailField(std::string_view key, std::string_view problem);

    bool Ok() const { return error_.empty(); }
    // "Data/SkinMaster at skinParams[3].skinType: expected one of Ring, Background, Prize"
    const std::string& Error() const { return error_; }
    // Logs the error as a malformed data asset, if there is one; true when the data was sound.
    bool Finish() const;

private:
    // Extends the current place by a key or an index while it lives.
    class Scope {
    public:
        Scope(JsonReader& reader, std::string_view key);
        Scope(JsonReader& reader, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReader& reader_;
        std::size_t restoreLength_;
    };

    template <class E>
    static std::string DeclaredNames() {
        std::string names;
        for (const auto& entry : EnumDeclaration(E{})) {
            if (!names.empty()) names += ", ";
            names += entry.name;
        }
        return names;
    }

    std::string source_;
    std::string location_;
    std::string error_;
};

}  // namespace Data
