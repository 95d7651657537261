#pragma once
#include <filesystem>
#include <string>

namespace Engine {
class Runtime;
}

// The JSON object a scripted run leaves behind: the frame, the active scene,
// the stored player record, every error logged, and each live scene
// controller's properties under its class name.
std::string DescribeState(Engine::Runtime& runtime);
bool WriteState(Engine::Runtime& runtime, const std::filesystem::path& file);
