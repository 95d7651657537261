#pragma once
#include <filesystem>
#include <vector>

namespace Sfx {

// Writes mono 16-bit PCM. The samples are scaled so the loudest one sits at
// `peakDb` dBFS: a clip never clips, and its level is chosen, not an accident
// of how many notes it stacks.
void WriteWav(const std::filesystem::path& file, std::vector<float> samples, int sampleRate, float peakDb);

}  // namespace Sfx
