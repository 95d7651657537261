#pragma once
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

// Editor-set links are checked once, when their component wakes: a missing
// one logs one error naming the owner and the field (and stops a debug build
// at once), so the calls after that trust the link instead of guarding every
// use. A silent guard at every call would turn a broken scene into a quiet
// no-op.
//
//     void Ring::Awake() {
//         RequireLink(myRigid2D, "Ring", "myRigid2D");
//         RequireLink(lanes, "LaneManager", "lanes");
//     }
//
// The result tells whether the link is there, for the rare caller that must
// not go on without it.

namespace RequireLinksDetail {
inline bool Report(std::string_view owner, std::string_view field) {
    Engine::Log::Error(std::string(owner) + ": the editor-set link " + std::string(field) + " is not set");
    assert(false && "an editor-set link is missing; the log names it");
    return false;
}
}  // namespace RequireLinksDetail

// A reference, pointer or anything else that tests true when it is set.
template <class Link>
bool RequireLink(const Link& link, std::string_view owner, std::string_view field) {
    return static_cast<bool>(link) || RequireLinksDetail::Report(owner, field);
}

// An object template is set when it can build something.
inline bool RequireLink(const Engine::Template& link, std::string_view owner, std::string_view field) {
    return static_cast<bool>(link.build) || RequireLinksDetail::Report(owner, field);
}

// A list is set when it has at least `minCount` entries and none of them is missing;
// each missing entry is named with its index.
template <class Link>
bool RequireLink(const std::vector<Link>& links, std::string_view owner, std::string_view field,
                 std::size_t minCount = 1) {
    bool isComplete = links.size() >= minCount ||
                      RequireLinksDetail::Report(owner, std::string(field) + " (fewer than " +
                                                            std::to_string(minCount) + " entries)");
    for (std::size_t i = 0; i < links.size(); ++i)
        isComplete = RequireLink(links[i], owner, std::string(field) + "[" + std::to_string(i) + "]") && isComplete;
    return isComplete;
}
