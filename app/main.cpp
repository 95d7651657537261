#include "engine/core/Runtime.h"

int main() {
    Engine::Runtime runtime;
    for (int i = 0; i < 600; ++i) runtime.Frame();
    return 0;
}
