/*
 * Answers by object name where a tap should go and whether it would arrive. Both queries gather
 * candidates from a fresh collection of the UI nodes, walked backwards so the topmost comes first.
 */
#include "engine/ui/UiQuery.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

struct Candidate {
    Vector2 centre;
    bool isReachable;
};

bool Reaches(const std::vector<UiNode>& nodes, const UiNode& node) {
    Button* button = UiRaycaster::ReceiverOf(*node.object);
    if (!button || !button->IsInteractable() || !node.group.blocksRaycasts) return false;
    const auto hit = UiRaycaster::Raycast(nodes, node.ScreenCentre());
    // Compares buttons, not objects, so a label drawn over its own button still counts as reaching
    // it.
    return hit && hit->receiver == button;
}

// Topmost first.
std::vector<Candidate> CandidatesNamed(const std::string& name) {
    const std::vector<UiNode> nodes = UiTree::CollectAll();
    std::vector<Candidate> found;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->object->Name() == name) found.push_back({it->ScreenCentre(), Reaches(nodes, *it)});
    return found;
}

}  // namespace

// A returned point doesn't prove that a tap would land: if no candidate is reachable it is the
// topmost one's centre. An unknown name gives an empty result.
std::optional<Vector2> UiQuery::FindTapTarget(const std::string& name) {
    const auto candidates = CandidatesNamed(name);
    for (const Candidate& candidate : candidates)
        if (candidate.isReachable) return candidate.centre;
    if (candidates.empty()) return std::nullopt;
    return candidates.front().centre;
}

bool UiQuery::IsReachable(const std::string& name) {
    for (const Candidate& candidate : CandidatesNamed(name))
        if (candidate.isReachable) return true;
    return false;
}

}  // namespace Engine
