// Process entry: hands the command line to the program's start-up (ProcessMain) and returns its
// exit code.
#include <string_view>
#include <vector>

#include "source/shell/ProcessMain.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return processMain(args);
}
