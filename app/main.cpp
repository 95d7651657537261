#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StopSignal.h"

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
    if (int failed = app.Start(argv[0])) return failed;
    while (!app.IsDone()) app.Frame();
    return app.Finish();
}
