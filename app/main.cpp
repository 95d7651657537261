#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/App.h"
#include "app/StopSignal.h"

// The program's own file, whichever way it was started: a name found on PATH
// says nothing of where the program, and so its assets, are.
static std::string ExecutablePath(const char* argv0) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0) : path.string();
}

int main(int argc, char** argv) {
    Options options;
    std::string message;
    switch (ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, message)) {
        case ParseOutcome::ExitOk: std::fputs(message.c_str(), stdout); return 0;
        case ParseOutcome::BadOptions: std::fprintf(stderr, "ringtoss: %s\n", message.c_str()); return 2;
        case ParseOutcome::Run: break;
    }
    StopSignal::Install();
    App app(std::move(options));
    if (int failed = app.Start(ExecutablePath(argv[0]))) return failed;
    while (!app.IsDone()) app.Frame();
    return app.Finish();
}
