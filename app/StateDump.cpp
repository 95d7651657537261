/*
 * Writes the state of a run as indented JSON: DescribeState gathers it from the engine, the stored
 * save and the live components, and WriteState puts it in a file. Keys keep the order in which
 * they are added.
 */
#include "app/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Label.h"
#include "game/text/Texts.h"

std::string DescribeState(Engine::Runtime& runtime) {
    nlohmann::ordered_json state;
    state["frame"] = Engine::Time::FrameCount();
    state["scene"] = runtime.ActiveScene() ? runtime.ActiveScene()->Name() : "";
    const std::string stored = Engine::Prefs::GetString("PlayerData");
    // Parsing without exceptions gives a discarded value for broken text, and the player is then
    // written as null.
    auto player = nlohmann::ordered_json::parse(stored, nullptr, false);
    state["player"] = stored.empty() || player.is_discarded() ? nlohmann::ordered_json() : player;
    state["errors"] = Engine::Log::Errors();
    state["language"] = Texts::Language();
    nlohmann::ordered_json labels = nlohmann::ordered_json::array();
    for (const Engine::Label* label : runtime.FindObjectsOfType<Engine::Label>())
        if (!label->Text().empty()) labels.push_back(label->Text());
    state["labels"] = labels;
    for (Engine::Component* component : runtime.FindObjectsOfType<Engine::Component>()) {
        const char* name = component->StateName();
        // A component without a state name is left out. Two with the same name share a key, so the
        // later one replaces the earlier.
        if (!name) continue;
        nlohmann::ordered_json properties = nlohmann::ordered_json::object();
        component->WriteState(properties);
        state[name] = properties;
    }
    return state.dump(2);
}

bool WriteState(Engine::Runtime& runtime, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << DescribeState(runtime) << "\n";
    // One check covers a failed open too, since writing to an unopened stream also fails.
    if (!out) {
        Engine::Log::Error("Cannot write the state file " + file.string());
        return false;
    }
    return true;
}
