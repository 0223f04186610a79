/*
 * Passes the arguments, without the program name, to RunImageTool and returns its result.
 */
#include "medialib/images/image_tool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunImageTool(args, std::cout, std::cerr);
}
