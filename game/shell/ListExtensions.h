#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ExtensionMethods {

class ListExtensions {
public:
    // True when the list is absent or has no elements.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    // A new list with the same elements in random order; the given list is not
    // changed. Every order is equally likely.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> shuffled = list;
        for (std::size_t i = shuffled.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)));
            std::swap(shuffled[i - 1], shuffled[j]);
        }
        return shuffled;
    }

    // One element picked at random; none from an empty list.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
        return list[index];
    }
};

}  // namespace ExtensionMethods
