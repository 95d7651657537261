/*
 * Turns the command line into benchmark settings and reduces a list of timings to its median.
 */
#include "BenchArguments.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/Assets.h"

// A value that isn't a number reads as 0 and is raised to minFrames. The assets directory falls
// back first to FindRoot, then to the compiled-in path.
BenchArguments ParseBenchArguments(int argc, char** argv, int minFrames) {
    BenchArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
            arguments.frames = std::max(minFrames, std::atoi(argv[++i]));
        else if (arg == "--png" && i + 1 < argc)
            arguments.png = argv[++i];
        else
            arguments.assets = arg;
    }
    if (arguments.assets.empty()) arguments.assets = Engine::Assets::FindRoot(argv[0]);
    if (arguments.assets.empty()) arguments.assets = RINGTOSS_ASSETS_DIR;
    return arguments;
}

// Sorts its own copy and needs at least one value; {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
