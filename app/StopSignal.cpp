/*
 * Install routes SIGTERM and SIGINT to a handler that only stores the number, which a signal
 * handler may do; Received lets the frame loop poll it.
 */
#include "app/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) { gReceived = signal; }

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int StopSignal::Received() { return gReceived; }
