#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ExtensionMethods {

// One declared value of an enumeration with its name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// C++ cannot list an enumeration's values, so each enumeration that needs its
// names declares them next to itself as a function found by argument lookup:
//     constexpr std::array<EnumEntry<Kind>, 2> EnumDeclaration(Kind) { return {{{Kind::A, "A"}, {Kind::B, "B"}}}; }
// (a hidden friend for an enumeration nested in a class).
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E value) {
    { EnumDeclaration(value) };
};

class EnumExtensions {
public:
    // The declared name of the value, or none for a value the enumeration does not declare.
    template <DeclaredEnum E>
    static std::optional<std::string_view> Name(E value) {
        for (const auto& entry : EnumDeclaration(E{}))
            if (entry.value == value) return entry.name;
        return std::nullopt;
    }

    // The declared value of that name, or none.
    template <DeclaredEnum E>
    static std::optional<E> Parse(std::string_view name) {
        for (const auto& entry : EnumDeclaration(E{}))
            if (entry.name == name) return entry.value;
        return std::nullopt;
    }

    // One declared value picked at random; 0 for an enumeration without values.
    template <DeclaredEnum E>
    static E Random() {
        auto values = RandomList<E>();
        return values.empty() ? E{} : values.front();
    }

    // All declared values in random order.
    template <DeclaredEnum E>
    static std::vector<E> RandomList() {
        // Keys are drawn in ascending order of the values and sorted stably, so
        // equal keys keep the values' order and a seeded run repeats itself.
        std::vector<std::pair<int, E>> keyed;
        for (E value : ValuesInOrder<E>()) keyed.emplace_back(Engine::Random::Range(0, INT_MAX), value);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<E> values;
        for (const auto& [key, value] : keyed) values.push_back(value);
        return values;
    }

private:
    template <DeclaredEnum E>
    static std::vector<E> ValuesInOrder() {
        std::vector<E> values;
        for (const auto& entry : EnumDeclaration(E{})) values.push_back(entry.value);
        std::sort(values.begin(), values.end());
        return values;
    }
};

}  // namespace ExtensionMethods
