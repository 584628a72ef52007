// Process entry: registers the class lists of every layer and starts the application.
#include "platform/PlatformClasses.h"
#include "runtime/log/Log.h"
#include "source/GameClasses.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    platform::registerClasses();
    registerGameClasses();
    RT_LOG("Veldor Engine: the engine is not built yet; nothing to run");
    return 0;
}
