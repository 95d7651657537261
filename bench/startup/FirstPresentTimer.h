#pragma once
#include <optional>
#include <string>
#include <vector>

// Starts a program with the present probe preloaded and measures the time
// from just before its process is made to its first presented frame, then
// kills it.
class FirstPresentTimer {
public:
    explicit FirstPresentTimer(std::string probeLibrary) : probe_(std::move(probeLibrary)) {}

    // Milliseconds, or none (with the reason in Error()) when nothing was presented in time.
    std::optional<double> Time(const std::vector<std::string>& command);
    const std::string& Error() const { return error_; }

private:
    std::string probe_;
    std::string error_;
};
