#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the frame benchmarks take: [--frames N] [--png FILE] [ASSETS_DIR].
struct BenchArguments {
    int frames = 300;
    std::string png;  // where to save the engine's last frame
    std::filesystem::path assets;
};

BenchArguments ParseBenchArguments(int argc, char** argv, int minFrames);
double Median(std::vector<double> values);
