#pragma once
#include <filesystem>
#include <vector>

namespace Sfx {

// Writes mono 16-bit PCM. The samples are scaled so the loudest one sits at
// -1.5 dBFS: the clips never clip and all play at one level.
void WriteWav(const std::filesystem::path& file, std::vector<float> samples, int sampleRate);

}  // namespace Sfx
